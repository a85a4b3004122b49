/*
 * Builds the tutorial's stage under a canvas and then runs it: a dim sheet with holes, an input
 * overlay, a pointing hand and two message views. Touches come in through the pointer relays and
 * the board overlay, which look up the current handler and call its click, drag-end and release
 * methods; those run the callback registered for them. Registering a highlighter callback also
 * sets the dim sheet, while deregistering only empties the slots. The sheet's opacity is kept in
 * its material, not in its image.
 */
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/material/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemMovementHandler.h"
#include "game/MainGame/Tutorial/TutorialBGAnimation.h"
#include "game/MainGame/Tutorial/TutorialChatView.h"
#include "game/MainGame/Tutorial/TutorialDialogueView.h"
#include "game/MainGame/Tutorial/TutorialPointerRelay.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kHandZ = 13.19f;  // the hand's depth on the stage; kept for the hand's start point

engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetStretch();
    return object;
}

// A hole starts inactive at the centre, 120 by 120. As a child of the background it also
// disappears whenever the sheet is switched off, whatever its own flag says.
engine::Image& Mask(const std::string& name, engine::GameObject& background) {
    engine::GameObject& object = engine::GameObject::Create(name, &background);
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {120.0f, 120.0f});
    // Its taps are taken by the input surface that follows it; a mask zooming in takes none.
    return object.AddComponent<engine::Image>();
}

// Alpha 0 makes the image invisible, but unlike the bubble's images its raycastTarget is not
// switched off, so it can still take touches.
engine::Image& SeeThrough(engine::GameObject& object) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    return image;
}

void BuildMessages(engine::GameObject& stage, TutorialElementHandler& handler) {
    // The bubble's places, from the top of the screen down.
    engine::GameObject& anchors = Stretched("ChatAnchors", stage);
    // Heights are fractions of the stage, measured from the bottom: on a stage 1000 units high,
    // TOP stands at 800 and BOTTOM at 160.
    const std::pair<TutorialChatLocationType, float> places[] = {
        {TutorialChatLocationType::TOP, 0.80f},    {TutorialChatLocationType::MID_TOP, 0.65f},
        {TutorialChatLocationType::MIDDLE, 0.50f}, {TutorialChatLocationType::MID_BOTTOM, 0.35f},
        {TutorialChatLocationType::BOTTOM, 0.16f},
    };
    std::vector<DialogLocationData> locations;
    for (const auto& [location, height] : places) {
        engine::GameObject& anchor =
            engine::GameObject::Create("Anchor" + std::to_string(static_cast<int>(location)), &anchors);
        anchor.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, height}, {10.0f, 10.0f});
        // The view gets the anchor objects rather than fixed points, so Setup reads where an
        // anchor stands at the moment a message is shown.
        locations.push_back({location, &anchor});
    }

    engine::GameObject& chat = engine::GameObject::Create("ChatView", &stage);
    chat.SetActive(false);
    chat.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.8f}, {500.0f, 150.0f});
    engine::Image& bubble = chat.AddComponent<engine::Image>();
    bubble.color = PopupBuilder::kPanelColour;
    // Neither the bubble nor its picture takes touches, so a tap on them can reach what lies
    // underneath.
    bubble.raycastTarget = false;
    engine::GameObject& face = engine::GameObject::Create("Picture", &chat);
    face.AddComponent<engine::RectTransform>().SetPointAnchors({0.0f, 0.5f}, {110.0f, 110.0f});
    // The offset counts from the middle of the bubble's left edge, because the anchor's x is 0;
    // the picture stays on that side if the bubble's width changes.
    face.GetComponent<engine::RectTransform>()->SetAnchoredPosition({70.0f, 0.0f});
    engine::Image& picture = face.AddComponent<engine::Image>();
    // This sprite is the default face: TutorialChatView::Setup keeps it for as long as it is given
    // a null picture.
    picture.SetSprite(engine::SpriteLibrary::Get("Tutorial/Guide"));
    picture.raycastTarget = false;
    engine::Text& line = PopupBuilder::Label(chat, "Text", "", {60.0f, 0.0f}, {350.0f, 130.0f}, 22.0f);
    TutorialChatView& chatView = chat.AddComponent<TutorialChatView>();
    chatView.text = &line;
    chatView.image = &picture;
    chatView._dialogLocationData = std::move(locations);
    handler.tutorialChatView = &chatView;

    engine::GameObject& dialogue = engine::GameObject::Create("DialogueView", &stage);
    dialogue.SetActive(false);
    dialogue.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {480.0f, 120.0f});
    engine::Text& words = PopupBuilder::Label(dialogue, "Text", "", {0.0f, 0.0f}, {460.0f, 110.0f}, 24.0f);
    words.color = engine::Color::White();
    TutorialDialogueView& dialogueView = dialogue.AddComponent<TutorialDialogueView>();
    dialogueView.text = &words;
    handler.tutorialDialogueView = &dialogueView;
}

}  // namespace

