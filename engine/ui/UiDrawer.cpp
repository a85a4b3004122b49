#include "engine/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/MaterialEffects.h"
#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHitTest.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"

namespace engine {

namespace {

/// A rect on screen as the painter wants it: y down from the top.
RectF ToPainter(const Rect& r, float screenHeight) {
    return {r.xMin(), screenHeight - r.yMax(), r.width, r.height};
}

struct Placement {
    RectF dest;             // unrotated, painter space
    float rotation = 0.0f;  // clockwise degrees on screen
    bool flipX = false;     // turned to show its back: drawn mirrored
};

Placement Place(const RectTransform& rect, const ICanvasCamera* camera, float screenHeight) {
    std::array<Vector3, 4> corners = rect.GetWorldCorners();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
    Vector2 centre = (p[0] + p[2]) * 0.5f;
    float width = Vector2::Distance(p[0], p[3]);
    float height = Vector2::Distance(p[0], p[1]);
    Vector2 along = p[3] - p[0];
    Vector2 up = p[1] - p[0];
    // A rectangle turned to show its back is drawn mirrored, never upside down.
    const bool mirrored = along.x * up.y - along.y * up.x < 0.0f;
    float angle = 0.0f;
    if (height > 0.0f)
        angle = std::atan2(-up.x, up.y) * kRad2Deg;
    else if (width > 0.0f)
        angle = std::atan2(along.y, along.x) * kRad2Deg;
    Placement placement;
    placement.dest = {centre.x - width * 0.5f, screenHeight - centre.y - height * 0.5f, width, height};
    placement.rotation = -angle;
    placement.flipX = mirrored;
    return placement;
}

FillOrigin OriginOf(const Image& image) {
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            return image.fillOrigin == Image::Right ? FillOrigin::Right : FillOrigin::Left;
        case Image::FillMethod::Vertical:
            return image.fillOrigin == Image::Top ? FillOrigin::Top : FillOrigin::Bottom;
        case Image::FillMethod::Radial360:
            switch (image.fillOrigin) {
                case Image::Origin360Right:
                    return FillOrigin::Right;
                case Image::Origin360Top:
                    return FillOrigin::Top;
                case Image::Origin360Left:
                    return FillOrigin::Left;
                default:
                    return FillOrigin::Bottom;
            }
    }
    return FillOrigin::Left;
}

// What an image without a sprite is drawn with when it fills or has a material's
// look: a plain white square, so the shape shows in the image's colour. Big
// enough that a shine band's narrow strips still cut whole pixels out of it.
const SpritePtr& PlainSquare() {
    static SpritePtr square =
        Sprite::FromPixels("PlainImage", 64, 64, std::vector<Color32>(64 * 64, Color32{255, 255, 255, 255}));
    return square;
}

// colour: what the graphic draws in (its colour, tint, material colour and
// the groups' alpha); alpha: the groups' alpha alone, for a material's own look.
void DrawImage(const Image& image, const Placement& at, Color colour, float alpha, Painter& painter) {
    const SpritePtr& own = image.sprite();
    if (own == nullptr && image.type != Image::Type::Filled && image.material == nullptr) {
        painter.FillRect(at.dest, colour);
        return;
    }
    const SpritePtr& sprite = own != nullptr ? own : PlainSquare();
    SpriteDrawOptions options;
    options.colour = colour;
    options.rotationDegrees = at.rotation;
    options.flipX = at.flipX;
    options.borderScale = image.pixelsPerUnitMultiplier;
    RectF dest = at.dest;
    switch (image.type) {
        case Image::Type::Simple:
            if (image.preserveAspect && own != nullptr && sprite->Width() > 0 && sprite->Height() > 0) {
                float scale = std::min(dest.w / sprite->Width(), dest.h / sprite->Height());
                float w = sprite->Width() * scale;
                float h = sprite->Height() * scale;
                dest = {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
            }
            break;
        case Image::Type::Sliced:
            options.mode = SpriteDrawMode::Sliced;
            break;
        case Image::Type::Tiled:
            options.mode = SpriteDrawMode::Tiled;
            break;
        case Image::Type::Filled:
            options.fill.type = image.fillMethod == Image::FillMethod::Horizontal ? FillType::Horizontal
                                : image.fillMethod == Image::FillMethod::Vertical ? FillType::Vertical
                                                                                  : FillType::Radial360;
            options.fill.amount = image.fillAmount();
            options.fill.origin = OriginOf(image);
            options.fill.clockwise = image.fillClockwise;
            break;
    }
    if (image.material != nullptr) {
        // The material's look (a shine sweep, a fade, grey): its "_Color" is in the plan's tint.
        Color base = image.color * image.tint();
        base.a *= alpha;
        MaterialDrawPlan plan = MaterialEffects::Apply(image.material.get(), nullptr,
                                                       {base, static_cast<float>(Time::TimeSinceStart())});
        if (!plan.IsPlain()) {
            options.colour = Color::White();
            MaterialEffects::DrawSprite(painter, sprite, dest, options, plan);
            return;
        }
        options.colour = plan.tint;
    }
    painter.DrawSprite(*sprite, dest, options);
}

// A figure placed by its rectangle, in the canvas order of its object;
// mirrored draws it turned round, left to right.
void DrawFigure(const SkeletonComponent& figure, const Placement& at, float alpha, Painter& painter,
                bool mirrored = false) {
    if (!figure.enabled() || !figure.IsValid()) return;
    const Skeleton* skeleton = figure.skeleton();
    const AnimationState* state = figure.animationState();
    if (skeleton == nullptr || state == nullptr) return;
    RigDrawOptions options = RigDrawer::OptionsFor(figure);
    options.tint.a *= alpha;
    options.mirrored = mirrored;
    RigDrawer::Draw(painter, *skeleton, *state, at.dest, options);
}

// A sprite worn by a world figure drawn in the canvas: placed as it sits on
// the figure in the world, where the figure stands on its position and is
// figureHeight units tall, here on the frame's bottom edge and as tall as it.
void DrawWornSprite(const SpriteRenderer& renderer, const SkeletonAnimation& figure, const Placement& at,
                    float alpha, Painter& painter) {
    if (figure.figureHeight <= 0.0f || renderer.sprite == nullptr) return;
    const float pixels = at.dest.h / figure.figureHeight;  // per unit of the figure
    const Transform& body = figure.transform();
    const Transform& worn = renderer.transform();
    const Quaternion turn = Quaternion::Inverse(body.rotation()) * worn.rotation();
    const Vector3 right = turn * Vector3::Right();
    const Vector3 up = turn * Vector3::Up();
    const bool backShows = right.x * up.y - right.y * up.x < 0.0f;
    const Vector3 bodyScale = body.lossyScale();
    const Vector3 ownScale = worn.lossyScale();
    auto ratio = [](float own, float of) { return of != 0.0f ? own / of : 0.0f; };
    const Vector2 scale{ratio(ownScale.x, bodyScale.x), ratio(ownScale.y, bodyScale.y)};
    const Vector2 size = renderer.LocalSize();
    const float w = size.x * std::fabs(scale.x) * pixels;
    const float h = size.y * std::fabs(scale.y) * pixels;
    if (w <= 0.0f || h <= 0.0f) return;
    const float mirror = at.flipX ? -1.0f : 1.0f;
    const Vector3 local = body.InverseTransformPoint(worn.position());
    const float x = at.dest.x + at.dest.w * 0.5f + local.x * pixels * mirror;
    const float y = at.dest.Bottom() - local.y * pixels;
    SpriteDrawOptions options;
    options.flipX = ((renderer.flipX != (scale.x < 0.0f)) != backShows) != at.flipX;
    options.flipY = renderer.flipY != (scale.y < 0.0f);
    Vector2 pivot = renderer.sprite->Pivot();
    if (options.flipX) pivot.x = 1.0f - pivot.x;
    if (options.flipY) pivot.y = 1.0f - pivot.y;
    options.pivot = {pivot.x, 1.0f - pivot.y};  // the painter's pivot runs down from the top
    options.rotationDegrees = -std::atan2(-up.x, up.y) * kRad2Deg * mirror;
    options.mode = renderer.drawMode;
    const RectF dest{x - options.pivot.x * w, y - options.pivot.y * h, w, h};
    WorldDrawer::PaintRenderer(painter, renderer, dest, options, alpha);
}

// A world figure copied under the canvas, with the sprites it wears (the
// renderers below it), all in the order of their sorting layer and order;
// the figure first among equals, then the sprites in hierarchy order.
void DrawWorldFigure(const SkeletonAnimation& figure, const Placement& at, float alpha, Painter& painter) {
    struct Piece {
        int layer = 0;
        int order = 0;
        const SpriteRenderer* renderer = nullptr;  // null: the figure itself
    };
    std::vector<Piece> pieces{
        {SortingLayers::GetLayerValueFromName(figure.sortingLayerName), figure.sortingOrder, nullptr}};
    for (const SpriteRenderer* renderer : figure.GetComponentsInChildren<SpriteRenderer>())
        if (renderer->enabled() && renderer->sprite != nullptr)
            pieces.push_back({SortingLayers::GetLayerValueFromID(renderer->sortingLayerID()),
                              renderer->sortingOrder, renderer});
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Piece& piece : pieces) {
        if (piece.renderer == nullptr) {
            DrawFigure(figure, at, alpha, painter, at.flipX);  // turned round with what it wears
        } else {
            DrawWornSprite(*piece.renderer, figure, at, alpha, painter);
        }
    }
}

class CanvasWalk {
public:
    CanvasWalk(Painter& painter, const ICanvasCamera* camera, float screenHeight)
        : painter_(painter), camera_(camera), screenHeight_(screenHeight) {}

