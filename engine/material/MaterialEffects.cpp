/*
 * Turns a material's values into drawing without shaders, in two steps. Apply reads the property
 * block and material through Values and fills a MaterialDrawPlan; DrawSprite then carries the plan
 * out by swapping the sprite for a grey or blurred copy, tinting, filling or wrapping it, and
 * laying the shine on top. The copies are made by ImageFilters on first use and kept in one
 * process-wide cache, keyed by the source sprite's address and checked against a weak reference.
 * The cache has no lock, so calls that touch it must not run at the same time.
 */
#include "engine/material/MaterialEffects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/StaticResets.h"
#include "engine/material/ImageFilters.h"

namespace engine {

namespace {

struct Ids {
    int color = Shader::PropertyToID("_Color");
    int overlay = Shader::PropertyToID("_OverlayColor");
    int opacity = Shader::PropertyToID("_mainOpacity");
    int blackout = Shader::PropertyToID("_blackout");
    int grayScale = Shader::PropertyToID("_GrayScale");
    int grayscale = Shader::PropertyToID("_Grayscale");
    int slide = Shader::PropertyToID("_Slide");
    int strength = Shader::PropertyToID("_Strength");
    int shineWidth = Shader::PropertyToID("_ShineWidth");
    int shineColor = Shader::PropertyToID("_ShineColor");
    int flow = Shader::PropertyToID("_Flow");
    int noiseSt = Shader::PropertyToID("_Noise_ST");
    int timeOffset = Shader::PropertyToID("_TimeOffset");
    int blurAmount = Shader::PropertyToID("_BlurAmount");
    int blurTex = Shader::PropertyToID("_BlurTex");
    int maskTex = Shader::PropertyToID("_MaskTex");
    int fillAmount = Shader::PropertyToID("_FillAmount");
    int mainTex = Shader::PropertyToID("_MainTex");
};

const Ids& TheIds() {
    static const Ids ids;
    return ids;
}

// The block's value when it has one, else the material's, else nothing.
class Values {
public:
    Values(const Material* material, const MaterialPropertyBlock* block)
        : material_(material), block_(block) {}

