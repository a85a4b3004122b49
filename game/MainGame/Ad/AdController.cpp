#include "game/MainGame/Ad/AdController.h"

#include "engine/core/StaticResets.h"

namespace game {

std::map<AdLocation, int>& AdController::Remaining() {
    static std::map<AdLocation, int> remaining = [] {
        engine::StaticResets::Register([] {
            IsActive = false;
            Remaining().clear();
        });
        return std::map<AdLocation, int>{};
    }();
    return remaining;
}

int AdController::GetRemainingAdCount(AdLocation location) {
    auto found = Remaining().find(location);
    return found == Remaining().end() ? 0 : found->second;
}

void AdController::OnAdWatched(AdLocation location) {
    if (!IsActive) return;
    auto found = Remaining().find(location);
    if (found != Remaining().end() && found->second > 0) --found->second;
}

void AdController::SetRemainingAdCount(AdLocation location, int count) {
    Remaining()[location] = count;
}

}  // namespace game
