/*
 * Plays the board's particle effects in three ways. Most requests go through SpawnOneShot, which
 * copies a template under this object, plays it and starts a routine that destroys it after a
 * computed time. The merge marker is a single lasting object that is moved, shown and hidden. The
 * bubble burst is placed under the cell and gets no removal routine here.
 */
#include "game/MainGame/FX/CoreItemMergingAnimation.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

// Levels past the last burst reuse it; lower ones get none. With tierToStart 1 and five effects,
// level 8 is capped to 5 and gives index 4. The cap comes first so that an empty list also ends at
// -1: level 1 becomes 0, which is below tierToStart.
int CoreItemMergingAnimation::MergeEffectIndex(int itemTier) const {
    const int count = static_cast<int>(effects.size());
    if (itemTier >= tierToStart + count) itemTier = tierToStart + count - 1;
    if (itemTier < tierToStart) return -1;
    return itemTier - tierToStart;
}

// When the template is empty or its copy has no particle system, nothing plays and
// onEffectComplete is never called.
engine::ParticleSystem* CoreItemMergingAnimation::SpawnOneShot(const engine::Template& prefab,
                                                               engine::Vector3 position, bool flatten,
                                                               std::function<void()> onEffectComplete) {
    if (!prefab.build) return nullptr;
    engine::GameObject& object = engine::Instantiate(prefab, &gameObject());
    object.transform().SetPosition(position);
    // The world position has to be set first; flattening then zeroes only the depth relative to
    // this object.
    if (flatten) {
        engine::Vector3 local = object.transform().localPosition();
        object.transform().SetLocalPosition({local.x, local.y, 0.0f});
    }
    engine::ParticleSystem* system = object.GetComponent<engine::ParticleSystem>();
    if (system == nullptr) {
        engine::Destroy(object);
        return nullptr;
    }
    object.SetActive(true);
    system->Play();
    currentEffect = system;
    // A particle born at the very end of emission still gets its full life: duration 1.0 and
    // longest life 0.5 give 1.5 seconds.
    mergingPsPlaybackTime = system->main.duration + system->main.startLifetime.max;
    StartCoroutine(RemoveAfter(system, mergingPsPlaybackTime));
    if (onEffectComplete) StartCoroutine(CallAfter(std::move(onEffectComplete), mergingPsPlaybackTime));
    return system;
}

// The weak reference lets the effect be destroyed early, for example with its parent, without this
// routine touching a dead object.
engine::Routine CoreItemMergingAnimation::RemoveAfter(engine::Weak<engine::ParticleSystem> effect,
                                                      float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::ParticleSystem* system = effect.Get()) engine::Destroy(system->gameObject());
    currentEffect.Reset();
}

engine::Routine CoreItemMergingAnimation::CallAfter(std::function<void()> action, float seconds) {
    co_await engine::WaitSeconds(seconds);
    action();
}

void CoreItemMergingAnimation::PlayMergingEffect(engine::Transform& targetToSpawn, int itemTier) {
    int index = MergeEffectIndex(itemTier);
    if (index < 0) return;
    SpawnOneShot(effects[static_cast<size_t>(index)], targetToSpawn.position(), false);
}

void CoreItemMergingAnimation::ItemSpawnEffect(engine::Vector3 targetToSpawn) {
    SpawnOneShot(defaultItemSpawnEffect, targetToSpawn, true);
}

void CoreItemMergingAnimation::PlayMergeableEffect(engine::Vector3 position) {
    engine::ParticleSystem* marker = itemMergingIndication.Get();
    if (marker == nullptr) return;
    // Moved before it is switched on, so the marker does not show at its previous place.
    marker->transform().SetPosition(position);
    marker->gameObject().SetActive(true);
    marker->Play();
}

void CoreItemMergingAnimation::StopMergeableEffect() {
    engine::ParticleSystem* marker = itemMergingIndication.Get();
    if (marker == nullptr) return;
    marker->Stop();
    marker->gameObject().SetActive(false);
}

void CoreItemMergingAnimation::PlayItemDegradationEffect(engine::Transform& targetTransform) {
    SpawnOneShot(degradationEffect, targetTransform.position(), false);
}

void CoreItemMergingAnimation::PlayBreakableItemDestroyEffect(engine::Transform& targetTransform) {
    SpawnOneShot(destroyEffect, targetTransform.position(), false);
}

// An item without a cell shows no burst. Parenting to the cell, not the item, keeps the burst
// independent of the item's own life.
void CoreItemMergingAnimation::PlayBubbleBrust(BaseItem& baseItem) {
    Cell* cell = baseItem.MyCell();
    if (cell == nullptr || !BubbleBurstEffect.build) return;
    // The burst template plays on its own and takes itself away.
    engine::Instantiate(BubbleBurstEffect, &cell->gameObject());
}

void CoreItemMergingAnimation::PlaySourceItemIndication(engine::Vector3 position,
                                                        std::function<void()> onEffectComplete) {
    SpawnOneShot(sourceItemIndication, position, false, std::move(onEffectComplete));
}

}  // namespace game
