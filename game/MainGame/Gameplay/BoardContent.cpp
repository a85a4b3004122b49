#include "game/MainGame/Gameplay/BoardContent.h"

namespace game {

BoardContent BoardContent::Load(const engine::ContentFolder& folder) {
    BoardContent content;
    content.items = BoardItemsDataSO::Load(folder.Open("Items/BoardItems"));
    content.idBind = IdBindSO::Load(folder.Open("Items/IdBindSO"), *content.items);
    content.areas = BoardAreaSO::Load(folder.Open("Board/BoardAreaSO"));
    content.shape = BoardTemplateData::Load(folder.Open("Board/BoardTemplate"));
    return content;
}

}  // namespace game
