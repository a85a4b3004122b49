#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventDataSO.h"
#include "game/MainGame/RemoteConfig/MergeManiaConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Merge Mania event's schedule: Init copies it into the event's data
/// asset.
/// A remote-configuration record on the persistent objects, for the whole run.
class MergeManiaConfig final : public TypedConfig<MergeManiaConfig, MergeManiaConfigData> {
public:
    static constexpr std::string_view kId = "MergeManiaConfig";

    std::shared_ptr<MergeManiaEventDataSO>
        _mergeManiaEventDataSO;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
