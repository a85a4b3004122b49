/*
 * Turns an item id into a filled item popup: it looks up the definition, picks the list and
 * caption for the lower part, and passes them to the view. The caption travels through a member,
 * not a parameter, so the second overload shows whatever the id overload chose last.
 */
#include "game/MainGame/Handler/InfoPopupHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void InfoPopupHandler::Awake() {
    Manager<InfoPopupHandler>::Awake();
    OnLoadingDone();
}

void InfoPopupHandler::ShowItemInfoView(const std::string& itemId, bool keepItemUnlocked) {
    BoardItemDataHandler* items = BoardItemDataHandler::Instance();
    std::shared_ptr<BaseItemDataSO> definition =
        items != nullptr ? items->GetBaseItemDataSO(itemId) : nullptr;
    if (definition == nullptr) {
        engine::Log::Warning("InfoPopupHandler: no definition for '" + itemId + "'");
        return;
    }
    std::optional<std::vector<std::string>> list = definition->SpawnItemList();
    // Only an absent list leads to the sources; a list that is present but empty still gets the
    // produces caption.
    if (list) {
        _bottomText = producesText;
    } else {
        _bottomText = sourceText;
        // items cannot be null here, since the definition came from it.
        const CategoryDataSO* category = items->GetCategoryDataSOByCategoryId(definition->CategoryId());
        list = category != nullptr ? category->GetObtainItemsIds() : std::vector<std::string>{};
    }
    ShowItemInfoView(*definition, *list, keepItemUnlocked);
}

void InfoPopupHandler::ShowItemInfoView(const BaseItemDataSO& itemDataSO,
                                        const std::vector<std::string>& spawnItems, bool keepItemUnlocked) {
    if (ItemInfoView* view = View()) view->SetItemData(itemDataSO, spawnItems, _bottomText, keepItemUnlocked);
}

ItemInfoView* InfoPopupHandler::View() {
    // Looked up again whenever the earlier view is gone; the result may still be null, which
    // callers check.
    if (_itemInfoView.Get() == nullptr) _itemInfoView = GameplayUIManager::GetView<ItemInfoView>();
    return _itemInfoView.Get();
}

}  // namespace game
