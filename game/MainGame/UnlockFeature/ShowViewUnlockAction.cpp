/*
 * Sets the preference key, checks the flag under it, then shows the view and raises the flag.
 */
#include "game/MainGame/UnlockFeature/ShowViewUnlockAction.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"

namespace game {

void ShowViewUnlockAction::ExecuteAction(const std::string& featureType) {
    // Must come first: IsPopupShown and SetPopupShown both read _featureType as their key.
    _featureType = featureType.empty() ? gameObject().name() : featureType;
    if (IsPopupShown()) return;
    if (BaseView* view = baseView.Get()) view->ShowView();
    SetPopupShown(true);
}

bool ShowViewUnlockAction::IsPopupShown() const {
    return engine::Prefs::GetInt(_featureType, 0) == 1;
}

void ShowViewUnlockAction::SetPopupShown(bool shown) {
    engine::Prefs::SetInt(_featureType, shown ? 1 : 0);
}

}  // namespace game