    // frame: the nearest rectangle at or above the object; a world figure
    // copied under the canvas draws in it.
    void Walk(GameObject& object, bool isRoot, float alpha, RectTransform* frame = nullptr) {
        if (!object.activeInHierarchy()) return;
        if (!isRoot) {
            if (Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->overrideSorting)
                return;
        }
        object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (group.enabled())
                alpha = group.ignoreParentGroups ? Clamp01(group.alpha) : alpha * Clamp01(group.alpha);
        });
        if (alpha <= 0.0f) return;
        RectTransform* rect = object.GetComponent<RectTransform>();
        Mask* mask = object.GetComponent<Mask>();
        bool maskOn = mask != nullptr && mask->enabled();
        CutoutMask* cutout = object.GetComponent<CutoutMask>();
        bool cutoutOn = cutout != nullptr && cutout->enabled();
        if (rect != nullptr) {
            object.ForEachComponent<Graphic>([&](Graphic& graphic) {
                if (!graphic.enabled() || (maskOn && !mask->showMaskGraphic)) return;
                Color colour = graphic.DrawColor();
                colour.a *= alpha;
                if (cutoutOn) {
                    DrawCutout(*rect, *cutout, colour);
                } else {
                    DrawGraphic(graphic, *rect, colour, alpha);
                }
            });
            if (SkeletonGraphic* figure = object.GetComponent<SkeletonGraphic>())
                DrawFigure(*figure, Place(*rect, camera_, screenHeight_), alpha, painter_);
            frame = rect;
        }
        if (SkeletonAnimation* figure = object.GetComponent<SkeletonAnimation>(); figure != nullptr && frame)
            DrawWorldFigure(*figure, Place(*frame, camera_, screenHeight_), alpha, painter_);
        if (cutoutOn) return;  // the holes are shapes, not drawn
        // Particles draw over their own object's graphics and under its children.
        object.ForEachComponent<ParticleSystem>([&](const ParticleSystem& particles) {
            if (particles.enabled()) DrawParticles(particles, alpha);
        });
        const RectMask2D* rectMask = rect != nullptr && !maskOn ? object.GetComponent<RectMask2D>() : nullptr;
        bool clips = rect != nullptr && (maskOn || (rectMask != nullptr && rectMask->enabled()));
        if (clips) painter_.PushClip(ToPainter(rect->ScreenRect(), screenHeight_));
        // By index, with no list of the children made for each object.
        for (int i = 0; i < object.childCount(); ++i)
            Walk(*object.GetChild(i), false, alpha, frame);
        if (clips) painter_.PopClip();
    }

