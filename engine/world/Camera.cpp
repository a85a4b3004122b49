/*
 * Converts points between world, screen and viewport space for an orthographic view, and keeps the
 * list of enabled cameras. Screen conversions build a Projection from the current transform and
 * target size, then run the point through it; viewport conversions go through pixels and reuse the
 * same path. OnEnable and OnDisable maintain a shared list of weak handles, which main and
 * allCameras filter again before use.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Cameras that are active and enabled now, in the order they were enabled.
std::vector<Weak<Camera>>& Enabled() {
    static std::vector<Weak<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() : creation_(CreationOrder::Next()) {}

// Fields are copied by hand, so a new one must be added here or clones will get its default. The
// creation number is drawn anew instead of copied, because it breaks ties between cameras.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographicSize(other.orthographicSize),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth),
      cullingMask(other.cullingMask),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      targetTexture(other.targetTexture),
      drawOverCanvases(other.drawOverCanvases),
      aspect_(other.aspect_),
      creation_(CreationOrder::Next()) {}

int Camera::pixelWidth() const {
    return targetTexture != nullptr ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture != nullptr ? targetTexture->height() : Screen::height();
}

// A set aspect wins over the target's; a target without height gives 1 instead of a division by
// zero.
float Camera::aspect() const {
    if (aspect_.has_value()) return *aspect_;
    int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

void Camera::SetAspect(float aspect) {
    aspect_ = aspect;
}

void Camera::ResetAspect() {
    aspect_.reset();
}

// The result is a snapshot: moving the camera or changing its size afterwards does not alter it.
// For size 5 on a 540 x 960 target the aspect is 0.5625, halfWidth 2.8125 and pixelsPerUnit 96.
Camera::Projection Camera::MakeProjection(float width, float height) const {
    Projection p;
    const Transform& t = transform();
    p.position = t.position();
    p.rotation = t.rotation();
    p.inverseRotation = Quaternion::Inverse(p.rotation);
    p.width = width;
    p.height = height;
    // Repeats the rule of aspect(), but with the size passed in, which may differ from the
    // camera's current target.
    float aspectNow = aspect_.has_value() ? *aspect_ : (height > 0 ? width / height : 1.0f);
    p.halfHeight = orthographicSize;
    p.halfWidth = orthographicSize * aspectNow;
    // Pixels per unit follow the height; a set aspect that differs from the
    // target's stretches x, as a forced aspect does.
    p.pixelsPerUnit = orthographicSize != 0.0f ? height / (2.0f * orthographicSize) : 0.0f;
    // The roll is read from where the camera's right axis points in the xy plane: a quarter turn
    // about z sends it to (0, 1), giving 90.
    Vector3 right = p.rotation * Vector3::Right();
    p.rollDegrees = std::atan2(right.y, right.x) * kRad2Deg;
    return p;
}

Vector3 Camera::Projection::WorldToLocal(Vector3 world) const {
    return inverseRotation * (world - position);
}

Vector3 Camera::Projection::LocalToWorld(Vector3 local) const {
    return position + rotation * local;
}

// Local coordinates become 0..1 across the view, then pixels. With halfWidth 2.8125 and width 540,
// local x 0 lands on 270 and local x 2.8125 on 540. A view of zero extent puts the point in the
// middle.
Vector3 Camera::Projection::WorldToScreen(Vector3 world) const {
    Vector3 local = WorldToLocal(world);
    float vx = halfWidth != 0.0f ? local.x / (2.0f * halfWidth) + 0.5f : 0.5f;
    float vy = halfHeight != 0.0f ? local.y / (2.0f * halfHeight) + 0.5f : 0.5f;
    return {vx * width, vy * height, local.z};
}

// Undoes WorldToScreen, taking z as the distance along the view. A target of zero size counts as
// viewport 0, the left or bottom edge.
Vector3 Camera::Projection::ScreenToWorld(Vector3 screen) const {
    float vx = width > 0.0f ? screen.x / width : 0.0f;
    float vy = height > 0.0f ? screen.y / height : 0.0f;
    return LocalToWorld({(vx - 0.5f) * 2.0f * halfWidth, (vy - 0.5f) * 2.0f * halfHeight, screen.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return MakeProjection(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()))
        .ScreenToWorld(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return MakeProjection(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()))
        .WorldToScreen(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    float w = static_cast<float>(pixelWidth());
    float h = static_cast<float>(pixelHeight());
    return {w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

// The view is orthographic, so rays from all screen points share one direction and differ only in
// their origin on the near plane.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(origin, transform().rotation() * Vector3::Forward());
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToCameraLocal(Vector3 world) const {
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::CameraLocalToWorld(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

// The list is in enabling order, so the lowest creation number is searched for; switching an older
// camera off and on does not change the choice.
Weak<Camera> Camera::main() {
    Camera* best = nullptr;
    for (const Weak<Camera>& weak : Enabled()) {
        Camera* camera = weak.Get();
        if (camera == nullptr || !camera->isActiveAndEnabled() || camera->gameObject().tag != "MainCamera")
            continue;
        if (best == nullptr || camera->creation_ < best->creation_) best = camera;
    }
    return Weak<Camera>(best);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Weak<Camera>>& enabled = Enabled();
    // Dropping dead handles first is what lets the loop below dereference Get() without a null
    // check.
    std::erase_if(enabled, [](const Weak<Camera>& weak) { return weak.Get() == nullptr; });
    std::vector<Camera*> cameras;
    for (const Weak<Camera>& weak : enabled) {
        if (weak.Get()->isActiveAndEnabled()) cameras.push_back(weak.Get());
    }
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // std::sort is not stable, so equal depths need the creation number to keep the drawing
        // order fixed between calls.
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creation_ < b->creation_;
    });
    return cameras;
}

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    // Handles of destroyed cameras are swept out along with this one.
    std::erase_if(Enabled(),
                  [this](const Weak<Camera>& weak) { return weak.Get() == nullptr || weak.Is(this); });
}

}  // namespace engine
