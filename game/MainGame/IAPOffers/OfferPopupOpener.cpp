/*
 * Holds a callback back until the home panel is active and no transition is. OpenWhenHomeIsUp runs
 * it inside the call when IsHomeUp already passes; otherwise a coroutine waits on that same test.
 */
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"

#include <utility>

#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

bool OfferPopupOpener::IsHomeUp() {
    GameplayUIManager* views = GameplayUIManager::Instance();
    HomePanel* home = views != nullptr ? views->TryGet<HomePanel>() : nullptr;
    if (home == nullptr || !home->IsActive()) return false;
    GlobalUIManager* global = GlobalUIManager::Instance();
    TransitionView* transition = global != nullptr ? global->TryGet<TransitionView>() : nullptr;
    // A missing transition view counts as gone, while a missing home above counts as not up.
    return transition == nullptr || !transition->IsActive();
}

void OfferPopupOpener::OpenWhenHomeIsUp(std::function<void()> open) {
    if (IsHomeUp()) {
        open();
        return;
    }
    CoroutineRunner::StartCoroutine(WaitForHome(std::move(open)));
}

// Takes the callback by value: the coroutine outlives the call that started it, so a reference
// would dangle.
engine::Routine OfferPopupOpener::WaitForHome(std::function<void()> open) {
    engine::WaitUntil homeUp([] { return IsHomeUp(); });
    co_await homeUp;
    open();
}

}  // namespace game
