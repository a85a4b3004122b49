#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// Tells the player, once per problem of the opened store, that the saved game
/// is not where it should be: the data folder cannot be written (read-only at
/// opening, or a write failed later, as on a full disk: the game plays, nothing
/// is kept), or the store file was damaged and set aside (a new game began, the
/// old file is named). "OK" closes it. A view of GlobalUIManager; the save
/// coordinator asks for it once the saves are read and after every save.
class SaveProblemView final : public BaseView {
public:
    engine::Weak<engine::Text> _titleText;    // set by the scene builder
    engine::Weak<engine::Text> _messageText;  // set by the scene builder
    engine::Weak<engine::Button> _okButton;   // set by the scene builder

    /// Opens over whatever shows when the current store has something to
    /// tell that this view has not told yet; else nothing. Cheap: called after every save.
    static void ShowStoreProblems();

    /// Title and message for a store; empty title when all is well.
    static std::pair<std::string, std::string> TextsFor(const engine::PreferenceStore& store);

    void Show(const std::string& title, const std::string& message);
    void OnOkClicked() { HideView(); }

    /// The inactive notice: its title, message and OK.
    static SaveProblemView& Template(engine::GameObject& canvas);

protected:
    void OnEnable() override;  // binds the button
    void OnDisable() override;

private:
    engine::Subscription okClick_;
};

}  // namespace game
