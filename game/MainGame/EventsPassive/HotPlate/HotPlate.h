#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The five pictures of a plate look (silver or golden).
struct HotPlateSprites {
    engine::SpritePtr plate, cover, middle, back, opened;
};

/// One plate of the Hot Plate view: a covered plate the player taps, the
/// reward (or the fish) under its cover, a glow behind an opened reward and
/// the golden glow of jackpot rounds. Opening lifts the cover away, closing
/// brings it back; both call back after their length. On each plate object
/// of the plate view, for as long as the view; it tells the manager of a tap.
class HotPlate final : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.45f;  // the cover lifts off
    static constexpr float kCloseSeconds = 0.3f;  // the cover comes back
    static constexpr float kGlowSeconds = 0.3f;   // the reward glow scales in or out
    static constexpr float kGlowHoldSeconds = 1.5f;

    int plateId = 0;
    engine::Weak<engine::Button> _plateButton;
    engine::Weak<engine::GameObject> rewardGlow;
    engine::Weak<engine::Image> _plateImage, _plateCapImage, _plateMiddle, _plateBack, _plateOpend;
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> _rewardQuantityText;
    engine::Weak<engine::GameObject> _goldenGlowGO;
    std::string openPlateAnimationString = "PlateOpen";
    std::string ClosePlateAnimationString = "PlateClose";

    void Init(int id);  // the id, the cover on
    void SetPlate(const HotPlateSprites& sprites);
    void SetReward(const RewardData& reward);
    void SetFish(const engine::SpritePtr& fish);
    void OpenPlate(std::function<void()> onPlateOpen);
    void ClosePlate(std::function<void()> onPlateClosed);
    void OnClickPlateButton();
    void PlayWobble();
    void SetRewardGlow(bool on);
    void SetGoldenGlowActive(bool on);
    void SetPlateInteractable(bool on);
    engine::Transform* GetRewardImageTransform() const;
    bool IsCovered() const;

    /// Builds a plate, its cover down, under parent at position.
    static HotPlate& Template(engine::GameObject& parent, int index, engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HotPlate>(*this); }

protected:
    void OnDisable() override;  // the pose resets while hidden

private:
    void ResetPose();
};

}  // namespace game
