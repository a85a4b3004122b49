#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/RemoteConfig/BaseConfig.h"
#include "game/MainGame/RemoteConfig/ConfigType.h"

namespace game {

/// Hands every remote-configuration record its text once per start, through
/// the remote-configuration service: the records' default texts keyed by
/// their remote keys, one fetch that always asks afresh (from the settings'
/// remoteConfigSource: a JSON file, or an http(s) address answering one),
/// one activation, then one Init per record in list order. Releases the
/// start-up right after the last Init, or after 2 s of game time if the
/// fetch is slower; the records then take their texts when it answers. One
/// per run, on the services' object; reach it through Instance().
class RemoteConfigServiceManager final : public Manager<RemoteConfigServiceManager> {
public:
    static constexpr float kReleaseSeconds = 2.0f;  // game time

    ConfigType configType = ConfigType::Live;  // the build's key style; set by the scene builder
    bool isDubugRemoteString = false;          // logs every handed text at error level, keywords masked
    /// The records, in the order of initialisation and lookup; their remote keys must differ.
    std::vector<engine::Weak<BaseConfig>> baseConfigList;

    /// Starts the fetch; onCompleteInit is the start-up release, called once.
    /// Later calls in the same run are ignored: the records take one text per start.
    void Init(std::function<void()> onCompleteInit);
    /// No service to fetch from: every record takes its default text now.
    void InitWithDefaults();

    /// The first record of the list that is a T, or none. It does not wait
    /// for the fetch: before it, a record holds its default text's values.
    template <class T>
    T* GetConfig() const {
        for (const engine::Weak<BaseConfig>& entry : baseConfigList) {
            if (T* config = dynamic_cast<T*>(entry.Get())) return config;
        }
        return nullptr;
    }

    bool IsFetchDone() const { return recordsInitialised_; }  // every record has had its Init

    /// Remote key to default text, in list order; throws when the key style is None.
    std::map<std::string, std::string> GetDefaultValues() const;

    /// A record text as the log may show it: the value of every "accessKey" masked as "***".
    static std::string Masked(const std::string& text);

private:
    engine::Routine WaitAndCallAction(float seconds);
    void FetchDataAsync();
    void FetchComplete(engine::ServiceTaskResult result);
    engine::Routine SetData();
    void FetchAndUpdateData();
    void LogString(const std::string& text) const;
    void Release();

    std::function<void()> _onCompleteInit;  // the release; cleared at its first call
    bool started_ = false;
    bool recordsInitialised_ = false;
};

}  // namespace game
