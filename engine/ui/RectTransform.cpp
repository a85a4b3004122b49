/*
 * Derives a rect from anchors, pivot and size delta each time it is asked, storing no computed
 * size or position. Sizes are resolved by recursion through the parent rects, and the anchored
 * position is the Transform's local position less an anchor reference point. As that point depends
 * on the parent's geometry, changes to anchors, pivot or size go through Reshape, which records
 * the anchored positions, applies the change and writes them back. The utility functions convert
 * between screen points and the rect's plane.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ICanvasCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

void CollectRects(GameObject& object, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (GameObject* child : object.Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            out.emplace_back(rect, rect->anchoredPosition());
        }
        // The walk goes on through objects without a rect, so rects deeper down are recorded too.
        CollectRects(*child, out);
    }
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = parentRect();
    // With no parent rect the size is zero, so the anchors add nothing and the rect is exactly as
    // large as its size delta.
    return parent != nullptr ? parent->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (parent == nullptr) return {};
    Rect parentRect = parent->rect();
    // The reference lies between the two anchors at the pivot's fraction. For a parent from -100
    // to 100, anchors 0 and 1 and pivot 0.5, the anchor is 0.5 and the reference -100 + 200 * 0.5
    // = 0.
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 reference = AnchorReference();
    float z = transform().localPosition().z;
    transform().SetLocalPosition({reference.x + value.x, reference.y + value.y, z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Vector2 reference = AnchorReference();
    transform().SetLocalPosition({reference.x + value.x, reference.y + value.y, value.z});
}

Vector2 RectTransform::offsetMin() const {
    // The parent's share of the size cancels out against the anchor reference, so only the size
    // delta and the pivot are needed.
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

Rect RectTransform::rect() const {
    // The size is the anchors' span of the parent plus the delta: parent 200, anchors 0 and 1 and
    // delta -20 give 180, starting at -90 for pivot 0.5.
    Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 min = -Vector2::Scale(pivot_, size);
    return {min.x, min.y, size.x, size.y};
}

// Each call walks the whole subtree, so fields that change together belong in one call.
void RectTransform::Reshape(const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    // Positions are read before change() runs, because anchoredPosition() is computed from the
    // fields it alters.
    kept.emplace_back(this, anchoredPosition());
    CollectRects(gameObject(), kept);
    change();
    // Children's anchor references moved with this rect; put each back where
    // its anchored position says.
    for (auto& [rect, position] : kept)
        rect->SetAnchoredPosition(position);
    UiSystem::MarkLayoutDirty(gameObject());
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reshape([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Reshape([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    Reshape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    // An unchanged value skips the subtree walk and leaves the layout unmarked.
    if (value == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = value; });
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The upper-right corner stays put: the size shrinks by offset and the pivot point moves by
    // its share. With pivot 0.5, moving the corner by 10 takes 10 off the size and adds 5 to the
    // position.
    Vector2 offset = value - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_);
    Reshape([&] { sizeDelta_ = sizeDelta_ - offset; });
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // The mirror case: the lower-left corner stays, the size grows by offset and the position
    // moves by offset * pivot, so pivot 0 leaves the position alone.
    Vector2 offset = value - offsetMax();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    Reshape([&] { sizeDelta_ = sizeDelta_ + offset; });
    SetAnchoredPosition(position);
}

void RectTransform::SetPointAnchors(Vector2 anchor, Vector2 size) {
    Reshape([&] {
        anchorMin_ = anchor;
        anchorMax_ = anchor;
        sizeDelta_ = size;
    });
}

void RectTransform::SetStretch(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = Vector2::Zero();
        anchorMax_ = Vector2::One();
    });
    // With the anchors on the parent's corners these two offsets fix the rect. Each call keeps the
    // opposite corner in place, and a max of (-10, -10) insets the top and right by 10.
    SetOffsetMin(min);
    SetOffsetMax(max);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for the delta: with parent 200 and anchors 0.25 and 0.75
    // the span is already 100, so size 160 needs a delta of 60.
    Set(delta, a, size - Get(ParentSize(), a) * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    Set(min, axis, anchorValue);
    Set(max, axis, anchorValue);
    Vector2 delta = sizeDelta_;
    Set(delta, axis, size);
    // Starting from the present position keeps the other axis as it was.
    Vector2 position = anchoredPosition();
    float pivot = Get(pivot_, axis);
    // From the right or top edge the inset runs towards smaller coordinates. Inset 10, size 40 and
    // pivot 0.5 give 10 + 20 = 30 from the left, but -10 - 20 = -30 from the right.
    Set(position, axis, fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = delta;
    });
    // Has to follow Reshape, which puts the old anchored position back.
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = transform().TransformPoint(corner);
    return corners;
}

Rect RectTransform::ScreenRect() const {
    const ICanvasCamera* camera = CanvasCamera();
    std::array<Vector3, 4> corners = GetWorldCorners();
    // The bounds start inverted so that the first corner replaces them. All four corners are
    // projected, since under rotation any of them can be an extreme.
    Vector2 min{1e30f, 1e30f};
    Vector2 max{-1e30f, -1e30f};
    for (const Vector3& corner : corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

const ICanvasCamera* RectTransform::CanvasCamera() const {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // Without a canvas the result is null, which the utility functions below take as world units
    // equal to screen pixels.
    return canvas != nullptr ? canvas->EffectiveCamera() : nullptr;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const ICanvasCamera* camera, Vector3& world) {
    const Transform& t = rect.transform();
    if (camera == nullptr) {
        // Screen pixels are world units: the ray runs along z.
        Vector3 a = t.InverseTransformPoint({screen.x, screen.y, 0.0f});
        Vector3 b = t.InverseTransformPoint({screen.x, screen.y, 1.0f});
        // Both ray points are in local space, where the rect's plane is z = 0. With a.z = -2 and
        // b.z = 2, dz is 4 and s is 0.5, halfway between them. A dz near zero means the ray runs
        // parallel to the plane, so there is no single hit.
        float dz = b.z - a.z;
        if (std::fabs(dz) < 1e-6f) return false;
        float s = -a.z / dz;
        world = t.TransformPoint(a + (b - a) * s);
        return true;
    }
    // Depths 1 and 2 only pick two points on the camera's ray; s is not clamped, so the plane may
    // lie nearer or farther than both.
    Vector3 a = t.InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f}));
    Vector3 b = t.InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 2.0f}));
    float dz = b.z - a.z;
    if (std::fabs(dz) < 1e-6f) return false;
    float s = -a.z / dz;
    world = t.TransformPoint(a + (b - a) * s);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const ICanvasCamera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 p = rect.transform().InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const ICanvasCamera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    // Testing in local space takes rotation and scale into account. The left and bottom edges
    // count as inside, the right and top edges do not.
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const ICanvasCamera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

}  // namespace engine
