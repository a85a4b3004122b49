#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A label drawn with the game's font (DejaVu Sans through SDL2_ttf). With
/// richText on, <b>, <i>, <color=#RRGGBB>, <size=N> and <sprite=N> (from
/// spriteSet) are read; put player-typed text through Escape first so it
/// cannot open tags. maxVisibleCharacters cuts the shown text after that many
/// code points (a typewriter reveal), keeping the tags before the cut.
/// The layout prefers the size the text needs.
class Text final : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool italic = false;
    bool title = false;  // titles, buttons and counters: the round title face
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    float lineSpacing = 1.0f;
    std::shared_ptr<const SpriteSet> spriteSet;  // for <sprite=N>
    int maxVisibleCharacters = -1;               // < 0: all

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);

    /// Player text made safe to embed in rich text.
    static std::string Escape(std::string_view playerText);
    /// Code points shown when fully revealed (tags not counted, a sprite counts 1).
    int VisibleLength() const;
    /// The text as drawn: cut by maxVisibleCharacters.
    std::string ShownText() const;

    TextStyle Style() const;
    TextOptions Options() const;
    /// The laid-out text for the current rect (rebuilt only when something changed).
    const TextLayout& Layout() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    std::string text_;
    float fontSize_ = 24.0f;
    bool richText_ = true;

    struct Cache {
        std::string shown;
        float width = -1.0f;
        float height = -1.0f;
        TextStyle style;
        TextOptions options;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
    mutable std::string preferredFor_;
    mutable TextSize preferred_;
    mutable bool preferredValid_ = false;
};

}  // namespace engine
