/*
 * Logs the player in to the backend, mirrors what the server holds and uploads changed save
 * records in batches. A successful login goes through OnLoginDone to CheckDataConflict, which
 * either asks the player which copy to keep or may start SaveData. That queues the local texts
 * that differ from onServer_; UpdateBackendData sends the queue batch by batch and restarts the
 * periodic timer. Each batch names the server version this device last saw, kept in prefs, and
 * waitingForChoice_ holds uploads back while a conflict is open. Logout waits for the same queue
 * to run empty before it wipes the device.
 */
#include "game/MainGame/CloudDataSaveing/BackendManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/services/BackendService.h"
#include "engine/services/HttpBackend.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/Secrets.h"
#include "game/MainGame/CloudDataSaveing/DataConflictView.h"
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

// The reset is registered once, when the slot is first used. It calls this function again, so it
// must run later and not inside the initializer: entering a static that is still being initialised
// is undefined.
std::string& BackendIdSlot() {
    static std::string id = [] {
        engine::StaticResets::Register([] { BackendIdSlot().clear(); });
        return std::string();
    }();
    return id;
}

/// The caller hears false once per request: later attempts may still bring a true.
BackendManager::Done FalseOnce(BackendManager::Done onDone) {
    if (!onDone) return onDone;
    // Shared, because copies of a std::function must see one flag; a plain captured bool would be
    // separate in each copy. Outcomes of false, false, true reach the caller as false, true.
    auto heardFalse = std::make_shared<bool>(false);
    return [onDone = std::move(onDone), heardFalse](bool success) {
        if (!success && std::exchange(*heardFalse, true)) return;
        onDone(success);
    };
}

}  // namespace

void BackendManager::InstallService() {
    // A service installed earlier wins over the settings, and repeated calls change nothing.
    if (engine::BackendService::Current()) return;
    const GameSettings& settings = GameSettings::Current();
    if (settings.backendUrl.empty())
        engine::BackendService::Use(std::make_shared<engine::LocalBackend>(settings.backendTitleId));
    else
        engine::BackendService::Use(std::make_shared<engine::HttpBackend>(settings.backendUrl));
}

const std::string& BackendManager::BackendId() {
    return BackendIdSlot();
}

std::string BackendManager::PlayerTitleId() {
    return engine::Prefs::GetString(kPlayerTitleIdKey, "");
}

float BackendManager::LocalServerDataVersion() {
    return engine::Prefs::GetFloat(kLocalServerDataVersionKey, 0.0f);
}

void BackendManager::SetLocalServerDataVersion(float version) {
    engine::Prefs::SetFloat(kLocalServerDataVersionKey, version);
}

void BackendManager::Awake() {
    SerializedManager<BackendManager>::Awake();
    // Only the registered instance goes on, so a duplicate starts no second login. The service is
    // installed before the login, which asks for the current one.
    if (!IsRegisteredInstance()) return;
    InstallService();
    LoginWithLoggedInAccount(nullptr);
}

// Without an account this returns without calling onDone; OnLogout therefore looks for an account
// before it shows its overlay and waits for an answer.
void BackendManager::LoginWithLoggedInAccount(Done onDone) {
    LoginManager* login = LoginManager::Instance();
    if (login == nullptr || login->LoggedInAccounts().empty()) return;
    LoginToBackend(login->LoggedInAccounts().front(), std::move(onDone));
}

void BackendManager::LoginToBackend(LoginType loginType, Done onDone) {
    switch (loginType) {
        case LoginType::DeviceId:
            engine::Log::Info("[Backend] login with the install id");
            LogInWithDeviceId(std::move(onDone));
            return;
        case LoginType::SecondPlatform:
            engine::Log::Info("[Backend] no login with the second platform");
            return;
        case LoginType::Platform:
            engine::Log::Info("[Backend] login with the platform account");
            LoginWithPlatform(std::move(onDone), nullptr, backendDataSaveRemoteConfig.ignoreDataVariation);
            return;
    }
}

