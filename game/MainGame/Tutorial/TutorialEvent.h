#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "game/MainGame/Tutorial/TutorialValue.h"

namespace game {

/// An event of a tutorial step or helper: the calls content bound to it, run
/// in their order with the value it is raised with. Bound when the tutorial
/// is built; a call whose component is gone is skipped.
class TutorialEvent final {
public:
    explicit TutorialEvent(TutorialValueKind kind = TutorialValueKind::None) : kind_(kind) {}

    TutorialValueKind Kind() const { return kind_; }
    void Add(std::function<void(const TutorialValue&)> call) { calls_.push_back(std::move(call)); }
    bool Empty() const { return calls_.empty(); }

    void Invoke(const TutorialValue& value = {}) const {
        // A call may end the step and so start the next: run over a copy.
        std::vector<std::function<void(const TutorialValue&)>> calls = calls_;
        for (const auto& call : calls)
            call(value);
    }

private:
    TutorialValueKind kind_;
    std::vector<std::function<void(const TutorialValue&)>> calls_;
};

}  // namespace game
