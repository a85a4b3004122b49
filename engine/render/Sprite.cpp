#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SdlDetail.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

std::unique_ptr<Sprite::Impl> Wrap(SDL_Surface* surface) {
    auto impl = std::make_unique<Sprite::Impl>();
    impl->surface = surface;
    impl->serial = NextSerial();
    return impl;
}

// Converts any loaded surface to RGBA32 and frees the original.
SDL_Surface* ToRgba(SDL_Surface* loaded) {
    if (loaded == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// PNG bytes as an RGBA32 surface; null when they are not an image. Any thread.
SDL_Surface* DecodeBytes(const std::string& bytes) {
    // Several threads decode at once: the image library's PNG loader is set up
    // once, before any of them, instead of by whichever comes first.
    static std::once_flag pngReady;
    std::call_once(pngReady, [] { IMG_Init(IMG_INIT_PNG); });
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream == nullptr ? nullptr : ToRgba(IMG_Load_RW(stream, 1));
}

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void Put(SDL_Surface* surface, int x, int y, Color colour) {
    Color32 p = Color32(colour);
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(row + 4 * x, &p, 4);
}

// The label: the name's last path part, shrunk and then cut to fit the width.
struct Label {
    std::string text;
    float size = 0;
};

Label FitLabel(std::string_view name, float maxWidth, float maxSize, float minSize) {
    size_t slash = name.find_last_of('/');
    std::string last(slash == std::string_view::npos ? name : name.substr(slash + 1));
    for (char& c : last) {
        if (c == '_') c = ' ';
    }
    float size = std::max(minSize, maxSize);
    while (size > minSize && Font::MeasureText(last, size, true).width > maxWidth)
        size -= 1.0f;
    if (Font::MeasureText(last, size, true).width <= maxWidth) return {last, size};
    for (int n = Utf8::Length(last) - 1; n > 1; --n) {
        std::string cut = std::string(Utf8::Prefix(last, n)) + ".";
        if (Font::MeasureText(cut, size, true).width <= maxWidth) return {cut, size};
    }
    return {std::string(Utf8::Prefix(last, 2)), size};
}

}  // namespace

Sprite::Impl::~Impl() {
    if (surface != nullptr) SDL_FreeSurface(surface);
}

SDL_Surface* sdl::NewSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::bad_alloc();
    SDL_FillRect(surface, nullptr, 0);
    return surface;
}

Sprite::Sprite(std::string name, std::unique_ptr<Impl> impl, const SpriteInfo& info, bool placeholder)
    : name_(std::move(name)), impl_(std::move(impl)), info_(info), placeholder_(placeholder) {
    width_ = impl_->surface->w;
    height_ = impl_->surface->h;
    if (!(info_.pixelsPerUnit > 0)) info_.pixelsPerUnit = 100.0f;
}

/// Where a picture's PNG comes from: decoded at the first use, and again after
/// a big picture let its pixels go while a painter held a copy (ReleasePixels).
struct Sprite::Later {
    std::string path;               // the file read at each decode, or the picture's name in logs
    bool fromFile = false;          // the PNG is read from path when decoded
    std::string bytes;              // otherwise the PNG itself, kept while the pixels can be made again
    bool releasable = false;        // big enough to let its pixels go
    std::mutex mutex;               // decoding and letting go
    std::atomic<bool> held{false};  // the pixels are there: a draw or a read takes them without the lock
};

namespace {

// Pictures smaller than this keep their pixels: making them again would cost
// more than the little they hold.
constexpr long long kReleasableBytes = 64 * 64 * 4;

}  // namespace

Sprite::Sprite(std::string name, std::unique_ptr<Later> later, int width, int height, const SpriteInfo& info)
    : name_(std::move(name)), impl_(std::make_unique<Impl>()), later_(std::move(later)), info_(info) {
    impl_->serial = NextSerial();
    width_ = width;
    height_ = height;
    later_->releasable = static_cast<long long>(width) * height * 4 >= kReleasableBytes;
    if (!(info_.pixelsPerUnit > 0)) info_.pixelsPerUnit = 100.0f;
}

