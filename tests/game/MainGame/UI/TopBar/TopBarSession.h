#pragma once
// A game session for the top bar and the experience views: the progression
// session (wallet, queue, level-up popup, level table) plus the shared
// counter, the reward flights, the top bar made by its template and the
// experience progress popup, all registered with the gameplay registry.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/CounterAnimation.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/TopBar/TopBarTemplate.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {

class TopBarSession {
public:
    TopBarSession() {
        engine::GameObject& fx = engine::GameObject::Create("Fx");
        handler = &fx.AddComponent<AnimationHandler>();
        counter = &fx.AddComponent<CounterAnimation>();
        handler->counterAnimation = counter;
        fx.AddComponent<FxItemFactory>();

        bar = engine::Instantiate(TopBarTemplate::Make()).GetComponent<TopBar>();
        engine::GameObject& progressObject = engine::GameObject::Create("XpLevelProgressView");
        progressObject.SetActive(false);
        progress = &progressObject.AddComponent<XpLevelProgressView>();
        GameplayUIManager* views = GameplayUIManager::Instance();
        views->views.emplace_back(bar);
        views->views.emplace_back(progress);
        views->MapViews();
    }

    engine::Text& AmountOf(const char* element) {
        return *bar->gameObject().Find(std::string(element) + "/Amount")->GetComponent<engine::Text>();
    }
    const std::string& CoinText() { return AmountOf("Coin").text(); }

    ProgressionSession game;  // first: it makes the world everything else lives in
    AnimationHandler* handler = nullptr;
    CounterAnimation* counter = nullptr;
    TopBar* bar = nullptr;
    XpLevelProgressView* progress = nullptr;
};

}  // namespace game::testing
