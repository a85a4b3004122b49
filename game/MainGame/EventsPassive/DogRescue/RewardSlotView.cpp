/*
 * Wires a ladder slot to its pictures and switches what they show. SetSlot has to run once the
 * pictures exist, because the other methods work on the handles it stores: before that,
 * SetBarSprite changes nothing and IsCompleteShown returns false.
 */
#include "game/MainGame/EventsPassive/DogRescue/RewardSlotView.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void RewardSlotView::SetRewardsSprite(const std::vector<RewardData>& rewards) {
    // Stops at the shorter list: with three images, two rewards fill the first two and a fourth
    // reward is not shown.
    for (std::size_t i = 0; i < rewards.size() && i < _rewardImages.size(); ++i) {
        engine::Image* image = _rewardImages[i].Get();
        if (image == nullptr) continue;
        image->SetSprite(SpriteHandler::PictureOf(rewards[i].Id()));
        image->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
}

void RewardSlotView::SetBarSprite(bool completed) {
    if (engine::GameObject* complete = _completeGO.Get()) complete->SetActive(completed);
    if (engine::GameObject* running = _runningGO.Get()) running->SetActive(!completed);
}

bool RewardSlotView::IsCompleteShown() const {
    engine::GameObject* complete = _completeGO.Get();
    return complete != nullptr && complete->activeSelf();
}

void RewardSlotView::SetSlot() {
    std::vector<engine::Image*> images;
    // A std::function, because the lambda has to call itself by name. The walk starts from the
    // children, so an image on the slot's own object is not collected.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
        for (engine::GameObject* child : object.Children()) {
            if (engine::Image* image = child->GetComponent<engine::Image>()) images.push_back(image);
            walk(*child);
        }
    };
    walk(gameObject());
    engine::Log::Info("gameObjects " + std::to_string(images.size()));
    // Cleared so that wiring again does not list the images twice. They are added in the order of
    // the walk, which decides the reward each one shows.
    _rewardImages.clear();
    for (engine::Image* image : images) {
        const std::string& name = image->gameObject().name();
        if (name == "Image - Level Complete") {
            _completeGO = &image->gameObject();
        } else if (name == "Image - Current Level") {
            _runningGO = &image->gameObject();
        } else if (name == "Image - Reward" || name == "Image - Reward (1)" || name == "Image - Reward (2)") {
            _rewardImages.emplace_back(image);
        }
    }
}

}  // namespace game