void BackendManager::LoginWithPlatform(Done onDone, std::function<void()> onAccountCreated, int threshold) {
    LoginManager* login = LoginManager::Instance();
    PlatformLogin* platform = login != nullptr ? login->GetPlatformLogin() : nullptr;
    if (platform == nullptr || !platform->IsPlatformSignInActive()) {
        engine::Log::Warning("[Backend] the platform sign-in is off");
        if (onDone) onDone(false);
        return;
    }
    // Each request gets its own few attempts.
    signInRetryCount = 0;
    // Wrapped once for the whole request, so all its retries share the flag.
    onDone = FalseOnce(std::move(onDone));
    // A code is good for one login: with none in hand, ask the platform for a fresh one.
    std::string code = login->TakeAccessToken(LoginType::Platform);
    if (code.empty()) {
        // The last argument says that nobody has heard an answer yet, so a failed refresh still
        // reports false.
        RetryPlatformLogin(std::move(onDone), std::move(onAccountCreated), threshold, false);
        return;
    }
    SendPlatformLogin(code, std::move(onDone), std::move(onAccountCreated), threshold);
}

void BackendManager::SendPlatformLogin(const std::string& code, Done onDone,
                                       std::function<void()> onAccountCreated, int threshold) {
    // Counted before sending, so the count includes the attempt under way. With a limit of 3, the
    // third failure would be the last.
    ++signInRetryCount;
    const std::string titleId = GameSettings::Current().backendTitleId;
    engine::Log::Info("[Backend] title " + titleId);
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!service) {
        if (onDone) onDone(false);
        return;
    }
    service->LoginWithPlatform(
        {titleId, code, true}, [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone),
                                onAccountCreated = std::move(onAccountCreated), threshold](
                                   const engine::BackendAnswer<engine::BackendLoginResult>& answer) mutable {
            BackendManager* manager = weak.Get();
            if (manager == nullptr) return;
            if (answer.ok) {
                // Done before the caller hears true, so that the player id is set and the conflict
                // check has run by then: OnLogout starts its final save straight from that answer.
                // The platform login passes true and so asks for the conflict check whatever the
                // settings say.
                manager->OnLoginDone(answer.value, threshold, true);
                if (onDone) onDone(true);
                if (answer.value.newlyCreated && onAccountCreated) onAccountCreated();
                manager->signInRetryCount = 0;
                return;
            }
            manager->OnBackendError(answer.error);
            if (onDone) onDone(false);
            // The count goes back to 0 only on success or with a new request, so a chain of
            // failures ends here.
            if (manager->signInRetryCount >= kMaxLoginAttempts) return;
            // The retry reports to the same caller, which may hear true after false.
            manager->RetryPlatformLogin(std::move(onDone), std::move(onAccountCreated), threshold, true);
        });
}

void BackendManager::RetryPlatformLogin(Done onDone, std::function<void()> onAccountCreated, int threshold,
                                        bool answered) {
    LoginManager* login = LoginManager::Instance();
    if (login == nullptr) {
        if (onDone) onDone(false);
        return;
    }
    // Fetches a new code through the platform sign-in and sends that. The answered flag tells
    // whether the caller has already been given a false for this request.
    login->Refresh(LoginType::Platform,
                   [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone),
                    onAccountCreated = std::move(onAccountCreated), threshold, answered](bool signedIn) {
                       BackendManager* manager = weak.Get();
                       LoginManager* logins = LoginManager::Instance();
                       if (manager == nullptr) return;
                       std::string code =
                           signedIn && logins != nullptr ? logins->TakeAccessToken(LoginType::Platform) : "";
                       // Covers both a refused sign-in and one that brought no code; either ends
                       // the chain without another attempt.
                       if (code.empty()) {
                           engine::Log::Error("[Backend] the platform-account backend login failed");
                           if (onDone && !answered)
                               onDone(false);  // a retry's caller has heard false already
                           return;
                       }
                       manager->SendPlatformLogin(code, onDone, onAccountCreated, threshold);
                   });
}