    std::optional<float> Float(int id) const {
        if (block_ != nullptr && block_->HasFloat(id)) return block_->GetFloat(id);
        if (material_ != nullptr && material_->HasFloat(id)) return material_->GetFloat(id);
        return std::nullopt;
    }
    std::optional<int> Int(int id) const {
        if (block_ != nullptr && block_->HasInt(id)) return block_->GetInt(id);
        if (material_ != nullptr && material_->HasInt(id)) return material_->GetInt(id);
        return std::nullopt;
    }
    std::optional<Color> Colour(int id) const {
        if (block_ != nullptr && block_->HasColor(id)) return block_->GetColor(id);
        if (material_ != nullptr && material_->HasColor(id)) return material_->GetColor(id);
        return std::nullopt;
    }
    std::optional<Vector4> Vector(int id) const {
        if (block_ != nullptr && block_->HasVector(id)) return block_->GetVector(id);
        if (material_ != nullptr && material_->HasVector(id)) return material_->GetVector(id);
        return std::nullopt;
    }
    SpritePtr Texture(int id) const {
        if (block_ != nullptr && block_->HasTexture(id)) return block_->GetTexture(id);
        if (material_ != nullptr) return material_->GetTexture(id);
        return nullptr;
    }
    bool Keyword(std::string_view name) const {
        return material_ != nullptr && material_->IsKeywordEnabled(name);
    }

private:
    const Material* material_;
    const MaterialPropertyBlock* block_;
};

float Wrap01(float value) {
    // floor brings negatives up as well, -0.25 to 0.75. A tiny negative such as -1e-9 rounds to
    // exactly 1.0 in the subtraction, which the next line turns into 0 to keep the result below 1.
    float wrapped = value - std::floor(value);
    return wrapped >= 1.0f ? 0.0f : wrapped;
}

// Derived sprites of one source, valid while the source lives.
struct CacheEntry {
    // Weak, so that the cache does not keep a source alive. The copies below are owned and go with
    // the entry, though a caller may still hold them.
    std::weak_ptr<const Sprite> source;
    SpritePtr grey;
    SpritePtr white;
    std::map<int, SpritePtr> blurred;  // by radius
};

struct Cache {
    std::unordered_map<const Sprite*, CacheEntry> entries;
    size_t pruneAt = 64;
};

Cache& TheCache() {
    // Made once and not destroyed, so the reset callback's pointer stays valid. A reset empties
    // the entries but leaves pruneAt as it is.
    static Cache* cache = [] {
        auto* made = new Cache();
        StaticResets::Register([made] { made->entries.clear(); });
        return made;
    }();
    return *cache;
}

CacheEntry& EntryFor(const SpritePtr& sprite) {
    Cache& cache = TheCache();
    if (cache.entries.size() >= cache.pruneAt) {
        // Twice over: a dead source frees its grey copy, whose entry dies next.
        for (int round = 0; round < 2; ++round)
            std::erase_if(cache.entries, [](const auto& item) { return item.second.source.expired(); });
        // Doubling what survived spaces the sweeps out: 100 live entries wait until 200, and 20
        // wait until 64.
        cache.pruneAt = std::max<size_t>(64, cache.entries.size() * 2);
    }
    // A fresh slot has an empty weak reference, so the test below also sets up new entries. The
    // reference returned stays valid while later entries are added, but not once this one is
    // erased.
    CacheEntry& entry = cache.entries[sprite.get()];
    // The address may belong to a new sprite since the old one died.
    if (entry.source.lock() != sprite) entry = CacheEntry{sprite, nullptr, nullptr, {}};
    return entry;
}

void DrawWrapped(Painter& painter, const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options,
                 Vector2 offset) {
    // Four copies, shifted left and up by the offset, cover dest for offsets in [0, 1), the range
    // Wrap01 gives; the clip hides the rest. With offset.x = 0.25 the copies start at -0.25 and
    // 0.75 of the width.
    painter.PushClip(dest);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            RectF part{dest.x + (i - offset.x) * dest.w, dest.y + (j - offset.y) * dest.h, dest.w, dest.h};
            painter.DrawSprite(sprite, part, options);
        }
    }
    painter.PopClip();
}

// A diagonal band from bottom-left to top-right, drawn as one-pixel row strips
// of the sprite's white silhouette (coarser rows would step its edges into a
// visible staircase): two layers, so the middle of the band is brightest.
void DrawShine(Painter& painter, const SpritePtr& shape, const RectF& dest, const SpriteDrawOptions& options,
               const MaterialDrawPlan& plan) {
    SpritePtr white = MaterialEffects::WhiteSilhouette(shape);
    const int rows = std::clamp(static_cast<int>(std::ceil(dest.h)), 1, 512);
    // DrawSprite passes its tinted options, so this alpha includes the plan's tint and the shine
    // fades together with the sprite.
    float strength = Clamp01(plan.shineStrength) * Clamp01(options.colour.a);
    const float layers[2] = {1.0f, 0.45f};
    for (float layer : layers) {
        float half = plan.shineWidth * layer;
        SpriteDrawOptions band = options;
        band.colour = plan.shineColour.WithAlpha(plan.shineColour.a * strength * 0.55f);
        for (int r = 0; r < rows; ++r) {
            float v = (r + 0.5f) / rows;
            // On the diagonal d = (u + 1 - v) / 2, the band is |d - position| <= half.
            float u0 = 2.0f * (plan.shinePosition - half) - 1.0f + v;
            float u1 = 2.0f * (plan.shinePosition + half) - 1.0f + v;
            // Whole-pixel row edges, so neighbouring strips neither gap nor overlap.
            float y0 = std::floor(dest.y + dest.h * r / rows);
            float y1 = std::floor(dest.y + dest.h * (r + 1) / rows);
            // With shinePosition 0.5 and half 0.1, the row at v = 0.5 is lit from u0 = 0.3 to u1 =
            // 0.7.
            RectF strip{std::floor(dest.x + u0 * dest.w), y0, std::ceil((u1 - u0) * dest.w), y1 - y0};
            RectF clip = RectF::Intersect(strip, dest);
            if (clip.IsEmpty()) continue;
            painter.PushClip(clip);
            // The whole silhouette is drawn each time and the clip cuts out the strip, so the band
            // keeps the sprite's shape.
            painter.DrawSprite(*white, dest, band);
            painter.PopClip();
        }
    }
}

}  // namespace

