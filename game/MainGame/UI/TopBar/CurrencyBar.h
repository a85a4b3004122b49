#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/CounterAnimation.h"
#include "game/MainGame/UI/TopBar/AddButton.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace game {

/// A currency counter of the top bar (coins, gems, notes): shows the
/// wallet's amount and counts up or down to each new amount the reward-id
/// registry raises for its id, over one second of game time. Its plus
/// button opens the shop on this currency. Initialised once by the top bar
/// and listening from then on.
class CurrencyBar final : public TopBarElement {
public:
    static constexpr float kCountSeconds = 1.0f;  // one change counted over this, game time

    engine::Weak<AddButton> addButton;                 // may be empty; set by the template
    engine::Weak<engine::Text> _amountText;            // set by the template
    engine::Weak<CounterAnimation> _counterAnimation;  // the shared one, taken by Init

    /// Shows the wallet's amount, follows the id's screen updates and binds the plus button.
    void Init() override;
    void DeregisterEvent();
    /// Counts from the number shown to newValue.
    void OnChangeValue(int newValue);
    void ChangeView(bool flag) { SetHighlight(flag); }
    bool IsAnimating() const;
    void OnPlusButtonClick();
    void OnAmountAddButtonClicked();

    // Shared with the other counters.
    /// The number a label shows; 0 when it shows none.
    static int ShownNumber(const engine::Text& label);
    /// Counts the label from what it shows to newValue over seconds through
    /// the counter, or writes newValue at once without one.
    static void CountLabelTo(engine::Text& label, CounterAnimation* counter, int newValue, float seconds);
    /// The animation handler's shared counter, or none.
    static CounterAnimation* SharedCounter();
    /// The registered wallet's amount of the id; 0 without a wallet.
    static int WalletAmount(const std::string& rewardId);

protected:
    void OnDestroy() override { DeregisterEvent(); }

private:
    engine::Subscription plusClick_;
};

}  // namespace game
