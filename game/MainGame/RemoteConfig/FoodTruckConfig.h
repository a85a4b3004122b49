#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventSO.h"
#include "game/MainGame/RemoteConfig/FoodTruckConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Food Truck event's schedule and announcement lead: Init copies them
/// into the event's data asset.
/// A remote-configuration record on the persistent objects, for the whole run.
class FoodTruckConfig final : public TypedConfig<FoodTruckConfig, FoodTruckConfigData> {
public:
    static constexpr std::string_view kId = "FoodTruckConfig";

    std::shared_ptr<FoodTruckEventSO> _foodTruckEventDataSO;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
