#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Gameplay/Bubble/BubbleDataSO.h"
#include "game/MainGame/RemoteConfig/BubbleConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The bubbles' price table: when switched on, Init gives it to the bubbles'
/// data asset, provided it passes the bubbles' own table check.
/// A remote-configuration record on the persistent objects, for the whole run.
class BubbleConfig final : public TypedConfig<BubbleConfig, BubbleConfigData> {
public:
    static constexpr std::string_view kId = "BubbleConfig";

    std::shared_ptr<BubbleDataSO> dataContainer;  // the bubbles' asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