Sprite::~Sprite() = default;

void Sprite::DecodeLater() const {
    std::string read;
    if (later_->fromFile) {
        std::ifstream in(later_->path, std::ios::binary);
        read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SDL_Surface* surface = DecodeBytes(later_->fromFile ? read : later_->bytes);
    if (surface != nullptr && (surface->w != width_ || surface->h != height_)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (surface == nullptr) {
        // Content is checked before it ships; should a picture still break, the
        // game goes on with a stand-in, which is then kept.
        Log::Error(later_->path + ": not a readable image; drawn as a stand-in");
        std::string().swap(later_->bytes);
        later_->fromFile = false;
        later_->releasable = false;
        std::shared_ptr<const Sprite> standIn = Placeholder(name_, width_, height_, info_);
        surface = standIn->Width() == width_ && standIn->Height() == height_
                      ? SDL_DuplicateSurface(standIn->Detail().surface)
                      : sdl::NewSurface(width_, height_);
        if (surface == nullptr) throw std::bad_alloc();
    }
    impl_->surface = surface;
}

Sprite::Impl& Sprite::Detail() const {
    if (later_ == nullptr || later_->held.load(std::memory_order_acquire)) return *impl_;
    std::lock_guard<std::mutex> lock(later_->mutex);
    if (impl_->surface == nullptr) DecodeLater();
    later_->held.store(true, std::memory_order_release);
    return *impl_;
}

std::uint64_t Sprite::Serial() const {
    return impl_->serial;
}

void Sprite::ReleasePixels() const {
    if (later_ == nullptr) return;
    std::lock_guard<std::mutex> lock(later_->mutex);
    if (!later_->releasable || impl_->surface == nullptr) return;
    later_->held.store(false, std::memory_order_release);
    SDL_FreeSurface(impl_->surface);
    impl_->surface = nullptr;
}

bool Sprite::HoldsPixels() const {
    return later_ == nullptr || later_->held.load(std::memory_order_acquire);
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 const std::vector<Color32>& pixels, const SpriteInfo& info) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        throw std::invalid_argument("sprite " + name + ": pixels do not match " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    SDL_Surface* surface = sdl::NewSurface(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[y * width],
                    4 * width);
    }
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), Wrap(surface), info, false));
}

std::shared_ptr<const Sprite> Sprite::LoadPng(const std::string& path, std::string name,
                                              const SpriteInfo& info) {
    SDL_Surface* surface = ToRgba(IMG_Load(path.c_str()));
    if (surface == nullptr)
        throw std::runtime_error(path + ": not a readable image (" + IMG_GetError() + ")");
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), Wrap(surface), info, false));
}

std::shared_ptr<const Sprite> Sprite::LoadPngWhenDrawn(const std::string& path, std::string name,
                                                       const SpriteInfo& info) {
    auto later = std::make_unique<Later>();
    later->path = path;
    later->fromFile = true;
    // Only the header now: the file is read again when its pixels are decoded.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error(path + ": not a readable image (cannot be read)");
    std::string bytes(33, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    // The size stands in the header: the signature, then the IHDR chunk's width and height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto word = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    };
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        throw std::runtime_error(path + ": not a readable image (no PNG header)");
    const std::uint32_t width = word(16);
    const std::uint32_t height = word(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        throw std::runtime_error(path + ": not a readable image (" + std::to_string(width) + " x " +
                                 std::to_string(height) + " px)");
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), std::move(later),
                                                    static_cast<int>(width), static_cast<int>(height), info));
}

