#pragma once
#include <functional>

namespace game {

/// Binds an action entry's id to the code it runs. The action is handed a
/// done callback to call once, when the game has done what it asked.
struct DialogueActionBind {
    int id = 0;
    std::function<void(std::function<void()> done)> action;
};

}  // namespace game