bool MaterialDrawPlan::IsPlain() const {
    return !grayscale && !shine && uvOffset == Vector2(0.0f, 0.0f) && blurAmount <= 0.0f &&
           blurTexture == nullptr && mainTexture == nullptr && fill >= 1.0f;
}

MaterialDrawPlan MaterialEffects::Apply(const Material* material, const MaterialPropertyBlock* block,
                                        const DrawInput& input) {
    const Ids& ids = TheIds();
    Values values(material, block);
    MaterialDrawPlan plan;

    Color tint = input.colour * values.Colour(ids.color).value_or(Color::White());
    if (std::optional<Color> overlay = values.Colour(ids.overlay)) {
        float a = Clamp01(overlay->a);
        // Blends from 1 towards the overlay's colour by its alpha before multiplying: red 0.2 at
        // alpha 0.5 gives a factor of 0.6, and alpha 0 changes nothing.
        tint.r *= 1.0f + (overlay->r - 1.0f) * a;
        tint.g *= 1.0f + (overlay->g - 1.0f) * a;
        tint.b *= 1.0f + (overlay->b - 1.0f) * a;
    }
    if (std::optional<float> opacity = values.Float(ids.opacity)) tint.a *= Clamp01(*opacity);
    if (std::optional<float> blackout = values.Float(ids.blackout)) {
        float keep = 1.0f - Clamp01(*blackout);
        tint.r *= keep;
        tint.g *= keep;
        tint.b *= keep;
    }
    plan.tint = tint;

    plan.grayscale = values.Keyword("GRAYSCALE") || values.Keyword("GREYSCALE") ||
                     values.Keyword("GRAYSCALE_ON") || values.Float(ids.grayScale).value_or(0.0f) > 0.0f ||
                     values.Float(ids.grayscale).value_or(0.0f) > 0.0f ||
                     values.Int(ids.grayScale).value_or(0) > 0 || values.Int(ids.grayscale).value_or(0) > 0;

    // The presence of _Slide switches the shine on, even at 0, as 0 is a valid position. A
    // strength of 0 is left for DrawSprite to skip.
    if (std::optional<float> slide = values.Float(ids.slide)) {
        plan.shine = true;
        plan.shinePosition = *slide;
        plan.shineStrength = values.Float(ids.strength).value_or(1.0f);
        plan.shineWidth = std::max(0.01f, values.Float(ids.shineWidth).value_or(plan.shineWidth));
        plan.shineColour = values.Colour(ids.shineColor).value_or(Color::White());
    }

    Vector4 st = values.Vector(ids.noiseSt).value_or(Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    float flow = values.Float(ids.flow).value_or(0.0f);
    float timeOffset = values.Float(ids.timeOffset).value_or(0.0f);
    plan.uvTiling = {st.x, st.y};
    // Only x scrolls with time: flow 0.5 at time 3 with no offsets gives 1.5, wrapped to 0.5.
    plan.uvOffset = {Wrap01(st.z + flow * (input.time + timeOffset)), Wrap01(st.w)};

    plan.blurAmount = std::max(0.0f, values.Float(ids.blurAmount).value_or(0.0f));
    plan.blurTexture = values.Texture(ids.blurTex);
    plan.maskTexture = values.Texture(ids.maskTex);
    plan.mainTexture = values.Texture(ids.mainTex);
    plan.fill = Clamp01(values.Float(ids.fillAmount).value_or(1.0f));
    return plan;
}

void MaterialEffects::DrawSprite(Painter& painter, const SpritePtr& sprite, const RectF& dest,
                                 const SpriteDrawOptions& options, const DrawPlan& plan) {
    // A ready-made blur texture wins over a replaced main texture, which wins over the sprite, so
    // a null sprite still draws if either is set.
    SpritePtr base = plan.blurTexture != nullptr   ? plan.blurTexture
                     : plan.mainTexture != nullptr ? plan.mainTexture
                                                   : sprite;
    if (base == nullptr) return;
    // Grey first, then blur: the blurred copy is cached under the grey copy, apart from a blur of
    // the coloured sprite. A blurTexture is not blurred again.
    if (plan.grayscale) base = GreyCopy(base);
    int radius = static_cast<int>(std::lround(plan.blurAmount));
    if (radius > 0 && plan.blurTexture == nullptr) base = BlurredCopy(base, radius);

    SpriteDrawOptions tinted = options;
    // plan.tint already holds the colour given to Apply, so a colour passed both there and in
    // options counts twice.
    tinted.colour = options.colour * plan.tint;
    // A fill the caller set itself is kept; the plan's fill applies only to simple draws without
    // one.
    if (plan.fill < 1.0f && options.mode == SpriteDrawMode::Simple && options.fill.type == FillType::None) {
        tinted.fill.type = FillType::Horizontal;
        tinted.fill.origin = FillOrigin::Left;
        tinted.fill.amount = plan.fill;
    }
    bool offset = plan.uvOffset != Vector2(0.0f, 0.0f);
    // Scrolling is done only for simple, unrotated draws, because DrawWrapped clips to the upright
    // dest; others are drawn unshifted.
    if (offset && options.mode == SpriteDrawMode::Simple && options.rotationDegrees == 0.0f) {
        DrawWrapped(painter, *base, dest, tinted, plan.uvOffset);
    } else {
        painter.DrawSprite(*base, dest, tinted);
    }
    if (plan.shine && plan.shineStrength > 0.0f) DrawShine(painter, base, dest, tinted, plan);
}

SpritePtr MaterialEffects::GreyCopy(const SpritePtr& sprite) {
    if (sprite == nullptr) return nullptr;
    CacheEntry& entry = EntryFor(sprite);
    if (entry.grey == nullptr) {
        PixelImage image = ImageFilters::FromSprite(*sprite);
        ImageFilters::Greyscale(image);
        entry.grey = ImageFilters::ToSprite(image, sprite->Name() + " (grey)", sprite->Info());
    }
    return entry.grey;
}

SpritePtr MaterialEffects::BlurredCopy(const SpritePtr& sprite, int radius) {
    if (sprite == nullptr || radius <= 0) return sprite;
    CacheEntry& entry = EntryFor(sprite);
    // Each whole radius has its own copy, so an animated blur amount leaves one for every radius
    // it is drawn with, until the entry goes.
    SpritePtr& blurred = entry.blurred[radius];
    if (blurred == nullptr) {
        PixelImage image = ImageFilters::FromSprite(*sprite);
        ImageFilters::BoxBlur(image, radius, 2);
        blurred = ImageFilters::ToSprite(image, sprite->Name() + " (blur)", sprite->Info());
    }
    return blurred;
}

SpritePtr MaterialEffects::WhiteSilhouette(const SpritePtr& sprite) {
    if (sprite == nullptr) return nullptr;
    CacheEntry& entry = EntryFor(sprite);
    if (entry.white == nullptr) {
        PixelImage image =
            ImageFilters::Silhouette(ImageFilters::FromSprite(*sprite), Color32(255, 255, 255, 255));
        entry.white = ImageFilters::ToSprite(image, sprite->Name() + " (shine)", sprite->Info());
    }
    return entry.white;
}

// Counts sources, not copies, and includes dead ones that no sweep has removed yet.
int MaterialEffects::CachedSpriteCount() {
    return static_cast<int>(TheCache().entries.size());
}

}  // namespace engine
