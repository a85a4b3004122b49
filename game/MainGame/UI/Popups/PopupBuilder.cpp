/*
 * Assembles popup object trees in code, one child object per part. A view's template calls Root,
 * adds its view component, then calls Animate and Panel, and fills the panel with labels, buttons
 * and pictures. Animate and Panel may come in either order, because each looks for what the other
 * has already made. Centred parts get their rect from Place, while anchored parts span a share of
 * their parent and follow its size. Texts let taps through, so a button's own image receives them.
 */
#include "game/MainGame/UI/Popups/PopupBuilder.h"

#include <algorithm>

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBestFit.h"
#include "game/MainGame/UI/PopUpInOutAnimation.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UI/Widgets/ToggleButton.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {
namespace {

const engine::Vector2 kCentre{0.5f, 0.5f};
// The limit is inclusive and is shared by Label and AnchoredLabel, so both decide on the title
// look in the same way.
constexpr float kTitleSize = 32.0f;  // labels this large are titles

// Adds the rect itself, so it is meant for a freshly created object. With both anchors on the
// parent's centre the size is absolute: a 220×70 part at (0, -100) covers x from -110 to 110 and y
// from -135 to -65.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors(kCentre, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Callers give the object its rect first; this adds just the text. The returned reference lets
// them override single settings afterwards, as ToggleRow does with the alignment.
engine::Text& CentredText(engine::GameObject& object, const std::string& text, float fontSize,
                          engine::Color colour) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = colour;
    // A caption lies over its button, so it must not take the tap meant for the image below.
    label.raycastTarget = false;
    return label;
}

// One face of an on/off switch: a skinned image with a caption stretched over it. Neither takes
// taps, so the switch object that holds both faces stays the one tap target whichever face is
// showing.
engine::GameObject& Plate(engine::GameObject& parent, const std::string& name, const std::string& label,
                          engine::Color colour) {
    engine::GameObject& plate = engine::GameObject::Create(name, &parent);
    plate.AddComponent<engine::RectTransform>().SetStretch();
    engine::Image& image = plate.AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = false;
    UISkin::Button(image);
    engine::GameObject& text = engine::GameObject::Create("Label", &plate);
    text.AddComponent<engine::RectTransform>().SetStretch();
    engine::Text& caption = CentredText(text, label, 26.0f, engine::Color::White());
    caption.bold = true;
    UISkin::Title(caption);
    return plate;
}

}  // namespace

engine::GameObject& PopupBuilder::Root(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& root = engine::GameObject::Create(name, &parent);
    // Switched off before any component is added, so the popup is put together while inactive and
    // stays hidden until its view shows it.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetStretch();
    // Animate later fetches this image from the root as the backdrop to fade, so it has to sit on
    // the root itself and not on a child.
    root.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
    return root;
}

// Expects a root made by Root, whose image it reuses. It adds the animation and a canvas group to
// that root, collects the panels made so far and links the animation to the view.
void PopupBuilder::Animate(engine::GameObject& root, BaseView& view) {
    std::shared_ptr<const PopUpAnimationDataSO> data = PopUpAnimationDataSO::Shared();
    // Without the shared animation data nothing is added and the view's animation link is left as
    // it was. Panel then finds no animation on the root and skips its own registration too.
    if (data == nullptr) return;
    PopUpInOutAnimation& animation = root.AddComponent<PopUpInOutAnimation>();
    animation._popUpAnimationDataSO = std::move(data);
    animation._popUpCanvasGroup = &root.AddComponent<engine::CanvasGroup>();
    animation._blackBase = root.GetComponent<engine::Image>();
    // Takes direct children named "Panel" and no others; a part nested deeper or named differently
    // is not scaled by itself. Panels made after this call add themselves in Panel, so each one is
    // registered once whichever order is used.
    for (engine::GameObject* child : root.Children())
        if (child->name() == "Panel")
            if (engine::RectTransform* rect = child->GetComponent<engine::RectTransform>())
                animation._objects.emplace_back(rect);
    view.popUpInOutAnimation = &animation;
}

