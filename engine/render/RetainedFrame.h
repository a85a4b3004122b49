#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// One SDL draw as the off-screen painter issues it, kept so that the next
/// frame can tell what changed. Textures are named by the painter's id for
/// them, not by address, so a texture made later at a freed address never
/// passes for an old one.
struct PaintOp {
    enum class Kind : std::uint8_t { Fill, Copy, CopyEx, Geometry };

    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;  // Fill
    SDL_Color colour{0, 0, 0, 0};              // Fill: the colour; else the texture's colour and alpha mod
    SDL_Texture* texture = nullptr;            // not owned: the painter's cache keeps it for the frame
    std::uint64_t textureId = 0;
    SDL_Rect src{0, 0, 0, 0};          // Copy, CopyEx
    SDL_Rect dst{0, 0, 0, 0};          // Fill, Copy
    SDL_FRect dstF{0, 0, 0, 0};        // CopyEx
    SDL_FPoint centre{0, 0};           // CopyEx, from dstF's corner
    double angle = 0.0;                // CopyEx
    int flip = 0;                      // CopyEx
    std::vector<SDL_Vertex> vertices;  // Geometry
    SDL_Rect clip{0, 0, 0, 0};         // the clip it was drawn under
    bool clipped = false;              // false: no clip, the whole target

    SDL_Rect bounds{0, 0, 0, 0};  // every pixel it may touch, within the target and its clip
    SDL_Rect reach{0, 0, 0, 0};   // inexact ops: every pixel it may touch, clip or not
    bool exact = true;            // the same pixels under any narrower clip

    bool SameDraw(const PaintOp& other) const;
};

/// What an off-screen painter keeps between frames to repaint only what
/// changed: the last frame's draws, and the dirty rectangles between those and
/// this frame's. A pixel outside every dirty rectangle is touched by the same
/// draws, in the same order, in both frames, so the last image already holds
/// it. Draws whose pixels could change under a narrower clip (scaled, turned
/// or triangle draws) widen a rectangle they touch to their whole reach, so
/// they are repainted with the very clip they had. When the rectangles would
/// cover much of the image, or anything else is in doubt, the whole frame is
/// repainted instead.
class RetainedFrame final {
public:
    /// Completes op's bounds against a target of this size. False when it
    /// touches no pixel (then it need not be kept).
    static bool Measure(PaintOp& op, int width, int height);

    /// Starts a frame of this size and clear colour; a different size or final
    /// clear colour than the last frame's forces a full repaint.
    void Begin(int width, int height, SDL_Color clear);
    /// The frame's clear colour, when a clear replaces it before the first draw.
    void SetClear(SDL_Color clear);
    void Add(PaintOp op) { ops_.push_back(std::move(op)); }
    /// Forgets the last image: the next frame repaints everything.
    void Invalidate() { valid_ = false; }

    /// The rectangles to repaint this frame; full is set instead when the
    /// whole frame must be. Empty with full unset: nothing changed.
    struct Damage {
        bool full = false;
        std::vector<SDL_Rect> rects;
    };
    Damage Diff() const;

    const std::vector<PaintOp>& Ops() const { return ops_; }
    SDL_Color ClearColour() const { return clear_; }
    /// This frame becomes the last one.
    void End();

private:
    std::vector<PaintOp> ops_;
    std::vector<PaintOp> last_;
    int width_ = 0;
    int height_ = 0;
    SDL_Color clear_{0, 0, 0, 0};      // this frame's, once its first draw fixed it
    SDL_Color lastClear_{0, 0, 0, 0};  // the last frame's
    bool valid_ = false;               // last_ is what the image holds
    bool sameSize_ = false;            // this frame's size is the last one's
};

}  // namespace engine
