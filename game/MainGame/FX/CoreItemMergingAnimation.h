#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector.h"

namespace game {

class BaseItem;

/// The board's particle effects: the merge burst chosen by the new item's
/// level, the sparkle of a landed item, the marker over a valid merge target
/// while dragging, and the degradation, destroy and bubble-burst effects.
/// Each one-shot effect is a copy of its template under this object, removed
/// after its duration plus its longest particle life. Lives on the board's
/// animation object, reached through CoreAnimationManager; templates are set
/// by CoreAnimationBuilder from the board's effect content.
class CoreItemMergingAnimation final : public engine::Behaviour {
public:
    std::vector<engine::Template> effects;  // merge bursts by level, the first for tierToStart
    engine::Weak<engine::ParticleSystem> itemMergingIndication;  // the live marker child
    engine::Template sourceItemIndication;
    engine::Template defaultItemSpawnEffect;
    engine::Template degradationEffect;
    engine::Template destroyEffect;
    engine::Template BubbleBurstEffect;  // removes itself
    int tierToStart = 1;
    engine::Weak<engine::ParticleSystem> currentEffect;  // the effect spawned last
    float mergingPsPlaybackTime = 0.0f;                  // life of the effect spawned last, seconds

    void PlayMergingEffect(engine::Transform& targetToSpawn, int itemTier);
    void ItemSpawnEffect(engine::Vector3 targetToSpawn);
    void PlayMergeableEffect(engine::Vector3 position);
    void StopMergeableEffect();
    void PlayItemDegradationEffect(engine::Transform& targetTransform);
    void PlayBreakableItemDestroyEffect(engine::Transform& targetTransform);
    void PlayBubbleBrust(BaseItem& baseItem);
    void PlaySourceItemIndication(engine::Vector3 position, std::function<void()> onEffectComplete);

    /// The entry of `effects` a merge to this level shows, or -1 for none.
    int MergeEffectIndex(int itemTier) const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CoreItemMergingAnimation>(*this);
    }

private:
    /// Copies the template here at the position, sets it going and schedules its removal; none for an empty
    /// template.
    engine::ParticleSystem* SpawnOneShot(const engine::Template& prefab, engine::Vector3 position,
                                         bool flatten, std::function<void()> onEffectComplete = {});
    engine::Routine RemoveAfter(engine::Weak<engine::ParticleSystem> effect, float seconds);
    engine::Routine CallAfter(std::function<void()> action, float seconds);
};

}  // namespace game
