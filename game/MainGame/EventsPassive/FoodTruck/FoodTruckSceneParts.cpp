/*
 * Builds the Food Truck race's objects from their templates and wires them to the scene. BuildGame
 * makes the popups, the race view and the home button, and returns the views for the caller to
 * register; BuildBoard adds the widget to the side strip. BindAsset joins the handler under the
 * "FeatureManagers" root with the config's asset and the loaded bot profiles, so both components
 * must already be in place when it runs.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckSceneParts.h"

#include <memory>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckAnnouncementPopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEndPopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventButton.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventProgressCoreButton.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckParticipatePopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRaceView.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRankView.h"
#include "game/MainGame/RemoteConfig/FoodTruckConfig.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> FoodTruckSceneParts::BuildGame(engine::GameObject& canvas,
                                                                   engine::GameObject& home) {
    FoodTruckRaceView& race = FoodTruckRaceView::Template(canvas);
    // The info popup is reached through the race view alone: it is not in the returned list, so
    // the caller does not register it with the others.
    race._eventInfoPopup = &EventInfoPopup::Template(
        canvas, "FoodTruckInfoPopup", "Food Truck Race",
        {"Spend Energy on the board to drive your truck.", "Open the race to see the trucks move.",
         "The first three trucks at the goal finish the race.", "Finish on the podium to win its rewards!"});
    std::vector<engine::Weak<BaseView>> views = {
        &FoodTruckAnnouncementPopup::Template(canvas), &FoodTruckParticipatePopup::Template(canvas), &race,
        &FoodTruckRankView::Template(canvas), &FoodTruckEndPopup::Template(canvas)};
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    // Without a home panel or a column, the button is built directly under home, so the race still
    // has its entry.
    FoodTruckEventButton::Template(column != nullptr ? column->Content() : home);
    return views;
}

void FoodTruckSceneParts::BuildBoard(GameplayLayoutHandler& layout) {
    engine::RectTransform* strip = layout._rectTransform.Get();
    // With no strip there is no parent for the widget, and the layout's reference stays as it was.
    if (strip == nullptr) return;
    layout.foodTruckEventProgressCoreButton =
        &FoodTruckEventProgressCoreButton::Template(*strip).gameObject();
}

void FoodTruckSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    FoodTruckEventHandler* event =
        features != nullptr ? features->GetComponent<FoodTruckEventHandler>() : nullptr;
    FoodTruckConfig* config = remoteConfig.GetComponent<FoodTruckConfig>();
    // Leaves before the content file is opened: with either side absent, the handler keeps its
    // earlier asset and profiles.
    if (event == nullptr || config == nullptr) return;
    event->_foodTruckEventSO = config->_foodTruckEventDataSO;
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    auto profiles = std::make_shared<const BotProfileDataSO>(
        BotProfileDataSO::Load(folder.Open(BotProfileDataSO::kContentFile)));
    // The profiles are checked against the races only when there is an asset to read them from;
    // the handler gets the profiles either way.
    if (event->_foodTruckEventSO != nullptr)
        profiles->CheckRaces(BotProfileDataSO::kContentFile, event->_foodTruckEventSO->raceDataList);
    event->botProfileDataSO = profiles;
}

}  // namespace game
