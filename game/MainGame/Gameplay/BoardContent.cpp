/*
 * Gathers the board's definitions from one content folder into a single value, reading the files
 * in a fixed order. Steps guarded by an existence check leave their member at its default when the
 * file is absent; the rest are opened unconditionally. Feeder categories come from two files and
 * end up in one list.
 */
#include "game/MainGame/Gameplay/BoardContent.h"

#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemDataSO.h"

namespace game {

BoardContent BoardContent::Load(const engine::ContentFolder& folder) {
    BoardContent content;
    content.items = BoardItemsDataSO::Load(folder.Open("Items/BoardItems"));
    // Kept in a local because two loaders read it: one for the item set, one for the feeder
    // categories, where a missing key counts as an empty array.
    engine::ContentFile sources = folder.Open("Items/SourceItems");
    content.sources = NewSimpleSourceItemDataSO::LoadSet(sources);
    content.feederCategories = SpecialItemSpawnFeederByEnergy::LoadCategories(
        sources.Json().value("feederCategories", engine::json::Value::array()), sources.Name());
    if (folder.Exists("Items/StackedSources"))
        content.stackedSources = BoardItemsDataSO::Load(folder.Open("Items/StackedSources"));
    engine::ContentFile specials = folder.Open("Items/SpecialItems");
    content.specialItems = SpecialItemDataSO::LoadSet(specials);
    // Appends, so the categories already taken from the sources keep their places at the front.
    for (SpecialItemSpawnFeederByEnergy::CategoryData& category :
         SpecialItemSpawnFeederByEnergy::LoadCategories(
             specials.Json().value("feederCategories", engine::json::Value::array()), specials.Name()))
        content.feederCategories.push_back(std::move(category));
    if (folder.Exists("Items/SpecialSources"))
        content.specials = BoardItemsDataSO::Load(folder.Open("Items/SpecialSources"));
    // Must come after the items are loaded, since their pointer is dereferenced here.
    content.idBind = IdBindSO::Load(folder.Open("Items/IdBindSO"), *content.items);
    content.areas = BoardAreaSO::Load(folder.Open("Board/BoardAreaSO"));
    content.shape = BoardTemplateData::Load(folder.Open("Board/BoardTemplate"));
    content.storage = StoragePurchaseDataSO::Load(folder.Open("Storage/StorageDataSO"));
    if (folder.Exists("FX/BoardFx")) content.fx = BoardFxDataSO::Load(folder);
    return content;
}

}  // namespace game
