#include "engine/world/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/HierarchyOrder.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/MaterialEffects.h"
#include "engine/material/PostProcess.h"
#include "engine/math/Mathf.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonRenderSeparator.h"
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

// Skeletal figures neither: at an equal place they come after the particles.
constexpr std::uint64_t kFiguresAfterParticles = std::uint64_t{3} << 61;

// One thing to draw: a sprite renderer, a particle system, or a skeletal
// figure (whole, or one part of a split figure).
struct Item {
    SpriteRenderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    SkeletonAnimation* figure = nullptr;
    int part = -1;               // index of the figure's part; -1 = the whole figure
    std::vector<SortLevel> key;  // outermost group first, the thing itself last
};

struct Mask {
    const SpriteMask* mask = nullptr;
    RectF screen;  // painter pixels, y down
    const SortingGroup* group = nullptr;
};

bool UnderCanvas(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent())
        for (const std::unique_ptr<Component>& component : at->Components())
            if (!component->IsBeingDestroyed() && component->IsCanvas()) return true;
    return false;
}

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
    explicit SpriteDraw(const SpriteRenderer& renderer, float alpha = 1.0f) : sprite_(renderer.sprite) {
        const Material* material = renderer.materials.ActiveMaterial();
        const MaterialPropertyBlock& block = renderer.materials.PropertyBlock();
        if (material == nullptr && block.IsEmpty()) return;
        Color colour = renderer.color;
        colour.a *= alpha;
        MaterialDrawInput input{colour, static_cast<float>(Time::TimeSinceStart())};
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

// A figure stands on its object's position, figureHeight world units tall at
// scale 1; a part draws its slot range with its own material and block (the
// figure's where the part has none), the body with the first part only.
void DrawFigure(Painter& painter, const SkeletonAnimation& figure, int partIndex,
                const Camera::Projection& view) {
    const Skeleton* skeleton = figure.skeleton();
    const AnimationState* state = figure.animationState();
    if (skeleton == nullptr || state == nullptr) return;
    Vector3 scale = figure.transform().lossyScale();
    float unitsToX = view.halfWidth != 0.0f ? view.width / (2.0f * view.halfWidth) : 0.0f;
    float unitsToY = view.halfHeight != 0.0f ? view.height / (2.0f * view.halfHeight) : 0.0f;
    float h = figure.figureHeight * std::fabs(scale.y) * unitsToY;
    float w = h * RigDrawer::kWidthPerHeight * (unitsToY != 0.0f ? unitsToX / unitsToY : 1.0f);
    if (w <= 0.0f || h <= 0.0f) return;
    Vector3 at = view.WorldToScreen(figure.transform().position());
    RectF dest{at.x - w * 0.5f, view.height - at.y - h, w, h};
    if (!Overlaps(dest, RectF{0.0f, 0.0f, view.width, view.height})) return;
    RigDrawOptions options = RigDrawer::OptionsFor(figure);
    const Vector3 right = figure.transform().rotation() * Vector3::Right();
    const Vector3 up = figure.transform().rotation() * Vector3::Up();
    options.mirrored = right.x * up.y - right.y * up.x < 0.0f;  // its back shows: a mirror image
    if (partIndex >= 0) {
        const SkeletonRenderSeparator* separator = figure.GetComponent<SkeletonRenderSeparator>();
        if (separator == nullptr || partIndex >= static_cast<int>(separator->partsRenderers().size())) return;
        const SkeletonPartsRenderer& part = separator->partsRenderers()[partIndex];
        if (part.materials.ActiveMaterial() != nullptr) options.material = part.materials.ActiveMaterial();
        if (!part.materials.PropertyBlock().IsEmpty()) options.block = &part.materials.PropertyBlock();
        options.firstSlot = part.firstSlot;
        options.lastSlot = part.lastSlot;
        options.body = partIndex == 0;
    }
    RigDrawer::Draw(painter, *skeleton, *state, dest, options);
}

void DrawItem(Painter& painter, const Item& item, const Camera::Projection& view,
              const std::vector<Mask>& masks) {
    if (item.particles != nullptr) {
        DrawParticles(painter, *item.particles, view);
        return;
    }
    if (item.figure != nullptr) {
        DrawFigure(painter, *item.figure, item.part, view);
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
        if (camera->targetTexture != nullptr || camera->drawOverCanvases) continue;
        if (!PostProcess::HasHooks(camera->postProcessKey())) {
            DrawCamera(painter, *camera, width, height);
            continue;
        }
        DrawThroughHooks(painter, *camera, width, height);
    }
}

void WorldDrawer::PaintRenderer(Painter& painter, const SpriteRenderer& renderer, const RectF& dest,
                                SpriteDrawOptions options, float alpha) {
    if (renderer.sprite == nullptr) return;
    options.colour = renderer.color;
    options.colour.a *= alpha;
    SpriteDraw draw(renderer, alpha);
    draw(painter, dest, options);
}

void WorldDrawer::DrawOverCanvases(Painter& painter, int width, int height) {
    for (Camera* camera : Camera::allCameras()) {
        if (camera->drawOverCanvases && camera->targetTexture == nullptr)
            DrawCamera(painter, *camera, width, height);
    }
}

namespace {
int& OverCanvasOrderValue() {
    static int order = [] {
        StaticResets::Register([] { OverCanvasOrderValue() = std::numeric_limits<int>::max(); });
        return std::numeric_limits<int>::max();
    }();
    return order;
}
}  // namespace

void WorldDrawer::SetOverCanvasOrder(int order) {
    OverCanvasOrderValue() = order;
}

int WorldDrawer::OverCanvasOrder() {
    return OverCanvasOrderValue();
}

void WorldDrawer::DrawThroughHooks(Painter& painter, const Camera& camera, int width, int height) {
    // The camera draws into a frame of its own, the hooks turn that into the
    // camera's kept output, and the output goes on screen: on frames where no
    // hook writes, the last output shows again.
    static std::unique_ptr<OffscreenPainter> into;
    static std::unique_ptr<RenderTexture> source;
    static bool drewLastFrame = false;  // the camera was drawn for its hooks the call before
    static const bool registered = [] {
        StaticResets::Register([] {
            into.reset();
            source.reset();
            drewLastFrame = false;
        });
        return true;
    }();
    (void)registered;
    int key = camera.postProcessKey();
    // While no hook writes (a blur made once and kept), the kept output is the
    // picture: the camera is not drawn at all.
    if (PostProcess::NeedsSource(key, width, height)) {
        if (into == nullptr) {
            into = std::make_unique<OffscreenPainter>(width, height);
            into->SetKeepFrames(true);
        }
        into->BeginFrame(width, height, camera.backgroundColor);
        DrawCamera(*into, camera, width, height);
        into->EndFrame();
        if (source == nullptr || source->width() != width || source->height() != height) {
            source = std::make_unique<RenderTexture>(width, height);
            source->name = "Camera source";
        }
        source->ReadFrom(*into);
        // A picture drawn once (a blur made and kept) needs neither the image
        // nor the textures it was drawn with again: free them before the hooks
        // run rather than keep the camera's whole scene in memory twice. Kept
        // while the camera is drawn frame after frame.
        if (!drewLastFrame) into.reset();
        drewLastFrame = true;
        if (!PostProcess::Run(key, *source)) return;
        if (!PostProcess::NeedsSource(key, width, height)) {
            source.reset();
            into.reset();
            drewLastFrame = false;
        }
    } else {
        drewLastFrame = false;
    }
    RenderTexture& output = PostProcess::Output(key);
    SpritePtr shown = output.ToSprite();
    if (shown == nullptr) return;
    painter.DrawSprite(*shown, RectF{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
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

    // Figures copied under a canvas draw there, with the sprites they wear.
    std::vector<SkeletonAnimation*> figures;
    std::vector<const GameObject*> canvasFigures;
    if (const World* world = World::Current()) {
        for (SkeletonAnimation* figure : world->FindObjectsOfType<SkeletonAnimation>()) {
            if (UnderCanvas(figure->gameObject())) {
                canvasFigures.push_back(&figure->gameObject());
            } else {
                figures.push_back(figure);
            }
        }
    }
    auto wornOnCanvas = [&canvasFigures](const GameObject& object) {
        for (const GameObject* at = &object; at != nullptr && !canvasFigures.empty(); at = at->parent())
            if (std::find(canvasFigures.begin(), canvasFigures.end(), at) != canvasFigures.end()) return true;
        return false;
    };

    std::vector<Item> items;
    for (SpriteRenderer* renderer : SpriteRenderer::AllEnabled()) {
        if (renderer->sprite == nullptr || !inView(*renderer)) continue;
        if (wornOnCanvas(renderer->gameObject())) continue;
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
    {
        std::uint64_t index = kFiguresAfterParticles;
        for (SkeletonAnimation* figure : figures) {
            ++index;
            if (!figure->isActiveAndEnabled() || !figure->IsValid() || !inView(*figure)) continue;
            std::vector<SortLevel> groups = groupsOf(figure->gameObject());
            const SkeletonRenderSeparator* separator = figure->GetComponent<SkeletonRenderSeparator>();
            if (separator == nullptr || separator->partsRenderers().empty()) {
                Item item;
                item.figure = figure;
                item.key = groups;
                item.key.push_back(LevelOf(SortingLayers::Resolve(figure->sortingLayerName),
                                           figure->sortingOrder, figure->transform(), index, view));
                items.push_back(std::move(item));
                continue;
            }
            const std::vector<SkeletonPartsRenderer>& parts = separator->partsRenderers();
            for (size_t k = 0; k < parts.size(); ++k) {
                if (!parts[k].enabled) continue;
                Item item;
                item.figure = figure;
                item.part = static_cast<int>(k);
                item.key = groups;
                item.key.push_back(LevelOf(SortingLayers::Resolve(parts[k].sortingLayerName),
                                           parts[k].sortingOrder, figure->transform(), index, view));
                items.push_back(std::move(item));
            }
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });

    std::vector<Mask> masks = CollectMasks(camera, view);
    for (const Item& item : items)
        DrawItem(painter, item, view, masks);
}

}  // namespace engine
