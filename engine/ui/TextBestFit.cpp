#include "engine/ui/TextBestFit.h"

#include <algorithm>

#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Whether a layout stays inside a rect of that size: no line dropped, no line
// wider than the rect, all lines within its height.
bool Inside(const TextLayout& layout, Vector2 size) {
    return !layout.truncated && layout.contentWidth <= size.x + 0.5f && layout.contentHeight <= size.y + 0.5f;
}

}  // namespace

void TextBestFit::Fit() {
    Text* text = GetComponent<Text>();
    RectTransform* rect = text == nullptr ? nullptr : text->rectTransform();
    if (rect == nullptr) return;
    if (maxFontSize < 0.0f) maxFontSize = text->fontSize();
    const Vector2 size = rect->size();
    const std::string shown = text->ShownText();
    if (shown == fittedText_ && size.x == fittedSize_.x && size.y == fittedSize_.y &&
        maxFontSize == fittedMax_ && minFontSize == fittedMin_)
        return;
    fittedText_ = shown;
    fittedSize_ = size;
    fittedMax_ = maxFontSize;
    fittedMin_ = minFontSize;
    // Measured unclipped, so a line a truncating text would drop still counts.
    TextOptions options = text->Options();
    if (options.overflow == TextOverflow::Truncate) options.overflow = TextOverflow::Wrap;
    TextStyle style = text->Style();
    style.size = maxFontSize;
    while (style.size > minFontSize &&
           !Inside(TextLayout::Build(shown, style, size.x, size.y, options), size))
        style.size = std::max(minFontSize, style.size - 1.0f);
    text->SetFontSize(style.size);
}

}  // namespace engine
