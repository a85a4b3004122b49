#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Answers whether the game is online now. Callers hand it query handles; one
/// HTTP HEAD request to the check address answers every query waiting when it
/// ends. Queries answered offline stay waiting, so every later request answers
/// them again until one is online. With no check address the game counts as
/// online (still answered a frame later, never inside the call). One per run,
/// on the persistent objects; reach it through InternetChecker::Instance().
class InternetChecker final : public Manager<InternetChecker> {
public:
    int _timeOutInSeconds = 5;  // whole seconds for the whole request; >= 1; set by the scene builder
    std::string _URL;           // the address asked; empty on wake = the settings' internetCheckUrl

    /// Adds the handle unless it already waits; starts a request when none is in flight.
    void CheckConnection(const std::shared_ptr<InternetCheckHandle>& handle);
    /// The same with a new handle, which is returned.
    std::shared_ptr<InternetCheckHandle> CheckConnection(engine::Weak<engine::Object> sourceObject,
                                                         InternetCheckHandle::Callback onCheckDone);
    /// Asks again for every waiting handle (each reset first); one request answers all.
    void RetryConnection();

    bool IsChecking() const { return _checkRoutine.Running(); }
    int WaitingCount() const { return static_cast<int>(_concurrentDistinctQueries.size()); }
    bool IsWaiting(const InternetCheckHandle& handle) const;

protected:
    void Awake() override;  // reads the address, checks the time-out, reports loaded

private:
    engine::Routine CheckRoutine();
    void Answer(bool online);

    std::vector<std::shared_ptr<InternetCheckHandle>>
        _concurrentDistinctQueries;       // each at most once, oldest first
    engine::RoutineHandle _checkRoutine;  // the request in flight
};

}  // namespace game
