/*
 * Keeps root canvases in a screen mode sized and placed to cover the screen, and answers which
 * order, scale and camera apply to a canvas. KeepFitted compares a key of screen size, scale and
 * mode with the last one and calls FitToScreen when they differ. Scale and camera come from the
 * topmost canvas above, while the sorting order is looked up one canvas at a time. Enabling and
 * disabling keep a registry shared by all canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

EnabledRegistry<Canvas>& Enabled() {
    // Built on first use, so it is ready whichever static objects in other files are set up first.
    static EnabledRegistry<Canvas> registry;
    return registry;
}

}  // namespace

std::vector<Canvas*> Canvas::AllEnabled() {
    return Enabled().ActiveAndEnabled();
}

void Canvas::OnEnable() {
    Enabled().Add(*this);
    // Dropping the key makes the next KeepFitted fit again, even if the screen has not changed
    // meanwhile.
    fitted_.reset();
}

void Canvas::OnDisable() {
    Enabled().Remove(*this);
}

void Canvas::KeepFitted(float screenWidth, float screenHeight) {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        // Fitted afresh should it become a screen root again: its parent may have moved it.
        fitted_.reset();
        return;
    }
    FitKey key{screenWidth, screenHeight, scaleFactor(), renderMode};
    bool followsCamera = renderMode == RenderMode::ScreenSpaceCamera && worldCamera.Get() != nullptr;
    // The key holds nothing about the camera's position, so an equal key proves nothing for a
    // canvas that follows one.
    if (!followsCamera && fitted_ == key) return;
    FitToScreen(screenWidth, screenHeight);
    fitted_ = key;
}

void Canvas::Awake() {
    // FitToScreen returns early without a RectTransform, so one has to exist before the first fit.
    if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
    Vector2 screen = UiSystem::Get().screenSize();
    FitToScreen(screen.x, screen.y);
}

bool Canvas::isRootCanvas() const {
    GameObject* parent = gameObject().parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first canvas found, so the topmost one wins, not the nearest.
    for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    GameObject* parent = gameObject().parent();
    Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
    // The canvas above resolves its own order the same way: below a nested canvas that overrides
    // with 20, a plain one sorts at 20 even if the root has 5.
    return above != nullptr ? above->EffectiveSortingOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) return 1.0f;
    Vector2 screen = UiSystem::Get().screenSize();
    return scaler->ScaleFor(screen.x, screen.y);
}

const ICanvasCamera* Canvas::EffectiveCamera() const {
    const Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    // The root's mode decides; the mode and camera set on a nested canvas are not looked at.
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

void Canvas::FitToScreen(float screenWidth, float screenHeight) {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    float scale = scaleFactor();
    // A screen 1080 pixels wide at scale 2 gives a rect 540 units wide, which the local scale
    // below brings back to 1080.
    Vector2 size{screenWidth / scale, screenHeight / scale};
    Vector3 position{screenWidth * 0.5f, screenHeight * 0.5f, 0.0f};
    float worldPerPixel = 1.0f;
    const ICanvasCamera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (camera != nullptr) {
        // The canvas stands at planeDistance in front of the camera, one
        // screen pixel wide per pixel.
        position = camera->ScreenToWorldPoint({position.x, position.y, planeDistance});
        Vector3 right =
            camera->ScreenToWorldPoint({screenWidth * 0.5f + 1.0f, screenHeight * 0.5f, planeDistance});
        // The distance between two points one pixel apart at planeDistance is the world size of a
        // pixel there.
        worldPerPixel = (right - position).Magnitude();
    }
    // With both anchors at one point the size delta is the whole size, and with a centred pivot
    // the position is the middle of the screen; both must hold before the lines below.
    if (rect->anchorMin() != Vector2::Zero() || rect->anchorMax() != Vector2::Zero() ||
        rect->pivot() != Vector2{0.5f, 0.5f}) {
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect->SetPivot({0.5f, 0.5f});
    }
    rect->SetSizeDelta(size);
    Transform& t = transform();
    t.SetLocalScale(Vector3::One() * (scale * worldPerPixel));
    t.SetPosition(position);
}

}  // namespace engine
