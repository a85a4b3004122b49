#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/UI/BasePopupAnimation.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {

class StackView : public BaseView, public IStackElement {};
class SettingsTestView final : public StackView {};
class ShopTestView final : public StackView {};

/// A stack view that ignores the back key, as the board screen does while leaving.
class StubbornView final : public BaseView, public IStackElement {
public:
    int backClicks = 0;
    void OnBackClick() override { ++backClicks; }
};

/// A popup of the queue: counts its turns and opens itself when its turn comes.
class QueuedPopup final : public BaseView, public IStackElement, public IQueueElement {
public:
    int turns = 0;
    void OnOpenResponseReceived() override {
        ++turns;
        ShowView();
    }
};

/// Shows and hides after fixed game seconds, for timing the view framework.
class TimedAnimation final : public BasePopupAnimation {
public:
    double showSeconds = 0.2;
    double hideSeconds = 0.5;

protected:
    engine::Routine DoShowFx(std::function<void()> onShown) override {
        co_await engine::WaitSeconds(showSeconds);
        BlockInput(false);
        onShown();
    }
    engine::Routine DoHideFx(std::function<void()> onHidden) override {
        co_await engine::WaitSeconds(hideSeconds);
        BlockInput(false);
        onHidden();
    }
};

/// The persistent managers of the view framework, analytics switched on and
/// writing into a temporary data folder, and the quit popup registered.
class ViewFrameworkTest : public EngineWorldTest {
protected:
    ViewFrameworkTest() {
        engine::DataFolder::SetOverride(data.Path());
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.SetActive(false);
        managers.AddComponent<AnalyticsManager>().isEnable = true;
        stack = &managers.AddComponent<StackHandler>();
        queue = &managers.AddComponent<QueueHandler>();
        quit = &View<QuitGameView>("QuitGameView");
        managers.AddComponent<GameplayUIManager>().views = {quit};
        managers.SetActive(true);
    }
    ~ViewFrameworkTest() override { engine::DataFolder::SetOverride({}); }

    /// A closed view on an object of its own.
    template <class V>
    V& View(const std::string& name) {
        V& view = Spawn<V>(name);
        view.gameObject().SetActive(false);
        return view;
    }

    template <class V>
    TimedAnimation& Animate(V& view) {
        TimedAnimation& animation = view.gameObject().template AddComponent<TimedAnimation>();
        view.popUpInOutAnimation = &animation;
        return animation;
    }

    void PressBack() {
        engine::Input::FeedKey("Escape", true);
        RunFrames(1);
        engine::Input::FeedKey("Escape", false);
        RunFrames(1);
    }

    /// Every analytics event of the first service so far, one JSON value each.
    std::vector<engine::json::Value> Events() const { return analytics.Events(); }

    engine::TempFolder data;
    AnalyticsRecorder analytics;
    StackHandler* stack = nullptr;
    QueueHandler* queue = nullptr;
    QuitGameView* quit = nullptr;
};

}  // namespace game::testing
