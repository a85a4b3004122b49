/*
 * Attaches Balloon Rise to scenes that are built elsewhere, in three separate steps: popup, home
 * button and token flights for the game scene, the widget for the board, and the shared asset for
 * the event. Absent hosts are tolerated, so a scene without them simply goes without that piece.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSceneParts.h"

#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseEventButton.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseProgressView.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/RemoteConfig/BalloonRiseConfig.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

BaseView& BalloonRiseSceneParts::BuildGame(engine::Scene& scene, engine::GameObject& canvas,
                                           engine::GameObject& home) {
    BalloonRisePopup& popup = BalloonRisePopup::Template(canvas);
    popup._balloonRiseEventInfoPopup = &EventInfoPopup::Template(
        canvas, "BalloonRiseInfoPopup", "Balloon Rise",
        {"Spend Energy on the board to get Balloons.", "Tap a Balloon twice to collect its points.",
         "Fill the rope to reach each milestone.", "Every milestone passed pays its rewards!"});
    // The home button goes into the live events' column when the panel has one, and otherwise
    // straight under the home object, so it is created either way.
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    BalloonRiseEventButton::Template(column != nullptr ? column->Content() : home);
    DogRescueAnimationHandler::Build(engine::GameObject::CreateInScene("EventTokenFlights", scene));
    return popup;
}

void BalloonRiseSceneParts::BuildBoard(GameplayLayoutHandler& layout) {
    engine::RectTransform* strip = layout._rectTransform.Get();
    // Without a strip the layout's balloonRiseProgressView is left as it was.
    if (strip == nullptr) return;
    layout.balloonRiseProgressView = &BalloonRiseProgressView::Template(*strip).gameObject();
}

void BalloonRiseSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    BalloonRiseHandler* event = features != nullptr ? features->GetComponent<BalloonRiseHandler>() : nullptr;
    BalloonRiseConfig* config = remoteConfig.GetComponent<BalloonRiseConfig>();
    // Event and remote record end up with the same asset, so it matters that both components exist
    // before this runs. If either is missing, the event's asset is left untouched, and while that
    // is null the progress widget's UpdateView does nothing.
    if (event != nullptr && config != nullptr) event->balloonRiseSO = config->_balloonRiseEventDataSO;
}

}  // namespace game
