#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Holds the start-up until the game is online, then checks the connection
/// every few seconds and brings up the network error popup when it is lost.
/// One of the managers of the start-up loading (its loader is Manual); lives
/// for the run and has no public operations: it works by itself once it wakes.
class InternetManager final : public Manager<InternetManager> {
public:
    engine::Weak<InternetChecker>
        internetChecker;                    // none = InternetChecker::Instance(); set by the scene builder
    int continuousQueryTimeInSeconds = 10;  // game seconds between two periodic checks; >= 1
    std::shared_ptr<InternetCheckHandle> continuousCheckHandle;  // made on first use
    bool initialInternetCheckFinished = false;                   // the start-up check found the game online

    /// Whether the periodic check may put the error popup up now: not while a
    /// tutorial dims the screen, nor while the idle hint's hand shows (a
    /// popup would cover what they point at); the next check tries again.
    bool canShowNetworkError() const;

    const std::shared_ptr<InternetCheckHandle>& StartupHandle() const { return startupHandle_; }

protected:
    void Awake() override;

private:
    engine::Routine InitialCheck();
    engine::Routine ContinuousCheck();
    void OnStartupAnswer(InternetCheckHandle& handle);
    void OnContinuousAnswer(InternetCheckHandle& handle);
    void ShowNetworkError(const std::shared_ptr<InternetCheckHandle>& handle);
    InternetChecker* Checker() const;

    std::shared_ptr<InternetCheckHandle> startupHandle_;
};

}  // namespace game
