#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Compares the game clock with a second time service, at start and when the
/// app comes back from the background, and only logs a difference larger than
/// timeOffsetInSeconds. Nothing depends on it. A scene component; without an
/// address it checks nothing.
class TimeValidator final : public engine::Behaviour {
public:
    std::string _URL;              // answers JSON with an integer "unixtime"; set by the scene
    int _timeOutInSeconds = 10;    // one request
    int timeOffsetInSeconds = 60;  // tolerated difference
    bool _isInitialize = false;
    bool _isFromPause = false;

    void Init();  // _isInitialize, then ValidateTime
    void ValidateTime();
    /// Logs "CheckDateAndTime" when the body's "unixtime" is further from the
    /// game clock than timeOffsetInSeconds; a body without it is logged as a warning.
    void OnCheckDateTime(const std::string& text);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CheckRoutine(std::function<void(const std::string&)> callback);
};

}  // namespace game
