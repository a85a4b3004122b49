/*
 * Turns a dropdown choice and a typed amount into a change of the wallet or of the order level.
 * Start fills the list in enum order and subscribes to it, so selectedOption follows the dropdown
 * and the button handlers only read it. Add and Reduce share one path: the choice becomes a wallet
 * id, and TryUpdate applies the typed number with a factor of 1 or -1. The order level takes a
 * separate path through UpdateLevel, which ends by quitting the program.
 */
#include "game/MainGame/Debug/Meta/TempDataUtility.h"

#include <charconv>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// Where the board keeps its order level; written here when no board is open.
constexpr const char* kLevelDataKey = "COREGAME_LEVEL_DATA_KEY";

}  // namespace

// Each enumerator returns from its own case, so the empty text at the end is reached only by a
// value outside the enum. A new enumerator needs a case here and in WalletIdOf, and a higher
// kDataTypeCount to be listed.
std::string_view TempDataUtility::NameOf(DataType type) {
    switch (type) {
        case DataType::COIN:
            return "COIN";
        case DataType::GEM:
            return "GEM";
        case DataType::ENERGY:
            return "ENERGY";
        case DataType::XP_POINT:
            return "XP_POINT";
        case DataType::XP_LEVEL:
            return "XP_LEVEL";
        case DataType::CORE_LEVEL:
            return "CORE_LEVEL";
        case DataType::NOTE:
            return "NOTE";
        case DataType::HALLOWEEN:
            return "HALLOWEEN";
    }
    return "";
}

// The order level is not held in the wallet, so its id is empty. Both button handlers branch on
// CORE_LEVEL before they ask for an id.
std::string_view TempDataUtility::WalletIdOf(DataType type) {
    switch (type) {
        case DataType::COIN:
            return CurrencyConstants::COIN;
        case DataType::GEM:
            return CurrencyConstants::GEM;
        case DataType::ENERGY:
            return CurrencyConstants::ENERGY;
        case DataType::XP_POINT:
            return CurrencyConstants::XP_POINT;
        case DataType::XP_LEVEL:
            return CurrencyConstants::XP_LEVEL;
        case DataType::CORE_LEVEL:
            return "";
        case DataType::NOTE:
            return CurrencyConstants::NOTE;
        case DataType::HALLOWEEN:
            return CurrencyConstants::EventToken::Halloween;
    }
    return "";
}

