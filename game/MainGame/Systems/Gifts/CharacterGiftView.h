#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Systems/Gifts/RewardStackCard.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class CharacterDataHandler;

/// The gift box beside the board: the number of gifts waiting to be placed
/// and a small stack of cards with the top gift's picture; a tap places the
/// top gift on the first empty cell. The gifts themselves live in the
/// wallet's CharacterDataHandler, so they outlive the box. Made with the
/// board (a view of CoreUIManager) and destroyed with it; this object stays
/// active and shows or hides the box part, coreLayoutElement.
///
/// A serve locks the box while its animation runs (SetInteractable).
class CharacterGiftView final : public BaseView {
public:
    static constexpr const char* kGridFullText = "Board is full!";
    static constexpr const char* kWardrobeGift = "L4_Wardrobe";  // placing it starts the upgrade tutorial

    engine::Weak<engine::GameObject> coreLayoutElement;  // the shown part of the box; set by the builder
    int maxShowLimit = 3;                                // stack cards in use; <= _rewardStackCards
    engine::Weak<engine::Text> _giftCountText;           // may be none
    engine::Weak<engine::Button> _giftButton;            // may be none
    std::vector<engine::Weak<RewardStackCard>> _rewardStackCards;  // card 0 pops and anchors the toast
    engine::Weak<CharacterDataHandler> characterDataHandler;       // set by Initialize
    // The order strip in the box's band: it reaches stripRightAlone (an anchor) while the box
    // is hidden and gives way to stripRightBesideBox while it shows. Set by the board's scene; may be none.
    engine::Weak<engine::RectTransform> orderStrip;
    float stripRightAlone = 0.98f;
    float stripRightBesideBox = 0.83f;

    /// Each board entry: takes the wallet's gift handler and shows the box
    /// with the stack and the top picture while gifts wait.
    void Initialize();
    /// Refresh after others changed the gifts: count and pictures; the number
    /// of cards shown stays as the last build, arrival or placement left it.
    void SetView();
    /// A gift has landed on the box: count, pop, stack and pictures of rewardName.
    void SetLatestGiftReward(const std::string& rewardName);
    void SetActive(bool value);
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable_; }
    void SetGiftCount();
    /// Places the top gift; on a full board it toasts and the gift stays.
    void OnGiftButtonClick();

    int GetGiftCount() const;
    bool IsShown() const;
    /// Where the idle nudge points: card 0, or the box itself without cards.
    engine::Transform& NudgeTarget();
    /// At the build: the hint hand on card 0 for the wardrobe before its
    /// upgrade tutorial, or on a quiet board above experience level 2, once
    /// nothing stands over the board's screen.
    void TryActivateNudge(const std::string& top);
    static constexpr float kNudgeSettleSeconds = 5.0f;  // the longest wait for the entry screen to go

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ActivateNudgeWhenSettled(std::string top);
    CharacterDataHandler* Gifts();
    void Listen();
    void SetStack(int count);
    void SetPictures(const std::string& rewardName, int count);
    void PopFirstCard();
    void BoardItemAddResponse(bool canAddItemToBoard);
    RewardStackCard* FirstCard() const;

    bool interactable_ = true;
    engine::Subscription click_;
};

}  // namespace game