void BackendManager::LogInWithDeviceId(Done onDone) {
    LoginManager* login = LoginManager::Instance();
    DeviceIdLogin* device =
        login != nullptr ? dynamic_cast<DeviceIdLogin*>(login->GetLogin(LoginType::DeviceId)) : nullptr;
    // Already being logged in, or having this login switched off, ends the call without an answer.
    if (IsLoggedIn() || device == nullptr || !device->IsDeviceIdLoginActive()) return;
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    const std::string installId = DeviceManager::GetDeviceID();
    const std::string secret = DeviceManager::GetInstallSecret();
    if (!service || installId.empty() || secret.empty()) {
        if (onDone) onDone(false);
        return;
    }
    // The count is not set to 0 on entry, because each retry comes back through this method: a
    // reset here would make every attempt the first and the limit would never be reached.
    ++signInRetryCount;
    service->LoginWithCustomId({GameSettings::Current().backendTitleId, installId, secret, true},
                               [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone)](
                                   const engine::BackendAnswer<engine::BackendLoginResult>& answer) {
                                   BackendManager* manager = weak.Get();
                                   if (manager == nullptr) return;
                                   if (answer.ok) {
                                       const BackendDataSaveRemoteConfig& config =
                                           manager->backendDataSaveRemoteConfig;
                                       manager->OnLoginDone(answer.value, config.ignoreDataVariation,
                                                            config.isCheckDataVariationInDeviceId);
                                       if (onDone) onDone(true);
                                       manager->signInRetryCount = 0;
                                       return;
                                   }
                                   // There is no FalseOnce here, so a caller may hear false for
                                   // each failed attempt and then true. OnLogout keeps its own
                                   // flag for that reason and takes only the first answer.
                                   if (onDone) onDone(false);
                                   manager->OnBackendError(answer.error);
                                   if (manager->signInRetryCount >= kMaxLoginAttempts) return;
                                   LoginManager* logins = LoginManager::Instance();
                                   if (logins == nullptr) return;
                                   // The retry renews the device login first and comes back only
                                   // when that succeeds; otherwise the chain ends with the log
                                   // entry.
                                   logins->Login(LoginType::DeviceId, [weak, onDone](bool signedIn) {
                                       BackendManager* again = weak.Get();
                                       if (again == nullptr) return;
                                       if (signedIn)
                                           again->LogInWithDeviceId(onDone);
                                       else
                                           engine::Log::Error("[Backend] the device-id backend login failed");
                                   });
                               });
}

void BackendManager::OnLoginDone(const engine::BackendLoginResult& result, int threshold, bool check) {
    // The id is set before the conflict check, which may call SaveData, and that sends nothing for
    // a player who is not logged in. Listeners of onLoggedIn come last, when the check has already
    // started an upload or asked for the dialog.
    BackendIdSlot() = result.playerId;
    engine::Prefs::SetString(kPlayerTitleIdKey, result.entityId);
    engine::Log::Info("[Backend] logged in: player " + result.playerId + ", entity " + result.entityId);
    lastLogin_ = result;
    CheckDataConflict(lastLogin_, threshold, check);
    onLoggedIn.Invoke(lastLogin_, threshold, check);
}

void BackendManager::OnBackendError(const engine::BackendError& error) {
    engine::Log::Error("[Backend] " + error.Describe());
}

// Drops whatever is still queued, so a logout that must keep progress waits for the queue first.
// onServer_ stays as it is until the next login's CheckDataConflict rebuilds it.
void BackendManager::LogOutFromBackend() {
    serverSaveQueueConfigs.clear();
    keysToRemove_.clear();
    BackendIdSlot().clear();
    engine::Prefs::SetString(kPlayerTitleIdKey, "");
    if (std::shared_ptr<engine::BackendService> service = engine::BackendService::Current())
        service->ForgetSession();
}

// Sends one record at once, outside the queue and without retries. When not logged in, nothing is
// sent and onDone is not called. Once the answer comes, onDone runs even if the manager has gone;
// only the error log needs the manager.
void BackendManager::UpdateSingleKey(const std::string& key, const std::string& value, Done onDone) {
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!IsLoggedIn() || !service) return;
    engine::UserDataUpdate update;
    update.data[key] = value;
    update.permission = engine::UserDataPermission::Private;
    update.installId = DeviceManager::GetDeviceID();
    service->UpdateUserData(std::move(update),
                            [weak = engine::Weak<BackendManager>(this),
                             onDone = std::move(onDone)](const engine::BackendAnswer<std::int64_t>& answer) {
                                if (onDone) onDone(answer.ok);
                                if (!answer.ok)
                                    if (BackendManager* manager = weak.Get())
                                        manager->OnBackendError(answer.error);
                            });
}

// The cloud save.

/// The final outcome of one batch request, for the run that waits for it.
struct BackendManager::BatchOutcome {
    // The waiting run watches this flag alone. Done with ok and conflict both false means a plain
    // failure.
    bool done = false;
    bool ok = false;
    bool conflict = false;  // another install wrote since this one last saw the version
};

