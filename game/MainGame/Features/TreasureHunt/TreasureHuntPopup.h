#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntCardView.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntProgressData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Treasure Hunt's popup: the next three cards stacked top first, only
/// the top one payable, and the set's countdown. A paid card flies its
/// rewards and leaves, the others move up and the next card comes in as
/// third; the last one closes the popup for the end view. While it shows,
/// the top bar's elements keep their own drawing order. Opens through the
/// popup queue, on the back stack. A view of GameplayUIManager for the run.
class TreasureHuntPopup final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr float kCardGapSeconds = 0.1f;  // between the cards coming in at the opening

    engine::Weak<engine::Canvas> _canvas;  // may be empty
    engine::Weak<engine::Text> _remainingTimerText;
    engine::Weak<engine::GameObject> _allRewardClaimGO;
    std::vector<engine::Weak<TreasureHuntCardView>> _treasureHuntCardViewList;  // display order, top first
    std::vector<engine::Weak<engine::RectTransform>> cardPositions;             // top first
    float newCardInAnimationDelay = 0.3f;
    std::vector<TreasureHuntCardPlayerData> _cardDataList;

    void SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards);
    void SetTimerText(const std::string& text);
    void OnOpenResponseReceived() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnCloseButtonClick() { HideView(); }
    /// The top card view has left: the views move up, the next card comes in.
    void OnCardPurchaseSuccess();

    static TreasureHuntPopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntPopup>(*this);
    }

private:
    void UpdateViewOnCollectReward();
    engine::Routine CardsIn();
    engine::Routine NewCardIn(engine::Weak<TreasureHuntCardView> view, int slot);
    static void SetTopBarFront(bool front);
};

}  // namespace game
