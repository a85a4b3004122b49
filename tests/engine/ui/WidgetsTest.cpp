/*
 * Drives buttons, sliders, toggles, text fields and dropdowns the way a player would and checks
 * the events they raise. Input is fed as raw pointer, key or text state, and a frame must then run
 * before a widget reacts to it. Pointer input reaches a widget through the event system and the
 * raycaster on the canvas, so whatever blocks the raycast also silences the widget. Listeners
 * append to local lists or counters, which shows both the values and that no extra event was
 * raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Button;
using engine::Input;
using engine::Vector2;

class WidgetsTest : public UiTest {
protected:
    // The base constructor has already made the canvas object by the time this body runs.
    WidgetsTest() { canvasObject->AddComponent<engine::GraphicRaycaster>(); }

    template <class T>
    T& AddWidget(const std::string& name, Vector2 size = {100, 100}, engine::GameObject* parent = nullptr) {
        // The Image gives the pointer a graphic to hit; it is added before the widget itself.
        engine::RectTransform& rect = AddRect(name, parent, size);
        rect.gameObject().AddComponent<engine::Image>();
        return rect.gameObject().AddComponent<T>();
    }

    // Press and release each get a frame of their own, so the event system sees the pointer go
    // down before it sees it come up. Both happen at the same point, which makes it a click.
    void Tap(Vector2 at) {
        Input::FeedPointer(0, at.x, at.y, true);
        RunFrames(1);
        Input::FeedPointer(0, at.x, at.y, false);
        RunFrames(1);
    }

    engine::EventSystem& events = Spawn<engine::EventSystem>("EventSystem");
    Vector2 centre{270.0f, 480.0f};
};

TEST_F(WidgetsTest, ButtonClicksThroughTheEventSystemUnlessBlockedOrInert) {
    Button& button = AddWidget<Button>("Button");
    int clicks = 0;
    engine::Subscription s = button.onClick.Add([&] { ++clicks; });
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Made interactable again so that only the cover can explain the next missing click.
    button.interactable = true;

    // A full-screen image over it takes the tap...
    engine::Image& cover = AddRect("Cover", nullptr, {540, 960}).gameObject().AddComponent<engine::Image>();
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // ...unless it is no raycast target.
    cover.raycastTarget = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2);

    // A group that is not interactable makes the button inert.
    button.gameObject().AddComponent<engine::CanvasGroup>().interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

// Each half has a single cause for the lost click. First the group lets the pointer pass through
// the button; then the group blocks again, but the raycaster is disabled.
TEST_F(WidgetsTest, ButtonUnderAGroupThatDoesNotBlockIsNotClicked) {
    engine::RectTransform& panel = AddRect("Panel", nullptr, {540, 960});
    panel.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Button& button = AddWidget<Button>("Button", {100, 100}, &panel.gameObject());
    int clicks = 0;
    engine::Subscription s = button.onClick.Add([&] { ++clicks; });
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    canvasObject->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    panel.gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
    Tap(centre);
    EXPECT_EQ(clicks, 0);  // the canvas's raycaster is off
}

// Setters clamp first and notify only if the stored value moved. SetValue(12) is heard as 10,
// SetValue(10) is then silent, -3 is heard as 0 and 4 as itself. Lowering the maximum to 2 moves
// the value, so that is heard too, while SetValueWithoutNotify(1) is not.
TEST_F(WidgetsTest, SliderClampsAndReportsOnlyChanges) {
    engine::Slider& slider = AddWidget<engine::Slider>("Slider", {200, 20});
    std::vector<float> heard;
    engine::Subscription s = slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
    slider.SetMaxValue(10);
    slider.SetValue(12);
    slider.SetValue(10);
    slider.SetValue(-3);
    slider.SetMaxValue(5);  // value 0 stays inside: no event
    slider.SetValue(4);
    slider.SetMaxValue(2);  // clamps 4 to 2
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 4, 2}));
    slider.SetWholeNumbers(true);
    // 1.4 rounds to 1, which is half of the range 0 to 2.
    slider.SetValue(1.4f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
}

TEST_F(WidgetsTest, SliderFollowsAPress) {
    engine::Slider& slider = AddWidget<engine::Slider>("Slider", {200, 20});
    slider.SetMaxValue(100);
    // The slider spans x from 170 to 370, so a press at 320 gives (320 - 170) / 200 = 0.75 of 100.
    // The press alone sets the value; no release is fed.
    Input::FeedPointer(0, centre.x + 50, centre.y, true);  // three quarters along
    RunFrames(1);
    EXPECT_NEAR(slider.value(), 75.0f, 1e-3f);
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    auto& group = Spawn<engine::ToggleGroup>("Group");
    engine::Toggle& a = AddWidget<engine::Toggle>("A", {50, 50});
    engine::Toggle& b = AddWidget<engine::Toggle>("B", {50, 50});
    // Moved 100 to the right so the two 50-wide toggles do not overlap and each tap reaches just
    // one.
    b.GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 0});
    // Switched on before it joins the group and before the listener is added, so this change is
    // not in aHeard.
    a.SetIsOn(true);
    a.SetGroup(&group);
    b.SetGroup(&group);
    std::vector<bool> aHeard;
    engine::Subscription s = a.onValueChanged.Add([&](bool on) { aHeard.push_back(on); });
    Tap(centre);  // a is the only one on: stays on
    EXPECT_TRUE(a.isOn());
    Tap(centre + Vector2{100, 0});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    // The tap on a changed nothing and raised nothing. The single event comes from b switching a
    // off through the group.
    EXPECT_EQ(aHeard, (std::vector<bool>{false}));
}

// The text has room for five code points. "Zoë" takes three, though it is four bytes in UTF-8, so
// "ïs" fits and the rest of the word is dropped. Text fed in one frame raises one change event,
// not one per character.
TEST_F(WidgetsTest, InputFieldTypesWithinTheLimitAndEndsTheEdit) {
    engine::InputField& field = AddWidget<engine::InputField>("Name", {300, 60});
    field.SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    engine::Subscription c = field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    engine::Subscription e = field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
    Tap(centre);
    // The tap gives the field the focus. An assert is used because the typing below depends on it.
    ASSERT_TRUE(field.isFocused());
    Input::FeedText("Zoë");
    RunFrames(1);
    Input::FeedText("ïsland");  // code points, not bytes: two more fit
    RunFrames(1);
    EXPECT_EQ(field.text(), "Zoëïs");
    Input::FeedKey("Backspace", true);
    RunFrames(1);
    // Backspace is let go before the next frame, so that frame brings only Return, which ends the
    // edit without changing the text.
    Input::FeedKey("Backspace", false);
    Input::FeedKey("Return", true);
    RunFrames(1);
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëïs", "Zoëï"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoëï"}));
    EXPECT_FALSE(field.isFocused());
}

// SetText is called again from inside its own notification. The nested call reports the cleaned
// text, finds no spaces left and does not set it again, so the recursion stops after one level.
// Each text is recorded before any rewrite, which keeps the list in order.
TEST_F(WidgetsTest, InputFieldListenerMayRewriteTheText) {
    engine::InputField& field = AddWidget<engine::InputField>("Name");
    std::vector<std::string> heard;
    engine::Subscription c = field.onValueChanged.Add([&](const std::string& t) {
        heard.push_back(t);
        std::string cleaned;
        for (char ch : t)
            if (ch != ' ') cleaned.push_back(ch);
        if (cleaned != t) field.SetText(cleaned);
    });
    field.SetText("Anna Lee");
    EXPECT_EQ(field.text(), "AnnaLee");
    EXPECT_EQ(heard, (std::vector<std::string>{"Anna Lee", "AnnaLee"}));
}

TEST_F(WidgetsTest, DropdownChoosesFromItsOpenList) {
    engine::Dropdown& dropdown = AddWidget<engine::Dropdown>("Dropdown", {200, 60});
    dropdown.AddOptions({"None", "Coins", "Gems"});
    std::vector<int> heard;
    engine::Subscription s = dropdown.onValueChanged.Add([&](int v) { heard.push_back(v); });
    dropdown.SetValue(0);  // unchanged: no event
    Tap(centre);
    ASSERT_TRUE(dropdown.IsExpanded());
    RunFrames(1);  // the list lays out its rows
    // Rows follow the order of the options, so child 2 is "Gems". Its rect is read only after the
    // extra frame, when the row has its place.
    engine::GameObject* gems = dropdown.List()->GetChild(2);
    engine::Rect row = gems->GetComponent<engine::RectTransform>()->ScreenRect();
    Tap(row.center());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.SetValue(7);  // clamps to the last option, unchanged
    EXPECT_EQ(heard, (std::vector<int>{2}));
}