engine::GameObject& PopupBuilder::Panel(engine::GameObject& root, engine::Vector2 size) {
    // The fixed name is how Animate finds a panel that was built before it. With another name,
    // such a panel would be left out of the scaling.
    engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
    Place(panel, {0.0f, 0.0f}, size);
    engine::Image& image = panel.AddComponent<engine::Image>();
    image.color = kPanelColour;
    UISkin::Panel(image);
    // A popup animated before its panel was made scales this one too.
    if (PopUpInOutAnimation* animation = root.GetComponent<PopUpInOutAnimation>())
        animation->_objects.emplace_back(panel.GetComponent<engine::RectTransform>());
    return panel;
}

// Carries a rect and no image, so it draws nothing itself. It groups parts, whose positions then
// count from the centre of this area.
engine::RectTransform& PopupBuilder::Area(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position, engine::Vector2 size) {
    return Place(engine::GameObject::Create(name, &parent), position, size);
}

// The image starts with no sprite; the caller sets one on the returned reference or uses the
// overload that takes a sprite id.
engine::Image& PopupBuilder::Picture(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, position, size);
    engine::Image& image = object.AddComponent<engine::Image>();
    // The size is therefore a box to fit into: a square sprite in a 200×100 box is drawn 100×100.
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& PopupBuilder::Label(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                  float fontSize) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, position, size);
    engine::Text& label = CentredText(object, text, fontSize, kInkColour);
    // A 36-point heading passes the limit and gets the title skin; a 26-point info line keeps the
    // plain look.
    if (fontSize >= kTitleSize) UISkin::Title(label);
    return label;
}

engine::Text& PopupBuilder::FittedLabel(engine::GameObject& parent, const std::string& name,
                                        const std::string& text, engine::Vector2 position,
                                        engine::Vector2 size, float fontSize) {
    engine::Text& label = Label(parent, name, text, position, size, fontSize);
    // The floor must not lie above the starting size: a 26-point label may shrink to 10, while an
    // 8-point one gets a floor of 8 and so keeps its size.
    label.gameObject().AddComponent<engine::TextBestFit>().minFontSize = std::min(fontSize, 10.0f);
    return label;
}

// The text starts empty and stays so until the clock writes to it. Being a fitted label, it can
// shrink when a longer time has to be shown.
RemainingTimerClock& PopupBuilder::Countdown(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 position, engine::Vector2 size, float fontSize) {
    engine::Text& time = FittedLabel(parent, name, "", position, size, fontSize);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    // The clock is on the same object as the text it writes to, so the two share one lifetime.
    clock._timerText = &time;
    return clock;
}

engine::Image& PopupBuilder::Picture(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position, engine::Vector2 size,
                                     const std::string& sprite) {
    engine::Image& image = Picture(parent, name, position, size);
    // An empty id skips the library lookup and leaves the picture without a sprite, so a caller
    // can set one later.
    if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    return image;
}

// The image on the button's own object takes the tap, and the label child stretches with it. The
// callback is moved into the click event, so whatever it captures must stay valid as long as the
// button can be clicked; the templates capture weak links for that reason.
engine::Button& PopupBuilder::LabelledButton(engine::GameObject& parent, const std::string& name,
                                             const std::string& label, engine::Vector2 position,
                                             engine::Vector2 size, engine::Color colour,
                                             std::function<void()> onClick) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, position, size);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = colour;
    UISkin::Button(image);
    engine::Button& button = object.AddComponent<engine::Button>();
    engine::GameObject& text = engine::GameObject::Create("Label", &object);
    text.AddComponent<engine::RectTransform>().SetStretch();
    engine::Text& caption = CentredText(text, label, 28.0f, engine::Color::White());
    caption.bold = true;
    UISkin::Title(caption);
    text.AddComponent<engine::TextBestFit>().minFontSize = 10.0f;  // a small button keeps its word whole
    // Calling an empty std::function throws, so none is registered. A caller may pass nothing and
    // add a listener to the returned button instead.
    if (onClick) button.onClick.AddListener(&button, std::move(onClick));
    return button;
}