private:
    static TextLayout Scaled(const TextLayout& layout, float scale) {
        TextLayout scaled = layout;
        for (PlacedRun& placed : scaled.runs) {
            placed.run.size *= scale;
            placed.rect = {placed.rect.x * scale, placed.rect.y * scale, placed.rect.w * scale,
                           placed.rect.h * scale};
        }
        scaled.contentWidth *= scale;
        scaled.contentHeight *= scale;
        return scaled;
    }

    // The texture through its UV rectangle: whole repeats of it, shifted by
    // the rectangle's corner and cut to the destination, so moving uvRect
    // scrolls the picture and values past 0..1 wrap around. The whole texture
    // (the rectangle 0, 0, 1, 1) and a rotated image draw it once, stretched.
    void DrawRawImage(const RawImage& raw, const RectF& dest, const SpriteDrawOptions& options) {
        const Rect& uv = raw.uvRect;
        const bool whole = uv.x == 0.0f && uv.y == 0.0f && uv.width == 1.0f && uv.height == 1.0f;
        if (whole || options.rotationDegrees != 0.0f || uv.width <= 0.0f || uv.height <= 0.0f ||
            dest.IsEmpty()) {
            painter_.DrawSprite(*raw.texture, dest, options);
            return;
        }
        const float tileW = dest.w / uv.width;
        const float tileH = dest.h / uv.height;
        painter_.PushClip(dest);
        // UV y runs up, painter y runs down: repeat j covers uv [j, j + 1) from the bottom edge.
        for (float i = std::floor(uv.x); i < uv.x + uv.width; i += 1.0f) {
            for (float j = std::floor(uv.y); j < uv.y + uv.height; j += 1.0f) {
                RectF tile{dest.x + (i - uv.x) * tileW, dest.Bottom() - (j - uv.y + 1.0f) * tileH, tileW,
                           tileH};
                painter_.DrawSprite(*raw.texture, tile, options);
            }
        }
        painter_.PopClip();
    }

    void DrawGraphic(Graphic& graphic, const RectTransform& rect, Color colour, float alpha) {
        Placement at = Place(rect, camera_, screenHeight_);
        if (auto* image = dynamic_cast<Image*>(&graphic)) {
            DrawImage(*image, at, colour, alpha, painter_);
        } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
            if (raw->texture != nullptr) {
                SpriteDrawOptions options;
                options.colour = colour;
                options.rotationDegrees = at.rotation;
                options.flipX = at.flipX;
                DrawRawImage(*raw, at.dest, options);
            } else {
                painter_.FillRect(at.dest, colour);
            }
        } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
            if (text->text().empty()) return;
            // The layout is in canvas units; the destination is in screen pixels.
            float units = rect.size().x;
            float scale = units > 0.0f ? at.dest.w / units : 1.0f;
            if (std::fabs(scale - 1.0f) < 1e-4f) {
                painter_.DrawText(text->Layout(), at.dest, colour);
            } else {
                painter_.DrawText(Scaled(text->Layout(), scale), at.dest, colour);
            }
        }
    }

    void DrawParticles(const ParticleSystem& system, float alpha) {
        if (system.Particles().empty()) return;
        SpritePtr named =
            system.renderer.spriteName.empty() ? nullptr : SpriteLibrary::Get(system.renderer.spriteName);
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            Vector3 world = system.WorldPosition(particle);
            float size = system.CurrentSize(particle);
            Vector2 at = RectTransformUtility::WorldToScreenPoint(camera_, world);
            Vector2 edge =
                RectTransformUtility::WorldToScreenPoint(camera_, world + Vector3(size, 0.0f, 0.0f));
            float side = Vector2::Distance(at, edge);
            if (side <= 0.0f) continue;
            Color colour = system.CurrentColor(particle);
            colour.a *= alpha;
            RectF dest{at.x - side * 0.5f, screenHeight_ - at.y - side * 0.5f, side, side};
            if (named == nullptr) {
                painter_.FillRect(dest, colour);
                continue;
            }
            SpriteDrawOptions options;
            options.colour = colour;
            options.rotationDegrees = -particle.rotation.z;
            painter_.DrawSprite(*named, dest, options);
        }
    }

    void DrawCutout(const RectTransform& rect, const CutoutMask& cutout, Color colour) {
        for (const Rect& piece : CutoutMask::Subtract(rect.ScreenRect(), cutout.HoleRects()))
            painter_.FillRect(ToPainter(piece, screenHeight_), colour);
    }

    Painter& painter_;
    const ICanvasCamera* camera_;
    float screenHeight_;
};

}  // namespace

void UiDrawer::DrawCanvas(Canvas& canvas, Painter& painter) {
    if (!canvas.isActiveAndEnabled()) return;
    CanvasWalk walk(painter, canvas.EffectiveCamera(), static_cast<float>(painter.Height()));
    float alpha = 1.0f;
    for (GameObject* o = canvas.gameObject().parent(); o != nullptr; o = o->parent()) {
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (group.enabled()) alpha *= Clamp01(group.alpha);
        });
    }
    walk.Walk(canvas.gameObject(), true, alpha);
}

void UiDrawer::DrawAll(Painter& painter) {
    std::vector<Canvas*> canvases = UiHitTest::CanvasesFrontToBack();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        DrawCanvas(**it, painter);
}

void UiDrawer::DrawSortingRange(Painter& painter, int fromOrder, int toOrder) {
    std::vector<Canvas*> canvases = UiHitTest::CanvasesFrontToBack();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const int order = (*it)->EffectiveSortingOrder();
        if (order >= fromOrder && order < toOrder) DrawCanvas(**it, painter);
    }
}

}  // namespace engine
