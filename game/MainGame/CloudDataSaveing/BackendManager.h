#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/services/BackendRecords.h"
#include "game/MainGame/CloudDataSaveing/BackendDataSaveRemoteConfig.h"
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"
#include "game/MainGame/CloudDataSaveing/LoginType.h"
#include "game/MainGame/CloudDataSaveing/ServerSaveQueueConfig.h"
#include "game/MainGame/Managers/SerializedManager.h"

namespace game {

/// The player's link to the hosted backend: logs in with the identity a
/// sign-in provider produced (the platform's one-time code, or the install's
/// id and secret), keeps the player ids and hands the login's combined
/// information on to the cloud save. Also the cloud save: the upload queue
/// of the player's records in batches, sent one run at a time with retries,
/// each batch over the data version this device last saw (so the server
/// refuses to write over another device's progress), the periodic upload,
/// the conflict check after a login with its dialog, and the logout (upload,
/// sign out, wipe, restart). One per run, on its own manager object after
/// the sign-in manager; reach it through BackendManager::Instance().
class BackendManager final : public SerializedManager<BackendManager> {
public:
    using Done = std::function<void(bool)>;

    /// The backend service's name, as the player sees it in messages.
    static constexpr const char* SERVICE_NAME = "Bloomvale Cloud";
    static constexpr const char* kPlayerTitleIdKey = "BackendPlayerTitleId";
    static constexpr const char* kLocalServerDataVersionKey = "LocalServerDataVersion";
    static constexpr int kMaxLoginAttempts = 3;  // in a row, per login request

    static constexpr const char* kSavingInProgress = "Saving in Progress. Please don't close the game.";
    static constexpr const char* kSyncingServerToLocal = "Syncing server data to local";
    static constexpr const char* kClearingServerData = "Clearing server Data";
    static constexpr const char* kSyncingLocalToServer = "Syncing local data to server";
    static constexpr const char* kCloudCopyUnreadable =
        "The cloud copy cannot be read. Your progress on this device is kept.";

    int signInRetryCount = 0;  // login attempts since the last success

    // The save side.
    std::vector<ServerSaveQueueConfig> serverSaveQueueConfigs;  // the upload queue, in sending order
    int dataSaveIntervalInSeconds = 100;  // from the end of one upload run to the next periodic one
    int maxRetryAttempts = 3;             // more attempts of one batch after its first failed
    int currentRetryAttempt = 0;          // retries used by the batch being sent
    float batchPauseSeconds = 1.0f;       // real seconds before each batch
    double lastSaveDataTime = 0;          // real seconds since start at the end of the last run
    float serverDataVersion = 0;          // the server's data version, from the last login or read
    BackendDataSaveRemoteConfig backendDataSaveRemoteConfig;  // set by the scene builder

    /// Installs the backend the settings name (empty address: the local one), unless one is installed.
    static void InstallService();

    static bool IsLoggedIn() { return !BackendId().empty(); }
    static const std::string& BackendId();
    static std::string PlayerTitleId();
    static float LocalServerDataVersion();
    static void SetLocalServerDataVersion(float version);

    void LoginWithLoggedInAccount(Done onDone);
    /// Logs in by sign-in kind; onDone may hear false before a later true while retries run.
    void LoginToBackend(LoginType loginType, Done onDone);
    void LoginWithPlatform(Done onDone, std::function<void()> onAccountCreated, int threshold);
    void LogInWithDeviceId(Done onDone);
    void OnLoginDone(const engine::BackendLoginResult& result, int threshold, bool check);
    void OnBackendError(const engine::BackendError& error);
    void OnLogout();
    void LogOutFromBackend();
    /// Writes one key of the player's data, private.
    void UpdateSingleKey(const std::string& key, const std::string& value, Done onDone);

    /// Packs the upload set and starts an upload run; during a run, one more
    /// full run follows it. Nothing goes up while logged out or while the
    /// conflict dialog waits for the player.
    void SaveData();
    void PackLocalSaveData();
    /// Puts one record into the queue: in place where a batch holds the key,
    /// else into the last batch, a new one when that is full. Records never
    /// saved (empty, "null") take no slot.
    void AddToSaveQueue(const std::string& key, const std::string& text);
    void StartTimerForNextSave();
    /// Calls action once the queue is empty: 1 s, then every frame; across failed runs.
    void WaitForLocalDataUpdateInServer(std::function<void()> action);
    /// Opens the conflict dialog with the server's copy once the game scene is there.
    void ShowDataConflictView(CloudSaveSet::ServerData serverData);
    bool IsUploading() const { return uploadRun_.Running(); }
    bool IsWaitingForChoice() const { return waitingForChoice_; }

    /// The last login's combined information; for the cloud save.
    const engine::BackendLoginResult& LastLogin() const { return lastLogin_; }

    /// Raised after every successful login, with the threshold and the check flag.
    engine::Event<const engine::BackendLoginResult&, int, bool> onLoggedIn;
    engine::Event<> onLoggedOut;

protected:
    void Awake() override;

private:
    struct BatchOutcome;

    engine::Routine UpdateBackendData();
    /// One batch request, sent again at once after a failure, up to maxRetryAttempts more times;
    /// a version conflict is final at once.
    void TryUpdateData(engine::UserDataUpdate update, std::shared_ptr<BatchOutcome> outcome);
    void OnSaveDataFailed(const engine::BackendError& error);
    /// Drops from the queue what a successful run sent and nothing changed since.
    void RemoveSent(const std::vector<ServerSaveQueueConfig>& sent);
    engine::Routine SaveDataAfterInterval();
    void CheckDataConflict(const engine::BackendLoginResult& result, int threshold, bool check);
    /// Another install wrote first: reads the server's copy, then asks the player.
    void OnUploadConflict();
    engine::Routine ShowDataConflictRoutine(CloudSaveSet::ServerData serverData);
    void SaveCloudDataToLocal(const CloudSaveSet::ServerData& serverData);
    void ClearServerDataAndSaveLocalToServer(const CloudSaveSet::ServerData& serverData);
    engine::Routine WaitForLocalDataSyncAndRestart();
    engine::Routine WaitForEmptyQueue(std::function<void()> action);
    void StartLogout();
    void FinishLogout();

    void SendPlatformLogin(const std::string& code, Done onDone, std::function<void()> onAccountCreated,
                           int threshold);
    /// Asks the platform for a fresh code, then logs in; answered: the caller has heard false.
    void RetryPlatformLogin(Done onDone, std::function<void()> onAccountCreated, int threshold,
                            bool answered);

    engine::BackendLoginResult lastLogin_;
    engine::RoutineHandle uploadRun_;
    engine::RoutineHandle dataSaveTimer;
    engine::RoutineHandle conflictRoutine_;
    engine::RoutineHandle logout_;
    bool runAgain_ = false;                  // SaveData was asked for during a run
    bool waitingForChoice_ = false;          // the conflict dialog is up or coming
    std::vector<std::string> keysToRemove_;  // server keys the local progress lacks; go with the next run
    // The text the server holds for each key, as far as this run knows (what it
    // read at the login or sent since): an unchanged record is not sent again,
    // so an idle device does not raise the version another device checks.
    std::map<std::string, std::string> onServer_;
};

}  // namespace game
