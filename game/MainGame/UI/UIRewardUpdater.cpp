/*
 * Keeps one event per reward id, created by the first registration and left in the map after its
 * listeners are removed. Raising or deregistering an id that has no event does nothing.
 */
#include "game/MainGame/UI/UIRewardUpdater.h"

namespace game {

void UIRewardUpdater::RegisterOnRewardChangeAction(std::string_view rewardId, const void* owner,
                                                   std::function<void(int)> listener) {
    // The map's transparent comparison finds a string_view directly; a std::string is built only
    // for a new id.
    auto found = listeners_.find(rewardId);
    if (found == listeners_.end())
        found = listeners_.emplace(std::string(rewardId), std::make_unique<engine::Event<int>>()).first;
    found->second->AddListener(owner, std::move(listener));
}

void UIRewardUpdater::DeregisterOnRewardChangeAction(std::string_view rewardId, const void* owner) {
    auto found = listeners_.find(rewardId);
    if (found != listeners_.end()) found->second->RemoveListener(owner);
}

void UIRewardUpdater::RaiseOnRewardChangeAction(std::string_view rewardId, int newValue) {
    auto found = listeners_.find(rewardId);
    if (found != listeners_.end()) found->second->Invoke(newValue);
}

}  // namespace game
