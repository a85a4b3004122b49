#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The game actions a dialogue can run, each bound by name to an action id
/// in the action panel's content. On the action panel's object.
class DialogueActions final : public engine::Behaviour {
public:
    /// Asks for the player's name with no way out but a valid one; done runs
    /// once the name popup has hidden, then "User_Name_Entered" is sent.
    void PlayerNameInput(std::function<void()> done);

    /// Whether a skip of its dialogue still runs the named action: a skipped
    /// opening must not leave the player without a chosen name.
    static bool KeptOnSkip(const std::string& name) { return name == "PlayerNameInput"; }

    /// The action of a name in the binds' content, or an empty function for an unknown name.
    std::function<void(std::function<void()>)> Find(const std::string& name);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueActions>(*this);
    }
};

}  // namespace game