namespace {

InGameLoadingView* LoadingOverlay() {
    return GlobalUIManager::GetView<InGameLoadingView>();
}

void ShowLoading(const char* message) {
    if (InGameLoadingView* overlay = LoadingOverlay()) overlay->Show(message);
}

void HideLoading() {
    if (InGameLoadingView* overlay = LoadingOverlay()) overlay->HideView();
}

std::int64_t SeenVersion() {
    // Prefs keep the version as a float while the upload needs a whole number. Rounding to the
    // nearest keeps a value such as 6.9999 at 7, where a bare cast would give 6.
    return static_cast<std::int64_t>(std::llround(BackendManager::LocalServerDataVersion()));
}

}  // namespace

// Can be called at any time: it compares, queues and then either starts a run, marks one to follow
// or just restarts the timer. The comparison is made afresh on each call, so callers need not say
// what changed.
void BackendManager::SaveData() {
    if (!IsLoggedIn()) {
        engine::Log::Info("[CloudSave] not logged in: nothing goes up");
        return;
    }
    if (waitingForChoice_) return;  // the player chooses first
    PackLocalSaveData();
    if (serverSaveQueueConfigs.empty() && keysToRemove_.empty()) {
        engine::Log::Info("[CloudSave] nothing changed since the last upload");
        // The timer is started again so that periodic checks go on; a run under way sees to that
        // itself when it ends.
        if (!uploadRun_.Running()) StartTimerForNextSave();
        return;
    }
    if (uploadRun_.Running()) {
        // Two runs side by side would name the same seen version and resend the same queue, so the
        // running one is asked to call SaveData again at its end.
        runAgain_ = true;
        return;
    }
    uploadRun_ = StartCoroutine(UpdateBackendData());
}

void BackendManager::PackLocalSaveData() {
    for (const auto& [key, text] : CloudSaveSet::LocalTexts())
        AddToSaveQueue(key, text);
}

// Keeps the queue down to what differs from onServer_, with each key in one batch at most. If the
// server holds "5", "6" is queued and the value returns to "5", the queued entry is removed and
// its batch dropped if that leaves it empty.
void BackendManager::AddToSaveQueue(const std::string& key, const std::string& text) {
    // An empty record is neither queued nor taken as a wish to remove the server's.
    if (CloudSaveSet::IsNothing(text)) return;
    auto held = onServer_.find(key);
    if (held != onServer_.end() && held->second == text) {
        // Already there: a change queued before and undone since must not go up.
        for (ServerSaveQueueConfig& batch : serverSaveQueueConfigs)
            batch.data.erase(key);
        std::erase_if(serverSaveQueueConfigs,
                      [](const ServerSaveQueueConfig& batch) { return batch.data.empty(); });
        return;
    }
    // A key already queued gets the newer text in place, so one run does not send two texts for
    // it. A new key joins the last batch, or opens another when that one takes no more.
    for (ServerSaveQueueConfig& batch : serverSaveQueueConfigs) {
        if (!batch.IsContainKey(key)) continue;
        batch.UpdateValue(key, text);
        return;
    }
    if (serverSaveQueueConfigs.empty() || !serverSaveQueueConfigs.back().CanAddInQueue())
        serverSaveQueueConfigs.emplace_back();
    serverSaveQueueConfigs.back().UpdateValue(key, text);
}