// The handler returned is a component of the new stage object, so it lives only as long as that
// object does. The sheet, its masks, both input surfaces and both message views start inactive and
// must be switched on when needed.
TutorialElementHandler& TutorialElementHandler::Template(engine::GameObject& canvas) {
    engine::GameObject& stage = Stretched("TutorialStage", canvas);
    TutorialElementHandler& handler = stage.AddComponent<TutorialElementHandler>();

    // The dim sheet: its mask children are its holes of light.
    engine::GameObject& background = Stretched("Background", stage);
    background.SetActive(false);
    engine::Image& dim = background.AddComponent<engine::Image>();
    // The image keeps alpha 1; WriteAlpha takes only red, green and blue from here and puts the
    // wanted alpha into the material.
    dim.color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    dim.material = engine::Material::Create("TutorialBackground");
    background.AddComponent<engine::CutoutMask>();
    background.AddComponent<TutorialBGAnimation>();
    TutorialPointerRelay& backgroundTap = background.AddComponent<TutorialPointerRelay>();
    // The handler is looked up at the time of the tap instead of being captured, so the callback
    // holds no pointer that could go stale, and a tap with no current handler does nothing.
    backgroundTap.onClick = [] {
        if (TutorialElementHandler* stage = TutorialElementHandler::Instance()) stage->BackGroundClick();
    };
    handler.tutorialBackGroundImage = &dim;
    engine::Image& uiMask = Mask("UiHighlighter", background);
    engine::Image& boardMask = Mask("BoardHighlighter", background);
    engine::Image& fakeMask = Mask("FakeHighlighter", background);
    // GetHighlighterTransformByType searches this list and returns the first match, so a second
    // entry for the same type would never be found.
    handler.highlighterDatas = {{TutorialHighliterType::UiHighlighter, &uiMask},
                                {TutorialHighliterType::BoardHighlighter, &boardMask},
                                {TutorialHighliterType::FakeHighlighter, &fakeMask}};

    // During a board step the player's touches reach the board only through this.
    engine::GameObject& overlay = engine::GameObject::Create("BoardOverlay", &stage);
    overlay.SetActive(false);
    overlay.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {100.0f, 100.0f});
    SeeThrough(overlay);
    TutorialItemMovementHandler& input = overlay.AddComponent<TutorialItemMovementHandler>();
    // The scene's wiring: the overlay's drag ends, taps and releases are the board highlighter's.
    auto toStage = [](void (TutorialElementHandler::*call)()) {
        // Turns a handler method into an event listener; the value the event carries is dropped,
        // since these methods take none.
        return [call](const TutorialValue&) {
            if (TutorialElementHandler* stage = TutorialElementHandler::Instance()) (stage->*call)();
        };
    };
    input._onEndDrag.Add(toStage(&TutorialElementHandler::OnHighlighterEndDrag));
    input._onTap.Add(toStage(&TutorialElementHandler::OnHighlighterClicked));
    input._onMouseUp.Add(toStage(&TutorialElementHandler::OnHighlighterPointerUp));

    // The lit canvas element answers through this surface, which takes the UI mask's place.
    engine::GameObject& uiInput = engine::GameObject::Create("UiHighlighterInput", &stage);
    uiInput.SetActive(false);
    uiInput.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {120.0f, 120.0f});
    SeeThrough(uiInput);
    // This relay sits on the stage, which is left active here, and not on the surface it is given,
    // which starts inactive. The second relay, on the surface itself, only reports touches.
    TutorialPointerRelay& relay = stage.AddComponent<TutorialPointerRelay>();
    relay.follow = uiMask.GetComponent<engine::RectTransform>();
    relay.surface = &uiInput;
    TutorialPointerRelay& uiTaps = uiInput.AddComponent<TutorialPointerRelay>();
    uiTaps.onClick = [] {
        if (TutorialElementHandler* stage = TutorialElementHandler::Instance()) stage->OnHighlighterClicked();
    };
    uiTaps.onPointerUp = [] {
        if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
            stage->OnHighlighterPointerUp();
    };
    uiTaps.onEndDrag = [] {
        if (TutorialElementHandler* stage = TutorialElementHandler::Instance()) stage->OnHighlighterEndDrag();
    };

    handler.tutorialHandAnimation = &TutorialHandAnimation::Template(stage);
    BuildMessages(stage, handler);
    return handler;
}

