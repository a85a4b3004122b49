/*
 * Decides when the seasonal bundle is offered and records what the player did with it. Start takes
 * the remote settings and loads the saved record; Init then gates on level, wires the home button
 * and may queue the automatic popup. A purchase comes back by two paths: the purchase flow calls
 * the registered feature step, which saves the flag, while the popup calls OnPurchased, which only
 * plays the effects. Both look the manager up again at call time, so a late callback finds nothing
 * and does no harm.
 */
#include "game/MainGame/IAPOffers/ChristmasOfferHandler.h"

#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/IAPOffers/ChristmasOfferButton.h"
#include "game/MainGame/IAPOffers/ChristmasOfferView.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/RemoteConfig/ChristmasOfferConfig.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void ChristmasOfferHandler::Awake() {
    Manager<ChristmasOfferHandler>::Awake();
    // A duplicate manager stops here, so it does not take over the feature registration. OnDestroy
    // makes the same check, which keeps a dying duplicate from removing the live one's
    // registration.
    if (!IsRegisteredInstance()) return;
    PurchaseFlow::RegisterFeature(kFeature, [](const PurchaseIntent&) {
        if (ChristmasOfferHandler* offer = ChristmasOfferHandler::Instance()) offer->MarkPurchased();
    });
    OnLoadingDone();
}

void ChristmasOfferHandler::OnDestroy() {
    if (IsRegisteredInstance()) PurchaseFlow::DeregisterFeature(kFeature);
    Manager<ChristmasOfferHandler>::OnDestroy();
}

void ChristmasOfferHandler::Start() {
    // Without a remote record configData keeps its defaults, and Init judges the offer by those.
    if (!IsRegisteredInstance()) return;
    RemoteConfigServiceManager* remote = RemoteConfigServiceManager::Instance();
    if (ChristmasOfferConfig* config =
            remote != nullptr ? remote->GetConfig<ChristmasOfferConfig>() : nullptr)
        configData = config->configData;
    EnsureLoaded();
}

void ChristmasOfferHandler::EnsureLoaded() {
    // The record is read once per run. The flag is set before the read, so with no save manager
    // present playerData stays at its defaults and later calls do not retry.
    if (loaded_) return;
    loaded_ = true;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        playerData = saves->GetChristmasOfferPlayerData();
}

void ChristmasOfferHandler::Save() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveChristmasOfferPlayerData(playerData);
}

void ChristmasOfferHandler::Init(int level) {
    engine::Log::Info("ChristmasOfferHandler.Init(" + std::to_string(level) + ")");
    if (!configData.isEnable || level < configData.unlockLevel) return;
    EnsureLoaded();
    HomePanel* home = GameplayUIManager::GetView<HomePanel>();
    ChristmasOfferButton* button = home != nullptr ? home->christmasOfferButton.Get() : nullptr;
    if (button != nullptr) {
        // Init may run again after a level change; registering replaces the earlier action, so one
        // click still opens one popup. This path skips CanShowOfferView, so a tap on the button
        // does not use up the automatic showing.
        button->ShowButton();
        button->RegisterOnButtonClick([] {
            if (ChristmasOfferHandler* offer = ChristmasOfferHandler::Instance()) offer->ShowOfferView();
        });
    }
    if (CanShowOfferView())
        OfferPopupOpener::OpenWhenHomeIsUp([] {
            if (ChristmasOfferHandler* offer = ChristmasOfferHandler::Instance()) offer->ShowOfferView();
        });
}

bool ChristmasOfferHandler::CanShowOfferView() {
    // A yes has a side effect: it stores today's date. A second call on the same day then finds a
    // difference of 0 hours and answers no, so call this only when the popup will really be
    // opened.
    EnsureLoaded();
    if (playerData.isPurchased) return false;
    const engine::DateTime today = engine::Clock::LocalNow().Date();
    engine::DateTime shown;
    // An empty or unreadable date counts as the earliest possible one, so the first check passes.
    if (!engine::DateTime::TryParse(playerData.offerShownDate, shown)) shown = engine::DateTime::MinValue();
    // Both are midnights: the popup opens by itself on day D and next on D + 2 at the earliest.
    if ((engine::DateTime::SpecifyKind(today, engine::DateTimeKind::Unspecified) - shown).TotalHours() <=
        24.0)
        return false;
    playerData.offerShownDate = today.ToString();
    Save();
    return true;
}

void ChristmasOfferHandler::ShowOfferView() {
    ChristmasOfferView* view = GameplayUIManager::GetView<ChristmasOfferView>();
    if (view == nullptr || iAPPurchaseDataSO == nullptr) return;
    // kFeature in the order must match the name registered in Awake; it is what leads the delivery
    // to MarkPurchased.
    PurchaseOrder order{iAPPurchaseDataSO->itemName, configData.rewardList, kFeature, "", true};
    view->SetView(configData.rewardList, order, [] {
        if (ChristmasOfferHandler* offer = ChristmasOfferHandler::Instance()) offer->OnPurchased();
    });
}

void ChristmasOfferHandler::MarkPurchased() {
    // Loading first matters: a later first load would overwrite the purchased flag set here with
    // the stored record.
    EnsureLoaded();
    playerData.isPurchased = true;
    playerData.offerShownDate = engine::DateTime::MinValue().ToString();
    Save();
}

void ChristmasOfferHandler::OnPurchased() {
    // The bundle is in the wallet already: fly it from the popup to the counters.
    ChristmasOfferView* view = GameplayUIManager::GetView<ChristmasOfferView>();
    FxItemFactory* fx = FxItemFactory::Instance();
    if (fx == nullptr) return;
    // With no view to start from, the rewards fly from a fixed point instead.
    const engine::Vector3 from =
        view != nullptr ? view->transform().position() : engine::Vector3{270.0f, 480.0f, 0.0f};
    for (const RewardData& reward : configData.rewardList)
        fx->PlayRewardCollectionEffect(reward, from, {});
}

}  // namespace game
