/*
 * Fills one reward slot with its picture and count, plays its bob and sparkles, and ties a cloned
 * slot to its own children. Clone() copies the references as they stand, so RebindAsCopyOf has to
 * run before a clone is filled, or it would write into the original slot.
 */
#include "game/MainGame/FX/GiftboxReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

namespace {

/// The path of object below root ("" for root itself); false when it is not below root.
bool PathBelow(const engine::GameObject& root, const engine::GameObject& object, std::string& path) {
    path.clear();
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &root) return true;
        // Built from the leaf upwards: an "Icon" inside "Frame" gives "Icon", then "Frame/Icon"
        // once the walk reaches root.
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return false;
}

// Translates a reference of the original slot into the copy: empty stays empty, and a child is
// looked up under copyRoot by the same path. If the copy has no such child, the result is empty
// rather than a link back to the original.
template <class T>
engine::Weak<T> Mirror(const engine::GameObject& originalRoot, engine::GameObject& copyRoot,
                       const engine::Weak<T>& reference) {
    T* target = reference.Get();
    if (target == nullptr) return {};
    std::string path;
    if (!PathBelow(originalRoot, target->gameObject(), path)) return reference;  // outside the slot: shared
    engine::GameObject* found = path.empty() ? &copyRoot : copyRoot.Find(path);
    return found == nullptr ? engine::Weak<T>() : engine::Weak<T>(found->GetComponent<T>());
}

}  // namespace

void GiftboxReward::SetGiftReward(const RewardData& reward) {
    if (engine::Image* image = rewardImage.Get()) image->SetSprite(SpriteHandler::PictureOf(reward.Id()));
    if (engine::Text* count = rewardCount.Get()) count->SetText("x" + std::to_string(reward.quantity));
    SetActive(true);
}

void GiftboxReward::PlayParticle() {
    for (const engine::Weak<engine::ParticleSystem>& entry : ps) {
        engine::ParticleSystem* particles = entry.Get();
        if (particles == nullptr) continue;
        particles->gameObject().SetActive(true);
        particles->Play();
    }
}

void GiftboxReward::PlayRewardIdleAnimation() {
    engine::Animator* movement = rewardMovement.Get();
    if (movement != nullptr && movement->HasState(idleAnimation)) movement->Play(idleAnimation);
}

void GiftboxReward::RebindAsCopyOf(const GiftboxReward& original) {
    const engine::GameObject& from = original.gameObject();
    engine::GameObject& to = gameObject();
    rewardImage = Mirror(from, to, original.rewardImage);
    rewardCount = Mirror(from, to, original.rewardCount);
    rewardMovement = Mirror(from, to, original.rewardMovement);
    // The copied list still names the original's systems; without clearing, both slots' sparkles
    // would play.
    ps.clear();
    for (const engine::Weak<engine::ParticleSystem>& entry : original.ps)
        ps.push_back(Mirror(from, to, entry));
}

}  // namespace game