// std::from_chars reads a minus sign but no plus sign, so one leading plus is removed first. "+12"
// gives 12 and "-5" gives -5; "12a" gives nothing because parsing stops before the end, and
// "3000000000" gives nothing because it does not fit an int.
std::optional<int> TempDataUtility::ParseWhole(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void TempDataUtility::Start() {
    engine::Dropdown* list = dropdown.Get();
    if (list == nullptr) return;
    std::vector<std::string> names;
    // The name at position i belongs to the enumerator of value i, which lets the callback below
    // cast a dropdown index straight to DataType. The enum values must stay contiguous from 0 for
    // this to hold.
    for (int i = 0; i < kDataTypeCount; ++i)
        names.emplace_back(NameOf(static_cast<DataType>(i)));
    list->ClearOptions();
    list->AddOptions(names);
    // Shows the initial choice without raising the change event, as nothing has been chosen by the
    // user yet.
    list->SetValueWithoutNotify(static_cast<int>(selectedOption));
    // The callback holds a weak reference, so a change that arrives after the editor is gone does
    // nothing.
    selection_ = list->onValueChanged.Add([weak = engine::Weak<TempDataUtility>(this)](int index) {
        if (TempDataUtility* editor = weak.Get()) editor->selectedOption = static_cast<DataType>(index);
    });
}

void TempDataUtility::OnAddButtonClick() {
    if (selectedOption == DataType::CORE_LEVEL) {
        UpdateLevel();
        return;
    }
    // A missing input counts as empty text, which TryUpdate ignores.
    engine::InputField* field = amount.Get();
    TryUpdate(WalletIdOf(selectedOption), field != nullptr ? field->text() : "", 1);
}

void TempDataUtility::OnReduceButtonClick() {
    // The order level is set to the typed number, not added to, so there is nothing for Reduce to
    // take away.
    if (selectedOption == DataType::CORE_LEVEL) return;
    engine::InputField* field = amount.Get();
    TryUpdate(WalletIdOf(selectedOption), field != nullptr ? field->text() : "", -1);
}

void TempDataUtility::TryUpdate(std::string_view rewardName, const std::string& rewardAmount,
                                int multiplier) {
    if (rewardAmount.empty()) return;
    std::optional<int> typed = ParseWhole(rewardAmount);
    DataManager* wallet = DataManager::Instance();
    if (!typed || wallet == nullptr) return;
    // The product is formed in 64 bits because negating the lowest int overflows: -2147483648
    // times -1 is 2147483648, one above the int maximum. The range check then drops the change
    // before the cast.
    const long long change = static_cast<long long>(*typed) * multiplier;
    if (change < std::numeric_limits<int>::min() || change > std::numeric_limits<int>::max()) return;
    try {
        wallet->AddRewardValue(rewardName, static_cast<int>(change), true);
    } catch (const std::out_of_range& error) {
        engine::Log::Warning(std::string("[Debug] the wallet has no ") + std::string(rewardName) + ": " +
                             error.what());
    }
}

// Levels start at 1, so 0, negative numbers and unreadable text return before anything is written
// or the program quits.
void TempDataUtility::UpdateLevel() {
    engine::InputField* field = amount.Get();
    std::optional<int> level = ParseWhole(field != nullptr ? field->text() : "");
    if (!level || *level < 1) return;
    // While a board is open its level manager takes the new level. Otherwise the record goes into
    // the player data under the board's key, and the save is requested here, ahead of the quit
    // below.
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) {
        levels->SetCurrentLevel(*level);
    } else if (PlayerGameDataManager* data = PlayerGameDataManager::Instance()) {
        data->SetLevelData(kLevelDataKey, CoreLevelManager::NewRecord(*level), true);
        if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
    }
    engine::Log::Info("[Debug] order level set to " + std::to_string(*level) + "; quitting");
    engine::Application::Quit();
}

TempDataUtility& TempDataUtility::Template(engine::GameObject& parent, float y) {
    engine::GameObject& row = engine::GameObject::Create("WalletEditor", &parent);
    row.AddComponent<engine::RectTransform>().SetStretch();
    TempDataUtility& editor = row.AddComponent<TempDataUtility>();
    engine::Weak<TempDataUtility> weak(&editor);
    const float h = DebugPanelBuilder::kRowHeight;
    // With x as each widget's centre, the row spans 500 units: the dropdown covers -250 to -60,
    // the amount -50 to 40, Add 45 to 131 and Reduce 136 to 250. Widening one widget means moving
    // its neighbours.
    editor.dropdown = &DebugPanelBuilder::Dropdown(row, "Dropdown", {-155.0f, y}, {190.0f, h});
    engine::InputField& field = DebugPanelBuilder::Input(row, "Amount", "0", {-5.0f, y}, {90.0f, h});
    // The content type concerns what the field accepts; the text still goes through ParseWhole on
    // each click, which also covers an empty field and numbers too large for an int.
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    editor.amount = &field;
    PopupBuilder::LabelledButton(row, "AddButton", "Add", {88.0f, y}, {86.0f, h}, PopupBuilder::kButtonColour,
                                 [weak] {
                                     if (TempDataUtility* target = weak.Get()) target->OnAddButtonClick();
                                 });
    PopupBuilder::LabelledButton(row, "ReduceButton", "Reduce", {193.0f, y}, {114.0f, h},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TempDataUtility* target = weak.Get()) target->OnReduceButtonClick();
                                 });
    return editor;
}

}  // namespace game
