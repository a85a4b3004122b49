#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace game {

/// The tester's wallet editor: a dropdown of what to edit, an amount, Add and
/// Reduce. Every entry but the order level adds to (or takes from) its wallet
/// id with the counters updated; the wallet does not clamp, so Reduce can go
/// below zero. The order level replaces the order-level record with a fresh
/// one for the typed level and quits the program, so the next start plays it.
/// A typed text that is not a whole number changes nothing. Lives on its row
/// in a tester panel.
class TempDataUtility final : public engine::Behaviour {
public:
    enum class DataType {
        COIN = 0,
        GEM = 1,
        ENERGY = 2,
        XP_POINT = 3,
        XP_LEVEL = 4,
        CORE_LEVEL = 5,
        NOTE = 6,
        HALLOWEEN = 7
    };
    static constexpr int kDataTypeCount = 8;

    engine::Weak<engine::Dropdown> dropdown;  // set by the template
    engine::Weak<engine::InputField> amount;  // set by the template
    DataType selectedOption = DataType::COIN;

    /// The entry's name, as the dropdown lists it.
    static std::string_view NameOf(DataType type);
    /// The wallet id an entry edits; empty for the order level.
    static std::string_view WalletIdOf(DataType type);
    /// A whole number in 32 bits, optional sign, nothing else around it.
    static std::optional<int> ParseWhole(std::string_view text);

    void OnAddButtonClick();
    void OnReduceButtonClick();
    void TryUpdate(std::string_view rewardName, const std::string& rewardAmount, int multiplier);
    void UpdateLevel();

    /// Builds the row (Dropdown, Amount, AddButton, ReduceButton) centred at y in the parent.
    static TempDataUtility& Template(engine::GameObject& parent, float y);

protected:
    void Start() override;  // fills the dropdown and follows it

private:
    engine::Subscription selection_;
};

}  // namespace game
