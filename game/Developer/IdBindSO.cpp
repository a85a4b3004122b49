/*
 * Loads the id table, answers lookups through ListExtensions over allIdBindings and writes that
 * list out as JSON. The item and source lists are checked on load but take no part in the lookup.
 */
#include "game/Developer/IdBindSO.h"

#include "engine/core/Log.h"
#include "game/Developer/ListExtensions.h"

namespace developer {

std::string IdBindSO::GetNewId(std::string_view oldId) const {
    return ListExtensions::GetNewId(allIdBindings, oldId);
}

void IdBindSO::MakeJSON() const {
    engine::Log::Error(engine::json::Write(allIdBindings));
}

IdBindSO IdBindSO::Load(const engine::ContentFile& file) {
    IdBindSO table = file.Read<IdBindSO>();
    // An empty old id is found in every string, so its binding would catch each id that reached
    // it.
    for (const auto& [field, list] : {std::pair{"allIdBindings", &table.allIdBindings},
                                      std::pair{"itemIdBindings", &table.itemIdBindings},
                                      std::pair{"sourceIdBindings", &table.sourceIdBindings}})
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].oldId.empty())
                throw engine::ContentError(
                    file.Name(), std::string(field) + "[" + std::to_string(i) + "].oldId", "is empty");
    return table;
}

}  // namespace developer
