/*
 * Rich text is read by one left-to-right scan that splits the source into visible code points,
 * sprites and consumed tags, reported to a callback as byte ranges. The scanner changes its style
 * state before it reports a tag, so a callback that asks for the current style gets the one in
 * force at that point. Parsing groups the code points into runs by that style, while stripping,
 * counting and cutting look only at the kind and range of each report. A tag that cannot be read
 * is reported as ordinary characters, so malformed markup shows up in the output and raises no
 * error. Escaping and plain runs need no scan.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which UTF-8
// bytes can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one matching pair only. The size check keeps a lone quote from matching itself as both
// front and back.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

// The whole string must be the number: empty text, a leading '+' or space, trailing characters and
// overflow all give nullopt, and the tag then stays literal.
std::optional<int> ParseInt(std::string_view s) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name, quoted or not.
std::optional<Color> ParseColour(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value[0] != '#' && std::isxdigit(static_cast<unsigned char>(value[0]))) {
        // A bare "123456" reads as hex to FromHtml; the game always writes the '#'.
        bool allHex = true;
        // A first hex digit is not enough to refuse a value: "blue" starts with one but goes on to
        // FromHtml because of its 'l', while "fade" is refused.
        for (char c : value)
            allHex = allHex && std::isxdigit(static_cast<unsigned char>(c));
        if (allHex) return std::nullopt;
    }
    return Color::FromHtml(value);
}

/// Walks rich text once, telling a visitor about visible characters, sprites
/// and tags. Parse, StripTags and VisiblePrefix all share it so they can never
/// disagree on what is a tag.
class Scanner {
public:
    // Bold and italic need only a nesting depth, but colours and sizes are stacks, because a
    // closing tag must bring back the value that was in force before.
    struct State {
        int bold = 0;
        int italic = 0;
        std::vector<Color> colours;
        std::vector<float> sizes;
    };

    // Keeps a view, so the text must outlive the scanner. Run does not reset the state, so each
    // pass needs a new scanner.
    Scanner(std::string_view text, const TextStyle& base) : text_(text), base_(base) {}

    // visit(kind, byteBegin, byteEnd, spriteIndex): kind 't' = one visible code point,
    // 's' = sprite, 'g' = a tag that was consumed.
    template <typename Visit>
    void Run(Visit&& visit) {
        size_t i = 0;
        while (i < text_.size()) {
            if (text_[i] == '<') {
                // Tested before the general tags so that nothing inside the block reaches
                // ApplyTag. The match is exact, so unlike other tag names this one is
                // case-sensitive.
                if (text_.substr(i, kNoParseOpen.size()) == kNoParseOpen) {
                    size_t contentBegin = i + kNoParseOpen.size();
                    size_t close = text_.find(kNoParseClose, contentBegin);
                    // An unclosed block runs to the end of the text, which is why the scan can
                    // return below once its content is reported.
                    size_t contentEnd = close == std::string_view::npos ? text_.size() : close;
                    visit('g', i, contentBegin, -1);
                    for (size_t k = contentBegin; k < contentEnd;) {
                        size_t next = static_cast<size_t>(Utf8::NextBoundary(text_, static_cast<int>(k)));
                        // Keeps a step over a cut-off UTF-8 sequence from swallowing the start of
                        // the closing tag.
                        if (next > contentEnd) next = contentEnd;
                        visit('t', k, next, -1);
                        k = next;
                    }
                    if (close == std::string_view::npos) return;
                    visit('g', close, close + kNoParseClose.size(), -1);
                    i = close + kNoParseClose.size();
                    continue;
                }
                size_t end = text_.find('>', i + 1);
                if (end != std::string_view::npos) {
                    int sprite = -1;
                    if (ApplyTag(text_.substr(i + 1, end - i - 1), sprite)) {
                        visit(sprite >= 0 ? 's' : 'g', i, end + 1, sprite);
                        i = end + 1;
                        continue;
                    }
                }
            }
            // A '<' that starts no tag also lands here. Only that character is consumed, so a real
            // tag right behind it is still found.
            size_t next = static_cast<size_t>(Utf8::NextBoundary(text_, static_cast<int>(i)));
            visit('t', i, next, -1);
            i = next;
        }
    }

    TextRun CurrentStyle() const {
        TextRun run;
        // The base flag is combined with the depth, so a closing tag cannot turn off bold that the
        // base style asked for.
        run.bold = base_.bold || state_.bold > 0;
        run.italic = base_.italic || state_.italic > 0;
        run.title = base_.title;
        run.colour = state_.colours.empty() ? base_.colour : state_.colours.back();
        run.size = state_.sizes.empty() ? base_.size : state_.sizes.back();
        return run;
    }

private:
    // Applies a tag's effect; false when the tag is not ours and must stay literal.
    bool ApplyTag(std::string_view body, int& sprite) {
        // Refusing a second '<' lets the later one start the tag: in "<<b>" the body "<b" fails,
        // the first '<' is shown, and "<b>" is then read as bold.
        if (body.empty() || body.find('<') != std::string_view::npos) return false;
        size_t equals = body.find('=');
        std::string name = Lower(body.substr(0, equals));
        std::string_view value =
            equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        bool hasValue = equals != std::string_view::npos;
        if (!hasValue) {
            if (name == "b") return ++state_.bold, true;
            if (name == "i") return ++state_.italic, true;
            // Clamped at zero, so a stray closing tag is consumed without cancelling the next
            // opening one.
            if (name == "/b") return state_.bold = std::max(0, state_.bold - 1), true;
            if (name == "/i") return state_.italic = std::max(0, state_.italic - 1), true;
            if (name == "/color") {
                if (!state_.colours.empty()) state_.colours.pop_back();
                return true;
            }
            if (name == "/size") {
                if (!state_.sizes.empty()) state_.sizes.pop_back();
                return true;
            }
            return false;
        }
        if (name == "color") {
            std::optional<Color> colour = ParseColour(value);
            if (!colour) return false;
            state_.colours.push_back(*colour);
            return true;
        }
        if (name == "size") {
            value = Unquote(value);
            // Percentages apply to the enclosing size, not the base: from 24, "<size=50%>" gives
            // 12, and "<size=50%>" nested in it gives 6.
            float current = CurrentStyle().size;
            if (!value.empty() && value.back() == '%') {
                std::optional<float> percent = ParseFloat(value.substr(0, value.size() - 1));
                if (!percent || *percent <= 0) return false;
                state_.sizes.push_back(current * *percent / 100.0f);
                return true;
            }
            std::optional<float> size = ParseFloat(value);
            if (!size || *size <= 0) return false;
            state_.sizes.push_back(*size);
            return true;
        }
        if (name == "sprite") {
            std::optional<int> index = ParseInt(Unquote(value));
            // Negative indexes must be refused, since Run takes any value below zero to mean that
            // the tag was not a sprite.
            if (!index || *index < 0) return false;
            sprite = *index;
            return true;
        }
        return false;
    }

    std::string_view text_;
    TextStyle base_;
    State state_;
};

// Compares style only; the caller checks for sprite runs separately.
bool SameLook(const TextRun& a, const TextRun& b) {
    return a.bold == b.bold && a.italic == b.italic && a.title == b.title && a.colour == b.colour &&
           a.size == b.size;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Scanner scanner(text, base);
    scanner.Run([&](char kind, size_t begin, size_t end, int sprite) {
        if (kind == 'g') return;
        TextRun look = scanner.CurrentStyle();
        if (kind == 's') {
            look.spriteIndex = sprite;
            runs.push_back(look);
            return;
        }
        // Runs open only when a character arrives, so "a<b></b>c" yields the single run "ac" and
        // no empty bold one. A sprite always breaks the run.
        if (runs.empty() || runs.back().IsSprite() || !SameLook(runs.back(), look)) runs.push_back(look);
        runs.back().text.append(text.substr(begin, end - begin));
    });
    return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
    TextRun run;
    run.text = std::string(text);
    run.bold = base.bold;
    run.italic = base.italic;
    run.title = base.title;
    run.colour = base.colour;
    run.size = base.size;
    return {run};
}

// "a<b" becomes "a<noparse><</noparse>b". Wrapping '<' is enough because the scanner starts a tag
// at no other character.
std::string RichText::Escape(std::string_view playerText) {
    std::string out;
    out.reserve(playerText.size());
    for (char c : playerText) {
        if (c == '<') {
            out.append(kNoParseOpen).append("<").append(kNoParseClose);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    Scanner scanner(text, TextStyle{});
    scanner.Run([&](char kind, size_t begin, size_t end, int) {
        if (kind == 't') out.append(text.substr(begin, end - begin));
    });
    return out;
}

int RichText::VisibleLength(std::string_view text) {
    int count = 0;
    Scanner scanner(text, TextStyle{});
    scanner.Run([&](char kind, size_t, size_t, int) {
        if (kind != 'g') ++count;
    });
    return count;
}

// For "<b>ab</b>c", a count of 1 gives "<b>a" and a count of 2 gives "<b>ab</b>". Tags may be left
// open, which the scanner accepts, even for an unclosed noparse block. A count of zero or less
// drops leading opening tags too.
std::string RichText::VisiblePrefix(std::string_view text, int count) {
    size_t cut = 0;
    int shown = 0;
    bool closing = true;  // still in the closing tags right after the last shown character
    Scanner scanner(text, TextStyle{});
    scanner.Run([&](char kind, size_t begin, size_t end, int) {
        if (kind == 'g') {
            // Tags before the cut are kept; after it only the closing tags that
            // follow at once, so a full count gives back the whole text.
            if (shown < count) {
                cut = end;
            } else if (closing && text.substr(begin, 2) == "</") {
                cut = end;
            } else {
                closing = false;
            }
            return;
        }
        // Sprites arrive here as well and use up one of the count, in step with VisibleLength.
        ++shown;
        if (shown <= count) cut = end;
        if (shown > count) closing = false;
    });
    return std::string(text.substr(0, cut));
}

}  // namespace engine
