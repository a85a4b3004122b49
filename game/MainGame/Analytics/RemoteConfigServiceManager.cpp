#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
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

bool IsWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

struct RemoteConfigServiceManager::Fetch {
    bool done = false;
    bool ok = false;     // the source answered; false keeps the defaults
    std::string text;    // the source's JSON object when ok, else why it failed
    std::string source;  // for the log
};

void RemoteConfigServiceManager::Init(std::function<void()> onCompleteInit) {
    if (started_) {
        engine::Log::Warning("remote config: Init called again; the records keep their texts");
        return;
    }
    started_ = true;
    _onCompleteInit = std::move(onCompleteInit);
    StartCoroutine(WaitAndCallAction(kReleaseSeconds));
    try {
        values_ = GetDefaultValues();
    } catch (const std::exception& error) {
        // No keys, no fetch: the start-up goes on through the timer alone.
        engine::Log::Error(std::string("remote config: defaults not set: ") + error.what());
        return;
    }
    engine::Log::Info("remote config: defaults ready");
    engine::Log::Info(std::string("Fetching remote data from [") + StyleName(configType) + "] config");
    StartCoroutine(SetData(FetchDataAsync()));
}

std::map<std::string, std::string> RemoteConfigServiceManager::GetDefaultValues() const {
    std::map<std::string, std::string> defaults;
    for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
        if (BaseConfig* config = entry.Get())
            defaults[config->GetRemoteId(configType)] = config->GetDefaultString();
    }
    return defaults;
}

engine::Routine RemoteConfigServiceManager::WaitAndCallAction(float seconds) {
    co_await engine::WaitSeconds(seconds);
    Release();
}

std::shared_ptr<RemoteConfigServiceManager::Fetch> RemoteConfigServiceManager::FetchDataAsync() const {
    auto fetch = std::make_shared<Fetch>();
    fetch->source = GameSettings::Current().remoteConfigSource;
    if (fetch->source.empty()) {
        fetch->done = true;  // nothing to fetch: the defaults are the values
        fetch->text = "no source set";
        return fetch;
    }
    if (IsWebAddress(fetch->source)) {
        // The answer may come after this manager is gone: it lands in the shared fetch only.
        engine::Http::Get(fetch->source, kFetchTimeoutSeconds, [fetch](const engine::HttpResponse& response) {
            fetch->ok = response.ok;
            fetch->text = response.ok ? response.body : response.error;
            fetch->done = true;
        });
        return fetch;
    }
    std::optional<std::string> text = engine::Files::ReadAll(fetch->source);
    fetch->ok = text.has_value();
    fetch->text = text.has_value() ? *text : "cannot be read";
    fetch->done = true;
    return fetch;
}

void RemoteConfigServiceManager::FetchComplete(const Fetch& fetch) {
    if (!fetch.ok) {
        if (!fetch.source.empty())
            engine::Log::Warning("remote config: fetch from " + fetch.source + " failed (" + fetch.text +
                                 "); the defaults are used");
        return;
    }
    engine::json::Value overrides;
    try {
        overrides = engine::json::Parse(fetch.text);
    } catch (const std::exception& error) {
        engine::Log::Error("remote config: " + fetch.source + " is not JSON (" + error.what() +
                           "); the defaults are used");
        return;
    }
    if (!overrides.is_object()) {
        engine::Log::Error("remote config: " + fetch.source +
                           " is not an object of key to text; the defaults are used");
        return;
    }
    engine::Log::Info("remote config: fetched " + std::to_string(overrides.size()) + " values from " +
                      fetch.source);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // A record text may come as a string or as the object itself.
        values_[it.key()] = it->is_string() ? it->get<std::string>() : engine::json::Dump(*it);
    }
}

engine::Routine RemoteConfigServiceManager::SetData(std::shared_ptr<Fetch> fetch) {
    // A named wait: g++ 12 destroys a temporary operand of co_await twice.
    engine::WaitUntil answered([fetch] { return fetch->done; });
    co_await answered;
    FetchComplete(*fetch);
    FetchAndUpdateData();
    Release();
}

void RemoteConfigServiceManager::FetchAndUpdateData() {
    if (recordsInitialised_) return;
    recordsInitialised_ = true;
    for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
        BaseConfig* config = entry.Get();
        if (config == nullptr) continue;
        std::string key = config->GetRemoteId(configType);
        auto found = values_.find(key);
        const std::string& text = found != values_.end() ? found->second : config->GetDefaultString();
        // Each record on its own: one that throws must not keep the next from its text.
        try {
            config->Init(text);
        } catch (const std::exception& error) {
            engine::Log::Error("remote config: " + key + " failed to initialise: " + error.what());
        }
        LogString(key + ": " + text);
    }
}

void RemoteConfigServiceManager::LogString(const std::string& text) const {
    if (isDubugRemoteString) engine::Log::Error(text);
}

void RemoteConfigServiceManager::Release() {
    std::function<void()> release = std::move(_onCompleteInit);
    _onCompleteInit = nullptr;
    if (release) release();
}

}  // namespace game
