/*
 * Builds the daily reward's views and home button, and connects the manager to the asset held by
 * the remote configuration. BuildGame works on the canvas and the home, while BindAsset looks up
 * objects in the scene that holds the managers. BindAsset has to come before
 * DailyRewardManager::Initialize, which returns early while its asset is null.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardSceneParts.h"

#include "engine/content/ContentFolder.h"
#include "game/MainGame/Features/DailyReward/DailyRewardButton.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCharacterSO.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCollectionView.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"
#include "game/MainGame/Features/DailyReward/IntroduceNewCharacter.h"
#include "game/MainGame/RemoteConfig/DailyRewardConfig.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {

std::vector<engine::Weak<BaseView>> DailyRewardSceneParts::BuildGame(engine::GameObject& canvas,
                                                                     engine::GameObject& home) {
    const DailyRewardCharacterSO characters = DailyRewardCharacterSO::Load(
        engine::ContentFolder::Default().Open(DailyRewardCharacterSO::kContentFile));
    DailyRewardView& view = DailyRewardView::Template(canvas, characters);
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->dailyFeatureColumn.Get() : nullptr;
    // Without a home panel or its column the button is placed directly under the home object.
    DailyRewardButton& button = DailyRewardButton::Template(column != nullptr ? column->Content() : home);
    // DailyRewardManager finds the button through this field when it shows it.
    if (panel != nullptr) panel->dailyRewardButton = &button;
    // The collection and character popups are created along with the calendar view, so their
    // references are read from it.
    return {&view, view._dailyRewardCollectionView.Get(), view.introduceNewCharacter.Get()};
}

void DailyRewardSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    DailyRewardManager* reward = features != nullptr ? features->GetComponent<DailyRewardManager>() : nullptr;
    DailyRewardConfig* config = remoteConfig.GetComponent<DailyRewardConfig>();
    // Copies the shared pointer, not the data: both sides hold one asset, and values changed in
    // place through the config reach the manager.
    if (reward != nullptr && config != nullptr) reward->_dailyRewardDataSO = config->_dailyRewardDataSO;
}

}  // namespace game
