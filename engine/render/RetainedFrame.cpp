#include "engine/render/RetainedFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kTurnMargin = 2;                    // pixels around a turned or triangle draw's box
constexpr int kMergeMargin = 8;                   // rectangles this close are repainted as one
constexpr int kMaxRects = 48;                     // more than this once merged: repaint the whole frame
constexpr std::size_t kMaxApart = 4 * kMaxRects;  // more apart while merging: stop, repaint it whole
constexpr int kMaxGrowPasses = 16;
constexpr double kFullShare = 0.5;  // dirty area above this share of the image: repaint it whole

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x);
    int y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w);
    int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x);
    int y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w);
    int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Near(const SDL_Rect& a, const SDL_Rect& b, int margin) {
    return a.x - margin < b.x + b.w && b.x - margin < a.x + a.w && a.y - margin < b.y + b.h &&
           b.y - margin < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect BoxOf(float x0, float y0, float x1, float y1, int margin) {
    int left = static_cast<int>(std::floor(x0)) - margin;
    int top = static_cast<int>(std::floor(y0)) - margin;
    int right = static_cast<int>(std::ceil(x1)) + margin;
    int bottom = static_cast<int>(std::ceil(y1)) + margin;
    return {left, top, right - left, bottom - top};
}

// The box a rectangle turned about centre stays within, whichever way it turns.
SDL_Rect TurnedBox(const SDL_FRect& r, SDL_FPoint centre, double degrees) {
    double radians = degrees * 3.14159265358979 / 180.0;
    double c = std::fabs(std::cos(radians));
    double s = std::fabs(std::sin(radians));
    double px = r.x + centre.x;
    double py = r.y + centre.y;
    double reachX = 0.0;
    double reachY = 0.0;
    for (double dx : {r.x - px, r.x + r.w - px}) {
        for (double dy : {r.y - py, r.y + r.h - py}) {
            reachX = std::max(reachX, std::fabs(dx) * c + std::fabs(dy) * s);
            reachY = std::max(reachY, std::fabs(dx) * s + std::fabs(dy) * c);
        }
    }
    return BoxOf(static_cast<float>(px - reachX), static_cast<float>(py - reachY),
                 static_cast<float>(px + reachX), static_cast<float>(py + reachY), kTurnMargin);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001b3ull;
}

std::uint64_t HashOf(const PaintOp& op) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = Mix(h, static_cast<std::uint64_t>(op.kind));
    h = Mix(h, op.textureId);
    for (int v : {op.dst.x, op.dst.y, op.dst.w, op.dst.h, op.src.x, op.src.y, op.clip.x, op.clip.y})
        h = Mix(h, static_cast<std::uint32_t>(v));
    std::uint32_t colour = 0;
    std::memcpy(&colour, &op.colour, sizeof colour);
    h = Mix(h, colour);
    h = Mix(h, static_cast<std::uint64_t>(op.bounds.x) << 32 | static_cast<std::uint32_t>(op.bounds.y));
    return h;
}

long long Area(const std::vector<SDL_Rect>& rects) {
    long long area = 0;
    for (const SDL_Rect& r : rects)
        area += static_cast<long long>(r.w) * r.h;
    return area;
}

// Folds rectangles that overlap or nearly touch. Each one joins the kept
// rectangles it comes near, growing as it does, so the work follows the kept
// count rather than the raw one: a band swept over a button leaves hundreds
// of strips that fold into one rectangle. False, with rects left part way,
// once more than limit rectangles lie apart: the frame is repainted whole.
bool MergeNear(std::vector<SDL_Rect>& rects, std::size_t limit) {
    std::vector<SDL_Rect> kept;
    kept.reserve(std::min(rects.size(), limit + 1));
    for (SDL_Rect r : rects) {
        for (std::size_t k = 0; k < kept.size();) {
            if (!Near(kept[k], r, kMergeMargin)) {
                ++k;
                continue;
            }
            r = Union(r, kept[k]);
            kept[k] = kept.back();
            kept.pop_back();
            k = 0;  // grown, it may now come near one already passed
        }
        kept.push_back(r);
        if (kept.size() > limit) return false;
    }
    rects = std::move(kept);
    return true;
}

}  // namespace

bool PaintOp::SameDraw(const PaintOp& other) const {
    if (kind != other.kind || textureId != other.textureId || clipped != other.clipped) return false;
    if (clipped && !SameRect(clip, other.clip)) return false;
    if (colour.r != other.colour.r || colour.g != other.colour.g || colour.b != other.colour.b ||
        colour.a != other.colour.a)
        return false;
    switch (kind) {
        case Kind::Fill:
            return blend == other.blend && SameRect(dst, other.dst);
        case Kind::Copy:
            return SameRect(src, other.src) && SameRect(dst, other.dst);
        case Kind::CopyEx:
            return SameRect(src, other.src) && dstF.x == other.dstF.x && dstF.y == other.dstF.y &&
                   dstF.w == other.dstF.w && dstF.h == other.dstF.h && centre.x == other.centre.x &&
                   centre.y == other.centre.y && angle == other.angle && flip == other.flip;
        case Kind::Geometry:
            return vertices.size() == other.vertices.size() &&
                   std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), SameVertex);
    }
    return false;
}

