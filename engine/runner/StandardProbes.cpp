/*
 * Fills an ObjectView from the components found on a game object, and draws the world and the
 * canvases of a frame. Install hands the probes and drawers to a harness. A probe writes just the
 * fields it can answer and returns early when the object lacks what it reads, so an unset rect
 * means that nothing placed the object on screen. The canvas probe starts from a screen rect and
 * narrows it by the clipping ancestors, while the world probe builds bounds in world space and
 * projects them through one chosen camera.
 */
#include "engine/runner/StandardProbes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/rig/AttachmentRenderer.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonComponent.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"

namespace engine {
namespace {

// Under a canvas, a world object is drawn by the canvas, not by a camera.
bool UnderCanvas(GameObject& object) {
    // The walk starts at the object itself, so its own Canvas counts as well as one on an
    // ancestor.
    for (GameObject* at = &object; at != nullptr; at = at->parent())
        if (at->GetComponent<Canvas>() != nullptr) return true;
    return false;
}

// A disabled mask does not count, so what lies below it is placed as if it were not clipped there.
bool Clips(GameObject& object) {
    RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    if (rectMask != nullptr && rectMask->isActiveAndEnabled()) return true;
    Mask* mask = object.GetComponent<Mask>();
    return mask != nullptr && mask->isActiveAndEnabled();
}

// Projects the four corners of the bounds at their lowest z, ignoring the depth, and returns the
// screen rectangle around them. A single corner outside the camera's near and far planes gives no
// rectangle at all rather than a partial one.
std::optional<ScreenRect> FromBounds(const Camera& camera, const Bounds& bounds) {
    Vector3 lo = bounds.min();
    Vector3 hi = bounds.max();
    std::array<Vector3, 4> corners = {Vector3{lo.x, lo.y, lo.z}, Vector3{hi.x, lo.y, lo.z},
                                      Vector3{lo.x, hi.y, lo.z}, Vector3{hi.x, hi.y, lo.z}};
    // The limits start inverted, so the first corner replaces all four of them.
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = std::numeric_limits<float>::lowest();
    float top = right;
    for (const Vector3& corner : corners) {
        Vector3 screen = camera.WorldToScreenPoint(corner);
        if (screen.z < camera.nearClipPlane || screen.z > camera.farClipPlane) return std::nullopt;
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    // Corners that land on x 100 to 300 and y 50 to 90 give {100, 50, 200, 40}.
    return ScreenRect{left, bottom, right - left, top - bottom};
}

}  // namespace

// Checks the layout the text already has against `size`; nothing is laid out again for that size.
// An empty text fits any rect.
bool StandardProbes::TextFits(const Text& text, const std::string& shown, Vector2 size) {
    if (shown.empty()) return true;
    const TextLayout& layout = text.Layout();
    if (layout.truncated) return false;
    // A line box is taller than the letters in it: a text may reach past its
    // rect by part of the font's leading before a letter is cut.
    float slack = 0.3f * text.fontSize();
    // Width gets one unit of tolerance, height 0.3 of the font size: at size 20 the slack is 6, so
    // content 46 high passes in a rect 40 high and 47 does not.
    if (layout.contentWidth > size.x + 1.0f || layout.contentHeight > size.y + slack) return false;
    // Wrapping breaks a word too long for its line: "Gardener" over two lines is cut, not fitted.
    std::string joined;
    // The words searched for below hold no newline, so the one added after each line keeps a word
    // split over two lines from matching.
    for (const std::string& line : layout.lines)
        joined += line + '\n';
    std::size_t start = 0;
    while (start < shown.size()) {
        std::size_t end = shown.find_first_of(" \n\t", start);
        if (end == std::string::npos) end = shown.size();
        // Two separators in a row give an empty word, which is skipped.
        if (end > start) {
            if (joined.find(shown.substr(start, end - start)) == std::string::npos) return false;
        }
        // After the last word `end` is the text's size, so `start` passes it and the loop ends.
        start = end + 1;
    }
    return true;
}

// Each of the probes can set view.placeholder, and ProbeFigure assigns it without looking at what
// is there, so for a view passed to more than one of them the order of the calls decides.
void StandardProbes::Install(Harness& harness) {
    harness.AddProbe(ProbeCanvas);
    harness.AddProbe(ProbeWorld);
    harness.AddProbe(ProbeFigure);
    harness.AddDrawer(kWorldDrawOrder, DrawWorld);
    harness.AddDrawer(kCanvasDrawOrder, DrawCanvases);
}

// Text, order, button and placeholder are written before the clipping walk, so an object scrolled
// out of sight still reports them and lacks only its rect.
void StandardProbes::ProbeCanvas(GameObject& object, ObjectView& view) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    if (Text* text = object.GetComponent<Text>(); text != nullptr && text->isActiveAndEnabled()) {
        // Tags are stripped so that TextFits looks for the words a player reads, not for markup.
        view.text = text->richText() ? RichText::StripTags(text->ShownText()) : text->ShownText();
        view.fits = TextFits(*text, *view.text, rect->size());
    }
    if (Canvas* own = object.GetComponent<Canvas>(); own != nullptr && own->IsSortingRoot())
        view.order = own->sortingOrder;
    if (Selectable* pressable = object.GetComponent<Selectable>();
        pressable != nullptr && pressable->isActiveAndEnabled())
        view.button = true;
    if (Image* image = object.GetComponent<Image>(); image != nullptr && image->isActiveAndEnabled() &&
                                                     image->sprite() != nullptr &&
                                                     image->sprite()->IsPlaceholder())
        view.placeholder = image->sprite()->Name();

