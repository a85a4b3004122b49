#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/ScriptableObjects/Items/BaseCategoryDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// One item chain: its definitions from level 1 up and the sources that produce it.
class CategoryDataSO final : public BaseCategoryDataSO {
public:
    std::vector<std::shared_ptr<BaseItemDataSO>> items;  // the chain, lowest level first
    std::vector<ComponentId> obtainFromIds;              // the sources of this chain

    std::vector<std::string> GetObtainItemsIds() const {
        std::vector<std::string> ids;
        for (const ComponentId& id : obtainFromIds)
            ids.push_back(id.stringId);
        return ids;
    }
};

}  // namespace game
