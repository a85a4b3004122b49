#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/material/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Canvas;
class ICanvasCamera;
class RectTransform;

/// Base of everything drawn on a canvas: a colour, a material, whether it
/// catches pointers (raycastTarget) and a tint that selectables fade (kept
/// apart from the colour the game sets). Drawn in hierarchy order, later
/// siblings on top. Needs a RectTransform on its object (added on wake).
class Graphic : public Behaviour, public ILayoutElement {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    MaterialPtr material;  // may be empty; shared until someone gives the graphic its own Copy()

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The selectable's state tint (immediate); multiplies the colour when drawn.
    void CrossFadeColor(Color target) { tint_ = target; }
    Color tint() const { return tint_; }
    /// colour x tint x the material's "_Color", before canvas-group alpha.
    Color DrawColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    /// True when the screen point hits this graphic (its rect by default).
    virtual bool Raycast(Vector2 screen, const ICanvasCamera* camera) const;

    /// The layout should ask this graphic's sizes again.
    void SetLayoutDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color tint_ = Color::White();
};

}  // namespace engine
