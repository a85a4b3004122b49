#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// The settings' name button: shows the name the story knows the player by
/// and opens the name popup, which may be closed from here. While the saved
/// name is empty it only tells the player to come back later. On its button
/// in SettingView; reads the name again each time the settings open.
class PlayerNameButton final : public engine::Behaviour {
public:
    static constexpr const char* toastMessageNotAvailable = "Progress further to unlock";

    engine::Weak<engine::Text> playerName;            // the button's label; set by the template
    engine::Weak<engine::GameObject> toastTransform;  // where its toast starts; set by the template
    std::string playerNameString;                     // the name as last read from the save

    void OnEditClick();  // bound to the button
    void Refresh();      // reads the saved name; an empty one leaves the label as it was

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PlayerNameButton>(*this);
    }

protected:
    void OnEnable() override;
};

}  // namespace game
