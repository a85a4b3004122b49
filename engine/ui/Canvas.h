#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/render/ICanvasCamera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// A surface that UI objects below it are drawn on. A root canvas in a screen
/// mode is fitted to the screen (its rect covers the screen in canvas units,
/// scaled by its CanvasScaler) when it wakes, is enabled, becomes a root, or
/// the screen, its scale or its mode changes; one that follows a camera is
/// refitted each frame, as the camera may move. A world-space canvas keeps the
/// rect it is given. Enabled canvases register themselves with the module. Canvases are drawn and hit in
/// sorting order, highest on top; a nested canvas shares its parent's order unless overrideSorting. Lives on
/// the canvas's root object, which needs a RectTransform.
class Canvas final : public Behaviour {
public:
    bool IsCanvas() const override { return true; }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;             // read and changed at run time
    bool overrideSorting = false;     // nested canvas: use own sortingOrder
    std::string sortingLayerName;     // passed on to world renderers that follow the canvas
    Weak<ICanvasCamera> worldCamera;  // ScreenSpaceCamera and WorldSpace; empty = overlay behaviour
    float planeDistance = 100.0f;     // ScreenSpaceCamera: world distance in front of the camera

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// The order used to sort this canvas against the others.
    int EffectiveSortingOrder() const;
    /// Canvas units to screen pixels (1 without a scaler).
    float scaleFactor() const;
    /// The camera screen points go through, or null for overlay canvases.
    const ICanvasCamera* EffectiveCamera() const;
    /// True when the canvas draws and is hit on its own (a root, or overriding).
    bool IsSortingRoot() const { return isRootCanvas() || overrideSorting; }

    /// Fits a root screen-space canvas to a screen of this size (pixels).
    void FitToScreen(float screenWidth, float screenHeight);
    /// FitToScreen when something it depends on changed since the last call;
    /// what the canvas module runs each frame for every enabled canvas.
    void KeepFitted(float screenWidth, float screenHeight);

    /// The active, enabled canvases of every world, in the order they were enabled.
    static std::vector<Canvas*> AllEnabled();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the last fit was made for; a canvas is refitted when any of it changes.
    struct FitKey {
        float width = 0.0f;
        float height = 0.0f;
        float scale = 0.0f;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        bool operator==(const FitKey&) const = default;
    };
    std::optional<FitKey> fitted_;  // empty: not fitted since enabled, or not a root
};

}  // namespace engine
