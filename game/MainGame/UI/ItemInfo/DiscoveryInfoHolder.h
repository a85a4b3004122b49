#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/BoxEffect.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/ItemInfo/SimpleInfoHolder.h"

namespace game {

/// One entry of the item chain popup's category grid: the item's picture,
/// or a lock while the player has not discovered it, and the way to a
/// discovery reward (a gift box with the reward and its claim button),
/// which the grid does not offer yet. Built with the popup, reused.
class DiscoveryInfoHolder final : public SimpleInfoHolder {
public:
    static constexpr float kLockedOpacity = 0.7f;

    engine::Weak<engine::Image> _baseImage;
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Image> _arrowImage;  // the arrow to the next entry; may be empty
    engine::Weak<engine::Text> _rewardCountText;
    engine::Weak<engine::Button> _claimButton;
    engine::Weak<engine::GameObject> _lockMask;
    engine::Weak<BoxEffect> giftBoxEffect;                // may be empty
    engine::Weak<engine::ParticleSystem> blastParticle;   // may be empty
    engine::Weak<engine::GameObject> giftboxParent;       // may be empty
    std::optional<DiscoveryItemData> _discoveryItemData;  // the entry whose reward waits
    std::string _itemCategoryId;

    /// Shows the holder with the sprite and its arrow.
    void Init(engine::SpritePtr sprite);
    void SetLockImage(bool isLocked);
    bool IsLocked() const;
    /// The reward, its count and the claim button instead of the item, or back.
    void SetRewardState(bool state);
    bool RewardShown() const { return rewardShown_; }
    /// Gift box off, reward off, locked, hidden.
    void ResetHolder() override;
    /// Unlocks; an unclaimed reward shows in its gift box, ready to claim.
    void SetDiscoveryData(const DiscoveryItemData& entry, const std::string& categoryId,
                          bool isRewardClaimed);
    /// Claims the shown reward: the book's claim, the wallet with its
    /// counters, a "+" toast with the reward's picture and the box's blast.
    void OnRewardClaimButton();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DiscoveryInfoHolder>(*this);
    }

private:
    bool rewardShown_ = false;
};

}  // namespace game