// Sends the batches strictly one after another, each waiting for the final outcome of the one
// before, and stops at the first that fails. The local mirror and the queue are updated only when
// all have gone through.
engine::Routine BackendManager::UpdateBackendData() {
    bool success = true;
    bool conflict = false;
    // This run sends the queue as it stands now; a save meanwhile makes another run.
    const std::vector<ServerSaveQueueConfig> sent = serverSaveQueueConfigs;
    for (std::size_t index = 0; index < sent.size(); ++index) {
        engine::WaitRealSeconds pause(batchPauseSeconds);
        co_await pause;
        // Set back for each batch, so the retries of one do not use up those of the next.
        currentRetryAttempt = 0;
        engine::UserDataUpdate update;
        update.data = sent[index].data;
        // Removals travel once, with the first batch.
        if (index == 0) update.keysToRemove = keysToRemove_;
        update.permission = engine::UserDataPermission::Private;
        // Read again for each batch, because the answer to the previous one stored a newer
        // version. Having seen 7, the first batch expects 7; if the answer is 8, the second
        // expects 8. A number taken before the loop would make the second batch clash with the
        // first.
        update.expectedVersion = SeenVersion();
        update.requestId = engine::Secrets::RandomHex(16);  // the same for every retry of this batch
        update.installId = DeviceManager::GetDeviceID();
        // Shared with the request's callback, so an answer that arrives after this run was stopped
        // still has somewhere valid to write.
        auto outcome = std::make_shared<BatchOutcome>();
        TryUpdateData(std::move(update), outcome);
        engine::WaitUntil answered([outcome] { return outcome->done; });
        co_await answered;
        if (!outcome->ok) {
            success = false;
            conflict = outcome->conflict;
            // Later batches stay unsent, and the queue keeps them all, including those that went
            // through: the next run sends them again.
            break;
        }
    }
    if (conflict) {
        // Nothing more goes up, periodic or not, until the player has chosen.
        runAgain_ = false;
        OnUploadConflict();
        co_return;
    }
    // Started after a failure too, which gives the kept queue another try when the interval is
    // over.
    StartTimerForNextSave();
    if (success) {
        // The mirror takes the texts that were sent, not the present local ones, so a change made
        // during the upload still counts as different.
        for (const ServerSaveQueueConfig& batch : sent)
            for (const auto& [key, text] : batch.data)
                onServer_[key] = text;
        for (const std::string& key : keysToRemove_)
            onServer_.erase(key);
        RemoveSent(sent);
        keysToRemove_.clear();
        engine::Log::Info("Data saved successfully");
    }
    // The flag is cleared as it is read. Called directly from here, SaveData would find uploadRun_
    // still running and merely set the flag again.
    if (std::exchange(runAgain_, false)) {
        // Started from a fresh routine: this one ends as the next begins.
        engine::Routines::DelayedInvoke([weak = engine::Weak<BackendManager>(this)] {
            if (BackendManager* manager = weak.Get()) manager->SaveData();
        });
    }
}

// Sends one batch and settles its outcome exactly when no more tries will follow: on success, on a
// version conflict or after the last retry. Until then the waiting run stays suspended.
void BackendManager::TryUpdateData(engine::UserDataUpdate update, std::shared_ptr<BatchOutcome> outcome) {
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!service) {
        OnSaveDataFailed({engine::BackendErrors::ConnectionError, "no backend", {}});
        outcome->done = true;
        return;
    }
    // One copy goes out and the original stays with the callback, so a retry repeats the same
    // data, expected version and request id.
    engine::UserDataUpdate request = update;
    service->UpdateUserData(
        std::move(request), [weak = engine::Weak<BackendManager>(this), update = std::move(update),
                             outcome](const engine::BackendAnswer<std::int64_t>& answer) mutable {
            BackendManager* manager = weak.Get();
            if (manager == nullptr) return;
            if (answer.ok) {
                // Stored at once, since the next batch reads its expected version from here.
                SetLocalServerDataVersion(static_cast<float>(answer.value));
                outcome->ok = outcome->done = true;
                return;
            }
            // Not retried: the same expected version would be refused again. The run hands it to
            // OnUploadConflict instead.
            if (answer.error.error == engine::BackendErrors::DataVersionConflict) {
                engine::Log::Warning("[CloudSave] another device saved first: " + answer.error.message);
                outcome->conflict = outcome->done = true;
                return;
            }
            // The first try is not counted, so a maximum of 3 would allow 4 requests in all.
            if (manager->currentRetryAttempt < manager->maxRetryAttempts) {
                ++manager->currentRetryAttempt;
                manager->TryUpdateData(std::move(update), outcome);
                return;
            }
            engine::Log::Error("[CloudSave] gave up after " + std::to_string(manager->maxRetryAttempts) +
                               " retries: " + answer.error.Describe());
            manager->OnSaveDataFailed(answer.error);
            outcome->done = true;
        });
}

void BackendManager::OnSaveDataFailed(const engine::BackendError& error) {
    // A sync or logout may have the overlay up while it waits for the queue; a failed upload must
    // not leave the player behind it.
    HideLoading();
    engine::Log::Error(error.Describe());
}

void BackendManager::RemoveSent(const std::vector<ServerSaveQueueConfig>& sent) {
    for (const ServerSaveQueueConfig& batch : sent)
        for (const auto& [key, text] : batch.data)
            for (ServerSaveQueueConfig& queued : serverSaveQueueConfigs) {
                // Compares the text as well as the key, so a value that changed during the upload
                // stays queued. If "A" was sent and "B" has replaced it in the queue, "B" remains
                // for the next run.
                auto found = queued.data.find(key);
                if (found != queued.data.end() && found->second == text) queued.data.erase(found);
            }
    std::erase_if(serverSaveQueueConfigs,
                  [](const ServerSaveQueueConfig& batch) { return batch.data.empty(); });
}