std::shared_ptr<const Sprite> Sprite::DecodePng(const std::string& bytes, std::string name,
                                                const SpriteInfo& info) {
    SDL_Surface* surface = DecodeBytes(bytes);
    if (surface == nullptr) {
        Log::Warning("sprite " + name + ": downloaded bytes are not an image");
        return nullptr;
    }
    // Decoded now, on the caller's thread; a big picture keeps its bytes so that
    // its pixels can be let go once drawn and made again.
    auto later = std::make_unique<Later>();
    later->path = "sprite " + name;
    std::unique_ptr<Sprite> sprite(
        new Sprite(std::move(name), std::move(later), surface->w, surface->h, info));
    sprite->impl_->surface = surface;  // the sprite's own from here
    sprite->later_->held.store(true, std::memory_order_release);
    if (sprite->later_->releasable) sprite->later_->bytes = bytes;
    return std::shared_ptr<const Sprite>(std::move(sprite));
}

void Sprite::ReleaseThreadState() {
    // Threads SDL did not start never free its thread-local state on their own.
    SDL_TLSCleanup();
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string name, int width, int height,
                                                  const SpriteInfo& info) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    SDL_Surface* surface = sdl::NewSurface(width, height);
    std::uint32_t hash = Fnv1a(name);
    Color fill = Color::FromHsv((hash % 360) / 360.0f, 0.45f + 0.2f * ((hash >> 9) % 100) / 100.0f, 0.85f);
    Color edge = {fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1.0f};

    // A rounded rectangle, edges smoothed by coverage of the signed distance.
    float side = static_cast<float>(std::min(width, height));
    float margin = std::max(1.0f, side * 0.04f);
    float radius = side * 0.18f;
    float outline = std::max(1.5f, side / 28.0f);
    float hx = width * 0.5f - margin;
    float hy = height * 0.5f - margin;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float px = std::fabs(x + 0.5f - width * 0.5f) - (hx - radius);
            float py = std::fabs(y + 0.5f - height * 0.5f) - (hy - radius);
            float outside =
                std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
            float distance = outside - radius;
            float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            float shade = 1.08f - 0.16f * y / height;  // lighter at the top
            Color inner = {std::min(1.0f, fill.r * shade), std::min(1.0f, fill.g * shade),
                           std::min(1.0f, fill.b * shade), 1.0f};
            float edgeMix = std::clamp(distance + outline + 0.5f, 0.0f, 1.0f);
            Color c = {inner.r + (edge.r - inner.r) * edgeMix, inner.g + (edge.g - inner.g) * edgeMix,
                       inner.b + (edge.b - inner.b) * edgeMix, coverage};
            Put(surface, x, y, c);
        }
    }

    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    SDL_Color ink = luminance > 0.6f ? SDL_Color{30, 30, 30, 255} : SDL_Color{255, 255, 255, 255};
    float textWidth = width - 2 * (margin + outline + side * 0.04f);
    Label label =
        FitLabel(name, textWidth, std::min(height * 0.24f, width * 0.3f), std::max(6.0f, height * 0.12f));
    TTF_Font* face = label.text.empty() ? nullptr : sdl::FontFace(label.size, true, false);
    if (face != nullptr) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(face, label.text.c_str(), ink);
        if (text != nullptr) {
            SDL_Rect at{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
    } else if (!label.text.empty()) {
        // No font: a bar where the label would be still tells sprites apart by length.
        float w = std::min(textWidth, Font::MeasureText(label.text, label.size).width);
        SDL_Rect bar{static_cast<int>((width - w) / 2), static_cast<int>(height / 2 - label.size / 4),
                     static_cast<int>(w), std::max(1, static_cast<int>(label.size / 2))};
        SDL_FillRect(surface, &bar, SDL_MapRGBA(surface->format, ink.r, ink.g, ink.b, 255));
    }
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), Wrap(surface), info, true));
}

Color32 Sprite::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    const SDL_Surface* surface = Detail().surface;
    Color32 p;
    std::memcpy(&p, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x, 4);
    return p;
}

}  // namespace engine
