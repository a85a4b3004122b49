/*
 * Builds the gem bank's two popups and its home button, and gives the bank the data asset held by
 * the remote config. The two steps meet in bonusBankDataSO: BindAsset sets it on the handler and
 * BuildGame reads the animation names from it, so the view gets the asset's names only if the
 * binding came first.
 */
#include "game/MainGame/Features/BonusBank/BonusBankSceneParts.h"

#include "game/MainGame/Features/BonusBank/BonusBankButton.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/Features/BonusBank/ReConfirmationPopup.h"
#include "game/MainGame/RemoteConfig/BonusBankConfig.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> BonusBankSceneParts::BuildGame(engine::GameObject& canvas,
                                                                   engine::GameObject& home) {
    BonusBankView& view = BonusBankView::Template(canvas);
    BonusBankHandler* bank = BonusBankHandler::Instance();
    // The names are copied, so a later change to the asset does not reach a view already built.
    // With no bank or no asset the view keeps its defaults, such as "Claim".
    if (bank != nullptr && bank->bonusBankDataSO != nullptr) {
        const BonusBankDataSO& asset = *bank->bonusBankDataSO;
        view._lockerInAnimation = asset.lockerInAnimation;
        view._idleClaimableAnimation = asset.idleClaimableAnimation;
        view._claimAnimation = asset.claimAnimation;
        view._afterFreeClaimAnimation = asset.afterFreeClaimAnimation;
    }
    ReConfirmationPopup& question = ReConfirmationPopup::Template(canvas);
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->dailyFeatureColumn.Get() : nullptr;
    // Without a home panel or its column the button goes straight under home.
    BonusBankButton& button = BonusBankButton::Template(column != nullptr ? column->Content() : home);
    if (panel != nullptr) panel->bonusBankButton = &button;
    return {&view, &question};
}

void BonusBankSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    BonusBankHandler* bank = features != nullptr ? features->GetComponent<BonusBankHandler>() : nullptr;
    BonusBankConfig* config = remoteConfig.GetComponent<BonusBankConfig>();
    if (bank != nullptr && config != nullptr) bank->bonusBankDataSO = config->_bonusBankDataSO;
}

}  // namespace game