bool RetainedFrame::Measure(PaintOp& op, int width, int height) {
    SDL_Rect reach{0, 0, 0, 0};
    switch (op.kind) {
        case PaintOp::Kind::Fill:
            reach = op.dst;
            op.exact = true;
            break;
        case PaintOp::Kind::Copy:
            reach = op.dst;
            // An unscaled copy puts each source pixel on one target pixel, cut or not.
            op.exact = op.src.w == op.dst.w && op.src.h == op.dst.h;
            break;
        case PaintOp::Kind::CopyEx:
            reach = TurnedBox(op.dstF, op.centre, op.angle);
            op.exact = false;
            break;
        case PaintOp::Kind::Geometry: {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const SDL_Vertex& v : op.vertices) {
                x0 = std::min(x0, v.position.x);
                y0 = std::min(y0, v.position.y);
                x1 = std::max(x1, v.position.x);
                y1 = std::max(y1, v.position.y);
            }
            if (op.vertices.empty()) return false;
            reach = BoxOf(x0, y0, x1, y1, kTurnMargin);
            op.exact = false;
            break;
        }
    }
    op.reach = Intersection(reach, SDL_Rect{0, 0, width, height});
    op.bounds = op.clipped ? Intersection(op.reach, op.clip) : op.reach;
    return !Empty(op.bounds);
}

void RetainedFrame::Begin(int width, int height, SDL_Color clear) {
    sameSize_ = valid_ && width == width_ && height == height_;
    width_ = width;
    height_ = height;
    clear_ = clear;
    ops_.clear();
}

void RetainedFrame::SetClear(SDL_Color clear) {
    clear_ = clear;
}

RetainedFrame::Damage RetainedFrame::Diff() const {
    Damage damage;
    bool sameClear = clear_.r == lastClear_.r && clear_.g == lastClear_.g && clear_.b == lastClear_.b &&
                     clear_.a == lastClear_.a;
    if (!valid_ || !sameSize_ || !sameClear) {
        damage.full = true;
        return damage;
    }

    // Match this frame's draws to the last frame's in order; what finds no
    // partner was added, removed, changed or moved in the order. The draws
    // both frames begin and end with alike match one to one (most of a frame,
    // all of an unchanged one); those between are matched by their hashes.
    std::size_t head = 0;
    while (head < ops_.size() && head < last_.size() && ops_[head].SameDraw(last_[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < ops_.size() - head && tail < last_.size() - head &&
           ops_[ops_.size() - 1 - tail].SameDraw(last_[last_.size() - 1 - tail]))
        ++tail;
    const std::size_t lastEnd = last_.size() - tail;
    const std::size_t opsEnd = ops_.size() - tail;
    if (head == lastEnd && head == opsEnd) return damage;

    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
    for (std::size_t i = head; i < lastEnd; ++i)
        byHash[HashOf(last_[i])].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> cursor;
    std::vector<bool> lastMatched(last_.size(), false);
    std::vector<SDL_Rect> rects;
    std::ptrdiff_t after = static_cast<std::ptrdiff_t>(head) - 1;  // the last matched index of last_
    for (std::size_t i = head; i < opsEnd; ++i) {
        const PaintOp& op = ops_[i];
        std::uint64_t hash = HashOf(op);
        auto found = byHash.find(hash);
        bool matched = false;
        if (found != byHash.end()) {
            const std::vector<std::size_t>& candidates = found->second;
            std::size_t& at = cursor[hash];
            while (at < candidates.size() && static_cast<std::ptrdiff_t>(candidates[at]) <= after)
                ++at;
            for (std::size_t k = at; k < candidates.size(); ++k) {
                if (!last_[candidates[k]].SameDraw(op)) continue;
                after = static_cast<std::ptrdiff_t>(candidates[k]);
                lastMatched[candidates[k]] = true;
                at = k + 1;
                matched = true;
                break;
            }
        }
        if (!matched) rects.push_back(op.bounds);
    }
    for (std::size_t i = head; i < lastEnd; ++i) {
        if (!lastMatched[i]) rects.push_back(last_[i].bounds);
    }
    if (rects.empty()) return damage;
    if (!MergeNear(rects, kMaxApart)) {
        damage.full = true;
        return damage;
    }
    // A draw that is not exact under a narrower clip is repainted whole: the
    // rectangle it touches grows to its reach, which may touch others.
    for (int pass = 0;; ++pass) {
        if (pass == kMaxGrowPasses) {
            damage.full = true;
            return damage;
        }
        bool grew = false;
        for (const PaintOp& op : ops_) {
            if (op.exact) continue;
            for (SDL_Rect& r : rects) {
                if (!Near(r, op.bounds, 0) || Contains(r, op.reach)) continue;
                r = Union(r, op.reach);
                grew = true;
            }
        }
        if (!grew) break;
        if (!MergeNear(rects, kMaxApart)) {
            damage.full = true;
            return damage;
        }
    }
    if (rects.size() > static_cast<std::size_t>(kMaxRects) ||
        static_cast<double>(Area(rects)) > kFullShare * width_ * height_) {
        damage.full = true;
        return damage;
    }
    damage.rects = std::move(rects);
    return damage;
}

void RetainedFrame::End() {
    last_ = std::move(ops_);
    ops_.clear();
    lastClear_ = clear_;
    valid_ = true;
}

}  // namespace engine
