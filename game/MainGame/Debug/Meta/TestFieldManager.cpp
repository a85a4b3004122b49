/*
 * Copies four wallet amounts into a popup's inputs and writes the typed values back on submit.
 * Showing and submitting both pair the inputs with the wallet ids by array position, so the two
 * field arrays and kIds must keep the same order. Template builds the popup once, and ShowPopup
 * and HidePopup then only switch it on and off.
 */
#include "game/MainGame/Debug/Meta/TestFieldManager.h"

#include <array>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/Debug/Meta/TempDataUtility.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// Position 0 goes with xpLevelInputField, 1 with energy, 2 with coins and 3 with gems. Reordering
// this list alone would write one currency's number into another.
constexpr std::array<const char*, 4> kIds = {CurrencyConstants::XP_POINT, CurrencyConstants::ENERGY,
                                             CurrencyConstants::COIN, CurrencyConstants::GEM};

}  // namespace

// The inputs are refreshed on each opening, before the popup becomes active, so edits that were
// never submitted are replaced by the current amounts. Without a wallet the popup still opens, and
// the four inputs keep their earlier text.
void TestFieldManager::ShowPopup() {
    DataManager* wallet = DataManager::Instance();
    const std::array<engine::InputField*, 4> fields = {xpLevelInputField.Get(), energyInputField.Get(),
                                                       coinInputField.Get(), gemInputField.Get()};
    for (std::size_t i = 0; i < kIds.size(); ++i)
        if (fields[i] != nullptr && wallet != nullptr)
            fields[i]->SetText(std::to_string(wallet->GetRewardValue(kIds[i])));
    if (engine::InputField* order = orderInputField.Get()) order->SetText("");
    if (engine::GameObject* view = popup.Get()) view->SetActive(true);
}

void TestFieldManager::HidePopup() {
    if (engine::GameObject* view = popup.Get()) view->SetActive(false);
}

// Works in two passes: all four inputs are parsed before the wallet is touched, so one bad input
// leaves all amounts as they were. The popup stays open after a submit.
void TestFieldManager::OnSubmitButtonClick() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    const std::array<engine::InputField*, 4> fields = {xpLevelInputField.Get(), energyInputField.Get(),
                                                       coinInputField.Get(), gemInputField.Get()};
    std::array<int, 4> typed{};
    for (std::size_t i = 0; i < kIds.size(); ++i) {
        // A missing input counts as unreadable and so blocks the whole submit. A minus sign is
        // accepted, so a negative amount can be typed.
        std::optional<int> value =
            fields[i] != nullptr ? TempDataUtility::ParseWhole(fields[i]->text()) : std::nullopt;
        if (!value) return;
        typed[i] = *value;
    }
    // The whole old amount out first (no counters, no answer), then the new one in with the counters.
    for (const char* id : kIds)
        wallet->SubtractRewardValue(id, wallet->GetRewardValue(id), false);
    // With 120 coins and 50 typed, the loop above takes out 120 and leaves 0, then this one adds
    // 50. The counters therefore see a gain of 50, not a change of -70.
    for (std::size_t i = 0; i < kIds.size(); ++i)
        wallet->AddRewardValue(kIds[i], typed[i], true);
}

TestFieldManager& TestFieldManager::Template(engine::GameObject& canvas) {
    engine::GameObject& object = engine::GameObject::Create("TestFieldManager", &canvas);
    object.AddComponent<engine::RectTransform>().SetStretch();
    TestFieldManager& manager = object.AddComponent<TestFieldManager>();
    // The buttons capture this weak reference, so a click that outlives the manager does nothing.
    engine::Weak<TestFieldManager> weak(&manager);
    engine::GameObject& root = PopupBuilder::Root("Popup", object);
    manager.popup = &root;
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 520.0f});
    PopupBuilder::Label(panel, "Title", "Set Values", {0.0f, 215.0f}, {400.0f, 50.0f}, 32.0f).bold = true;
    // Ties an input's object name and caption to the manager's member that will refer to it, so
    // one loop can build all the rows and fill the members.
    struct Row {
        const char* name;
        const char* caption;
        engine::Weak<engine::InputField>* field;
    };
    const Row rows[] = {{"XpPointInput", "XP Point", &manager.xpLevelInputField},
                        {"EnergyInput", "Energy", &manager.energyInputField},
                        {"CoinInput", "Coin", &manager.coinInputField},
                        {"GemInput", "Gem", &manager.gemInputField},
                        {"OrderInput", "Order", &manager.orderInputField}};
    // Rows are 62 apart, with centres at 140, 78, 16, -46 and -108. The last input ends at -133
    // and the buttons begin at -173, so a sixth row at -170 would run into them.
    float y = 140.0f;
    for (const Row& row : rows) {
        DebugPanelBuilder::Caption(panel, std::string(row.name) + "Caption", row.caption, {-120.0f, y},
                                   {150.0f, 50.0f});
        engine::InputField& field =
            DebugPanelBuilder::Input(panel, row.name, "0", {70.0f, y}, {200.0f, 50.0f});
        field.contentType = engine::InputField::ContentType::IntegerNumber;
        *row.field = &field;
        y -= 62.0f;
    }
    PopupBuilder::LabelledButton(panel, "SubmitButton", "Submit", {-100.0f, -205.0f}, {170.0f, 64.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (TestFieldManager* target = weak.Get()) target->OnSubmitButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {100.0f, -205.0f}, {170.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TestFieldManager* target = weak.Get()) target->HidePopup();
                                 });
    return manager;
}

}  // namespace game
