#include "engine/world/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/HierarchyOrder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/MaterialEffects.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

// One step of a renderer's place in the draw order: a group it is in, or itself.
struct SortLevel {
    int layerValue = 0;
    int order = 0;
    float nearness = 0.0f;  // minus the distance from the camera: farther sorts first
    std::uint64_t creation = 0;

    auto operator<=>(const SortLevel&) const = default;
};

// Particle systems have no creation number of their own: at an equal place
// they come after the sprite renderers, among themselves in hierarchy order.
constexpr std::uint64_t kParticlesAfterRenderers = std::uint64_t{1} << 62;

// One thing to draw: a sprite renderer or a particle system.
struct Item {
    SpriteRenderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    std::vector<SortLevel> key;  // outermost group first, the thing itself last
};

struct Mask {
    const SpriteMask* mask = nullptr;
    RectF screen;  // painter pixels, y down
    const SortingGroup* group = nullptr;
};

SortLevel LevelOf(int layerId, int order, const Transform& transform, std::uint64_t creation,
                  const Camera::Projection& view) {
    return {SortingLayers::GetLayerValueFromID(layerId), order, -view.WorldToLocal(transform.position()).z,
            creation};
}

// A world box's footprint on the painter (y down).
RectF ScreenRectOf(const Bounds& bounds, const Camera::Projection& view) {
    Vector3 lo = bounds.min();
    Vector3 hi = bounds.max();
    float left = kInfinity, right = -kInfinity, top = kInfinity, bottom = -kInfinity;
    for (Vector3 corner : {Vector3{lo.x, lo.y, lo.z}, Vector3{hi.x, lo.y, lo.z}, Vector3{lo.x, hi.y, lo.z},
                           Vector3{hi.x, hi.y, lo.z}}) {
        Vector3 s = view.WorldToScreen(corner);
        float y = view.height - s.y;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return {left, top, right - left, bottom - top};
}

bool Covers(const RectF& outer, const RectF& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

std::vector<Mask> CollectMasks(const Camera& camera, const Camera::Projection& view) {
    std::vector<Mask> masks;
    for (SpriteMask* mask : SpriteMask::AllEnabled()) {
        if (!camera.cullingMask.Contains(mask->gameObject().layer)) continue;
        std::vector<SortingGroup*> chain = SortingGroup::ChainOf(mask->gameObject());
        masks.push_back({mask, ScreenRectOf(mask->bounds(), view), chain.empty() ? nullptr : chain.back()});
    }
    return masks;
}

bool MaskApplies(const Mask& mask, const Item& item) {
    if (mask.group != nullptr) {
        bool inGroup = false;
        for (const SortLevel& level : item.key) {
            if (level.creation == mask.group->creationIndex()) inGroup = true;
        }
        if (!inGroup) return false;
    }
    const SortLevel& top = item.key.front();
    return mask.mask->AffectsSorting(top.layerValue, top.order);
}

// The sprite of particles that name none: a plain white square.
const Sprite& PlainParticle() {
    static SpritePtr square =
        Sprite::FromPixels("Particle", 4, 4, std::vector<Color32>(16, Color32{255, 255, 255, 255}));
    return *square;
}

void DrawParticles(Painter& painter, const ParticleSystem& system, const Camera::Projection& view) {
    SpritePtr named =
        system.renderer.spriteName.empty() ? nullptr : SpriteLibrary::Get(system.renderer.spriteName);
    const Sprite& sprite = named != nullptr ? *named : PlainParticle();
    float unitsToX = view.halfWidth != 0.0f ? view.width / (2.0f * view.halfWidth) : 0.0f;
    float unitsToY = view.halfHeight != 0.0f ? view.height / (2.0f * view.halfHeight) : 0.0f;
    RectF screen{0.0f, 0.0f, view.width, view.height};
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        float size = system.CurrentSize(particle);
        float w = size * unitsToX;
        float h = size * unitsToY;
        if (w <= 0.0f || h <= 0.0f) continue;
        Vector3 at = view.WorldToScreen(system.WorldPosition(particle));
        float top = view.height - at.y;
        float reach = 0.7072f * std::max(w, h);  // half the diagonal: any turn stays inside
        if (!Overlaps(RectF{at.x - reach, top - reach, 2.0f * reach, 2.0f * reach}, screen)) continue;
        SpriteDrawOptions options;
        options.colour = system.CurrentColor(particle);
        options.rotationDegrees = -(particle.rotation.z - view.rollDegrees);
        painter.DrawSprite(sprite, RectF{at.x - w * 0.5f, top - h * 0.5f, w, h}, options);
    }
}

// A renderer with a material or a property block is painted through MaterialEffects;
// one without draws as a plain tinted sprite.
class SpriteDraw {
public:
    explicit SpriteDraw(const SpriteRenderer& renderer) : sprite_(renderer.sprite) {
        const Material* material = renderer.materials.ActiveMaterial();
        const MaterialPropertyBlock& block = renderer.materials.PropertyBlock();
        if (material == nullptr && block.IsEmpty()) return;
        MaterialDrawInput input{renderer.color, static_cast<float>(Time::TimeSinceStart())};
        plan_ = MaterialEffects::Apply(material, block.IsEmpty() ? nullptr : &block, input);
        plain_ = plan_->IsPlain();
    }

    // options.colour is the renderer's colour; a plan replaces it with its tint.
    void operator()(Painter& painter, const RectF& dest, SpriteDrawOptions options) const {
        if (plain_) {
            if (plan_.has_value()) options.colour = plan_->tint;
            painter.DrawSprite(*sprite_, dest, options);
            return;
        }
        options.colour = Color::White();
        MaterialEffects::DrawSprite(painter, sprite_, dest, options, *plan_);
    }

private:
    SpritePtr sprite_;
    std::optional<MaterialDrawPlan> plan_;
    bool plain_ = true;
};

void DrawItem(Painter& painter, const Item& item, const Camera::Projection& view,
              const std::vector<Mask>& masks) {
    if (item.particles != nullptr) {
        DrawParticles(painter, *item.particles, view);
        return;
    }
    const SpriteRenderer& renderer = *item.renderer;
    const Sprite& sprite = *renderer.sprite;
    SpriteDraw draw(renderer);
    SpriteRenderer::Placement place = renderer.WorldPlacement();
    float unitsToX = view.halfWidth != 0.0f ? view.width / (2.0f * view.halfWidth) : 0.0f;
    float unitsToY = view.halfHeight != 0.0f ? view.height / (2.0f * view.halfHeight) : 0.0f;
    float w = place.size.x * unitsToX;
    float h = place.size.y * unitsToY;
    if (w <= 0.0f || h <= 0.0f) return;

    Vector3 at = view.WorldToScreen(place.position);
    float pivotX = place.pivot.x;
    float pivotY = 1.0f - place.pivot.y;  // the painter's pivot runs down from the top
    RectF dest{at.x - pivotX * w, (view.height - at.y) - pivotY * h, w, h};

    // Cull by the circle the turned rectangle stays within.
    float reach = std::sqrt(std::max(pivotX, 1.0f - pivotX) * w * std::max(pivotX, 1.0f - pivotX) * w +
                            std::max(pivotY, 1.0f - pivotY) * h * std::max(pivotY, 1.0f - pivotY) * h);
    float py = view.height - at.y;
    RectF footprint{at.x - reach, py - reach, 2.0f * reach, 2.0f * reach};
    float angle = place.angleDegrees - view.rollDegrees;
    if (std::fmod(std::fabs(angle), 180.0f) < 1e-3f) footprint = dest;
    if (!Overlaps(footprint, RectF{0.0f, 0.0f, view.width, view.height})) return;

    SpriteDrawOptions options;
    options.colour = renderer.color;
    options.rotationDegrees = -angle;  // counter-clockwise in the world is clockwise negative on screen
    options.pivot = {pivotX, pivotY};
    options.flipX = place.flipX;
    options.flipY = place.flipY;
    options.mode = renderer.drawMode;
    if (renderer.drawMode != SpriteDrawMode::Simple && sprite.PixelsPerUnit() > 0.0f) {
        options.borderScale = unitsToY * place.scale.y / sprite.PixelsPerUnit();
    }

    switch (renderer.maskInteraction) {
        case SpriteMaskInteraction::None:
            draw(painter, dest, options);
            return;
        case SpriteMaskInteraction::VisibleInsideMask:
            // One clipped draw per mask it overlaps; where two masks overlap it is drawn twice.
            for (const Mask& mask : masks) {
                if (!MaskApplies(mask, item) || !Overlaps(mask.screen, footprint)) continue;
                painter.PushClip(mask.screen);
                draw(painter, dest, options);
                painter.PopClip();
            }
            return;
        case SpriteMaskInteraction::VisibleOutsideMask:
            for (const Mask& mask : masks) {
                if (MaskApplies(mask, item) && Covers(mask.screen, footprint)) return;
            }
            draw(painter, dest, options);
            return;
    }
}

}  // namespace

