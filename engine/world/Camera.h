#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/ICanvasCamera.h"  // header only: the canvas asks a camera for its conversions
#include "engine/world/CameraTarget.h"
#include "engine/world/CreationOrder.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Ray.h"

namespace engine {

/// What a camera does to its target before drawing.
enum class CameraClearFlags {
    SolidColor,  // fill with backgroundColor
    Nothing,     // draw over what is there (an overlay camera)
};

/// An orthographic view of the 2D world: what part of the world appears on
/// the screen (or on its target) and where. It looks along its transform's
/// forward axis (+z with no rotation) from its transform's position; the
/// transform's scale is ignored. Screen points are pixels with the origin at
/// the bottom-left and y up, as pointer positions are; their z is the
/// distance in front of the camera. Viewport points run 0..1 over the view.
/// Screen-space-camera canvases convert through it (ICanvasCamera).
/// Lives on a scene object; WorldDrawer draws every active, enabled camera
/// in order of depth each frame.
class Camera final : public Behaviour, public ICanvasCamera {
public:
    float orthographicSize = 5.0f;  // half the visible height, world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;                           // lower is drawn first
    LayerMask cullingMask;                        // object layers drawn; everything by default
    float nearClipPlane = 0.3f;                   // world units in front; rays start here
    float farClipPlane = 1000.0f;                 // nothing further is drawn
    std::shared_ptr<CameraTarget> targetTexture;  // none: the screen
    bool drawOverCanvases = false;  // drawn after the canvases (a hint over the UI); screen only

    Camera();
    Camera(const Camera& other);

    /// Width over height: the target's unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();      // back to following the target
    int pixelWidth() const;  // the target's size, or the screen's (engine::Screen)
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const override;
    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// A world point in the camera's own axes, the camera at the origin (scale ignored).
    Vector3 WorldToCameraLocal(Vector3 world) const;
    Vector3 CameraLocalToWorld(Vector3 local) const;

    /// The camera's mapping for a target of a given size, computed once, for
    /// code that converts many points (the drawer, a canvas).
    struct Projection {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        Quaternion inverseRotation = Quaternion::Identity();
        float width = 0.0f;  // target pixels
        float height = 0.0f;
        float halfHeight = 0.0f;  // world units
        float halfWidth = 0.0f;
        float pixelsPerUnit = 0.0f;  // screen pixels per world unit
        float rollDegrees = 0.0f;    // the camera's turn about its view axis, counter-clockwise

        Vector3 WorldToScreen(Vector3 world) const;
        Vector3 ScreenToWorld(Vector3 screen) const;
        Vector3 WorldToLocal(Vector3 world) const;
        Vector3 LocalToWorld(Vector3 local) const;
    };
    Projection MakeProjection(float width, float height) const;

    /// The first active, enabled camera tagged "MainCamera" (in creation
    /// order); empty when there is none.
    static Weak<Camera> main();
    /// Every active, enabled camera, lowest depth first (creation order on a tie).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    std::uint64_t creationIndex() const { return creation_; }
    /// The key of this camera's post-process hooks (PostProcess::Add).
    int postProcessKey() const { return static_cast<int>(creation_); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspect_;  // set by SetAspect
    std::uint64_t creation_ = 0;
};

}  // namespace engine
