/*
 * Opens TrueType faces through SDL_ttf on demand and measures text with them. The Font functions
 * go through sdl::FontFace, which rounds the size to whole pixels and asks one shared FaceCache
 * for a face. The cache keeps body and title faces in separate maps and starts SDL_ttf at the
 * first request. A null face means no body font could be opened, and the measuring functions then
 * answer with fixed proportions of the pixel size. Changing either folder closes every face, so a
 * TTF_Font pointer must not be held across such a call.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SdlDetail.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

/// Every face opened so far, closed when the program ends.
class FaceCache {
public:
    ~FaceCache() { Close(); }

    TTF_Font* Get(int pixels, bool bold, bool italic, bool title) {
        // One failed open at whatever size turns off all sizes and titles, even faces already
        // cached, until SetFolder clears the flag.
        if (missing_) return nullptr;
        // There is no italic title face, so an italic title takes the body path. So does a title
        // whose own face is null.
        if (title && !italic) {
            if (TTF_Font* face = Title(pixels, bold)) return face;
        }
        auto key = std::make_tuple(pixels, bold, italic);
        auto found = faces_.find(key);
        if (found != faces_.end()) return found->second;
        if (!initialised_) {
            if (TTF_Init() != 0) {
                Log::Error(std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
                missing_ = true;
                return nullptr;
            }
            initialised_ = true;
        }
        namespace fs = std::filesystem;
        fs::path regular = fs::path(folder_) / "DejaVuSans.ttf";
        // Candidates run from the exact file to the plain one, and the style bits below make up
        // what the chosen file lacks. Bold italic with only DejaVuSans-Bold.ttf present opens that
        // file and slants it; with only DejaVuSans.ttf present it opens that and applies both
        // styles.
        fs::path file = bold ? fs::path(folder_) / "DejaVuSans-Bold.ttf" : regular;
        bool slantByStyle = false;
        if (italic) {
            fs::path oblique =
                fs::path(folder_) / (bold ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Oblique.ttf");
            if (fs::exists(oblique)) {
                file = oblique;
            } else {
                slantByStyle = true;
            }
        }
        if (!fs::exists(file)) file = regular;
        TTF_Font* face = fs::exists(file) ? TTF_OpenFont(file.c_str(), pixels) : nullptr;
        if (face == nullptr) {
            Log::Error("font: cannot open " + file.string() + "; text is drawn as boxes");
            missing_ = true;
            return nullptr;
        }
        int style = TTF_STYLE_NORMAL;
        if (slantByStyle) style |= TTF_STYLE_ITALIC;
        // Bold is synthesised only on the regular file, since a bold file would otherwise be
        // thickened twice.
        if (bold && file == regular) style |= TTF_STYLE_BOLD;
        TTF_SetFontStyle(face, style);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        // Null never gets in here, which is why Close can close these without a check.
        faces_[key] = face;
        return face;
    }

    void SetFolder(const std::string& folder) {
        // Cached faces came from the old folder and their keys hold no path, so they must go
        // before the folder changes.
        Close();
        folder_ = folder;
        missing_ = false;
    }

    void SetTitleFolder(const std::string& folder) {
        Close();
        titleFolder_ = folder;
    }

    bool HasTitle() {
        namespace fs = std::filesystem;
        return fs::exists(fs::path(titleFolder_) / "Quicksand-Bold.ttf");
    }

private:
    // The title face, or null where it is not installed (the caller falls back to the body face).
    TTF_Font* Title(int pixels, bool bold) {
        auto key = std::make_pair(pixels, bold);
        auto found = titles_.find(key);
        if (found != titles_.end()) return found->second;
        // SDL_ttf must be running before a face is opened, and Get is what starts it. Passing
        // title as false keeps Get from calling back into here; the body face it opens stays
        // cached.
        if (!initialised_ && Get(pixels, bold, false, false) == nullptr) return nullptr;
        namespace fs = std::filesystem;
        fs::path file = fs::path(titleFolder_) / (bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
        TTF_Font* face = fs::exists(file) ? TTF_OpenFont(file.c_str(), pixels) : nullptr;
        if (face != nullptr) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        titles_[key] = face;  // a missing file is remembered as null, so it is looked for once
        return face;
    }

    void Close() {
        for (auto& [key, face] : faces_)
            TTF_CloseFont(face);
        faces_.clear();
        for (auto& [key, face] : titles_)
            if (face != nullptr) TTF_CloseFont(face);
        titles_.clear();
        // Comes after the faces are closed, because TTF_CloseFont needs the library still running.
        // The next Get starts it again.
        if (initialised_) TTF_Quit();
        initialised_ = false;
    }

    std::map<std::tuple<int, bool, bool>, TTF_Font*> faces_;
    std::map<std::pair<int, bool>, TTF_Font*> titles_;
    std::string folder_ = "/usr/share/fonts/truetype/dejavu";
    std::string titleFolder_ = "/usr/share/fonts/truetype/quicksand";
    bool initialised_ = false;
    bool missing_ = false;  // logged once; from then on text is boxes
};

FaceCache& Faces() {
    static FaceCache cache;
    return cache;
}

}  // namespace

int sdl::FontPixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

TTF_Font* sdl::FontFace(float size, bool bold, bool italic, bool title) {
    return Faces().Get(FontPixelSize(size), bold, italic, title);
}

TextSize Font::MeasureText(std::string_view text, float size, bool bold, bool italic, bool title) {
    TTF_Font* face = sdl::FontFace(size, bold, italic, title);
    if (face == nullptr) {
        float px = static_cast<float>(sdl::FontPixelSize(size));
        // At 24 pixels a Utf8::Length of 5 measures 72 wide and 29 high, 28.8 rounded up.
        return {0.6f * px * Utf8::Length(text), std::ceil(1.2f * px)};
    }
    if (text.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(face))};
    int w = 0;
    int h = 0;
    // SDL_ttf wants a null-terminated string, which a string_view does not promise.
    std::string copy(text);
    if (TTF_SizeUTF8(face, copy.c_str(), &w, &h) != 0)
        return {0.0f, static_cast<float>(TTF_FontHeight(face))};
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Font::LineHeight(float size, bool bold, bool title) {
    TTF_Font* face = sdl::FontFace(size, bold, false, title);
    if (face == nullptr) return std::ceil(1.2f * sdl::FontPixelSize(size));
    // Takes the larger of the two, so that stacked lines are never closer than the face's own
    // height.
    return static_cast<float>(std::max(TTF_FontLineSkip(face), TTF_FontHeight(face)));
}

float Font::Ascent(float size, bool bold, bool title) {
    TTF_Font* face = sdl::FontFace(size, bold, false, title);
    if (face == nullptr) return std::ceil(0.95f * sdl::FontPixelSize(size));
    return static_cast<float>(TTF_FontAscent(face));
}

bool Font::IsAvailable() {
    return sdl::FontFace(24.0f, false, false) != nullptr;
}

void Font::SetFolder(const std::string& folder) {
    Faces().SetFolder(folder);
}

void Font::SetTitleFolder(const std::string& folder) {
    Faces().SetTitleFolder(folder);
}

bool Font::HasTitleFace() {
    return Faces().HasTitle();
}

}  // namespace engine
