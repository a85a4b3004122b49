/*
 * Builds one column of the conflict dialog and writes the amounts of a wallet text into it. Build
 * creates the labels and keeps weak handles to the three value labels; Fill later looks up each
 * amount and sets it through those handles. The currency ids tie the two together, since they
 * serve both as captions and as lookup keys.
 */
#include "game/MainGame/CloudDataSaveing/DataConflictViewConfig.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DataConflictViewConfig::Fill(std::string_view walletText) const {
    auto show = [walletText](const engine::Weak<engine::Text>& slot, const char* currency) {
        // A label that no longer exists is skipped, and the others are still set.
        if (engine::Text* text = slot.Get()) text->SetText(CloudSaveSet::WalletAmount(walletText, currency));
    };
    show(CoinText, CurrencyConstants::COIN);
    show(gemText, CurrencyConstants::GEM);
    show(xpText, CurrencyConstants::XP_LEVEL);
}

DataConflictViewConfig DataConflictViewConfig::Build(engine::GameObject& parent, const char* name,
                                                     const char* title, float x) {
    engine::GameObject& side = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = side.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({210.0f, 300.0f});
    rect.SetAnchoredPosition({x, 10.0f});
    PopupBuilder::Label(side, "Title", title, {0.0f, 110.0f}, {200.0f, 50.0f}, 30.0f).bold = true;
    DataConflictViewConfig config;
    // Each row points at the handle in config that it has to fill, so config is complete once the
    // loop is done. The rows are 60 apart and 44 high, which leaves 16 between them.
    const struct {
        const char* caption;
        engine::Weak<engine::Text>* slot;
        float y;
    } rows[] = {{CurrencyConstants::COIN, &config.CoinText, 50.0f},
                {CurrencyConstants::GEM, &config.gemText, -10.0f},
                {CurrencyConstants::XP_LEVEL, &config.xpText, -70.0f}};
    for (const auto& row : rows) {
        PopupBuilder::Label(side, std::string(row.caption) + "Caption", row.caption, {-45.0f, row.y},
                            {110.0f, 44.0f}, 24.0f);
        *row.slot = &PopupBuilder::Label(side, std::string(row.caption) + "Value", "-", {55.0f, row.y},
                                         {90.0f, 44.0f}, 28.0f);
    }
    return config;
}

}  // namespace game
