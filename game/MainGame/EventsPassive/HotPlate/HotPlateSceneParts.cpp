/*
 * Creates the Hot Plate views on the gameplay canvas with the home button, and hands the manager
 * its data asset. BuildGame sizes the plate view from that asset, so the manager should have it by
 * then; otherwise the view is built for five plates.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateSceneParts.h"

#include "game/MainGame/EventsPassive/HotPlate/HotPlateButton.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateConfirmCloseView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateExitAndClaimView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateGameOverView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateStartView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/RemoteConfig/HotPlateConfig.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> HotPlateSceneParts::BuildGame(engine::GameObject& canvas,
                                                                  engine::GameObject& home) {
    HotPlateManager* game = HotPlateManager::Instance();
    const int plates =
        game != nullptr && game->hotPlateDataSO != nullptr ? game->hotPlateDataSO->LargestPlateCount() : 5;
    // A braced list is evaluated from left to right, so the plate view is created first and the
    // panels after it. Later siblings on the canvas are drawn over earlier ones, which puts the
    // panels on top; keep the plate view first.
    std::vector<engine::Weak<BaseView>> views{
        &HotPlateView::Template(canvas, plates), &HotPlateStartView::Template(canvas),
        &HotPlateGameOverView::Template(canvas), &HotPlateExitAndClaimView::Template(canvas),
        &HotPlateConfirmCloseView::Template(canvas)};
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    // Without a home panel or its live-events column the button goes straight onto the home
    // object. It is not a view to register, so it stays out of the returned list.
    HotPlateButton::Template(column != nullptr ? column->Content() : home);
    return views;
}

void HotPlateSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    HotPlateManager* game = features != nullptr ? features->GetComponent<HotPlateManager>() : nullptr;
    HotPlateConfig* config = remoteConfig.GetComponent<HotPlateConfig>();
    // Shares the pointer and does not copy the data, so changes made to the asset through the
    // config reach the manager. Giving the config a different asset later would not.
    if (game != nullptr && config != nullptr) game->hotPlateDataSO = config->_hotPlateDataSO;
}

}  // namespace game
