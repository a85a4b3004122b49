#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

namespace game {

/// The chain's progress across the top of the Halloween main view: a fill
/// segment, a reward box and a tick per character. Boxes stand for the
/// characters still to finish, ticks for those done; a tap on a box shows
/// that character's rewards. Part of the main view, which owns it.
class HalloweenViewProgressBar final : public engine::Behaviour {
public:
    static constexpr float ALPHA_PARTIAL = 0.5f;
    static constexpr float ALPHA_FULL = 1.0f;

    std::vector<engine::Weak<engine::Image>> fillImages;       // one per character
    std::vector<engine::Weak<engine::GameObject>> boxObjects;  // one per character, chain order
    std::vector<engine::Weak<engine::GameObject>> rightObjects;
    int runningCharacter = 0;  // the selected character's index; the count once all are done

    void UpdateProgress(int running);
    void OnRewardClick(int index);  // the rewards of character index, at its box

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenViewProgressBar>(*this);
    }
};

}  // namespace game
