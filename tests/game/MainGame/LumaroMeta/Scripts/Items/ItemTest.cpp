/*
 * Checks how an item plays its effect lists, when the completion callback runs and what happens to
 * the set flag and the active state. Two small effects cover the extremes: one ends inside its own
 * play, the other after half a second of updates. A list completes once, when its last effect has
 * ended, which may be inside the call or many frames later. The final tests use a real delay
 * effect, which is why the fixture holds a runner.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/DelayCoroutineFXEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantFloatFxEffect.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// Ends inside its own play.
class InstantEffect final : public ItemFxEffectBase {
public:
    int inits = 0, plays = 0;
    void Init() override { ++inits; }
    void PlayEffect() override {
        ++plays;
        // Ends before PlayEffect returns, so a list made up of such effects completes while the
        // item is still inside the call that plays it.
        EndEffect();
    }
};

/// Ends half a second of game time after its play.
class TimedEffect final : public ItemFxEffectBase {
public:
    // A negative value means idle, and Update then does nothing. A play sets it to 0.5.
    double left = -1;
    void Init() override {}
    void PlayEffect() override { left = 0.5; }

protected:
    void Update() override {
        if (left < 0) return;
        left -= engine::Time::DeltaTime();
        if (left <= 0) {
            // Back to idle before EndEffect, because a callback may play this effect again;
            // resetting afterwards would wipe out the new 0.5.
            left = -1;
            EndEffect();
        }
    }
};

class ItemTest : public EngineWorldTest {
protected:
    CoroutineRunner& runner = Spawn<CoroutineRunner>("CoroutineRunner");
    Item& item = Spawn<Item>("Sofa");
};

TEST_F(ItemTest, EmptyListsCallBackAtOnceAndAnItemWithoutEffectsIsItsObject) {
    int calls = 0;
    // With no effects in its lists the item switches its own object, off here and on in the set
    // below, and calls back before returning.
    item.InstantUnsetItem([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item.gameObject().activeSelf());
    EXPECT_FALSE(item.IsSet);

    item.SetItem([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_TRUE(item.IsSet);

    // With effects in any list the item leaves its object to them.
    InstantEffect& effect = item.gameObject().AddComponent<InstantEffect>();
    item.instantSetEffects = {&effect};
    // The unset list itself is empty, so the callback still comes at once. The effect in another
    // list is enough to keep the object active.
    item.UnsetItem([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_FALSE(item.IsSet);
}

TEST_F(ItemTest, AnInstantListCompletesOnceInsideTheCallSeeingTheOldFlag) {
    InstantEffect& a = item.gameObject().AddComponent<InstantEffect>();
    InstantEffect& b = engine::GameObject::Create("Glow", &item.gameObject()).AddComponent<InstantEffect>();
    item.instantSetEffects = {&a, &b};
    item.Init();
    EXPECT_EQ(a.inits + b.inits, 2);
    int calls = 0;
    // Starts as true, so a false afterwards proves that the callback ran and read the flag before
    // it was raised.
    bool flagSeen = true;
    item.InstantSetItem([&] {
        ++calls;
        flagSeen = item.IsSet;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(flagSeen);
    EXPECT_TRUE(item.IsSet);
    EXPECT_EQ(a.plays + b.plays, 2);
    EXPECT_EQ(item.effectCounters[Item::kInstantSet], 0);
    // Both effects match the type, and the one listed first is returned. A type that is not in the
    // lists gives null.
    EXPECT_EQ(item.GetEffect<InstantEffect>(), &a);
    EXPECT_EQ(item.GetEffect<TimedEffect>(), nullptr);
}

TEST_F(ItemTest, AMixedListCompletesWhenItsTimedEffectEnds) {
    TimedEffect& timed = item.gameObject().AddComponent<TimedEffect>();
    InstantEffect& instant = item.gameObject().AddComponent<InstantEffect>();
    item.setEffects = {&timed, &instant};
    int calls = 0;
    item.PlayEffects(item.setEffects, Item::kSet, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // One of the two effects has ended and the other has not. The counter returns to 0 when the
    // list completes, ready for the next play.
    EXPECT_EQ(item.effectCounters[Item::kSet], 1);
    Advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item.effectCounters[Item::kSet], 0);
    item.PlayEffects(item.setEffects, Item::kSet, {});  // without an action: plays, nothing else
    Advance(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(ItemTest, AnEmptySlotIsReportedAndDoesNotHoldTheListBack) {
    InstantEffect& effect = item.gameObject().AddComponent<InstantEffect>();
    // The empty slot comes first, so the item has to get past it to reach the real effect.
    item.unsetEffects = {nullptr, &effect};
    engine::LogCapture log;
    item.Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Null Item Entry at Sofa"));
    int calls = 0;
    item.InstantUnsetItem([&] { ++calls; });
    item.PlayEffects(item.unsetEffects, Item::kUnset, [&] { ++calls; });
    // One call from the instant unset and one from the unset list, which completes inside the call
    // although one of its two slots never plays.
    EXPECT_EQ(calls, 2);
}

TEST_F(ItemTest, ATimedAndAnInstantEffectCompleteOnceWhenTheDelayEnds) {
    DelayCoroutineFXEffect& delay = item.gameObject().AddComponent<DelayCoroutineFXEffect>();
    delay.delaytime = 0.5f;
    InstantFloatFxEffect& instant = item.gameObject().AddComponent<InstantFloatFxEffect>();
    item.setEffects = {&delay, &instant};
    int calls = 0;
    item.SetItem([&] { ++calls; });
    EXPECT_EQ(item.effectCounters[Item::kSet], 1);  // the instant one ended inside the call
    // The flag is already true while the delay still runs, so it does not tell whether the effects
    // have finished.
    EXPECT_TRUE(item.IsSet);
    Advance(0.45);
    EXPECT_EQ(calls, 0);
    Advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item.effectCounters[Item::kSet], 0);
    // Another second shows that the callback is not repeated after completion.
    Advance(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ItemTest, AnItemDestroyedWhileItsTimedEffectRunsIsNeverCalledBack) {
    engine::GameObject& child = engine::GameObject::Create("Glow", &item.gameObject());
    DelayCoroutineFXEffect& delay = child.AddComponent<DelayCoroutineFXEffect>();
    delay.delaytime = 0.2f;
    item.setEffects = {&delay};
    int calls = 0;
    item.SetItem([&] { ++calls; });
    // Destroying the item takes the child with the running delay along. The 0.5 s that follow are
    // well past the 0.2 s delay, so a surviving callback would show up.
    engine::Destroy(item.gameObject());
    Advance(0.5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
