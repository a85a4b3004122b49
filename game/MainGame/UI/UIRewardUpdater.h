#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The registry of on-screen counters that follow wallet amounts: the wallet
/// raises an id's new amount after a change the caller wants shown, and each
/// counter registered for that id moves to it. One manager in the start-up
/// scene for the whole run; counters register while they are shown.
class UIRewardUpdater final : public Manager<UIRewardUpdater> {
public:
    void RegisterOnRewardChangeAction(std::string_view rewardId, const void* owner,
                                      std::function<void(int)> listener);
    void DeregisterOnRewardChangeAction(std::string_view rewardId, const void* owner);
    /// Calls the id's counters in registration order; nothing without any.
    void RaiseOnRewardChangeAction(std::string_view rewardId, int newValue);

private:
    std::map<std::string, std::unique_ptr<engine::Event<int>>, std::less<>> listeners_;
};

}  // namespace game
