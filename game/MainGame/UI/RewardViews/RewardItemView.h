#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The reward cell of the reward popups: the reward's picture and its "x"
/// quantity, with a glow the reward animations fade and sparkle. On the
/// cell's object, for as long as its popup.
class RewardItemView : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _rewardImage;          // may be empty
    engine::Weak<engine::Text> _rewardText;            // may be empty
    engine::Weak<engine::Image> _glow;                 // may be empty
    engine::Weak<engine::ParticleSystem> _glowEffect;  // may be empty
    engine::Vector3 _defaultPosition;                  // the picture's place in the cell, local

    /// The reward's sprite and "x" quantity; shown or hidden by isActive.
    void SetReward(const RewardData& rewardData, bool isActive);
    void HideView() { gameObject().SetActive(false); }
    void PlayEffect();

    engine::Image* RewardImage() const { return _rewardImage.Get(); }
    engine::Text* RewardText() const { return _rewardText.Get(); }
    engine::Image* Glow() const { return _glow.Get(); }
    engine::ParticleSystem* GlowEffect() const { return _glowEffect.Get(); }

    /// A plain cell of this size under parent: the picture (iconSize, raised
    /// a little) over the quantity text, both letting taps through.
    static RewardItemView& Template(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                    float iconSize, float fontSize);
    /// A bare picture of this size at position under parent, letting taps
    /// through: a reward shown small beside an event's progress button.
    static RewardItemView& Icon(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardItemView>(*this);
    }
};

}  // namespace game
