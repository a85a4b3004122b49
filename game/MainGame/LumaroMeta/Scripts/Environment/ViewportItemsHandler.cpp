/*
 * Decides whether the story view scrolls at all, passing the camera to the scroller and floater
 * and switching both together. Init must come before the first environment change, or
 * scrollerEnabled is still false and both stay off.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportItemsHandler.h"

#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"

namespace game {

void ViewportItemsHandler::Init(engine::Camera& camera) {
    if (ViewportFloater* floater = viewPortFloater.Get()) floater->Init(camera);
    if (ViewportScroller* scroller = viewPortScroller.Get()) scroller->Init(camera);
    // The full view width is compared: size 5 at aspect 0.5625 shows 5.625 units, so a minimum of
    // 7.2 enables scrolling; aspect 0.75 shows 7.5 and does not.
    scrollerEnabled = camera.orthographicSize * camera.aspect() * 2.0f < minCameraWidthInWorld;
}

void ViewportItemsHandler::OnEnvironmentChanged(LumaroEnvironment* environment) {
    ViewportScroller* scroller = viewPortScroller.Get();
    if (scroller != nullptr) scroller->ResetCameraPosition();
    const bool enable = environment != nullptr &&
                        environment->EnvironmentType() == environmentToEnableScrollerFloaterIn &&
                        scrollerEnabled;
    if (ViewportFloater* floater = viewPortFloater.Get()) floater->SetEnabled(enable);
    if (scroller != nullptr) scroller->SetEnabled(enable);
}

void ViewportItemsHandler::SetFloaterItems(const std::vector<engine::Weak<ViewportFloaterItem>>& items) {
    if (ViewportFloater* floater = viewPortFloater.Get()) floater->SetFloaterItems(items);
}

void ViewportItemsHandler::ClearFloaterItems() {
    if (ViewportFloater* floater = viewPortFloater.Get()) floater->ClearFloaterItems();
}

}  // namespace game
