/*
 * Plays item effects through their base class and checks what they leave on a renderer, a
 * transform, a skinned part or a game object. The usual path is to fill in the effect's fields,
 * hand over the target with Set, call Play and read the result back. Play's callback raises a
 * shared counter, so a test can tell how often an effect has ended. The group test also advances
 * time, and the last test draws frames and compares pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/rig/SkinnedPart.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/BlendShapFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/DelayCoroutineFXEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantBlendShapeFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantColorFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantFloatFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantTransformControlFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialColorPropertyFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ToggleGOFxEffect.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class InstantEffectsTest : public EngineWorldTest {
protected:
    // No test refers to it by name; it is here so that a runner exists in the world before an
    // effect is played.
    CoroutineRunner& runner = Spawn<CoroutineRunner>("CoroutineRunner");
    engine::GameObject& item = engine::GameObject::Create("Hair");
    engine::SpriteRenderer& renderer = Spawn<engine::SpriteRenderer>("Head");
    int ends = 0;

    // The count is never reset within a test, so expected values add up over several plays. Taking
    // the base type also makes the overload with a callback reachable for every effect passed in.
    void Play(ItemFxEffectBase& effect) {
        effect.PlayEffect([this] { ++ends; });
    }
};

TEST_F(InstantEffectsTest, AColourPlayedTwiceWritesTheSameColourAndEndsOncePerPlay) {
    InstantColorFxEffect& tint = item.AddComponent<InstantColorFxEffect>();
    tint.colorProperty.shaderPropertyId = LumaroId("_Color");
    tint.colorProperty.propertyValue = engine::Color32(255, 128, 0, 255);
    tint.Set(&renderer);
    Play(tint);
    EXPECT_EQ(ends, 1);
    Play(tint);
    EXPECT_EQ(ends, 2);
    // A second play leaves exactly the configured colour, so the value is written outright and not
    // combined with the earlier result.
    EXPECT_EQ(tint.colorProperty.CurrentValue(), engine::Color32(255, 128, 0, 255));
}

TEST_F(InstantEffectsTest, AFloatGroupAppliesEveryPropertyOnTheBone) {
    InstantFloatFxEffectGroup& group = item.AddComponent<InstantFloatFxEffectGroup>();
    group.floatProperties.resize(2);
    group.floatProperties[0].shaderPropertyId = LumaroId("_mainOpacity");
    group.floatProperties[0].propertyValue = 0.5f;
    group.floatProperties[1].shaderPropertyId = LumaroId("_blackout");
    group.floatProperties[1].propertyValue = 0.25f;
    group.Set(&renderer);
    Play(group);
    // Two properties are written, but the group counts as one effect and ends once.
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(renderer.materials.PropertyBlock().GetFloat("_mainOpacity"), 0.5f);
    EXPECT_FLOAT_EQ(renderer.materials.PropertyBlock().GetFloat("_blackout"), 0.25f);
}

TEST_F(InstantEffectsTest, ATransformControlOffsetsFromTheHandedOverPoseEveryTime) {
    engine::GameObject& bone = engine::GameObject::Create("Bun");
    bone.transform().SetLocalPosition({0.5f, 1, 0});
    InstantTransformControlFxEffect& grow = item.AddComponent<InstantTransformControlFxEffect>();
    grow.applyScale = true;
    grow.scaleOffset = {0.2f, 0.2f, 0};
    // The pose at this moment is the base for the offsets. Both plays start from scale 1, so the
    // result is 1 + 0.2 = 1.2; adding to the current scale would give 1.4 after the second play.
    grow.Set(&bone.transform());
    Play(grow);
    Play(grow);
    EXPECT_EQ(ends, 2);
    engine::Vector3 scale = bone.transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.2f);
    EXPECT_FLOAT_EQ(scale.y, 1.2f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    // Only applyScale was switched on, so the position set before the play has to survive.
    EXPECT_EQ(bone.transform().localPosition(), engine::Vector3(0.5f, 1, 0));
}

TEST_F(InstantEffectsTest, BadTargetsAndBoneNamesFailWithTheirMessages) {
    InstantColorFxEffect& tint = item.AddComponent<InstantColorFxEffect>();
    MaterialFloatPropertyCoroutineFX& fade = item.AddComponent<MaterialFloatPropertyCoroutineFX>();
    InstantBlendShapeFxEffect& smile = item.AddComponent<InstantBlendShapeFxEffect>();
    BlendShapFxEffect& breathe = item.AddComponent<BlendShapFxEffect>();
    MaterialColorPropertyFx& paint = item.AddComponent<MaterialColorPropertyFx>();
    // Each case pairs a call that must throw std::invalid_argument with its message. The whole
    // text is compared, including spelling and case, so changing a message in an effect means
    // changing it here too.
    struct Case {
        std::string name;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"blank instant",
         [&] {
             // A space and a tab show that a name made of whitespace counts as blank, not just a
             // name of length zero.
             tint.boneName = " \t";
             (void)tint.BoneName();
         },
         "Empty bonename at Hair"},
        {"blank timed float", [&] { (void)fade.BoneName(); }, "Empty BoneName at Hair"},
        {"blank colour", [&] { (void)paint.BoneName(); }, "Empty bonename at Hair"},
        {"sprite for a blend shape", [&] { smile.Set(&renderer); },
         "Recieved non skinned mesh renderer, check bone id"},
        {"no renderer", [&] { breathe.Set(nullptr); }, "Recieved non skinned mesh renderer, check bone id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached when the call returns normally, so a missing exception fails the case
            // instead of passing unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // The same effect that failed above now returns its name, so the earlier exception has left
    // nothing behind that blocks it.
    tint.boneName = "Head";
    EXPECT_EQ(tint.BoneName(), "Head");
    engine::SkinnedPart& face = Spawn<engine::SkinnedPart>("Face");
    // The single name gives the shape index 0, which is the index read back at the end.
    face.blendShapeNames = {"Smile"};
    smile.Set(&face);
    // Assigned after Set and still applied, so the value is taken when the effect plays and not
    // when the target is handed over.
    smile.value = 80;
    Play(smile);
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 80);
}

TEST_F(InstantEffectsTest, AToggleSwitchesItsTargetAndFailsWithoutOne) {
    engine::GameObject& look = engine::GameObject::Create("Look");
    ToggleGOFxEffect& hide = item.AddComponent<ToggleGOFxEffect>();
    hide.targetObject = &look;
    hide.effectState = false;
    Play(hide);
    EXPECT_FALSE(look.activeSelf());
    EXPECT_EQ(ends, 1);
    // The same effect is reused, so the check for a target has to happen on each play. The message
    // names the object that carries the effect, Hair, and not the former target.
    hide.targetObject = nullptr;
    try {
        Play(hide);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Target Object null at Hair");
    }
}

TEST_F(InstantEffectsTest, AGroupPlaysItsMembersOneAfterAnotherAndStartsOverWhenPlayedAgain) {
    DelayCoroutineFXEffect& first = item.AddComponent<DelayCoroutineFXEffect>();
    first.delaytime = 1.0f;
    DelayCoroutineFXEffect& second = item.AddComponent<DelayCoroutineFXEffect>();
    second.delaytime = 2.0f;
    ItemFxEffectGroup& group = item.AddComponent<ItemFxEffectGroup>();
    group.itemEffects = {&first, &second};
    group.Init();
    Play(group);
    // Played in sequence the members need 1 + 2 = 3 s. At 2.9 s the first has ended and the second
    // is still running; side by side they would both have ended at 2 s.
    Advance(2.9);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(group.effectsCompleted, 1);
    Advance(0.2);
    EXPECT_EQ(ends, 1);
    // The count is back at 0 once the group has ended, which is what lets a later play begin with
    // the first member.
    EXPECT_EQ(group.effectsCompleted, 0);
    Play(group);
    Advance(0.9);
    EXPECT_EQ(group.effectsCompleted, 0);  // the first member again
    // 0.9 + 2.2 = 3.1 s since the second play, again just past the 3 s total.
    Advance(2.2);
    EXPECT_EQ(ends, 2);
}

TEST_F(InstantEffectsTest, ATintAndAnOpacityChangeTheDrawnPixelsOfAStorySprite) {
    engine::Screen::SetSize(200, 200);
    engine::Camera& camera = Spawn<engine::Camera>("Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.orthographicSize = 1;
    camera.backgroundColor = engine::Color::Black();
    // A light grey fill makes the tint visible: with (255, 128, 0) red can stay high while blue
    // falls away.
    renderer.sprite = engine::Sprite::FromPixels(
        "Wall", 100, 100, std::vector<engine::Color32>(100 * 100, engine::Color32(240, 240, 240)), {});
    // Each call draws the world afresh on black and returns the centre pixel of the 200 by 200
    // picture, so two results differ only through changes made to the scene in between.
    auto frame = [] {
        engine::OffscreenPainter painter(200, 200);
        painter.BeginFrame(200, 200, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 200, 200);
        painter.EndFrame();
        return painter.ReadPixel(100, 100);
    };
    const engine::Color32 before = frame();

    InstantColorFxEffect& tint = item.AddComponent<InstantColorFxEffect>();
    tint.colorProperty.shaderPropertyId = LumaroId("_Color");
    tint.colorProperty.propertyValue = engine::Color32(255, 128, 0, 255);
    tint.Set(&renderer);
    Play(tint);
    const engine::Color32 tinted = frame();
    EXPECT_NE(tinted, before);
    // A margin instead of an exact colour keeps the check independent of rounding in the drawing.
    EXPECT_GT(tinted.r, tinted.b + 100);

    // The tint stays on the renderer while this second effect is added, so the faded frame is
    // compared with the tinted one. Half opacity over a black background must lower the red.
    InstantFloatFxEffectGroup& fade = item.AddComponent<InstantFloatFxEffectGroup>();
    fade.floatProperties.resize(1);
    fade.floatProperties[0].shaderPropertyId = LumaroId("_mainOpacity");
    fade.floatProperties[0].propertyValue = 0.5f;
    fade.Set(&renderer);
    Play(fade);
    const engine::Color32 faded = frame();
    EXPECT_NE(faded, tinted);
    EXPECT_LT(faded.r, tinted.r);
}

}  // namespace
}  // namespace game
