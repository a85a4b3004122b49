/*
 * Places the event's views in the home and gameplay canvas, and hands the event's data asset from
 * the remote config to its handler. The two steps are independent, and both look up their targets
 * by component and tolerate a missing one.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaSceneParts.h"

#include "engine/content/ContentFolder.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventBarView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventEndView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventPlayView.h"
#include "game/MainGame/RemoteConfig/MergeManiaConfig.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> MergeManiaSceneParts::BuildGame(engine::GameObject& canvas,
                                                                    engine::GameObject& home) {
    HomePanel* panel = home.GetComponent<HomePanel>();
    // Without a panel or a column the bar is still built, but directly under home.
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    const MergeManiaEventBarView::Layout layout = MergeManiaEventBarView::Layout::Load(
        engine::ContentFolder::Default().Open(MergeManiaEventBarView::Layout::kContentFile));
    MergeManiaEventBarView& bar =
        MergeManiaEventBarView::Template(column != nullptr ? column->Content() : home, layout);
    bar.gameObject().SetAsFirstSibling();  // the head of the column, over the offers' buttons
    // The panel keeps a reference to the bar because the bar is not in the returned list, which
    // holds just the two popups for the caller to register.
    if (panel != nullptr) panel->mergeManiaEventBarView = &bar;
    return {&MergeManiaEventPlayView::Template(canvas), &MergeManiaEventEndView::Template(canvas)};
}

void MergeManiaSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    MergeManiaEventHandler* event =
        features != nullptr ? features->GetComponent<MergeManiaEventHandler>() : nullptr;
    MergeManiaConfig* config = remoteConfig.GetComponent<MergeManiaConfig>();
    // If either component is missing, the handler's asset field is left as it was.
    if (event != nullptr && config != nullptr) event->_eventDataSO = config->_mergeManiaEventDataSO;
}

}  // namespace game
