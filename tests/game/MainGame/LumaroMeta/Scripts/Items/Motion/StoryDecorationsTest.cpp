/*
 * Tests three decorations: template copies spread along a spline, a sprite flip book, and a
 * spawner that reuses a fixed pool of copies. The decorator and the spawner set themselves up on
 * waking, so their objects are made inactive, configured and then activated. The timed tests run
 * the engine forward and look at what is showing at that moment, so their expected counts follow
 * from the intervals set in each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/FrameAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/ItemSpawnFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineDecorator.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class StoryDecorationsTest : public EngineWorldTest {};

TEST_F(StoryDecorationsTest, ADecoratorRepeatsItsTemplatesEvenlyAlongTheSpline) {
    engine::GameObject& holder = engine::GameObject::Create("Garland");
    holder.SetActive(false);  // wakes once it is set up
    BezierSpline& spline = holder.AddComponent<BezierSpline>();
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    SplineDecorator& decorator = holder.AddComponent<SplineDecorator>();
    decorator.spline = &spline;
    decorator.frequency = 2;
    decorator.items = {std::make_shared<engine::Template>(engine::Template{"A", nullptr}),
                       std::make_shared<engine::Template>(engine::Template{"B", nullptr})};
    holder.SetActive(true);
    // Frequency 2 with two templates gives 4 copies in the order A, B, A, B. They are a quarter of
    // the range apart, so the last stands at 0.75 and none at the very end.
    const std::vector<engine::GameObject*> children = holder.Children();
    ASSERT_EQ(children.size(), 4u);
    const char* names[] = {"A", "B", "A", "B"};
    const float t[] = {0, 0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i]->name(), names[i]);
        EXPECT_NEAR(children[i]->transform().position().x, spline.GetPoint(t[i]).x, 1e-4f);
    }
}

TEST_F(StoryDecorationsTest, AFlipBookShowsTheFirstSpriteAtOnceAndWraps) {
    engine::SpriteRenderer& renderer = Spawn<engine::SpriteRenderer>("Candle");
    FrameAnimation& frames = renderer.gameObject().AddComponent<FrameAnimation>();
    for (const char* name : {"F0", "F1", "F2"})
        frames.sprites.push_back(engine::Sprite::FromPixels(name, 1, 1, {engine::Color32()}, {}));
    frames.animationSprite = &renderer;
    frames.speed = 10;
    std::vector<std::string> shown;
    for (int i = 0; i < 22; ++i) {  // one step about every 0.1 s
        RunFrames(1);
        // A sprite that stays up for several frames is recorded once, so the list holds changes
        // only. The 22 frames are enough for three changes, the third wrapping from F2 to F0.
        if (shown.empty() || shown.back() != renderer.sprite->Name())
            shown.push_back(renderer.sprite->Name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"F0", "F1", "F2", "F0"}));
}

TEST_F(StoryDecorationsTest, ASpawnerRisesAtMostItsTenPooledCopiesAtOnce) {
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(7);
    engine::GameObject& holder = engine::GameObject::Create("Bubbles");
    holder.SetActive(false);
    ItemSpawnFx& spawn = holder.AddComponent<ItemSpawnFx>();
    spawn.objectToAnimate = std::make_shared<engine::Template>(engine::Template{"Bubble", nullptr});
    spawn.repeatTime = 0.1f;
    spawn.speedX = spawn.speedY = 2.0f;
    holder.SetActive(true);
    ASSERT_EQ(spawn.objects.size(), 10u);
    // A copy counts as rising while its object is active; idle copies of the pool are inactive.
    auto rising = [&] {
        int count = 0;
        for (const engine::Weak<engine::GameObject>& copy : spawn.objects)
            count += copy.Get()->activeSelf() ? 1 : 0;
        return count;
    };
    // Copies start at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes 6. Stopping at 0.55 s, halfway
    // between two starts, keeps small timing errors from changing the count.
    Advance(0.55);
    EXPECT_EQ(rising(), 6);
    // At about 1.05 s an eleventh copy would be due, but the pool holds 10 and the first rise has
    // not ended yet, so the count stays at 10.
    Advance(0.5);
    EXPECT_EQ(rising(), 10);
    int most = 0;
    for (int i = 0; i < 60; ++i) {  // the first rises end after 2 s and their copies go up again
        RunFrames(1);
        most = std::max(most, rising());
    }
    EXPECT_EQ(most, 10);
    EXPECT_GT(spawn.objects[0].Get()->transform().localPosition().y, 0.0f);
}

}  // namespace
}  // namespace game