    // What shows of it: a row scrolled out of its viewport is not on screen,
    // a row half in is placed by its visible part, so a tap lands on it.
    Rect shown = rect->ScreenRect();
    // Starts at the parent, so a mask on the object does not cut the object's own rect. The root
    // canvas ends the walk, but its own clip still applies because that test comes last.
    for (GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
        if (Clips(*above)) {
            if (RectTransform* clip = above->GetComponent<RectTransform>()) {
                Rect box = clip->ScreenRect();
                float left = std::max(shown.xMin(), box.xMin());
                float bottom = std::max(shown.yMin(), box.yMin());
                float right = std::min(shown.xMax(), box.xMax());
                float top = std::min(shown.yMax(), box.yMax());
                // A row spanning y 0 to 100 under a viewport spanning 80 to 400 keeps 80 to 100.
                // Rects that only touch leave no area and count as hidden.
                if (right <= left || top <= bottom) return;
                shown = Rect::MinMax(left, bottom, right, top);
            }
        }
        Canvas* canvas = above->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->isRootCanvas()) break;
    }
    view.rect = ScreenRect{shown.xMin(), shown.yMin(), shown.width, shown.height};
}

// Tries sprite, worn look, collider and skeleton in that order. The first active one decides: when
// its bounds cannot be projected the rect stays unset and the later kinds are not tried.
void StandardProbes::ProbeWorld(GameObject& object, ObjectView& view) {
    // The camera that draws the object: the main one, else the frontmost that takes its layer.
    Camera* camera = Camera::main().Get();
    if (camera == nullptr || !camera->cullingMask.Contains(object.layer)) {
        camera = nullptr;
        // There is no break, because the last camera that matches is the one wanted.
        for (Camera* other : Camera::allCameras())
            if (other->cullingMask.Contains(object.layer)) camera = other;  // lowest depth first
    }
    if (camera == nullptr) return;
    if (SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
        renderer != nullptr && renderer->isActiveAndEnabled() && renderer->sprite != nullptr) {
        if (std::optional<ScreenRect> rect = FromBounds(*camera, renderer->bounds())) view.rect = rect;
        if (renderer->sprite->IsPlaceholder()) view.placeholder = renderer->sprite->Name();
        return;
    }
    // A look worn by a world figure: where its parts are drawn on the figure.
    if (AttachmentRenderer* look = object.GetComponent<AttachmentRenderer>();
        look != nullptr && look->isActiveAndEnabled()) {
        auto* figure = dynamic_cast<SkeletonAnimation*>(look->Figure());
        std::optional<RectF> box = look->SkeletonBox();
        if (figure == nullptr || !box || figure->skeletonData() == nullptr) return;
        // World units per skeleton unit: a skeleton 500 high shown at figureHeight 2 and scale 1
        // gives 0.004. The absolute value keeps the size positive under a negative scale.
        const float perUnit = figure->figureHeight * std::fabs(figure->transform().lossyScale().y) /
                              figure->skeletonData()->height();
        const Vector3 feet = figure->transform().position();
        const float mirror = figure->skeleton()->scaleX < 0.0f ? -1.0f : 1.0f;
        // Mirroring swaps the box's sides: x 10 to 30 becomes -30 to -10, so the new left is minus
        // the old right.
        const float left = mirror > 0.0f ? box->x : -box->Right();
        // Bounds takes a centre and a size, hence the halves. With left -30, width 20, 0.1 per
        // unit and feet at x 5, the centre is 5 + (-30 + 10) * 0.1 = 3.
        Bounds bounds(Vector3{feet.x + (left + box->w / 2.0f) * perUnit,
                              feet.y + (box->y + box->h / 2.0f) * perUnit, feet.z},
                      Vector3{box->w * perUnit, box->h * perUnit, 0.0f});
        if (std::optional<ScreenRect> rect = FromBounds(*camera, bounds)) view.rect = rect;
        return;
    }
    if (Collider2D* collider = object.GetComponent<Collider2D>();
        collider != nullptr && collider->isActiveAndEnabled()) {
        if (std::optional<ScreenRect> rect = FromBounds(*camera, collider->bounds())) view.rect = rect;
        return;
    }
    // A world figure: the box the world drawer draws it in, standing on its position.
    if (SkeletonAnimation* figure = object.GetComponent<SkeletonAnimation>();
        figure != nullptr && figure->isActiveAndEnabled() && !UnderCanvas(object)) {
        // The position is at the feet, so the centre lies half a height above it: a figure 2 high
        // at y 1 spans y 1 to 3.
        const float height = figure->figureHeight * std::fabs(figure->transform().lossyScale().y);
        const Vector3 feet = figure->transform().position();
        Bounds bounds(Vector3{feet.x, feet.y + height / 2.0f, feet.z},
                      Vector3{height * RigDrawer::kWidthPerHeight, height, 0.0f});
        if (std::optional<ScreenRect> rect = FromBounds(*camera, bounds)) view.rect = rect;
    }
}