void BackendManager::StartTimerForNextSave() {
    lastSaveDataTime = engine::Time::RealtimeSinceStartup();
    // Ends the earlier timer, so one countdown at most is running, measured from the newest start.
    dataSaveTimer.Stop();
    dataSaveTimer = StartCoroutine(SaveDataAfterInterval());
}

engine::Routine BackendManager::SaveDataAfterInterval() {
    // Looks at the clock once a second, so the interval may run over by up to about a second.
    while (engine::Time::RealtimeSinceStartup() - lastSaveDataTime < dataSaveIntervalInSeconds) {
        engine::WaitRealSeconds second(1.0f);
        co_await second;
    }
    engine::Log::Info("[CloudSave] " + std::to_string(dataSaveIntervalInSeconds) +
                      " s since the last upload");
    InternetChecker* checker = InternetChecker::Instance();
    if (checker == nullptr) {
        SaveData();
        co_return;
    }
    // Offline answers are repeated to waiting queries; only the first counts.
    auto heard = std::make_shared<bool>(false);
    checker->CheckConnection(engine::Weak<engine::Object>(this), [weak = engine::Weak<BackendManager>(this),
                                                                  heard](InternetCheckHandle& handle) {
        if (std::exchange(*heard, true)) return;
        BackendManager* manager = weak.Get();
        if (manager == nullptr) return;
        if (handle.IsConnectionAvailable)
            manager->SaveData();
        else
            engine::Log::Info("[CloudSave] offline: no periodic upload until the next");
    });
}

void BackendManager::WaitForLocalDataUpdateInServer(std::function<void()> action) {
    // The handle is what OnLogout checks to refuse a second logout while this one waits.
    logout_ = StartCoroutine(WaitForEmptyQueue(std::move(action)));
}

engine::Routine BackendManager::WaitForEmptyQueue(std::function<void()> action) {
    engine::WaitRealSeconds first(1.0f);
    co_await first;
    // There is no time limit. A failed upload leaves its entries queued, so the wait lasts through
    // later attempts, and FinishLogout, which wipes the local data, is held back until the queue
    // is empty.
    engine::WaitUntil empty([weak = engine::Weak<BackendManager>(this)] {
        BackendManager* manager = weak.Get();
        return manager == nullptr || manager->serverSaveQueueConfigs.empty();
    });
    co_await empty;
    if (action) action();
}

// Takes over the server's state from a login and decides between asking the player and uploading.
// The mirror is rebuilt before SaveData can run, because AddToSaveQueue compares against it.
void BackendManager::CheckDataConflict(const engine::BackendLoginResult& result, int threshold, bool check) {
    serverDataVersion = static_cast<float>(result.dataVersion);
    onServer_.clear();
    for (const auto& [key, record] : result.userData)
        onServer_[key] = record.value;
    // A new login's copy replaces whatever choice was still open.
    waitingForChoice_ = false;
    // An open dialog would still offer the older copy, so it is closed before the new comparison.
    if (DataConflictView* open = GameplayUIManager::TryGetView<DataConflictView>(); open && open->IsActive())
        open->HideView();
    // The distance counts in both directions. With a threshold of 2, local 5 against server 7 asks
    // the player, while local 6 against 7 does not. In that second case a checked login keeps 6 as
    // its seen version, and the upload that follows names it.
    const float difference = std::fabs(LocalServerDataVersion() - serverDataVersion);
    if (check && difference >= static_cast<float>(threshold)) {
        ShowDataConflictView(result.userData);
        return;
    }
    // A login that does not check lets this device's progress go over what is there.
    if (!check) SetLocalServerDataVersion(serverDataVersion);
    if (backendDataSaveRemoteConfig.saveAllAtStart) SaveData();
}

