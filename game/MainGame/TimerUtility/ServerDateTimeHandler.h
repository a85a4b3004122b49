#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpHeaders.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Takes the server's UTC time for the game clock at start-up: a HEAD request
/// to the time server, whose "Date" (plus "Age") becomes CustomTime's start.
/// Failed attempts are retried after a pause that grows from 1 s to 30 s, so
/// an offline device does not send a request every frame; from the first
/// failure on, the network popup stands over the loading screen until the
/// server answers, and its retry asks again at once. With no time server
/// set the device's UTC clock is taken at once. Reports its loading step done
/// after the first success; the start-up list brings it up before anything
/// that reads the clock. One for the whole run.
class ServerDateTimeHandler final : public Manager<ServerDateTimeHandler> {
public:
    std::string _URL = GameSettings::Current().timeServerUrl;  // empty = the device's UTC clock
    int _timeOutInSeconds = 10;                                // one request, connect to last byte

    static constexpr double kFirstRetrySeconds = 1;  // real seconds, doubled after each failure
    static constexpr double kLastRetrySeconds = 30;

    void Init();  // synchronises again; a running attempt is dropped

    /// Sets CustomTime.startTime from an answer's headers: "Date" as an HTTP
    /// date, plus "Age" seconds when that is a whole number of seconds (a bad
    /// "Age" is logged and left out). False, with the clock untouched, when
    /// "Date" is missing or not an HTTP date.
    static bool SetLastCheckTime(const engine::HttpHeaders& headers);

protected:
    void Awake() override;

private:
    engine::Routine Synchronise();
    void ShowNetworkError();
    void CloseNetworkError();

    std::shared_ptr<InternetCheckHandle> networkHandle_;  // the query the network popup shows for us
    bool retryNow_ = false;                               // the popup's retry cuts the pause short
};

}  // namespace game