// Reports the first active and valid skeleton on the object and ignores further ones.
void StandardProbes::ProbeFigure(GameObject& object, ObjectView& view) {
    for (SkeletonComponent* figure : object.GetComponents<SkeletonComponent>()) {
        if (!figure->isActiveAndEnabled() || !figure->IsValid()) continue;
        std::string playing = figure->animationState()->CurrentAnimationsText();
        // A skeleton named "hero" with nothing playing reads "hero: (no animation)".
        view.figure = figure->skeletonData()->name() + ": " + (playing.empty() ? "(no animation)" : playing);
        view.placeholder = RigDrawer::StandInPicture(*figure);
        return;
    }
}

void StandardProbes::DrawWorld(Painter& painter) {
    WorldDrawer::Draw(painter, painter.Width(), painter.Height());
}

void StandardProbes::DrawCanvases(Painter& painter) {
    // The world's cameras drawn over canvases sit between the lower canvases and the higher ones.
    const int split = WorldDrawer::OverCanvasOrder();
    // Both ranges use the one split value read above, so they meet at the same order around the
    // world cameras drawn between them.
    UiDrawer::DrawSortingRange(painter, std::numeric_limits<int>::min(), split);
    WorldDrawer::DrawOverCanvases(painter, painter.Width(), painter.Height());
    UiDrawer::DrawSortingRange(painter, split, std::numeric_limits<int>::max());
}

}  // namespace engine