void BackendManager::OnUploadConflict() {
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!service) return;
    // Set before the request goes out, so that no SaveData starts an upload while the server's
    // copy is being fetched. Each path of the answer then either clears it or leaves it to the
    // dialog.
    waitingForChoice_ = true;
    service->GetUserData("", [weak = engine::Weak<BackendManager>(this)](
                                 const engine::BackendAnswer<engine::BackendLoginResult>& answer) {
        BackendManager* manager = weak.Get();
        if (manager == nullptr) return;
        if (!answer.ok) {
            // Asked again at the next upload, which the server refuses the same way.
            manager->waitingForChoice_ = false;
            manager->OnBackendError(answer.error);
            manager->StartTimerForNextSave();
            return;
        }
        manager->serverDataVersion = static_cast<float>(answer.value.dataVersion);
        // Reloaded so that a following save sends only what differs from the copy the server holds
        // now.
        manager->onServer_.clear();
        for (const auto& [key, record] : answer.value.userData)
            manager->onServer_[key] = record.value;
        // Say an upload expecting 7 was stored as 8 but its answer never arrived: the next one,
        // still expecting 7, is refused. The last writer is this install, so 8 is taken as seen
        // and the save is repeated without a question.
        if (answer.value.lastWriterInstallId == DeviceManager::GetDeviceID()) {
            // The newer version is this install's own write whose answer was lost: no one to ask.
            engine::Log::Info("[CloudSave] the server's copy is this install's own: saving again");
            manager->waitingForChoice_ = false;
            SetLocalServerDataVersion(manager->serverDataVersion);
            manager->SaveData();
            return;
        }
        manager->ShowDataConflictView(answer.value.userData);
    });
}

// Asking stops the periodic timer and any earlier wait for the dialog, so only the newest copy is
// put to the player.
void BackendManager::ShowDataConflictView(CloudSaveSet::ServerData serverData) {
    waitingForChoice_ = true;
    dataSaveTimer.Stop();
    conflictRoutine_.Stop();
    conflictRoutine_ = StartCoroutine(ShowDataConflictRoutine(std::move(serverData)));
}

engine::Routine BackendManager::ShowDataConflictRoutine(CloudSaveSet::ServerData serverData) {
    // A login can finish before the gameplay scene and its view manager exist, so the question
    // waits for them.
    engine::WaitUntil sceneReady([] { return GameplayUIManager::Instance() != nullptr; });
    co_await sceneReady;
    GameplayUIManager* views = GameplayUIManager::Instance();
    if (views == nullptr) co_return;
    if (SettingView* settings = views->TryGet<SettingView>(); settings != nullptr && settings->IsActive())
        settings->OnCloseButtonClick();
    DataConflictView* dialog = views->Get<DataConflictView>();
    if (dialog == nullptr) {
        // Without a dialog nobody can answer, and a flag left set would hold back every upload
        // until the next login.
        waitingForChoice_ = false;
        co_return;
    }
    engine::Weak<BackendManager> weak(this);
    // Both answers carry the copy the dialog showed, so the choice acts on what the player saw.
    dialog->Show(
        [weak, serverData] {
            if (BackendManager* manager = weak.Get()) manager->SaveCloudDataToLocal(serverData);
        },
        [weak, serverData] {
            if (BackendManager* manager = weak.Get())
                manager->ClearServerDataAndSaveLocalToServer(serverData);
        },
        serverData);
}

void BackendManager::SaveCloudDataToLocal(const CloudSaveSet::ServerData& serverData) {
    // The whole copy is checked before the first write, and an unreadable one leads back to the
    // same question with a toast.
    if (std::string problem = CloudSaveSet::ProblemWith(serverData); !problem.empty()) {
        // Nothing is written: a half-taken copy would be worse than either side.
        engine::Log::Warning("[CloudSave] the cloud copy does not read: " + problem);
        if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
            toasts->PlayImageToastMessageAnimation(engine::Vector3{}, nullptr, kCloudCopyUnreadable);
        // The choice stays open: asked again once the dialog has finished closing,
        // or its close would hide the dialog shown anew.
        waitingForChoice_ = true;
        DataConflictView* closing = GameplayUIManager::TryGetView<DataConflictView>();
        if (closing != nullptr && closing->IsActive()) {
            // The new dialog is requested from the old one's hide callback; if none is open, it is
            // requested at once.
            closing->RegisterOnHideComplete([weak = engine::Weak<BackendManager>(this), serverData] {
                if (BackendManager* manager = weak.Get()) manager->ShowDataConflictView(serverData);
            });
            return;
        }
        ShowDataConflictView(serverData);
        return;
    }
    // waitingForChoice_ stays set on this path, so SaveData sends nothing until a later login's
    // CheckDataConflict clears it.
    ShowLoading(kSyncingServerToLocal);
    // Comes before the records are written: a later save of the progress in memory would put the
    // old records back over them.
    if (MainDataManager* data = MainDataManager::Instance()) data->StopSaving();
    {
        engine::PrefsBatch batch;  // the records and the version, all or nothing
        CloudSaveSet::WriteLocal(serverData);
        // Written with the records, since an old version beside new records would make the next
        // checked login see a difference that is no longer there.
        SetLocalServerDataVersion(serverDataVersion);
    }
    HideLoading();
    engine::Log::Info("[CloudSave] the cloud progress is kept: restarting");
    if (SceneManager* scenes = SceneManager::Instance()) scenes->RestartGame();
}

