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
    auto self = std::make_shared<std::weak_ptr<InternetCheckHandle>>();
    auto answer = [data, onAttempt = std::move(onAttempt), self](InternetCheckHandle& handle) {
        if (onAttempt) onAttempt();
        if (handle.IsConnectionAvailable) {
            AdManager::ShowRewardedAd(data, kAdName);
            return;
        }
        ShowBuffering(false);
        // The popup's Retry asks this same query again, and the online answer lands here and
        // starts the ad, once. A second query of the popup's own would ask for a second ad while
        // the first plays; refused, it ran the failure step over the reward still to come.
        NetworkErrorView* popup = GlobalUIManager::GetView<NetworkErrorView>();
        if (popup != nullptr) popup->SetPopup(self->lock(), {});
    };
    std::shared_ptr<InternetCheckHandle> handle =
        InternetCheckHandle::Make(engine::Weak<engine::Object>(&source), std::move(answer));
    *self = handle;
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