void TutorialElementHandler::Awake() {
    Manager<TutorialElementHandler>::Awake();
}

void TutorialElementHandler::SetActivateBackGround(bool state, float alfa, bool isAnimation) {
    // A fade still running would go on writing its own alpha over the one set below, so it is
    // stopped before anything else.
    fade_.Stop();
    engine::Image* image = tutorialBackGroundImage.Get();
    if (image == nullptr) return;
    // A fade starts from fully clear, written before the sheet is switched on so that the old
    // opacity does not flash up. Switching off with isAnimation set starts no fade: the sheet goes
    // at once and its alpha is left at 0.
    WriteAlpha(isAnimation ? 0.0f : alfa);
    image->gameObject().SetActive(state);
    if (isAnimation && state) fade_ = StartCoroutine(AnimateBackGround(alfa));
}

void TutorialElementHandler::WriteAlpha(float alfa) {
    engine::Image* image = tutorialBackGroundImage.Get();
    if (image == nullptr || image->material == nullptr) return;
    engine::Color colour = image->color;
    colour.a = alfa;
    image->material->SetColor(colour);
}

engine::Routine TutorialElementHandler::AnimateBackGround(float alfa) {
    for (float t = 0.0f; t < 1.0f;) {
        // The floor on speed keeps t growing when speed is zero or negative; without it the loop
        // would never end.
        t += engine::Time::DeltaTime() * std::max(speed, 0.0001f);
        // A long frame can carry t past 1; the clamp makes the last write exactly alfa.
        WriteAlpha(alfa * std::clamp(t, 0.0f, 1.0f));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    fade_ = {};
}

// Tells only whether the sheet is switched on: it is true even at alpha 0, as when a fade begins,
// and it ignores inactive parents.
bool TutorialElementHandler::IsBackgroundShown() const {
    engine::Image* image = tutorialBackGroundImage.Get();
    return image != nullptr && image->gameObject().activeSelf();
}

float TutorialElementHandler::BackgroundAlpha() const {
    engine::Image* image = tutorialBackGroundImage.Get();
    return image == nullptr || image->material == nullptr ? 0.0f : image->material->color().a;
}

// There is one slot per gesture, so a new callback replaces the earlier one. The sheet appears at
// the default alpha at once, and a running fade is cut off.
void TutorialElementHandler::RegisterOnHighlighterEndDrag(std::function<void()> callback) {
    SetActivateBackGround(true, kDefaultAlpha, false);
    _highlighterEndDragAction = std::move(callback);
}

void TutorialElementHandler::RegisterOnHighlighterPointerUp(std::function<void()> callback) {
    SetActivateBackGround(true, kDefaultAlpha, false);
    _highlighterMouseUpAction = std::move(callback);
}

void TutorialElementHandler::RegisterOnHighlighterTap(std::function<void()> callback, bool showBackground) {
    // With showBackground false this hides a sheet that is already up; it does not leave it as it
    // was.
    SetActivateBackGround(showBackground, kDefaultAlpha, false);
    _highlighterPointerTap = std::move(callback);
}

// The sheet stays as it is, and so does the background tap's action, which has a slot of its own.
void TutorialElementHandler::DeregisterOnHighlighterActions() {
    _highlighterMouseUpAction = nullptr;
    _highlighterEndDragAction = nullptr;
    _highlighterPointerTap = nullptr;
}

// Each runs a copy: the callback may end the step, which empties the slots.
void TutorialElementHandler::OnHighlighterClicked() {
    if (std::function<void()> action = _highlighterPointerTap) action();
}

// Reached from a drag on the board overlay, from one on the canvas surface, or by name through
// Operations; an empty slot means nothing happens.
void TutorialElementHandler::OnHighlighterEndDrag() {
    if (std::function<void()> action = _highlighterEndDragAction) action();
}

void TutorialElementHandler::OnHighlighterPointerUp() {
    if (std::function<void()> action = _highlighterMouseUpAction) action();
}

void TutorialElementHandler::BackGroundClick() {
    if (std::function<void()> action = _backgroundPointerTapAction) action();
}

// Null means either that the type is not listed or that its image no longer exists, so callers
// must check.
engine::Image* TutorialElementHandler::GetHighlighterTransformByType(TutorialHighliterType type) const {
    for (const HighlighterData& data : highlighterDatas)
        if (data.tutorialHighliterType == type) return data.transform.Get();
    return nullptr;
}

// The target's x and y are used unconverted, so they must already be in the hand's own space; its
// z is replaced by kHandZ.
void TutorialElementHandler::SetActiveTapHand(bool active, engine::Vector3 target) {
    TutorialHandAnimation* hand = tutorialHandAnimation.Get();
    if (hand == nullptr) return;
    hand->gameObject().SetActive(active);
    if (active) hand->startPosition = engine::Vector3(target.x, target.y, kHandZ);
}

void TutorialElementHandler::SetActiveDragHand(bool active, engine::GameObject* start,
                                               engine::GameObject* end) {
    TutorialHandAnimation* hand = tutorialHandAnimation.Get();
    if (hand == nullptr) return;
    hand->gameObject().SetActive(active);
    if (!active) return;
    // Each end is optional here: a null object leaves that end where an earlier call put it.
    if (start != nullptr) hand->startPosition = StagePointOf(*start);
    if (end != nullptr) hand->endPosition = StagePointOf(*end);
}

void TutorialElementHandler::SetActiveDragUpHand(bool active, engine::GameObject* start,
                                                 engine::GameObject* end, int playCount) {
    TutorialHandAnimation* hand = tutorialHandAnimation.Get();
    if (hand == nullptr) return;
    hand->gameObject().SetActive(active);
    // Here both ends are needed: if one is null the hand is still shown, but positions and play
    // count keep their earlier values.
    if (!active || start == nullptr || end == nullptr) return;
    hand->startPosition = StagePointOf(*start);
    hand->endPosition = StagePointOf(*end);
    hand->SetPlayCount(playCount);
}

// Brings canvas and world objects into the same screen space, so a drag can run from one kind to
// the other. A canvas rect from (100, 200) to (300, 260) gives (200, 230, 0).
engine::Vector3 TutorialElementHandler::StagePointOf(const engine::GameObject& target) {
    if (const engine::RectTransform* rect = target.GetComponent<engine::RectTransform>()) {
        engine::Vector2 centre = rect->ScreenRect().center();
        return {centre.x, centre.y, 0.0f};
    }
    const engine::Vector3 world = target.transform().position();
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    engine::GameObject* eye = cameras == nullptr ? nullptr : cameras->GameplayCamera.Get();
    engine::Camera* camera = eye == nullptr ? nullptr : eye->GetComponent<engine::Camera>();
    // Without a gameplay camera nothing can be projected, so the raw world x and y are returned.
    if (camera == nullptr) return {world.x, world.y, 0.0f};
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

// The entries capture this handler, so they must not be run after it is gone. The keys are the
// names by which callers find an operation; renaming one breaks whatever refers to it.
TutorialOperations TutorialElementHandler::Operations() {
    auto simple = [](std::function<void()> run) {
        return TutorialOperation{TutorialValueKind::None,
                                 [run = std::move(run)](const TutorialValue&) { run(); }};
    };
    return {
        {"OnHighlighterClicked", simple([this] { OnHighlighterClicked(); })},
        {"OnHighlighterEndDrag", simple([this] { OnHighlighterEndDrag(); })},
        {"OnHighlighterPointerUp", simple([this] { OnHighlighterPointerUp(); })},
        {"BackGroundClick", simple([this] { BackGroundClick(); })},
        {"DeregisterBackgroundAction", simple([this] { DeregisterBackgroundAction(); })},
        {"RegisterBackgroundAction",
         {TutorialValueKind::Action,
          [this](const TutorialValue& value) {
              // A value holding anything other than an action is ignored, and the action
              // registered before stays in place.
              if (const auto* action = std::get_if<std::function<void()>>(&value))
                  RegisterBackgroundAction(*action);
          }}},
    };
}

}  // namespace game
