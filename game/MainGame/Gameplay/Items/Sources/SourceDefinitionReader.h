#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// Reads the definitions of the stacked, breakable and static sources out of
/// an item set's JSON, for the item-kind dispatch of BoardItemsDataSO. Also
/// holds the field helpers those definitions read themselves with. Stateless.
class SourceDefinitionReader final {
public:
    /// The definition of a stacked (2), breakable (10) or static (11, 12)
    /// source; none for any other kind. Throws engine::ContentError naming
    /// the asset and the field.
    static std::shared_ptr<BaseItemDataSO> Read(const engine::ContentFile& file,
                                                const engine::json::Value& json, const std::string& where,
                                                const ComponentId& categoryId, int itemType);

    /// The field as T; fallback when it is missing; a ContentError when it does not read.
    template <class T>
    static T Field(const engine::ContentFile& file, const engine::json::Value& object,
                   const std::string& field, const std::string& where, T fallback) {
        if (!object.contains(field)) return fallback;
        try {
            return engine::json::FromValue<T>(object.at(field));
        } catch (const std::exception& error) {
            throw engine::ContentError(file.Name(), where + "." + field, error.what());
        }
    }
    /// What every definition has: id, chain, level, name, deletable.
    static void ReadBase(const engine::ContentFile& file, const engine::json::Value& json,
                         const std::string& where, const ComponentId& categoryId, ItemType itemType,
                         BaseItemDataSO& into);
    /// A price or pay-out: a missing one is nothing ("Coin", 0); a negative quantity is an error.
    static RewardData Reward(const engine::ContentFile& file, const engine::json::Value& json,
                             const std::string& field, const std::string& where);
    /// A whole percentage in 0..100.
    static int Percent(const engine::ContentFile& file, const engine::json::Value& json,
                       const std::string& field, const std::string& where);
};

}  // namespace game
