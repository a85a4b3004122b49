/*
 * Exercises the keyword gate in front of the debug tools and the tapping gesture that opens its
 * input panel. The base fixture builds a small object tree by hand, wires it into the handler,
 * then feeds configurations through Permit and typed texts through Type. Whether the gate may open
 * and whether debug mode is on are read through static calls, so that state outlives a single
 * handler and is reset before and after each test. The derived fixture adds the tapped object and
 * moves time forward to close its counting window.
 */
#include "game/MainGame/Debug/DebugUtilityHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/DebugUtilityComponent.h"
#include "game/MainGame/Debug/HiddenDebugUtility.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

constexpr const char* kKeyword = "Tulip-42";

class DebugUtilityHandlerTest : public EngineWorldTest {
protected:
    DebugUtilityHandlerTest() {
        // Gate state is static, so it is cleared before the handler exists; a lockout or unlock
        // left by another test would otherwise decide this one.
        DebugUtilityHandler::ResetGate();
        engine::GameObject& object = engine::GameObject::Create("DebugUtilityHandler");
        panel = &engine::GameObject::Create("AccessInputPanel", &object);
        panel->SetActive(false);
        engine::GameObject& fieldObject = engine::GameObject::Create("InputField", panel);
        fieldObject.AddComponent<engine::RectTransform>();
        field = &fieldObject.AddComponent<engine::InputField>();
        field->maskText = true;
        label = &engine::GameObject::Create("Text", &fieldObject).AddComponent<engine::Text>();
        field->textComponent = label;
        gate = &object.AddComponent<DebugUtilityHandler>();
        gate->accessInputCanvas = panel;
        gate->accessInputField = field;
        RunFrames(2);  // the start-up read: no remote record here, so shut
    }
    ~DebugUtilityHandlerTest() override { DebugUtilityHandler::ResetGate(); }

    // Hands the configuration straight to the handler, bypassing the remote read. The default
    // version 40 is the one that opens the gate; 39 and 41 leave it shut.
    void Permit(bool enable = true, int version = 40, std::string key = kKeyword) {
        gate->ApplyConfig({enable, version, std::move(key)});
    }
    // Goes the way a tester would: open the panel, type, press the button. With the gate shut the
    // panel stays hidden but the button handler still runs, so the check itself has to refuse as
    // well.
    void Type(const std::string& text) {
        gate->TryActivateAccessInput();
        field->SetText(text);
        gate->OnUtilityAccessButtonClick();
    }
    DebugUtilityComponent& Widget(const std::string& name) { return Spawn<DebugUtilityComponent>(name); }

    DebugUtilityHandler* gate = nullptr;
    engine::GameObject* panel = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(DebugUtilityHandlerTest, TheGateOpensOnlyForThisBuildWithAKeyword) {
    struct Case {
        bool enable;
        int version;
        const char* key;
        bool permitted;
    } cases[] = {
        {true, 40, kKeyword, true},   {true, 39, kKeyword, false}, {true, 41, kKeyword, false},
        {false, 40, kKeyword, false}, {true, 40, "", false},  // an empty keyword would let an empty text in
    };
    EXPECT_FALSE(DebugUtilityHandler::CanBeActivated());  // nothing configured: the normal run
    // Each row ends with ResetGate, so a permit from one row cannot make the next one pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.key);
        Permit(c.enable, c.version, c.key);
        EXPECT_EQ(DebugUtilityHandler::CanBeActivated(), c.permitted);
        gate->TryActivateAccessInput();
        EXPECT_EQ(panel->activeSelf(), c.permitted);
        Type("");
        EXPECT_FALSE(DebugUtilityHandler::IsActive());  // an empty text never unlocks
        DebugUtilityHandler::ResetGate();
    }
}

TEST_F(DebugUtilityHandlerTest, OnlyTheWholeKeywordInItsCaseUnlocks) {
    Permit();
    // One wrong case, one leading space, one trailing space and one missing last character: the
    // comparison neither folds case, trims nor accepts a prefix.
    for (const char* wrong : {"tulip-42", " Tulip-42", "Tulip-42 ", "Tulip-4"}) {
        SCOPED_TRACE(wrong);
        Type(wrong);
        EXPECT_FALSE(DebugUtilityHandler::IsActive());
        // Three wrong keywords shut the gate, so it is reset and permitted again after each;
        // otherwise the correct keyword below would be refused because of the count.
        DebugUtilityHandler::ResetGate();
        Permit();
    }
    Type(kKeyword);
    EXPECT_TRUE(DebugUtilityHandler::IsActive());
    EXPECT_TRUE(gate->isKeywordMatching);
    // Every check closes the panel and leaves nothing typed behind.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(field->text(), "");
}

