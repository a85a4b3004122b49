/*
 * Lays a string out to the rectangle's size, then draws it untinted through the painter's own
 * OnDrawText.
 */
#include "engine/render/Painter.h"

namespace engine {

void Painter::DrawText(std::string_view text, const RectF& rect, const TextStyle& style,
                       const TextOptions& options) {
    TextLayout layout = TextLayout::Build(text, style, rect.w, rect.h, options);
    OnDrawText(layout, rect, Color::White());
}

}  // namespace engine
