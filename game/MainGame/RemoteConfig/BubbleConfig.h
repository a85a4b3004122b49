#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Gameplay/Bubble/BubbleDataSO.h"
#include "game/MainGame/RemoteConfig/BubbleConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The bubbles' price table: when switched on, Init gives it to the bubbles'
/// data asset, provided it passes the bubbles' own table check and prices
/// every level a bubble can hold; a table that does not is refused with a
/// warning naming the field, and the asset keeps its own.
/// A remote-configuration record on the persistent objects, for the whole run.
class BubbleConfig final : public TypedConfig<BubbleConfig, BubbleConfigData> {
public:
    static constexpr std::string_view kId = "BubbleConfig";

    std::shared_ptr<BubbleDataSO> dataContainer;  // the bubbles' asset; set by the scene builder
    /// The highest level a bubble can hold (the highest simple item's); set by
    /// the scene builder. 0: as many levels as the asset's own table prices.
    int highestBubbleLevel = 0;

protected:
    void Apply() override;
};

}  // namespace game