void WorldDrawer::Draw(Painter& painter, int width, int height) {
    std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* camera : cameras) {
        CameraTarget* target = camera->targetTexture.get();
        if (target == nullptr) continue;
        Painter& into = target->painter();
        into.BeginFrame(target->width(), target->height(), camera->backgroundColor);
        DrawCamera(into, *camera, target->width(), target->height());
        into.EndFrame();
    }
    for (Camera* camera : cameras) {
        if (camera->targetTexture == nullptr) DrawCamera(painter, *camera, width, height);
    }
}

void WorldDrawer::DrawCamera(Painter& painter, const Camera& camera, int width, int height) {
    Camera::Projection view = camera.MakeProjection(static_cast<float>(width), static_cast<float>(height));
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        RectF all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        // An opaque background is a clear, which the painter folds into the frame's own;
        // a see-through one is blended over what is there, as a fill.
        if (camera.backgroundColor.a >= 1.0f && width == painter.Width() && height == painter.Height()) {
            painter.Clear(camera.backgroundColor);
        } else {
            painter.FillRect(all, camera.backgroundColor);
        }
    }

    auto inView = [&](const Component& component) {
        if (!camera.cullingMask.Contains(component.gameObject().layer)) return false;
        float z = view.WorldToLocal(component.transform().position()).z;
        return z >= camera.nearClipPlane && z <= camera.farClipPlane;
    };
    auto groupsOf = [&](const GameObject& object) {
        std::vector<SortLevel> key;
        for (const SortingGroup* group : SortingGroup::ChainOf(object)) {
            key.push_back(LevelOf(group->sortingLayerID(), group->sortingOrder, group->transform(),
                                  group->creationIndex(), view));
        }
        return key;
    };

    std::vector<Item> items;
    for (SpriteRenderer* renderer : SpriteRenderer::AllEnabled()) {
        if (renderer->sprite == nullptr || !inView(*renderer)) continue;
        Item item;
        item.renderer = renderer;
        item.key = groupsOf(renderer->gameObject());
        item.key.push_back(LevelOf(renderer->sortingLayerID(), renderer->sortingOrder, renderer->transform(),
                                   renderer->creationIndex(), view));
        items.push_back(std::move(item));
    }
    std::vector<ParticleSystem*> showing = ParticleSystem::AllEnabled();
    std::erase_if(showing, [](const ParticleSystem* system) { return system->Particles().empty(); });
    if (World* world = World::Current(); world != nullptr && !showing.empty()) {
        std::uint64_t index = kParticlesAfterRenderers;
        for (ParticleSystem* system : HierarchyOrder::Sorted(*world, showing)) {
            ++index;
            if (!inView(*system)) continue;
            Item item;
            item.particles = system;
            item.key = groupsOf(system->gameObject());
            item.key.push_back(LevelOf(SortingLayers::Resolve(system->renderer.sortingLayerName),
                                       system->renderer.sortingOrder, system->transform(), index, view));
            items.push_back(std::move(item));
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });

    std::vector<Mask> masks = CollectMasks(camera, view);
    for (const Item& item : items)
        DrawItem(painter, item, view, masks);
}

}  // namespace engine
