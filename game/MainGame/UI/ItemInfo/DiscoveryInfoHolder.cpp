/*
 * Switches one grid entry between locked, unlocked and waiting for a reward claim by turning its
 * child objects on and off. The item picture is shared by the lock and the reward, so rewardShown_
 * decides who may touch it, and the order of SetRewardState and SetLockImage matters. A claim runs
 * from SetDiscoveryData, which stores the entry, to OnRewardClaimButton, which uses it up.
 */
#include "game/MainGame/UI/ItemInfo/DiscoveryInfoHolder.h"

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {
namespace {

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
// Switches the component's whole object, not the component alone. A weak GameObject takes the
// plain overload above.
template <class T>
void SetShown(const engine::Weak<T>& component, bool shown) {
    if (T* target = component.Get()) target->gameObject().SetActive(shown);
}

}  // namespace

// Lock and reward are left as they are, so a caller may set the lock before or after this.
void DiscoveryInfoHolder::Init(engine::SpritePtr sprite) {
    ShowHolder();
    SetItemImage(std::move(sprite));
    SetNextArrowActive(true);
}

void DiscoveryInfoHolder::SetLockImage(bool isLocked) {
    SetShown(_lockMask, isLocked);
    // While a reward is shown the item picture stays hidden, even when the entry is unlocked.
    if (!rewardShown_) SetShown(_itemImage, !isLocked);
    const engine::Color tint(1.0f, 1.0f, 1.0f, isLocked ? kLockedOpacity : 1.0f);
    if (engine::Image* base = _baseImage.Get()) base->color = tint;
    if (engine::Image* arrow = _arrowImage.Get()) arrow->color = tint;
}

// Reads the mask's own flag, so the answer also holds while the holder itself is hidden. Without a
// mask the entry counts as unlocked.
bool DiscoveryInfoHolder::IsLocked() const {
    const engine::GameObject* mask = _lockMask.Get();
    return mask != nullptr && mask->activeSelf();
}

void DiscoveryInfoHolder::SetRewardState(bool state) {
    rewardShown_ = state;
    SetShown(_itemImage, !state);
    SetShown(_rewardImage, state);
    SetShown(_rewardCountText, state);
    SetShown(_claimButton, state);
}

// The lock must come after the reward: SetRewardState(false) turns the item picture on, and
// SetLockImage(true) then hides it. The other way round, a locked entry would show its item.
void DiscoveryInfoHolder::ResetHolder() {
    SetShown(giftboxParent, false);
    SetRewardState(false);
    SetLockImage(true);
    SimpleInfoHolder::ResetHolder();
}

void DiscoveryInfoHolder::SetDiscoveryData(const DiscoveryItemData& entry, const std::string& categoryId,
                                           bool isRewardClaimed) {
    SetLockImage(false);
    if (isRewardClaimed) return;
    _discoveryItemData = entry;
    _itemCategoryId = categoryId;
    const std::string rewardId = entry.rewardData.Id();
    if (engine::Image* image = _rewardImage.Get()) image->SetSprite(SpriteHandler::PictureOf(rewardId));
    if (engine::Text* count = _rewardCountText.Get())
        count->SetText("x" + std::to_string(entry.rewardData.quantity));
    SetShown(giftboxParent, true);
    SetRewardState(true);
}

void DiscoveryInfoHolder::OnRewardClaimButton() {
    if (!_discoveryItemData) return;  // nothing waits: a second tap of the same claim
    // Copied, because the reset on the next line destroys the stored entry. Clearing it before any
    // payout means a repeated call finds nothing to pay.
    const DiscoveryItemData entry = *_discoveryItemData;
    _discoveryItemData.reset();
    if (DiscoveryHandler* book = DiscoveryHandler::Instance())
        book->OnDiscoveryRewardClaim(entry.itemId.stringId, _itemCategoryId);
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(entry.rewardData, true);
    engine::Image* picture = _rewardImage.Get();
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance();
        toasts != nullptr && picture != nullptr)
        toasts->PlayImageToastMessageAnimation(picture->transform().position(), picture->sprite(),
                                               "+" + std::to_string(entry.rewardData.quantity));
    if (BoxEffect* box = giftBoxEffect.Get()) box->StartBlastBoxAnimation(blastParticle);
    // giftboxParent stays on, since the blast just started runs on that object. ResetHolder turns
    // it off later.
    SetRewardState(false);
}

}  // namespace game
