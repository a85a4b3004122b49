#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UnlockFeature/BaseUnlockAction.h"

namespace game {

/// An unlock action that shows a view once per install, such as the popup
/// announcing a new feature. The flag is the preference int under the
/// feature's name ("STORAGE"), 1 once shown, never reset.
class ShowViewUnlockAction final : public BaseUnlockAction {
public:
    engine::Weak<BaseView> baseView;  // set by the scene builder
    std::string _featureType;         // the name of the last call; the object's name when that was empty

    /// Shows baseView and raises the flag, unless the flag is already up.
    void ExecuteAction(const std::string& featureType) override;
    bool IsPopupShown() const;
    void SetPopupShown(bool shown);
};

}  // namespace game
