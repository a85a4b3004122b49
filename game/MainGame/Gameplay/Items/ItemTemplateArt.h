#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// The board pieces of the item kinds (boxes, the wrapping, bubbles, marks):
/// the content's art where a PNG exists, a drawn stand-in otherwise; and the
/// renderer set-up every item template shares.
/// Plain static helpers for the templates' build functions.
class ItemTemplateArt final {
public:
    static constexpr int kItemOrder = 10;     // the item's own sprite, as on the board
    static constexpr int kOverlayOrder = 12;  // the wrapping and the bubble over the item

    /// A square of one colour; a ring (a disc with a hole) when ring is set.
    static engine::SpritePtr Tile(const std::string& name, engine::Color colour, bool ring = false);
    static engine::SpriteRenderer& AddRenderer(engine::GameObject& object, engine::SpritePtr sprite,
                                               int order);

    // The marks the timed and chained items share, each a child of root drawn at order.
    static constexpr engine::Color kClockColour{0.35f, 0.35f, 0.40f, 0.85f};
    /// "Timer": the countdown bar under the item; starts hidden.
    static engine::GameObject& AddClock(engine::GameObject& root, int order,
                                        const std::string& tile = "Board/Clock",
                                        engine::Color colour = kClockColour);
    /// "Ready": the mark of a source that can hand out an item; starts shown.
    static engine::GameObject& AddReadyMark(engine::GameObject& root, int order);
    /// "MaxTick": the mark of an item at the top of its chain; starts hidden.
    static engine::GameObject& AddMaxTick(engine::GameObject& root, int order);
};

}  // namespace game
