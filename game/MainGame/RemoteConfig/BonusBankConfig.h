#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Features/BonusBank/BonusBankDataSO.h"
#include "game/MainGame/RemoteConfig/BonusBankConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Bonus Bank's tuning: Init copies it into the feature's data asset,
/// each track as a new trade with its task.
/// A remote-configuration record on the persistent objects, for the whole run.
class BonusBankConfig final : public TypedConfig<BonusBankConfig, BonusBankConfigData> {
public:
    static constexpr std::string_view kId = "BonusBankConfig";

    std::shared_ptr<BonusBankDataSO> _bonusBankDataSO;  // the feature's asset; set by the scene builder

protected:
    void Apply() override;

private:
    static TradeData ToTrade(const TradeDataConfigData& track);
};

}  // namespace game
