#pragma once
#include <functional>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

class Cell;

/// Two board cells handed from a finder to a step or a hand: (drag, drop).
struct TutorialCells {
    engine::Weak<Cell> first;
    engine::Weak<Cell> second;
};

/// What a tutorial event carries to the operations it calls: nothing, a
/// transform (an object, possibly none), a pair of cells, or an action.
using TutorialValue =
    std::variant<std::monostate, engine::Weak<engine::GameObject>, TutorialCells, std::function<void()>>;

/// The kinds of TutorialValue, in the variant's order; content binds an event
/// only to operations that take its kind or nothing.
enum class TutorialValueKind { None = 0, Transform = 1, Cells = 2, Action = 3 };

const char* TutorialValueKindName(TutorialValueKind kind);

/// The transform a value holds, or none.
inline engine::GameObject* TransformOf(const TutorialValue& value) {
    const auto* held = std::get_if<engine::Weak<engine::GameObject>>(&value);
    return held == nullptr ? nullptr : held->Get();
}

}  // namespace game