engine::GameObject& PopupBuilder::AnchoredPanel(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                                engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // A zero size delta makes the rect exactly the span between the anchors: from 0.25 to 0.75
    // across a parent 400 wide, it is 200 wide and follows when the parent resizes.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    object.AddComponent<engine::Image>().color = colour;
    return object;
}

engine::GameObject& PopupBuilder::Decoration(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                             engine::Color colour) {
    engine::GameObject& object = AnchoredPanel(parent, name, anchorMin, anchorMax, colour);
    // The pointer needs no check because AnchoredPanel has just added the image.
    object.GetComponent<engine::Image>()->raycastTarget = false;
    object.SetActive(false);
    return object;
}

// The box follows the parent's size but the font does not: there is no fitting here, so the caller
// must choose a size that suits the smallest box.
engine::Text& PopupBuilder::AnchoredLabel(engine::GameObject& parent, const std::string& name,
                                          const std::string& text, engine::Vector2 anchorMin,
                                          engine::Vector2 anchorMax, float fontSize, engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Text& label = CentredText(object, text, fontSize, colour);
    if (fontSize >= kTitleSize) UISkin::Title(label);
    return label;
}

// Differs from LabelledButton in two ways: it registers no click, so the caller adds the listener
// to the returned button, and its caption stays at 28 points without shrinking to fit.
engine::Button& PopupBuilder::AnchoredButton(engine::GameObject& parent, const std::string& name,
                                             const std::string& label, engine::Vector2 anchorMin,
                                             engine::Vector2 anchorMax, engine::Color colour) {
    engine::GameObject& object = AnchoredPanel(parent, name, anchorMin, anchorMax, colour);
    UISkin::Button(*object.GetComponent<engine::Image>());
    engine::Button& button = object.AddComponent<engine::Button>();
    engine::GameObject& text = engine::GameObject::Create("Label", &object);
    text.AddComponent<engine::RectTransform>().SetStretch();
    engine::Text& caption = CentredText(text, label, 28.0f, engine::Color::White());
    caption.bold = true;
    UISkin::Title(caption);
    return button;
}

// The row is 400 wide. The caption spans 0 to 65 percent (260), the switch 70 to 100 percent
// (120), which leaves a gap of 20 between them. Only the switch part has a button; a tap on the
// caption does not flip it.
ToggleButton& PopupBuilder::ToggleRow(engine::GameObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vector2 position) {
    engine::GameObject& row = engine::GameObject::Create(name, &parent);
    Place(row, position, {400.0f, 64.0f});
    engine::GameObject& text = engine::GameObject::Create("Caption", &row);
    engine::RectTransform& textRect = text.AddComponent<engine::RectTransform>();
    textRect.SetAnchors({0.0f, 0.0f}, {0.65f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    engine::Text& captionText = CentredText(text, caption, 30.0f, kInkColour);
    captionText.alignment = engine::TextAnchor::MiddleLeft;

    engine::GameObject& switchObject = engine::GameObject::Create("Switch", &row);
    engine::RectTransform& switchRect = switchObject.AddComponent<engine::RectTransform>();
    switchRect.SetAnchors({0.70f, 0.0f}, {1.0f, 1.0f});
    switchRect.SetSizeDelta({0.0f, 0.0f});
    engine::Image& hit = switchObject.AddComponent<engine::Image>();
    hit.color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);  // catches the tap for the plates
    engine::Button& button = switchObject.AddComponent<engine::Button>();
    ToggleButton& toggle = switchObject.AddComponent<ToggleButton>();
    // The order of creation sets the stacking: "Off" comes second and so lies over "On" while both
    // are active.
    toggle.onButton = &Plate(switchObject, "On", "ON", kButtonColour);
    toggle.offButton = &Plate(switchObject, "Off", "OFF", engine::Color(0.55f, 0.55f, 0.55f, 1.0f));
    // The weak link turns a click into nothing once the toggle is gone, where a plain reference
    // would dangle.
    button.onClick.AddListener(&button, [weak = engine::Weak<ToggleButton>(&toggle)] {
        if (ToggleButton* target = weak.Get()) target->OnClick();
    });
    return toggle;
}

}  // namespace game
