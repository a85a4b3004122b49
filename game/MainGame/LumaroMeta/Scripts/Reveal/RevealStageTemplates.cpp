/*
 * Builds the reveal stages in code and wraps each builder in a template that RevealHandler
 * instantiates. The character stage has three branches under its root: Stage with the curtain and
 * spotlight, the point the character is parented to, and a canvas for taps. The builder fills the
 * fields of CharacterRevealSetup that its sequence later reads. Object names and the state name
 * tie the animator's JSON to this hierarchy, so they have to change together.
 */
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealStageTemplates.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryWorldTemplate.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RoomRevealSetup.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

namespace {

// The spotlight grows and brightens as the character lights up, then breathes.
constexpr const char* kStageController = R"({
  "clips": [
    {"name": "Dim", "length": 1, "loop": true, "tracks": [
      {"path": "Stage/Spotlight", "property": "Alpha", "keys": [[0, 0.25], [1, 0.25]]},
      {"path": "Stage/Spotlight", "property": "LocalScaleX", "keys": [[0, 3], [1, 3]]},
      {"path": "Stage/Spotlight", "property": "LocalScaleY", "keys": [[0, 3], [1, 3]]}]},
    {"name": "RevealIn", "length": 1.2, "loop": false, "tracks": [
      {"path": "Stage/Spotlight", "property": "Alpha", "interpolation": "Smooth", "keys": [[0, 0.25], [1.2, 0.9]]},
      {"path": "Stage/Spotlight", "property": "LocalScaleX", "interpolation": "Smooth",
       "keys": [[0, 3], [0.8, 7.5], [1.2, 7]]},
      {"path": "Stage/Spotlight", "property": "LocalScaleY", "interpolation": "Smooth",
       "keys": [[0, 3], [0.8, 7.5], [1.2, 7]]},
      {"path": "Stage/Curtain", "property": "Alpha", "interpolation": "Smooth", "keys": [[0, 0.92], [1.2, 0.7]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Dim"}, {"name": "Reveal In Animation", "clip": "RevealIn"}],
  "defaultState": "Idle"
})";

// Makes a clip description that carries just an id; the other fields keep their defaults.
AnimationClipData Clip(const char* id) {
    AnimationClipData clip;
    clip.Id = ComponentId(id);
    return clip;
}

// One pixel at one pixel per unit makes a sprite one unit wide, so its object's scale is its size
// in world units.
engine::SpritePtr WhiteSquare() {
    engine::SpriteInfo info;
    info.pixelsPerUnit = 1.0f;
    return engine::Sprite::FromPixels(
        "RevealCurtain", 1, 1, std::vector<engine::Color32>(1, engine::Color32(255, 255, 255, 255)), info);
}

// The stage's own canvas over the home: a clear sheet that keeps the home's buttons from taps
// for the whole reveal, and the tap region that the sequence turns on when it waits for the player.
void BuildTapRegion(engine::GameObject& root, CharacterRevealSetup& setup) {
    engine::GameObject& canvas = engine::GameObject::Create("RevealCanvas", &root);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().sortingOrder = RevealStageTemplates::kTapRegionSortingOrder;
    engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // Sizes on this canvas are in units of a 540 by 960 layout, with width and height weighing
    // equally in the scaling.
    scaler.referenceResolution = {540.0f, 960.0f};
    scaler.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<engine::GraphicRaycaster>();
    engine::GameObject& blocker = engine::GameObject::Create("Blocker", &canvas);
    // Stays active after the tap region is switched off, so the home remains covered while the
    // room's stage plays.
    blocker.AddComponent<engine::RectTransform>().SetStretch();
    blocker.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);

    engine::GameObject& tap = engine::GameObject::Create("TapRegion", &canvas);
    tap.AddComponent<engine::RectTransform>().SetStretch();
    tap.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The listener holds the setup weakly, so a click that comes after the component is gone does
    // nothing.
    engine::Weak<CharacterRevealSetup> weak(&setup);
    engine::Button& click = tap.AddComponent<engine::Button>();
    click.onClick.AddListener(&click, [weak] {
        if (CharacterRevealSetup* stage = weak.Get()) stage->OnTapRegionClicked();
    });
    engine::Text& hint =
        PopupBuilder::Label(tap, "Hint", "Tap to continue", {0.0f, -380.0f}, {480.0f, 50.0f}, 30.0f);
    hint.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // The words take no raycasts, leaving taps on them to the full-screen image that carries the
    // button.
    hint.raycastTarget = false;
    // Starts hidden; Sequence turns it on, so a tap before then cannot skip the light-up.
    tap.SetActive(false);
    setup.tapRegionObject = &tap;
}

void BuildCharacterStage(engine::GameObject& root) {
    CharacterRevealSetup& setup = root.AddComponent<CharacterRevealSetup>();
    setup.DefaulSadAnimationData = Clip(RevealStageTemplates::kSadClip);
    setup.RevealAnimationClipData = Clip(RevealStageTemplates::kLitClip);
    setup.RevealAnimationInMetaClipData = Clip(RevealStageTemplates::kWalkInClip);
    // Rises from 0 at time 0 to 1 at time 1 and is handed to the renderers when the blackout is
    // undone.
    setup.blackOutCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Holds what disappears after the tap. The character's point is outside it, so switching it
    // off does not switch her off.
    engine::GameObject& stage = engine::GameObject::Create("Stage", &root);
    engine::GameObject& curtain = engine::GameObject::Create("Curtain", &stage);
    // Spans 40 by 40 units, as the sprite is one unit wide.
    curtain.transform().SetLocalScale({40.0f, 40.0f, 1.0f});
    engine::SpriteRenderer& dark = curtain.AddComponent<engine::SpriteRenderer>();
    dark.sprite = WhiteSquare();
    // The 0.92 alpha equals the first curtain key of RevealIn. The Dim clip has no curtain track,
    // so a different value here would make the curtain jump at the light-up.
    dark.color = engine::Color(0.10f, 0.06f, 0.16f, 0.92f);
    dark.sortingOrder = 2;
    engine::GameObject& light = engine::GameObject::Create("Spotlight", &stage);
    // A round pool of warm light around her, fading to nothing at its rim.
    light.transform().SetLocalPosition({0.0f, -1.2f, 0.0f});
    // Scale and alpha here are starting values: the default state's Dim clip drives them to 3 and
    // 0.25, and RevealIn then takes the scale through 7.5 at 0.8 seconds to 7 at 1.2.
    light.transform().SetLocalScale({5.0f, 5.0f, 1.0f});
    engine::SpriteRenderer& spot = light.AddComponent<engine::SpriteRenderer>();
    spot.SetSprite("FX/Glow");
    spot.color = engine::Color(1.0f, 0.93f, 0.70f, 0.6f);
    spot.sortingOrder = 3;
    setup.stageObject = &stage;

    engine::GameObject& point = engine::GameObject::Create("CharacterPosition", &root);
    point.transform().SetLocalPosition({0.0f, -2.6f, 0.0f});
    setup.CharacterPositionTransform = &point;
    // Makes RenderTargetWorldPos report the character's spot instead of the stage root.
    setup.renderTargetTransform = &point;

    // Sits on the root because the clip paths, such as "Stage/Spotlight", start from there. The
    // state played by the sequence must match CharacterRevealSetup::StateName.
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kStageController, "RevealStage");
    setup.revealSequenceAnimator = &animator;
    BuildTapRegion(root, setup);
    // Runs before the two lines below, which copy the resulting layer to the root and the point,
    // since neither lies under Stage.
    StoryWorldTemplate::PutOnStoryLayer(stage);
    root.layer = stage.layer;
    point.layer = stage.layer;
}

}  // namespace

std::shared_ptr<const engine::Template> RevealStageTemplates::CharacterStage() {
    return std::make_shared<const engine::Template>(
        engine::Template{"CharacterRevealStage", BuildCharacterStage});
}

// Needs nothing but the component, which finds its items through the entity given to Reveal.
std::shared_ptr<const engine::Template> RevealStageTemplates::RoomStage() {
    return std::make_shared<const engine::Template>(engine::Template{
        "RoomRevealStage", [](engine::GameObject& root) { root.AddComponent<RoomRevealSetup>(); }});
}

}  // namespace game