void BackendManager::ClearServerDataAndSaveLocalToServer(const CloudSaveSet::ServerData& serverData) {
    ShowLoading(kClearingServerData);
    // Cleared before the SaveData call below, which otherwise returns at once.
    waitingForChoice_ = false;
    // This device's progress goes over the copy the player saw.
    SetLocalServerDataVersion(serverDataVersion);
    PackLocalSaveData();
    keysToRemove_.clear();
    for (const auto& [key, record] : serverData) {
        bool queued = false;
        for (const ServerSaveQueueConfig& batch : serverSaveQueueConfigs)
            queued = queued || batch.IsContainKey(key);
        if (!queued) keysToRemove_.push_back(key);
    }
    HideLoading();
    SaveData();
    StartCoroutine(WaitForLocalDataSyncAndRestart());
}

// Keeps the overlay up until the queue has run empty or the manager has gone. A failed upload
// takes it down earlier, through OnSaveDataFailed, while this routine goes on waiting.
engine::Routine BackendManager::WaitForLocalDataSyncAndRestart() {
    ShowLoading(kSyncingLocalToServer);
    engine::WaitUntil empty([weak = engine::Weak<BackendManager>(this)] {
        BackendManager* manager = weak.Get();
        return manager == nullptr || manager->serverSaveQueueConfigs.empty();
    });
    co_await empty;
    HideLoading();
}

// A logout wipes the device, so it goes ahead only when the progress can be uploaded first. Not
// logged in, it tries the first known account and continues from that answer.
void BackendManager::OnLogout() {
    if (logout_.Running()) return;  // one logout at a time
    engine::Log::Info("[Backend] logging out");
    if (IsLoggedIn()) {
        StartLogout();
        return;
    }
    // Nothing can go up without the backend: log in first, or keep everything.
    LoginManager* login = LoginManager::Instance();
    if (login == nullptr || login->LoggedInAccounts().empty()) {
        engine::Log::Warning("[Backend] logout stopped: no account to save the progress to");
        return;
    }
    ShowLoading(kSavingInProgress);
    auto answered = std::make_shared<bool>(false);
    LoginWithLoggedInAccount([weak = engine::Weak<BackendManager>(this), answered](bool success) {
        // Only the first answer counts. A login may report false and succeed on a later retry;
        // that late true must not start a logout that has already been called off.
        if (std::exchange(*answered, true)) return;
        BackendManager* manager = weak.Get();
        if (manager == nullptr) return;
        if (success) {
            manager->StartLogout();
            return;
        }
        engine::Log::Warning("[Backend] logout stopped: the progress cannot be saved first");
        HideLoading();
    });
}

void BackendManager::StartLogout() {
    // Called before the wait begins, because it fills the queue at once. Waiting first could find
    // an empty queue and finish with changes still unsent.
    SaveData();
    ShowLoading(kSavingInProgress);
    WaitForLocalDataUpdateInServer([weak = engine::Weak<BackendManager>(this)] {
        if (BackendManager* manager = weak.Get()) manager->FinishLogout();
    });
}

// The order matters: both logins are closed first, then saving is stopped before the prefs are
// deleted, so that no late save writes old progress back. Listeners hear of the logout when the
// data is gone, and the restart comes last.
void BackendManager::FinishLogout() {
    HideLoading();
    if (LoginManager* login = LoginManager::Instance()) login->LogOut(LoginType::Platform);
    LogOutFromBackend();
    DeviceManager::ForgetInstall();
    if (MainDataManager* data = MainDataManager::Instance()) data->StopSaving();
    engine::Prefs::DeleteAll();
    engine::Log::Info("[Backend] logged out: restarting as a fresh install");
    onLoggedOut.Invoke();
    if (SceneManager* scenes = SceneManager::Instance()) scenes->RestartGame();
}

}  // namespace game
