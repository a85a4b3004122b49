/*
 * Runs the fetch as a chain of callbacks: Init hands over the defaults, their answer starts
 * FetchDataAsync, FetchComplete starts SetData for each fetch status, and the activation's answer
 * fills the records through FetchAndUpdateData. A timer routine runs beside the chain; both end in
 * Release, which runs the start-up callback for whichever comes first. started_ lets one of Init
 * and InitWithDefaults take effect, once, and recordsInitialised_ keeps the fetch from giving the
 * records a second text. The service callbacks hold weak references, so a late answer does not
 * touch a destroyed manager.
 */
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "game/MainGame/Constants/GameSettings.h"

namespace game {
namespace {

const char* StyleName(ConfigType type) {
    switch (type) {
        case ConfigType::Test:
            return "Test";
        case ConfigType::Live:
            return "Live";
        default:
            return "None";
    }
}

// Walks the parsed tree in place, so a key nested at any depth is found: {"a":[{"accessKey":"k"}]}
// becomes {"a":[{"accessKey":"***"}]}. An accessKey that holds an object or array is walked like
// any other value.
void MaskKeys(engine::json::Value& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "accessKey" && it->is_string()) {
                *it = "***";
            } else {
                MaskKeys(*it);
            }
        }
    } else if (value.is_array()) {
        for (engine::json::Value& entry : value)
            MaskKeys(entry);
    }
}

}  // namespace

void RemoteConfigServiceManager::Init(std::function<void()> onCompleteInit) {
    if (started_) {
        engine::Log::Warning("remote config: Init called again; the records keep their texts");
        return;
    }
    started_ = true;
    _onCompleteInit = std::move(onCompleteInit);
    // Started before the steps that can throw or return early, so the callback stored above still
    // runs if the service never answers.
    StartCoroutine(WaitAndCallAction(kReleaseSeconds));
    std::map<std::string, std::string> defaults;
    try {
        defaults = GetDefaultValues();
    } catch (const std::exception& error) {
        // No keys, no fetch: the start-up goes on through the timer alone.
        engine::Log::Error(std::string("remote config: defaults not set: ") + error.what());
        return;
    }
    engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
    // Only the local service takes a source, and it must have it before the fetch that the call
    // below leads to.
    if (auto* local = dynamic_cast<engine::LocalRemoteConfigService*>(&service))
        local->SetSource(GameSettings::Current().remoteConfigSource);
    service.SetDefaultsAsync(std::move(defaults), [weak = engine::Weak<RemoteConfigServiceManager>(this)](
                                                      engine::ServiceTaskResult) {
        RemoteConfigServiceManager* self = weak.Get();
        if (self == nullptr) return;
        engine::Log::Info("remote config: defaults ready");
        self->FetchDataAsync();
    });
}

void RemoteConfigServiceManager::InitWithDefaults() {
    if (started_) return;
    // Claims the run: a later Init returns at once and neither stores nor calls its callback, so
    // the caller needs a release of its own.
    started_ = true;
    recordsInitialised_ = true;
    for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
        if (BaseConfig* config = entry.Get()) config->Init(config->GetDefaultString());
    }
}

std::map<std::string, std::string> RemoteConfigServiceManager::GetDefaultValues() const {
    std::map<std::string, std::string> defaults;
    for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
        // Records already destroyed are skipped. A repeated key would overwrite the earlier
        // default, as the map keeps one text per key.
        if (BaseConfig* config = entry.Get())
            defaults[config->GetRemoteId(configType)] = config->GetDefaultString();
    }
    return defaults;
}

engine::Routine RemoteConfigServiceManager::WaitAndCallAction(float seconds) {
    co_await engine::WaitSeconds(seconds);
    Release();
}

void RemoteConfigServiceManager::FetchDataAsync() {
    engine::Log::Info(std::string("Fetching remote data from [") + StyleName(configType) + "] config");
    // Expiry 0: every start asks the source afresh.
    engine::RemoteConfigService::Current().FetchAsync(
        0.0, [weak = engine::Weak<RemoteConfigServiceManager>(this)](engine::ServiceTaskResult result) {
            if (RemoteConfigServiceManager* self = weak.Get()) self->FetchComplete(result);
        });
}

void RemoteConfigServiceManager::FetchComplete(engine::ServiceTaskResult result) {
    engine::Log::Info(std::string("remote config: fetch ") + engine::RemoteConfigService::Name(result));
    const engine::RemoteConfigInfo info = engine::RemoteConfigService::Current().Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            StartCoroutine(SetData());
            break;
        case engine::LastFetchStatus::Failure:
            // A failed fetch still goes through activation, since SetData is what gives the
            // records their texts and releases the start-up.
            StartCoroutine(SetData());
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Log::Warning("Fetch throttled until " + info.throttledEndTime.ToIso8601());
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                engine::Log::Warning("Fetch failed for unknown reason");
            break;
        case engine::LastFetchStatus::Pending:
            StartCoroutine(SetData());
            engine::Log::Warning("Latest Fetch call still pending.");
            break;
    }
}

engine::Routine RemoteConfigServiceManager::SetData() {
    // Shared by the routine and the callback, so it lives as long as either needs it. No value
    // means still waiting, an empty text means success, any other text is the error.
    auto activation = std::make_shared<std::optional<std::string>>();  // the error text once it answered
    engine::RemoteConfigService::Current().ActivateAsync(
        [weak = engine::Weak<RemoteConfigServiceManager>(this), activation](std::string error) {
            RemoteConfigServiceManager* self = weak.Get();
            // Fills the records before the answer is stored below, so the waiting routine releases
            // the start-up only after they have had their texts.
            if (self != nullptr) self->FetchAndUpdateData();
            *activation = std::move(error);
        });
    // A named wait: g++ 12 destroys a temporary operand of co_await twice.
    engine::WaitUntil answered([activation] { return activation->has_value(); });
    co_await answered;
    Release();
    if (!activation->value().empty())
        engine::Log::Error("remote config: activation failed: " + activation->value());
}

void RemoteConfigServiceManager::FetchAndUpdateData() {
    if (recordsInitialised_) return;
    recordsInitialised_ = true;
    const engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
    for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
        BaseConfig* config = entry.Get();
        if (config == nullptr) continue;
        std::string key = config->GetRemoteId(configType);
        std::string text = service.GetValue(key);
        // An empty answer counts as no value, and the record falls back on its own default.
        if (text.empty()) text = config->GetDefaultString();
        // Each record on its own: one that throws must not keep the next from its text.
        try {
            config->Init(text);
        } catch (const std::exception& error) {
            engine::Log::Error("remote config: " + key + " failed to initialise: " + error.what());
        }
        LogString(key + ": " + Masked(text));
    }
}

std::string RemoteConfigServiceManager::Masked(const std::string& text) {
    engine::json::Value value;
    try {
        value = engine::json::Parse(text);
    } catch (const std::exception&) {
        // Not JSON: nothing can be told apart, so none of it is shown.
        return text.find("accessKey") == std::string::npos ? text : "***";
    }
    // The text is serialised afresh after masking, so its layout in the log can differ from what
    // the record received.
    MaskKeys(value);
    return engine::json::Dump(value);
}

void RemoteConfigServiceManager::LogString(const std::string& text) const {
    if (isDubugRemoteString) engine::Log::Error(text);
}

void RemoteConfigServiceManager::Release() {
    // Emptied before the call, so a callback that leads back here finds nothing to run. The
    // explicit null is needed because a moved-from std::function has no specified content.
    std::function<void()> release = std::move(_onCompleteInit);
    _onCompleteInit = nullptr;
    if (release) release();
}

}  // namespace game
