#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/MainGame/RemoteConfig/CollectableItemConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"

namespace game {

/// The quantities of the coin and energy collectables: Init writes each list
/// into its definitions, one number per definition in order, and leaves a
/// list whose length differs from its definitions' unapplied.
/// A remote-configuration record on the persistent objects, for the whole run.
class CollectableItemConfig final : public TypedConfig<CollectableItemConfig, CollectableItemConfigData> {
public:
    static constexpr std::string_view kId = "CollectableItemConfig";

    std::vector<std::shared_ptr<CollectableItemDataSO>> coinsItemDataSOs;   // set by the scene builder
    std::vector<std::shared_ptr<CollectableItemDataSO>> energyItemDataSOs;  // set by the scene builder

protected:
    void Apply() override;

private:
    void FillQuantities(const std::vector<std::shared_ptr<CollectableItemDataSO>>& items,
                        const std::vector<int>& quantities, const char* field) const;
};

}  // namespace game
