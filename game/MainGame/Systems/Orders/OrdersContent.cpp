/*
 * Gathers the order tables, the XP gates and the customers' figures from the content folder into
 * one value; if a read throws, the caller gets no half-filled content.
 */
#include "game/MainGame/Systems/Orders/OrdersContent.h"

namespace game {

OrdersContent OrdersContent::Load(const engine::ContentFolder& folder) {
    OrdersContent content;
    content.levels = AllLevelDataSO::Load(folder.Open("Orders/AllLevelDataSO"));
    content.generation = OrderGenerationData::Load(folder.Open("Orders/OrderGenerationData"));
    engine::ContentFile progress = folder.Open("Orders/ProgressController");
    content.progressList = progress.ReadField<std::vector<Progress>>("progressList");
    content.characterRigs =
        CharacterRigContainer::Load(folder.Open(CharacterRigContainer::kContentFile), folder);
    return content;
}

}  // namespace game
