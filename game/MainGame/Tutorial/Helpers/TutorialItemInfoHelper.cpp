/*
 * Asks the item info view for its source holder and fires the holder's object, then an action that
 * runs its tutorial click. With no view or no holder, both events fire with empty values.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialItemInfoHelper.h"

#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialItemInfoHelper::SetTutorialItemInfo() {
    ItemInfoView* view = GameplayUIManager::GetView<ItemInfoView>();
    SimpleInfoHolder* holder = view == nullptr ? nullptr : view->GetSourceInfoHolder();
    if (holder == nullptr) {
        onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
        onAssignTapAction.Invoke(std::function<void()>());
        return;
    }
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&holder->gameObject()));
    // The holder is held weakly and fetched again at the tap, so a tap after it is gone does
    // nothing.
    onAssignTapAction.Invoke(std::function<void()>([weak = engine::Weak<SimpleInfoHolder>(holder)] {
        if (SimpleInfoHolder* target = weak.Get()) target->OnClickInTutorial();
    }));
}

TutorialEvent* TutorialItemInfoHelper::EventNamed(std::string_view name) {
    if (name == "onAssignTransform") return &onAssignTransform;
    if (name == "onAssignTapAction") return &onAssignTapAction;
    return nullptr;
}

}  // namespace game
