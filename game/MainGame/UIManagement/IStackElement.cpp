/*
 * Supplies the default back-key reaction by cross-casting the element to BaseView, since the
 * interface has no way to hide anything itself.
 */
#include "game/MainGame/UIManagement/IStackElement.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

void IStackElement::OnBackClick() {
    if (BaseView* view = dynamic_cast<BaseView*>(this)) {
        view->HideView();
        return;
    }
    engine::Log::Error(
        "[Stack Handling] the back key reached an element that is not a view: nothing to hide");
}

}  // namespace game
