/*
 * Covers the particle effects shown around merging items: choosing a burst by level, removing a
 * one-shot when it has finished, moving and hiding the merge marker, and timing the marks left on
 * items taken from storage. The fixture describes a short burst and spawns the component under
 * test. One-shots become children of that component, so counting its children shows whether an
 * effect is still there.
 */
#include "game/MainGame/FX/CoreItemMergingAnimation.h"

#include <gtest/gtest.h>

#include "game/MainGame/FX/FxParticleData.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/FX/StorageOutEffect.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class CoreItemMergingAnimationTest : public EngineWorldTest {
protected:
    CoreItemMergingAnimationTest() {
        burst.name = "Burst";
        burst.duration = 0.3f;
        burst.startLifetime = {0.2f, 0.5f};
        burst.bursts = {{0.0f, 5.0f}};
    }
    int ChildCount() const { return particles.transform().childCount(); }

    FxParticleData burst;
    CoreItemMergingAnimation& particles = Spawn<CoreItemMergingAnimation>("Particles");
};

TEST_F(CoreItemMergingAnimationTest, MergeBurstIsChosenByTheNewLevel) {
    // Empty templates will do, since only the index is asked for and nothing is spawned.
    particles.effects.assign(10, engine::Template{});
    struct Case {
        int tierToStart, level, entry;
    } cases[] = {
        {1, 1, 0},  {1, 10, 9}, {1, 14, 9},  // past the table: its last entry
        {3, 2, -1},                          // below the first entry's level: none
        {3, 3, 0},  {3, 20, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        particles.tierToStart = c.tierToStart;
        // The index is the level minus tierToStart, held at the last entry. Level 14 from tier 1
        // gives 13, which becomes 9; level 2 from tier 3 gives -1, meaning no effect.
        EXPECT_EQ(particles.MergeEffectIndex(c.level), c.entry);
    }
    particles.effects.clear();
    particles.tierToStart = 1;
    EXPECT_EQ(particles.MergeEffectIndex(1), -1);  // an empty table shows nothing
}

TEST_F(CoreItemMergingAnimationTest, AOneShotIsRemovedAfterItsDurationAndLongestLife) {
    particles.destroyEffect = burst.MakeTemplate();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({2, 1, 0});
    particles.PlayBreakableItemDestroyEffect(target.transform());
    ASSERT_EQ(ChildCount(), 1);
    // The burst's 0.3 s duration plus the longer of its two lifetimes, 0.5 s, gives 0.8 s.
    // Removing it any sooner could cut off a particle still in flight.
    EXPECT_FLOAT_EQ(particles.mergingPsPlaybackTime, 0.8f);
    engine::ParticleSystem* effect = particles.currentEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->transform().position().x, 2.0f);
    Advance(0.75);
    EXPECT_EQ(ChildCount(), 1);
    // At 0.75 s the effect was still there; 0.85 s is past its end. The handle must then read as
    // null instead of pointing at a destroyed system.
    Advance(0.1);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(particles.currentEffect.Get(), nullptr);
}

TEST_F(CoreItemMergingAnimationTest, TheMarkerMovesOnASecondCallAndHidesWhenStopped) {
    engine::GameObject& markerObject = engine::GameObject::Create("Marker", &particles.gameObject());
    engine::ParticleSystem& marker = markerObject.AddComponent<engine::ParticleSystem>();
    burst.loop = true;
    burst.Apply(marker);
    // The marker starts hidden, so its being active later can only come from the play calls.
    markerObject.SetActive(false);
    particles.itemMergingIndication = &marker;
    particles.PlayMergeableEffect({1, 0, 0});
    // The second call comes without a stop in between, and must move the marker already showing.
    particles.PlayMergeableEffect({2, 0, 0});
    EXPECT_TRUE(markerObject.activeSelf());
    EXPECT_FLOAT_EQ(markerObject.transform().position().x, 2.0f);
    particles.StopMergeableEffect();
    EXPECT_FALSE(markerObject.activeSelf());
}

TEST_F(CoreItemMergingAnimationTest, StorageOutMarksShowWhenPlayedAndGoThreeSecondsLater) {
    ItemStorageOutAnimation& storageOut = particles.gameObject().AddComponent<ItemStorageOutAnimation>();
    // The template is built in code: every mark made from it is an object carrying a
    // StorageOutEffect.
    storageOut._storageOutEffect =
        engine::Template{"Mark", [](engine::GameObject& root) { root.AddComponent<StorageOutEffect>(); }};
    engine::GameObject& kept = engine::GameObject::Create("Kept");
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    storageOut.GenerateStorageOutAnimation(kept.transform());
    storageOut.GenerateStorageOutAnimation(gone.transform());
    ASSERT_EQ(kept.transform().childCount(), 1);
    engine::GameObject* mark =
        kept.transform().GetChild(0) != nullptr ? &kept.transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->activeSelf());  // hidden until the storage popup has gone
    // The mark is a child of its item and is destroyed with it, while the storage animation still
    // has it on its waiting list. Playing must cope with that dead entry.
    engine::DestroyImmediate(gone);
    storageOut.PlayStorageOutAnimation();
    EXPECT_EQ(storageOut.WaitingCount(), 1);  // the mark whose item went is dropped
    EXPECT_TRUE(mark->activeSelf());
    // 2.9 s is just inside the mark's three seconds, and the further 0.2 s takes it to 3.1 s. Only
    // the mark goes; the item it hung on remains.
    Advance(2.9);
    EXPECT_EQ(kept.transform().childCount(), 1);
    Advance(0.2);
    EXPECT_EQ(kept.transform().childCount(), 0);
}

}  // namespace
}  // namespace game
