/*
 * Turns styled runs into placed pieces in two stages. The line builder cuts the runs into word,
 * space and newline tokens and fills lines greedily, measuring with the real font. The runs
 * overload of Build then merges each line's neighbouring pieces, places them from the line's own
 * left edge and baseline, drops surplus lines when truncating, and shifts what is left by the
 * alignment. Segments refer to their run by index throughout, so the run list must not change
 * during a build. The other entry points only prepare runs or options and end in that same Build.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

/// A piece of one run inside a line: a word part, spaces, or a sprite.
struct Segment {
    // Index into the builder's runs, which hold the look; the segment carries only its share of
    // the text.
    int run = 0;
    // Among the parts of a word, empty text marks a sprite: the tokeniser never cuts an empty
    // piece of text, and the counting and splitting below rely on that.
    std::string text;
};

/// What the word breaker walks: a word (one or more parts with no space
/// between, possibly of different runs), spaces, or a line break.
struct Token {
    enum Kind { Word, Space, Newline } kind = Word;
    // Never empty: a token is created together with its first part, and Break reads parts.front()
    // unchecked.
    std::vector<Segment> parts;
};

// Keeps references to the runs and options, so both must outlive it. lineRuns_ means nothing until
// Break has filled it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const TextOptions& options)
        : runs_(runs), options_(options) {}

    float Width(const Segment& s) const {
        const TextRun& run = runs_[s.run];
        if (run.IsSprite()) return SpriteWidth(run);
        return Font::MeasureText(s.text, run.size, run.bold, run.italic, run.title).width;
    }

    float Width(const std::vector<Segment>& parts) const {
        float w = 0;
        for (const Segment& s : parts)
            w += Width(s);
        return w;
    }

    // Scales the sprite to the run's font size in height and keeps its proportions: 64 x 32 at
    // size 20 comes out 40 wide. A missing sprite or one without height takes no width.
    float SpriteWidth(const TextRun& run) const {
        SpritePtr sprite = SpriteFor(run);
        if (sprite == nullptr || sprite->Height() <= 0) return 0.0f;
        return run.size * sprite->Width() / static_cast<float>(sprite->Height());
    }

    SpritePtr SpriteFor(const TextRun& run) const {
        return options_.sprites == nullptr ? nullptr : options_.sprites->At(run.spriteIndex);
    }

    // Words join across runs, so a change of style inside a word is no place to wrap: the runs
    // "big ", "red" and "dish\n" give Word(big), Space, Word(red + dish), Newline. A sprite counts
    // as a word part and sticks to text that touches it.
    std::vector<Token> Tokenise() const {
        std::vector<Token> tokens;
        auto append = [&](Token::Kind kind, int run, std::string_view text) {
            // Newlines never join, so "a\n\nb" keeps its empty middle line.
            bool joins = !tokens.empty() && tokens.back().kind == kind && kind != Token::Newline;
            if (!joins) tokens.push_back(Token{kind, {}});
            std::vector<Segment>& parts = tokens.back().parts;
            if (!parts.empty() && parts.back().run == run && !runs_[run].IsSprite()) {
                parts.back().text.append(text);
            } else {
                parts.push_back(Segment{run, std::string(text)});
            }
        };
        for (int r = 0; r < static_cast<int>(runs_.size()); ++r) {
            const TextRun& run = runs_[r];
            if (run.IsSprite()) {
                append(Token::Word, r, "");
                continue;
            }
            size_t i = 0;
            while (i < run.text.size()) {
                char c = run.text[i];
                if (c == '\n') {
                    append(Token::Newline, r, "");
                    ++i;
                    continue;
                }
                bool space = c == ' ' || c == '\t';
                size_t j = i;
                // Scanning bytes is enough here: in UTF-8 a space, tab or newline byte never
                // occurs inside a longer sequence, so no character is cut.
                while (j < run.text.size() && run.text[j] != '\n' &&
                       ((run.text[j] == ' ' || run.text[j] == '\t') == space)) {
                    ++j;
                }
                append(space ? Token::Space : Token::Word, r, std::string_view(run.text).substr(i, j - i));
                i = j;
            }
        }
        return tokens;
    }

    // Width of segments as they will be drawn: neighbours of one run measured
    // together, since kerning and rounding make a whole differ from its parts.
    float DrawnWidth(const std::vector<Segment>& parts) const {
        float w = 0;
        size_t i = 0;
        while (i < parts.size()) {
            Segment merged = parts[i++];
            while (i < parts.size() && parts[i].run == merged.run && !runs_[merged.run].IsSprite()) {
                merged.text += parts[i++].text;
            }
            w += Width(merged);
        }
        return w;
    }

    // Fills lines greedily. Spaces are held back until a word follows them, so those at a wrap,
    // before a newline or at the very end are dropped and add no width. There is at least one line
    // in the result, even for runs without text, and lineRuns_ gets one entry for each line.
    std::vector<std::vector<Segment>> Break(float maxWidth) {
        // A width of zero or less means no limit, not a rectangle in which nothing fits; Preferred
        // depends on this.
        bool wrap = options_.overflow != TextOverflow::Overflow && maxWidth > 0;
        std::vector<std::vector<Segment>> lines(1);
        std::vector<Segment> spaces;
        lineRuns_.assign(1, 0);
        int currentRun = 0;
        auto finish = [&] {
            lines.emplace_back();
            lineRuns_.push_back(currentRun);
            spaces.clear();
        };
        auto add = [&](const std::vector<Segment>& parts) {
            lines.back().insert(lines.back().end(), parts.begin(), parts.end());
        };
        for (Token& token : Tokenise()) {
            currentRun = token.parts.front().run;
            if (token.kind == Token::Newline) {
                finish();
                continue;
            }
            if (token.kind == Token::Space) {
                spaces.insert(spaces.end(), token.parts.begin(), token.parts.end());
                continue;
            }
            std::vector<Segment> word = std::move(token.parts);
            // The whole line is measured again with the held spaces and the new word, because
            // widths of pieces do not simply add up. If "aa bbb" measures 55 against a limit of
            // 50, finish() clears the space and "bbb" opens the next line.
            if (wrap && !lines.back().empty()) {
                std::vector<Segment> candidate = lines.back();
                candidate.insert(candidate.end(), spaces.begin(), spaces.end());
                candidate.insert(candidate.end(), word.begin(), word.end());
                if (DrawnWidth(candidate) > maxWidth) finish();
            }
            add(spaces);  // leading spaces of a paragraph stay; those at a wrap were cleared
            spaces.clear();
            // A word longer than a whole line is cut by code points, as much per line as fits.
            while (wrap && lines.back().empty() && DrawnWidth(word) > maxWidth) {
                auto [head, tail] = SplitToFit(word, maxWidth);
                // Nothing is left to move down, as with a single code point wider than the line:
                // the word is then added whole, too wide as it is. Without this exit the loop
                // would continue with an empty word.
                if (tail.empty()) break;
                add(head);
                finish();
                word = std::move(tail);
            }
            add(word);
        }
        return lines;
    }

    // For each line, the run in effect where it starts: an empty line takes its height from it.
    std::vector<int> lineRuns_;

private:
    static int CodePoints(const std::vector<Segment>& parts) {
        int n = 0;
        for (const Segment& s : parts)
            n += s.text.empty() ? 1 : Utf8::Length(s.text);
        return n;
    }

    // Puts the first n code points into head and the rest into tail, a sprite counting as one that
    // cannot be cut. With parts "abc" and "de" and n = 4, head is "abc", "d" and tail is "e"; both
    // halves of a cut part keep its run.
    static std::pair<std::vector<Segment>, std::vector<Segment>> SplitAt(const std::vector<Segment>& parts,
                                                                         int n) {
        std::vector<Segment> head;
        std::vector<Segment> tail;
        for (const Segment& s : parts) {
            int length = s.text.empty() ? 1 : Utf8::Length(s.text);
            if (n >= length) {
                head.push_back(s);
                n -= length;
            } else if (n <= 0) {
                tail.push_back(s);
            } else {
                std::string_view first = Utf8::Prefix(s.text, n);
                head.push_back(Segment{s.run, std::string(first)});
                tail.push_back(Segment{s.run, s.text.substr(first.size())});
                n = 0;
            }
        }
        return {head, tail};
    }

    // The longest head that fits (at least one code point, so the loop always advances).
    std::pair<std::vector<Segment>, std::vector<Segment>> SplitToFit(const std::vector<Segment>& word,
                                                                     float maxWidth) const {
        // Binary search over the head's length; high stops one short of the whole word, which the
        // caller has already found too wide. If 6 of 10 code points fit, low and high go 1..9,
        // 5..9, 5..6, 6..6.
        int low = 1;
        int high = CodePoints(word) - 1;
        while (low < high) {
            // Rounds up so that low = mid always makes progress: at 5..6, rounding down would try
            // 5 forever.
            int mid = (low + high + 1) / 2;
            if (DrawnWidth(SplitAt(word, mid).first) <= maxWidth) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return SplitAt(word, std::max(1, low));
    }

    const std::vector<TextRun>& runs_;
    const TextOptions& options_;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float width, float height,
                             const TextOptions& options) {
    TextLayout layout;
    if (runs.empty()) return layout;
    LineBuilder builder(runs, options);
    std::vector<std::vector<Segment>> broken = builder.Break(width);

    struct Line {
        std::vector<PlacedRun> runs;
        std::string text;
        float width = 0;
        float height = 0;
    };
    std::vector<Line> lines;
    for (size_t l = 0; l < broken.size(); ++l) {
        // Neighbouring segments of one run become one drawn piece (fewer draws, true kerning).
        std::vector<Segment> merged;
        for (Segment& s : broken[l]) {
            if (!merged.empty() && merged.back().run == s.run && !runs[s.run].IsSprite()) {
                merged.back().text += s.text;
            } else {
                merged.push_back(std::move(s));
            }
        }
        // Used only when the line is empty; other lines take their height from their own pieces.
        int lastRun = builder.lineRuns_[l];
        float ascent = 0;
        float lineHeight = 0;
        for (const Segment& s : merged) {
            const TextRun& run = runs[s.run];
            // The largest ascent becomes the line's shared baseline. Sprite runs count too, with
            // the font metrics of their size.
            ascent = std::max(ascent, Font::Ascent(run.size, run.bold, run.title));
            lineHeight = std::max(lineHeight, Font::LineHeight(run.size, run.bold, run.title));
        }
        if (merged.empty()) {
            ascent = Font::Ascent(runs[lastRun].size, runs[lastRun].bold, runs[lastRun].title);
            lineHeight = Font::LineHeight(runs[lastRun].size, runs[lastRun].bold, runs[lastRun].title);
        }
        Line line;
        float x = 0;
        for (const Segment& s : merged) {
            const TextRun& run = runs[s.run];
            PlacedRun placed;
            placed.run = run;
            if (run.IsSprite()) {
                placed.sprite = builder.SpriteFor(run);
                // A missing sprite takes no room across, though its run has already counted
                // towards the line's height.
                if (placed.sprite == nullptr) continue;
                float w = builder.SpriteWidth(run);
                // The sprite starts 0.85 of its size above the baseline and hangs 0.15 below it:
                // at size 20 with a line ascent of 24 it spans 7 to 27.
                placed.rect = {x, ascent - 0.85f * run.size, w, run.size};
                x += w;
            } else {
                placed.run.text = s.text;
                float w = Font::MeasureText(s.text, run.size, run.bold, run.italic, run.title).width;
                // Lowers smaller text until the baselines meet: with a line ascent of 30, a run
                // whose ascent is 12 starts 18 down.
                placed.rect = {x, ascent - Font::Ascent(run.size, run.bold, run.title), w,
                               Font::LineHeight(run.size, run.bold, run.title)};
                x += w;
                line.text += s.text;
            }
            line.runs.push_back(std::move(placed));
        }
        line.width = x;
        line.height = lineHeight * options.lineSpacing;
        lines.push_back(std::move(line));
    }

    if (options.overflow == TextOverflow::Truncate) {
        float total = 0;
        size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            // The half pixel absorbs rounding in the summed heights. Three lines of 20 in a height
            // of 50 keep two, as 60 exceeds 50.5; in 59.7 all three stay.
            if (keep > 0 && total + lines[keep].height > height + 0.5f) break;
            total += lines[keep].height;
        }
        layout.truncated = keep < lines.size();
        lines.resize(keep);
    }

    // Measured after truncation, so the reported size and the vertical alignment count only the
    // lines that were kept.
    for (const Line& line : lines) {
        layout.contentWidth = std::max(layout.contentWidth, line.width);
        layout.contentHeight += line.height;
    }
    float y = 0;
    switch (options.alignV) {
        case TextAlignV::Top:
            y = 0;
            break;
        case TextAlignV::Middle:
            // Negative when the text is taller than the rectangle, so it sticks out equally at
            // both ends: 60 in 40 starts at -10.
            y = (height - layout.contentHeight) * 0.5f;
            break;
        case TextAlignV::Bottom:
            y = height - layout.contentHeight;
            break;
    }
    // Until here rects are relative to their own line; this pass moves them into the rectangle,
    // aligning each line by its own width.
    for (Line& line : lines) {
        float x = 0;
        if (options.alignH == TextAlignH::Center) x = (width - line.width) * 0.5f;
        if (options.alignH == TextAlignH::Right) x = width - line.width;
        for (PlacedRun& placed : line.runs) {
            placed.rect.x += x;
            placed.rect.y += y;
            layout.runs.push_back(std::move(placed));
        }
        layout.lines.push_back(std::move(line.text));
        y += line.height;
    }
    return layout;
}

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, float width, float height,
                             const TextOptions& options) {
    std::vector<TextRun> runs =
        options.richText ? RichText::Parse(text, style) : RichText::Plain(text, style);
    // The runs overload returns an empty layout of zero height for no runs. A run with empty text
    // still passes through Break as one empty line, so empty text keeps the height of a line in
    // its style.
    if (runs.empty()) runs = RichText::Plain("", style);
    return Build(runs, width, height, options);
}

// Overflow switches off both wrapping and truncation; with Truncate, the zero height would leave
// just the first line. Line spacing, rich text and sprites stay as given because they affect the
// size.
TextSize TextLayout::Preferred(std::string_view text, const TextStyle& style, const TextOptions& options) {
    TextOptions unbounded = options;
    unbounded.overflow = TextOverflow::Overflow;
    unbounded.alignH = TextAlignH::Left;
    unbounded.alignV = TextAlignV::Top;
    TextLayout layout = Build(text, style, 0.0f, 0.0f, unbounded);
    return {layout.contentWidth, layout.contentHeight};
}

}  // namespace engine
