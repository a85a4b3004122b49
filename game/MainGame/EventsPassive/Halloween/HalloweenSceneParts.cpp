/*
 * Builds the Halloween objects and hooks them into the scene: the popups under the canvas, the
 * home screen's button and the board's mini view. BindAsset hands the config's character data to
 * the manager and BuildGame reads it back from there, so the binding has to come first or the main
 * view is built without figures. BuildBoard stands apart and needs only the layout's strip. A
 * missing manager, panel or strip raises no error; the part that depends on it is left out or
 * falls back.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenSceneParts.h"

#include "game/MainGame/EventsPassive/Halloween/HalloweenAnnouncementView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenButton.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenEndView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenExtendView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenIntroductionView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenMiniView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/RemoteConfig/HalloweenConfig.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"

namespace game {

std::vector<engine::Weak<BaseView>> HalloweenSceneParts::BuildGame(engine::GameObject& canvas,
                                                                   engine::GameObject& home) {
    HalloweenManager* event = HalloweenManager::Instance();
    // chain is a reference, so the fallback needs a named empty list that lives until the end of
    // the call; with no manager or no data the main view then gets an empty chain.
    const std::vector<EventCharacterData> none;
    const std::vector<EventCharacterData>& chain = event != nullptr && event->eventDataContainer != nullptr
                                                       ? event->eventDataContainer->eventCharacters
                                                       : none;
    HalloweenView& main = HalloweenView::Template(canvas, chain);
    main.informationView = &EventInfoPopup::Template(
        canvas, "EventInformationView", "Halloween",
        {"Serve orders on the board to earn pumpkin tokens.", "Spend the tokens on a friend's costume.",
         "A finished costume pays its rewards.", "Then the next friend needs you!"});
    // The returned list leaves out the information popup, which the main view holds through
    // informationView.
    std::vector<engine::Weak<BaseView>> views = {
        &main, &HalloweenAnnouncementView::Template(canvas), &HalloweenIntroductionView::Template(canvas),
        &HalloweenExtendView::Template(canvas), &HalloweenEndView::Template(canvas)};
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    // With no home panel or no live event column the button goes straight onto home.
    HalloweenButton::Template(column != nullptr ? column->Content() : home);
    return views;
}

void HalloweenSceneParts::BuildBoard(GameplayLayoutHandler& layout) {
    engine::RectTransform* strip = layout._rectTransform.Get();
    if (strip == nullptr) return;
    layout.halloweenMiniView = &HalloweenMiniView::Template(*strip).gameObject();
}

void HalloweenSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    HalloweenManager* event = features != nullptr ? features->GetComponent<HalloweenManager>() : nullptr;
    HalloweenConfig* config = remoteConfig.GetComponent<HalloweenConfig>();
    if (event != nullptr && config != nullptr) event->eventDataContainer = config->dataContainer;
}

}  // namespace game
