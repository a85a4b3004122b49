#include "game/MainGame/Shop/PurchaseAdFlow.h"

#include <memory>
#include <utility>

#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/UI/Loading/BufferingScreen.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

void ShowBuffering(bool on) {
    BufferingScreen* screen = GameplayUIManager::GetView<BufferingScreen>();
    if (screen == nullptr) return;
    if (on) {
        screen->ShowView();
    } else {
        screen->HideView();
    }
}

}  // namespace

void PurchaseAdFlow::Run(engine::Behaviour& source, RewardAdPlaceType place, std::function<void()> onAttempt,
                         std::function<void()> onCompleted, std::function<void()> onFailed, Kept kept) {
    ShowBuffering(true);
    RewardAdData data;
    data.rewardAdPlace = place;
    data.rewardValue = 0;
    data.location = kAdName;
    data.walletRewards = std::move(kept.walletRewards);
    data.pendingEffect = std::move(kept.effect);
    data.adCompletedAction = [onCompleted = std::move(onCompleted)] {
        ShowBuffering(false);
        if (onCompleted) onCompleted();
    };
    // An ad that did not pay (none to show, or closed before its reward) always takes the
    // buffering screen down, so it never stays over the game.
    data.adFailedAction = [onFailed = std::move(onFailed)] {
        ShowBuffering(false);
        if (onFailed) onFailed();
    };
    data.adClosedAction = data.adFailedAction;
    auto answer = [data, onAttempt = std::move(onAttempt),
                   source = engine::Weak<engine::Object>(&source)](InternetCheckHandle& handle) {
        if (onAttempt) onAttempt();
        if (handle.IsConnectionAvailable) {
            AdManager::ShowRewardedAd(data, kAdName);
            return;
        }
        ShowBuffering(false);
        // The popup's Retry asks again with a query of its own; once online it starts the ad asked for.
        NetworkErrorView* popup = GlobalUIManager::GetView<NetworkErrorView>();
        if (popup == nullptr) return;
        popup->SetPopup(InternetCheckHandle::Make(source, {}), [data, source] {
            if (source.Get() != nullptr) AdManager::ShowRewardedAd(data, kAdName);
        });
    };
    std::shared_ptr<InternetCheckHandle> handle =
        InternetCheckHandle::Make(engine::Weak<engine::Object>(&source), std::move(answer));
    InternetChecker* checker = InternetChecker::Instance();
    if (checker == nullptr) {
        // No checker (a bare test scene): answered as online.
        handle->SetConnectionStatus(true);
        handle->OnCheckDone(*handle);
        return;
    }
    checker->CheckConnection(handle);
}

}  // namespace game
