/*
 * Turns one number, the count of finished characters, into the state of each segment, box and
 * tick, and answers a tap on a box with its rewards. Index i means the same character in all three
 * lists, which the template fills in step.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenViewProgressBar.h"

#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/EventsPassive/Halloween/RewardInfoPanel.h"

namespace game {

void HalloweenViewProgressBar::UpdateProgress(int running) {
    runningCharacter = running;
    for (std::size_t i = 0; i < fillImages.size(); ++i) {
        engine::Image* fill = fillImages[i].Get();
        if (fill == nullptr) continue;
        const int index = static_cast<int>(i);
        // With running at 2 of 4, segments 0 and 1 are opaque, 2 is at half alpha and 3 is off;
        // boxes 2 and 3 and ticks 0 and 1 show. At 4 no box is left.
        fill->gameObject().SetActive(runningCharacter >= index);
        engine::Color colour = fill->color;
        colour.a = index < runningCharacter ? ALPHA_FULL : ALPHA_PARTIAL;
        fill->color = colour;
    }
    for (std::size_t i = 0; i < boxObjects.size(); ++i)
        if (engine::GameObject* box = boxObjects[i].Get())
            box->SetActive(static_cast<int>(i) >= runningCharacter);
    for (std::size_t i = 0; i < rightObjects.size(); ++i)
        if (engine::GameObject* tick = rightObjects[i].Get())
            tick->SetActive(static_cast<int>(i) < runningCharacter);
}

void HalloweenViewProgressBar::OnRewardClick(int index) {
    HalloweenManager* event = HalloweenManager::Instance();
    HalloweenView* view = HalloweenManager::MainView();
    RewardInfoPanel* panel = view != nullptr ? view->rewardInfoPanel.Get() : nullptr;
    // The bubble belongs to the main view, so without that view a tap does nothing.
    if (event == nullptr || panel == nullptr || index < 0 || index >= static_cast<int>(boxObjects.size()))
        return;
    if (engine::GameObject* box = boxObjects[static_cast<std::size_t>(index)].Get())
        panel->ShowInformation(event->GetRewardsByIndex(index), box->transform());
}

}  // namespace game
