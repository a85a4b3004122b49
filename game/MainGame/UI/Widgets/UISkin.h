#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The game's skin: the rounded 9-slice pieces of content/Sprites/UI put
/// under panels, buttons, cards and counters. The pieces are white, so the
/// image's own colour tints them and a view keeps the colours it chose; where
/// a piece has no PNG the image stays a plain rectangle. Plain static helpers
/// for the template functions that build views.
class UISkin final {
public:
    static void Panel(engine::Image& image);   // popups, bars and boxes
    static void Button(engine::Image& image);  // anything pressed: raised, with a lip
    static void Card(engine::Image& image);    // order cards, slots, tiles
    static void Plate(engine::Image& image);   // the top bar's counters: a pill
    static void Badge(engine::Image& image);   // small round marks and buttons
    static void Halo(engine::Image& image);    // a glowing rim around a piece, its middle open

    /// Titles, button labels and counters use the round title face.
    static void Title(engine::Text& text);

private:
    static void Apply(engine::Image& image, const char* piece, bool sliced);
};

}  // namespace game
