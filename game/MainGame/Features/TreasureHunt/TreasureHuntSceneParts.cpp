/*
 * Adds the treasure hunt's parts to the game scene. BuildGame creates the popup, the end view and
 * the home button, and BindAsset hands the remote config's set asset to the hunt's handler; a link
 * whose object or component isn't found is skipped.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntSceneParts.h"

#include "game/MainGame/Features/TreasureHunt/TreasureHuntButton.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntEndView.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"
#include "game/MainGame/RemoteConfig/TreasureHuntConfig.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> TreasureHuntSceneParts::BuildGame(engine::GameObject& canvas,
                                                                      engine::GameObject& home) {
    TreasureHuntPopup& popup = TreasureHuntPopup::Template(canvas);
    TreasureHuntEndView& end = TreasureHuntEndView::Template(canvas);
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->dailyFeatureColumn.Get() : nullptr;
    // The button goes into the daily feature column if there is one, else straight under home, so
    // it is created either way.
    TreasureHuntButton& button = TreasureHuntButton::Template(column != nullptr ? column->Content() : home);
    if (panel != nullptr) panel->treasureHuntButton = &button;
    return {&popup, &end};
}

void TreasureHuntSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    TreasureHuntHandler* hunt = features != nullptr ? features->GetComponent<TreasureHuntHandler>() : nullptr;
    TreasureHuntConfig* config = remoteConfig.GetComponent<TreasureHuntConfig>();
    // Both ends must exist; otherwise the handler keeps the asset it had.
    if (hunt != nullptr && config != nullptr) hunt->treasureHuntAllSetSO = config->_treasureHuntAllSetSO;
}

}  // namespace game