TEST_F(DebugUtilityHandlerTest, WidgetsShowOnlyInDebugModeAndAWrongKeywordHidesThemAgain) {
    DebugUtilityComponent& early = Widget("Early");
    EXPECT_FALSE(early.gameObject().activeSelf());  // hidden by its own registration
    Permit();
    EXPECT_FALSE(early.gameObject().activeSelf());
    Type(kKeyword);
    EXPECT_TRUE(early.gameObject().activeSelf());
    DebugUtilityComponent& late = Widget("Late");
    EXPECT_TRUE(late.gameObject().activeSelf());  // made after the unlock: shown at once

    // A wrong keyword typed while debug mode is on also switches the mode off, for widgets
    // registered before and after the unlock alike.
    Type("nope");
    EXPECT_FALSE(DebugUtilityHandler::IsActive());
    EXPECT_FALSE(early.gameObject().activeSelf());
    EXPECT_FALSE(late.gameObject().activeSelf());

    // A destroyed widget has to leave the handler's list: two were registered, one is left after
    // the next frame.
    engine::Destroy(late.gameObject());
    RunFrames(1);
    EXPECT_EQ(gate->debugComps.size(), 1u);
}

TEST_F(DebugUtilityHandlerTest, ThreeWrongKeywordsKeepTheGateShutForTheRestOfTheRun) {
    Permit();
    Type("one");
    Type("two");
    EXPECT_TRUE(DebugUtilityHandler::CanBeActivated());
    Type("three");
    EXPECT_FALSE(DebugUtilityHandler::CanBeActivated());
    gate->TryActivateAccessInput();
    EXPECT_FALSE(panel->activeSelf());
    Permit();  // a restart of the game reads the record again: still shut
    EXPECT_FALSE(DebugUtilityHandler::CanBeActivated());
    // Even the right keyword does nothing once three wrong ones were typed.
    Type(kKeyword);
    EXPECT_FALSE(DebugUtilityHandler::IsActive());
}

TEST_F(DebugUtilityHandlerTest, TheKeywordIsNeverLoggedNorDrawnNorKept) {
    // Capturing starts before Permit, so the line logged when the configuration is applied is
    // searched too.
    engine::LogCapture log;
    Permit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Debug Utility Active [True]"));
    gate->TryActivateAccessInput();
    field->SetText(kKeyword);
    EXPECT_EQ(label->text(), "********");  // drawn masked, so no screenshot or tree dump shows it
    gate->OnUtilityAccessButtonClick();
    // The failing path is tried as well, since a rejected guess must not reach the log either.
    Type("wrong-guess");
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(kKeyword), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("wrong-guess"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(gate->configData.accessKey, "");
    EXPECT_EQ(label->text(), "");
}

class HiddenDebugUtilityTest : public DebugUtilityHandlerTest {
protected:
    // No time passes between these taps, so they all fall into one window.
    void Tap(int times) {
        for (int i = 0; i < times; ++i)
            gesture.OnWinClick();
    }
    // Initialised after the base fixture's constructor, so the handler is already there when the
    // gesture is spawned.
    HiddenDebugUtility& gesture = Spawn<HiddenDebugUtility>("Title");
};

TEST_F(HiddenDebugUtilityTest, FifteenTapsInAWindowOpenThePanelOnce) {
    Permit();
    Tap(14);
    EXPECT_FALSE(panel->activeSelf());
    Tap(1);
    EXPECT_TRUE(panel->activeSelf());
    gate->OnCloseAccessInput();
    // The panel opens when the count reaches 15, not for every tap from there on, so closing it
    // and tapping once more leaves it closed.
    Tap(1);  // the 16th
    EXPECT_FALSE(panel->activeSelf());
    // Long enough to end the window, which puts the count back to 0 without another tap.
    Advance(15.5);
    EXPECT_EQ(gesture.clickCount, 0);
    Tap(15);  // a new window opens it again
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(HiddenDebugUtilityTest, APauseLongerThanTheWindowStartsTheCountAgain) {
    Permit();
    Tap(14);
    Advance(15.5);
    Tap(1);
    EXPECT_EQ(gesture.clickCount, 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HiddenDebugUtilityTest, AFasterGameShortensTheWindow) {
    Permit();
    engine::Time::SetTimeScale(10.0f);
    Tap(14);
    Advance(1.6);  // 16 s of game time
    // Normal speed returns before the last tap, so only the time already passed can have ended the
    // window. Had the count survived, this would be the 15th tap.
    engine::Time::SetTimeScale(1.0f);
    Tap(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HiddenDebugUtilityTest, AWindowCutShortByLeavingTheScreenStartsAfreshOnReturn) {
    Permit();
    // Leaves the count past 15. If it survived the absence, the 15 taps below would run from 17 to
    // 31 and never hit 15.
    Tap(16);  // opened, and one more
    gate->OnCloseAccessInput();
    gesture.gameObject().SetActive(false);  // to the board: the window's routine stops
    Advance(20.0);
    gesture.gameObject().SetActive(true);
    Tap(15);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(HiddenDebugUtilityTest, TapsCountForNothingWhileTheGateIsShut) {
    for (int version : {39, 41}) {
        SCOPED_TRACE(version);
        Permit(true, version);
        // Enough taps to open the panel, yet none is counted, so nothing is saved up for a later
        // permit.
        Tap(15);
        EXPECT_EQ(gesture.clickCount, 0);
        EXPECT_FALSE(panel->activeSelf());
    }
}

}  // namespace
}  // namespace game
