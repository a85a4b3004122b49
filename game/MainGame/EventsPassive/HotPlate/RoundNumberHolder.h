#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One numbered slot of the Hot Plate round bar: its number, background and
/// the number's outline colour. On each slot object of the bar.
class RoundNumberHolder final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> roundNumberText;
    engine::Weak<engine::Image> roundNumberBGImage;
    engine::Weak<engine::Image> outline;  // the ring around the slot

    void SetRoundHolder(int number, const engine::SpritePtr& background);
    void SetRoundBG(const engine::SpritePtr& background);
    void SetOutlineColor(engine::Color colour);

    /// Builds a slot under parent at x along the strip.
    static RoundNumberHolder& Template(engine::GameObject& parent, const std::string& name, float x);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RoundNumberHolder>(*this);
    }
};

}  // namespace game
