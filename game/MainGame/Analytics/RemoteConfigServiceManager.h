#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/RemoteConfig/BaseConfig.h"
#include "game/MainGame/RemoteConfig/ConfigType.h"

namespace game {

/// Hands every remote-configuration record its text once per start: the
/// records' default texts keyed by their remote keys, overridden by what the
/// source named in the settings holds (GameSettings::remoteConfigSource: a
/// JSON file, or an http(s) address answering one, with an object of remote
/// key to record text). Releases the start-up when the records are
/// initialised, or after 2 s of game time if the fetch is slower; the
/// records are then initialised when it answers. One per run, on the
/// persistent objects; reach it through RemoteConfigServiceManager::Instance().
class RemoteConfigServiceManager final : public Manager<RemoteConfigServiceManager> {
public:
    static constexpr float kReleaseSeconds = 2.0f;        // game time
    static constexpr double kFetchTimeoutSeconds = 10.0;  // real time, for an http source

    ConfigType configType = ConfigType::Live;  // the build's key style; set by the scene builder
    bool isDubugRemoteString = false;          // logs every handed text at error level
    /// The records, in the order of initialisation and lookup; their remote keys must differ.
    std::vector<engine::Weak<BaseConfig>> baseConfigList;

    /// Starts the fetch; onCompleteInit is the start-up release, called once.
    /// Later calls in the same run are ignored: the records take one text per start.
    void Init(std::function<void()> onCompleteInit);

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

private:
    struct Fetch;  // the answer of the source, shared with its callback

    engine::Routine WaitAndCallAction(float seconds);
    std::shared_ptr<Fetch> FetchDataAsync() const;
    void FetchComplete(const Fetch& fetch);  // activates the overrides it carries
    engine::Routine SetData(std::shared_ptr<Fetch> fetch);
    void FetchAndUpdateData();
    void LogString(const std::string& text) const;
    void Release();

    std::function<void()> _onCompleteInit;       // the release; cleared at its first call
    std::map<std::string, std::string> values_;  // remote key to the text handed out
    bool started_ = false;
    bool recordsInitialised_ = false;
};

}  // namespace game
