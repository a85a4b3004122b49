#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRoundType.h"
#include "game/MainGame/EventsPassive/HotPlate/RoundNumberHolder.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The Hot Plate round bar: a strip of numbered slots, one per round,
/// coloured by round type (green once reached), an arrow over the current
/// round, the final round's marker and the grand prize. The arrow walks
/// over the first slots, then holds while the strip scrolls under it, then
/// walks again over the last ones. Each of the plate, game-over, claim and
/// give-up views has its own bar; on the bar's object.
class RoundsNumberHolder final : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.5f;

    std::vector<engine::Weak<RoundNumberHolder>> roundNumberHolders;  // one per round, trimmed when shown
    engine::Weak<RoundNumberHolder> lastRoundNumberHolder;
    engine::Weak<RewardItemView> _grandPrizeItemView;
    engine::Weak<engine::RectTransform> holderTransform;  // the strip
    engine::Weak<engine::RectTransform> arrowTransform;
    float roundNumberSpace = 62.62f;
    float roundNumberStartPos = -230.0f;
    int arrowHoldRoundNumber = 3;  // 1-based
    int visibleRoundCount = 8;
    engine::SpritePtr greyBG, greenBG, purpleBG, goldenBG;
    engine::Color greenOutlineColor{0.30f, 0.62f, 0.30f, 1.0f};
    engine::Color greyOutlineColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color purpleOutlineColor{0.45f, 0.30f, 0.70f, 1.0f};
    engine::Color goldenOutlineColor{0.80f, 0.60f, 0.15f, 1.0f};

    void ShowHolder();
    void HideHolder();
    void SetCurrentRound(int round);
    engine::SpritePtr GetBGSprite(HotPlateRoundType type) const;
    engine::Color GetOutLineColor(HotPlateRoundType type) const;

    /// The arrow's slot (0-based) and the strip's offset in slots for round c of n.
    struct Placement {
        int arrowSlot = 0;
        int stripOffset = 0;
    };
    Placement PlacementFor(int round) const;
    int CurrentRound() const { return currentRound_; }

    /// Builds the bar, its slots and the prize under parent at position.
    static RoundsNumberHolder& Template(engine::GameObject& parent, engine::Vector2 position, int slots);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RoundsNumberHolder>(*this);
    }

private:
    void SetHolder();
    void SetAllRoundHolder(int round);
    void Place(int round, bool animate);
    void MoveTo(engine::RectTransform* target, float x, engine::Tween& running, bool animate);
    HotPlateRoundType TypeOf(int round) const;

    int currentRound_ = 1;
    engine::Tween arrowMove_;
    engine::Tween stripMove_;
};

}  // namespace game
