/*
 * Creates the daily task views and connects the manager to its data. BuildGame makes the popups
 * from the content file, BuildBoard adds the strip widget and the completion feedback, and
 * BindAsset passes the configuration's data to the manager. The manager's data thus comes by
 * another route than the popups' texts and sprites.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskSceneParts.h"

#include <string>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/Features/DailyTask/DailyTaskAnnouncement.h"
#include "game/MainGame/Features/DailyTask/DailyTaskCompleteFeedback.h"
#include "game/MainGame/Features/DailyTask/DailyTaskDataSO.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskMiniView.h"
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"
#include "game/MainGame/Features/DailyTask/DailyTaskRewardView.h"
#include "game/MainGame/RemoteConfig/DailyTaskConfig.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

std::vector<engine::Weak<BaseView>> DailyTaskSceneParts::BuildGame(engine::GameObject& canvas) {
    const DailyTaskDataSO asset =
        DailyTaskDataSO::Load(engine::ContentFolder::Default().Open(DailyTaskDataSO::kContentFile));
    DailyTaskPopup& popup = DailyTaskPopup::Template(canvas, asset.texts.popupTitle);
    std::vector<std::string> boxes;
    // Both sprite lists are filled in the same pass, so position i means set i in the popup and in
    // the reward view. Skipping an entry in just one of them would pair a set with another set's
    // box.
    for (const DailyTaskSetData& set : asset.dailyTaskSets) {
        popup._giftboxSprites.push_back(set.giftboxSprite);
        boxes.push_back(set.giftboxBoxSprite);
    }
    DailyTaskRewardView& rewards = DailyTaskRewardView::Template(canvas, boxes);
    DailyTaskAnnouncement& announcement = DailyTaskAnnouncement::Template(
        canvas, asset.texts.announcementTitle, asset.texts.announcementBody, asset.texts.announcementConfirm);
    return {&popup, &rewards, &announcement};
}

// Without a strip the board gets no widget, but the completion feedback is still created and
// registered.
void DailyTaskSceneParts::BuildBoard(CoreUIManager& registry, GameplayLayoutHandler& layout,
                                     engine::GameObject& screen) {
    if (engine::RectTransform* strip = layout._rectTransform.Get()) {
        DailyTaskMiniView& widget = DailyTaskMiniView::Template(*strip);
        widget.gameObject().SetSiblingIndex(1);  // beside the story button, before the events' widgets
        layout.dailyTaskMiniView = &widget.gameObject();
    }
    registry.dailyTaskCompleteFeedback = &DailyTaskCompleteFeedback::Template(screen);
}

// Both the manager under the "FeatureManagers" root and the configuration component must exist
// already; if either is absent, the manager's data is left as it was, with no error.
void DailyTaskSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    DailyTaskManager* tasks = features != nullptr ? features->GetComponent<DailyTaskManager>() : nullptr;
    DailyTaskConfig* config = remoteConfig.GetComponent<DailyTaskConfig>();
    if (tasks != nullptr && config != nullptr) tasks->_dailyTaskDataSO = config->dailyTaskDataSO;
}

}  // namespace game
