/*
 * Draws a skeleton into a rectangle in one of two ways. A boned one has each slot's picture placed
 * by its bone's transform, optionally framed as a portrait; any other gets one whole picture or a
 * built body and head, moved by a pose computed from the playing animation's name and time. The
 * component overload gathers options and passes them to the main Draw, which resolves the material
 * into one plan that all the drawing steps share. Generated sprites are kept in a cache that is
 * emptied through the static resets.
 */
#include "engine/rig/RigDrawer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/material/ImageFilters.h"
#include "engine/material/MaterialEffects.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonComponent.h"
#include "engine/rig/SkinnedPart.h"

namespace engine {

namespace {

// Offsets from the resting figure, filled by PoseFor and applied by Draw to figures without bones.
// The default values are the rest pose.
struct Pose {
    float dx = 0.0f;  // fractions of the figure's height
    float dy = 0.0f;  // up is negative (screen y down)
    float headDx = 0.0f;
    float squash = 0.0f;    // > 0 flattens the body
    float rotation = 0.0f;  // degrees, whole figure
    bool talking = false;
};

std::map<std::string, SpritePtr>& SpriteCache() {
    // The map is made on first use and never deleted; a reset empties it but keeps the map itself,
    // so the registered pointer stays valid. Sprites are then built again on demand.
    static auto* cache = [] {
        auto* made = new std::map<std::string, SpritePtr>();
        StaticResets::Register([made] { made->clear(); });
        return made;
    }();
    return *cache;
}

// The stand-in drawn for a missing picture ("Rig/..."), a tag reading label.
// Noted as missing art, and logged the first time since the sprite library
// last changed its content.
SpritePtr PlaceholderSprite(const std::string& picture, const std::string& label, int width, int height) {
    if (SpriteLibrary::NotePlaceholder(picture))
        Log::Warning("rig: no picture '" + picture + "', drawn as a labelled stand-in");
    // The size is part of the key, so one label drawn at 64x64 and at 200x48 gets two sprites. A
    // new key yields a null entry, which the next line fills.
    SpritePtr& sprite = SpriteCache()[label + "#" + std::to_string(width) + "x" + std::to_string(height)];
    if (sprite == nullptr) sprite = Sprite::Placeholder(label, width, height);
    return sprite;
}

// The picture drawn for a figure or an attachment of this name: "Rig/<name>"
// from the sprite library where the art exists, null where it does not.
SpritePtr Artwork(const std::string& name) {
    std::string sprite = "Rig/" + name;
    return SpriteLibrary::HasArtwork(sprite) ? SpriteLibrary::Get(sprite) : nullptr;
}

// Fits a sprite inside a rect at its own aspect, centred on the bottom edge.
RectF Standing(const Sprite& sprite, RectF box) {
    // The smaller ratio wins so that both sides fit, and max(1, ...) keeps an empty sprite from
    // dividing by zero. A 200x100 sprite in a 100x100 box gets scale 0.5 and becomes 100x50,
    // standing on the bottom edge.
    float scale = std::min(box.w / std::max(1, sprite.Width()), box.h / std::max(1, sprite.Height()));
    float w = sprite.Width() * scale;
    float h = sprite.Height() * scale;
    return {box.x + (box.w - w) / 2.0f, box.Bottom() - h, w, h};
}

// A round face with two eyes, white so the tint colours it.
SpritePtr HeadSprite() {
    SpritePtr& sprite = SpriteCache()["#head"];
    if (sprite != nullptr) return sprite;
    constexpr int kSize = 96;
    PixelImage image(kSize, kSize);
    float c = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distances are measured from pixel centres, which keeps the circle symmetric on an
            // even-sized image.
            float dx = x + 0.5f - c;
            float dy = y + 0.5f - c;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > c) continue;
            bool rim = d > c - 3.0f;
            // The eyes are discs of radius 7, 15 pixels to either side of the centre and 8 above
            // it, since y grows downwards.
            bool eye =
                (std::hypot(dx + 15.0f, dy + 8.0f) < 7.0f) || (std::hypot(dx - 15.0f, dy + 8.0f) < 7.0f);
            Color32 skin(255, 222, 190);
            image.At(x, y) = rim || eye ? Color32(60, 45, 40) : skin;
        }
    }
    sprite = ImageFilters::ToSprite(image, "RigHead");
    return sprite;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

Pose PoseFor(const TrackEntry* entry, float mouthOpen) {
    Pose pose;
    if (entry == nullptr) return pose;
    // An entry without a positive duration counts as one second long, so the phase below never
    // divides by zero.
    float duration = entry->duration() > 0.0f ? entry->duration() : 1.0f;
    float phase = entry->AnimationTime() / duration;
    float wave = std::sin(phase * 2.0f * kPi);
    switch (RigDrawer::MotionFor(entry->animationName())) {
        case RigMotion::Still:
            break;
        case RigMotion::Bob:
            // Dip and flattening peak together: at wave 1 the figure is 0.02 lower and 0.04
            // flatter, at wave -1 it is 0.02 higher and not flattened.
            pose.dy = 0.02f * wave;
            pose.squash = 0.02f * (wave + 1.0f);
            break;
        case RigMotion::Sway:
            // The head swings twice for each swing of the body.
            pose.headDx = 0.05f * std::sin(phase * 4.0f * kPi);
            pose.dx = 0.015f * wave;
            pose.talking = true;
            break;
        case RigMotion::Jump:
            // The absolute sine gives two hops per run of the animation and never pushes the
            // figure below the ground.
            pose.dy = -0.16f * std::abs(std::sin(phase * 2.0f * kPi));
            // Near the ground the body flattens, in the air it stretches: at phase 0.25 dy is
            // -0.16 and squash is -0.03.
            pose.squash = pose.dy > -0.02f ? 0.06f : -0.03f;
            break;
        case RigMotion::Droop:
            pose.dy = 0.04f + 0.01f * wave;
            pose.headDx = 0.03f;
            pose.squash = 0.05f;
            break;
        case RigMotion::Walk:
            pose.dx = 0.08f * wave;
            // Four small steps fit into one sideways swing out and back.
            pose.dy = -0.03f * std::abs(std::sin(phase * 4.0f * kPi));
            break;
        case RigMotion::Spin:
            pose.rotation = 360.0f * phase;
            break;
    }
    // An open mouth can switch talking on but never off, so a talk animation keeps its moving
    // mouth when the blend shape is at 0.
    if (mouthOpen > 0.0f) pose.talking = pose.talking || mouthOpen > 0.5f;
    return pose;
}

// The names of the playing animations in a band under the figure.
void DrawCaption(Painter& painter, const AnimationState& state, RectF where, float captionHeight,
                 const MaterialDrawPlan& plan) {
    std::string text = state.CurrentAnimationsText();
    if (text.empty()) text = "(no animation)";
    TextStyle style;
    // The clamp keeps names legible in a low band: 14 pixels would give 8.4 and is raised to 10,
    // while 40 gives 24.
    style.size = std::clamp(captionHeight * 0.6f, 10.0f, 24.0f);
    style.colour = Color(0.1f, 0.1f, 0.15f, plan.tint.a);
    TextOptions textOptions;
    textOptions.alignH = TextAlignH::Center;
    textOptions.alignV = TextAlignV::Middle;
    textOptions.overflow = TextOverflow::Truncate;
    // Names are shown literally, even if they hold characters that rich text would read as markup.
    textOptions.richText = false;
    painter.DrawText(text, RectF{where.x, where.Bottom() - captionHeight, where.w, captionHeight}, style,
                     textOptions);
}

// Runs draw under a clip of where with rounded corners (roundness 0 square,
// 1 a half of the shorter side): the middle band as one rectangle, each pixel
// row of the two rounded ends narrowed to the curve.
void DrawClippedRound(Painter& painter, RectF where, float roundness, const std::function<void()>& draw) {
    const float radius = std::clamp(roundness, 0.0f, 1.0f) * std::min(where.w, where.h) / 2.0f;
    // The callback runs once for each non-empty band, so it must draw the same thing every time.
    // The bands adjoin without overlapping, so translucent content is not laid down twice.
    auto band = [&](RectF clip) {
        if (clip.w <= 0.0f || clip.h <= 0.0f) return;
        painter.PushClip(clip);
        draw();
        painter.PopClip();
    };
    if (radius < 1.0f) {
        band(where);
        return;
    }
    band({where.x, where.y + radius, where.w, where.h - 2.0f * radius});
    // Rounding up keeps each row at most one pixel high: a radius of 10.5 gives 11 rows of about
    // 0.95.
    const int rows = static_cast<int>(std::ceil(radius));
    const float rowHeight = radius / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) {
        // The curve is sampled at the middle of the row. With radius 10 the outermost row lies 9.5
        // from the centre, so its inset is 10 - sqrt(100 - 90.25), about 6.9 on each side.
        const float fromCentre = radius - (static_cast<float>(i) + 0.5f) * rowHeight;
        const float inset = radius - std::sqrt(std::max(0.0f, radius * radius - fromCentre * fromCentre));
        const float width = where.w - 2.0f * inset;
        band({where.x + inset, where.y + i * rowHeight, width, rowHeight});
        band({where.x + inset, where.Bottom() - (i + 1) * rowHeight, width, rowHeight});
    }
}

// A boned figure: each visible slot of the drawn range as its attachment's
// picture, placed, turned and stretched by its bone. The feet (the root)
// stand on the middle of the rectangle's bottom edge and the figure's height
// fills the rectangle's height.
void DrawBoned(Painter& painter, const Skeleton& skeleton, RectF where, const RigDrawOptions& options,
               const MaterialDrawPlan& plan) {
    // Pixels per skeleton unit for a whole figure; a portrait replaces this and the root position
    // below.
    float scale = where.h / skeleton.Data().height();
    // Two flips cancel out: a skeleton with negative scaleX that is also drawn mirrored faces the
    // original way.
    float mirror = (skeleton.scaleX < 0.0f) != options.mirrored ? -1.0f : 1.0f;
    float rootX = where.x + where.w / 2.0f + skeleton.x * scale;
    float rootY = where.Bottom() - skeleton.y * scale;
    const Slot* head = options.frameHead ? skeleton.FindSlot("head") : nullptr;
    const RegionData* face = head == nullptr ? nullptr : skeleton.RegionOf(*head);
    if (face != nullptr) {
        // A portrait: the head and shoulders fill the rectangle, the face a
        // little above its middle, and nothing is drawn outside it.
        Vector2 centre = skeleton.RegionTransform(*head, *face).Apply({0.0f, 0.0f});
        scale = std::min(where.h, where.w) / (face->height * 1.45f);
        // What the head wears (hair, a hat) keeps a small margin below the
        // frame's top edge instead of touching it.
        const std::vector<SlotData>& slotData = skeleton.Data().slots();
        // The height needed above the face's centre, at least half the face. Only pictures on the
        // head's own bone can raise it, so a lifted hand does not shrink the portrait.
        float above = face->height * 0.5f;
        for (const Slot& slot : skeleton.Slots()) {
            const RegionData* region = skeleton.RegionOf(slot);
            if (region == nullptr || slotData[slot.index].bone != slotData[head->index].bone) continue;
            float top = skeleton.RegionTransform(slot, *region).Apply({0.0f, region->height * 0.5f}).y;
            above = std::max(above, top - centre.y);
        }
        constexpr float kFaceFromTop = 0.46f, kTopMargin = 0.06f;
        // The part above the face's centre must fit in 0.40 of the height. In a 200x200 frame with
        // a face 100 high, the first scale is about 1.38; hair reaching 80 above the centre lowers
        // it to 200 * 0.40 / 80 = 1.
        scale = std::min(scale, where.h * (kFaceFromTop - kTopMargin) / above);
        // The root is worked back from where the face's centre should land, at the middle across
        // and 46% down. The skeleton's own x and y offsets play no part in a portrait.
        rootX = where.x + where.w / 2.0f - mirror * centre.x * scale;
        rootY = where.y + where.h * kFaceFromTop + centre.y * scale;
    }
    // The sign of scaleX is already in mirror, so only the sizes are used here.
    float sx = std::abs(skeleton.scaleX) * scale;
    float sy = std::abs(skeleton.scaleY) * scale;
    const std::vector<int>& order = skeleton.DrawOrder();
    // Only -1 means the end of the order; a lower value leaves the loop below with no slot to
    // draw.
    int last = options.lastSlot == -1 ? static_cast<int>(order.size()) - 1 : options.lastSlot;
    auto drawSlots = [&] {
        for (int i = std::max(0, options.firstSlot); i <= last && i < static_cast<int>(order.size()); ++i) {
            const Slot& slot = skeleton.Slots()[order[i]];
            const RegionData* region = skeleton.RegionOf(slot);
            if (region == nullptr) continue;
            BoneMatrix placed = skeleton.RegionTransform(slot, *region);
            float width = region->width * placed.ScaleX() * sx;
            float height = region->height * std::abs(placed.ScaleY()) * sy;
            // The mouth picture stretches about its centre up to three times its height; a
            // half-open mouth doubles it.
            if (slot.name == "mouth") height *= 1.0f + 2.0f * std::clamp(options.mouthOpen, 0.0f, 1.0f);
            // Slots under half a pixel are dropped before the picture lookup, so they are not
            // noted as missing art.
            if (width < 0.5f || height < 0.5f) continue;
            float x = rootX + mirror * placed.worldX * sx;
            float y = rootY - placed.worldY * sy;
            SpritePtr picture = SpriteLibrary::HasArtwork(region->picture)
                                    ? SpriteLibrary::Get(region->picture)
                                    : PlaceholderSprite(region->picture, region->picture, 64, 64);
            SpriteDrawOptions look;
            look.colour = slot.color;
            // Turning y from up to down reverses the sense of rotation, and mirroring reverses it
            // again: a bone at 30 degrees gives -30, or 30 when mirrored.
            look.rotationDegrees = -placed.RotationDegrees() * mirror;
            look.flipX = mirror < 0.0f;
            look.flipY = placed.ScaleY() < 0.0f;
            MaterialEffects::DrawSprite(
                painter, picture, RectF{x - width / 2.0f, y - height / 2.0f, width, height}, look, plan);
        }
    };
    // A portrait shows nothing outside its frame.
    if (face != nullptr) {
        Color fill = options.frameFill;
        // The backdrop fades together with the figure instead of staying behind when it vanishes.
        fill.a *= plan.tint.a;
        DrawClippedRound(painter, where, options.frameRoundness, [&] {
            // The fill comes first inside each clip band, so the slots lie over it.
            if (fill.a > 0.0f) painter.FillRect(where, fill);
            drawSlots();
        });
    } else {
        drawSlots();
    }
}

}  // namespace

std::optional<std::string> RigDrawer::StandInPicture(const SkeletonComponent& component) {
    const Skeleton* skeleton = component.skeleton();
    if (skeleton == nullptr || !skeleton->Data().IsBoned()) return std::nullopt;
    // The same options and fade test as in drawing are used, so a figure that Draw would skip as
    // faded out reports nothing.
    const RigDrawOptions options = OptionsFor(component);
    if (MaterialEffects::Apply(options.material, options.block, {options.tint, 0.0f}).tint.a <= 0.0f)
        return std::nullopt;  // faded out: nothing of it shows
    for (int index : skeleton->DrawOrder()) {
        const Slot& slot = skeleton->Slots()[index];
        const RegionData* region = skeleton->RegionOf(slot);
        if (region == nullptr || SpriteLibrary::HasArtwork(region->picture)) continue;
        const BoneMatrix placed = skeleton->RegionTransform(slot, *region);
        // There is no target rectangle here, so size is tested against zero in skeleton units
        // rather than against half a pixel.
        if (region->width * placed.ScaleX() > 0.0f && region->height * std::abs(placed.ScaleY()) > 0.0f)
            return region->picture;
    }
    return std::nullopt;
}

RigMotion RigDrawer::MotionFor(std::string_view animationName) {
    std::string name = Lower(animationName);
    auto has = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const char* w) { return name.find(w) != std::string::npos; });
    };
    // The first match decides, so the order of these tests matters: "happy_talk" sways, and
    // "sad_idle" droops rather than bobs.
    if (has({"talk", "speak", "say"})) return RigMotion::Sway;
    if (has({"happy", "jump", "joy", "win", "celebrat", "cheer"})) return RigMotion::Jump;
    if (has({"sad", "cry", "sleep", "tired", "angry"})) return RigMotion::Droop;
    if (has({"idle", "breath", "wait"})) return RigMotion::Bob;
    // Short words only as whole parts of the name: "in" is inside many words.
    std::vector<std::string> parts;
    std::string part;
    // The added underscore closes the last part, so "fade_in" yields both "fade" and "in".
    for (char ch : name + "_") {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            part += ch;
        } else if (!part.empty()) {
            parts.push_back(std::exchange(part, std::string()));
        }
    }
    bool entering = std::any_of(parts.begin(), parts.end(), [](const std::string& p) {
        return p == "in" || p == "out" || p == "enter" || p == "exit" || p == "leave";
    });
    // Whole parts keep "spin" from counting as "in", while "spin_in" does walk because this test
    // comes before the one for spinning.
    if (entering || has({"walk", "run"})) return RigMotion::Walk;
    if (has({"spin", "turn"})) return RigMotion::Spin;
    constexpr RigMotion kOthers[] = {RigMotion::Bob, RigMotion::Sway, RigMotion::Jump, RigMotion::Walk};
    // The name is already in lower case, so "Dance" and "dance" get the same motion. std::hash
    // promises equal results only within one run of the program.
    return kOthers[std::hash<std::string>{}(name) % 4];
}

void RigDrawer::Draw(Painter& painter, const Skeleton& skeleton, const AnimationState& state, RectF where,
                     const RigDrawOptions& options) {
    if (where.IsEmpty()) return;
    MaterialDrawPlan plan = MaterialEffects::Apply(options.material, options.block, {options.tint, 0.0f});
    plan.shine = false;               // a sweep over every tag would hide the labels
    if (plan.tint.a <= 0.0f) return;  // faded out: nothing of it shows
    // Track 0 leads the motion; when it is empty, the lowest track with a current entry takes
    // over.
    std::shared_ptr<TrackEntry> current = state.GetCurrent(0);
    for (int t = 1; current == nullptr && t < state.TrackCount(); ++t)
        current = state.GetCurrent(t);
    Pose pose = PoseFor(current.get(), options.mouthOpen);

    // The caption takes 12% of the height within limits: 24 pixels of 200, but 40 of 400. Without
    // a caption the figure gets the full height.
    float captionHeight = options.caption ? std::clamp(where.h * 0.12f, 14.0f, 40.0f) : 0.0f;
    if (skeleton.Data().IsBoned()) {
        // Bones carry the motion of such a figure, so the computed pose is not passed on.
        DrawBoned(painter, skeleton, RectF{where.x, where.y, where.w, where.h - captionHeight}, options,
                  plan);
        if (options.caption) DrawCaption(painter, state, where, captionHeight, plan);
        return;
    }
    float figureH = where.h - captionHeight;
    float figureW = std::min(where.w, figureH * 0.7f);
    float mirror = (skeleton.scaleX < 0.0f) != options.mirrored ? -1.0f : 1.0f;
    // Without bones, the skeleton's x and y count in figure heights rather than skeleton units.
    // Mirroring turns the pose's sideways motion but not the skeleton's own offset.
    float cx = where.x + where.w / 2.0f + (pose.dx * mirror + skeleton.x) * figureH;
    float top = where.y + (pose.dy - skeleton.y) * figureH;

    SpriteDrawOptions look;
    look.rotationDegrees = pose.rotation * mirror;
    look.flipX = mirror < 0.0f;
    float headSize = figureH * 0.3f;
    // Squash lowers the top edge and shortens the height by the same amount, so the feet stay put.
    // With figureH 100, top 0 and squash 0.05, the body runs from 32 to 100. The factor 0.9 lets
    // the head overlap it slightly.
    RectF body{cx - figureW * 0.4f, top + headSize * 0.9f + figureH * pose.squash, figureW * 0.8f,
               figureH - headSize * 0.9f - figureH * pose.squash};
    // Parts drawn with body off skip this picture, so a split figure does not repeat it.
    SpritePtr portrait = options.body ? Artwork(skeleton.Data().name()) : nullptr;
    if (portrait != nullptr) {
        // A picture of the whole figure: it keeps its aspect and replaces body and face.
        RectF figure{cx - figureH * 0.5f, top + figureH * pose.squash, figureH,
                     figureH * (1.0f - pose.squash)};
        look.pivot = {0.5f, 1.0f};
        MaterialEffects::DrawSprite(painter, portrait, Standing(*portrait, figure), look, plan);
    } else if (options.body) {
        SpritePtr bodySprite =
            PlaceholderSprite("Rig/" + skeleton.Data().name(), skeleton.Data().name(), 160, 240);
        look.pivot = {0.5f, 1.0f};
        MaterialEffects::DrawSprite(painter, bodySprite, body, look, plan);
        RectF head{cx - headSize / 2.0f + pose.headDx * figureH * mirror, top, headSize, headSize};
        look.pivot = {0.5f, 0.5f};
        MaterialEffects::DrawSprite(painter, HeadSprite(), head, look, plan);
        float open = std::clamp(options.mouthOpen, 0.0f, 1.0f);
        if (pose.talking && current != nullptr) {
            // Talking moves the mouth almost three times a second on the entry's own time, so it
            // stops when the animation is paused. The larger value wins, so the blend shape can
            // open the mouth further but not hold it shut.
            open = std::max(open, 0.5f + 0.5f * std::sin(current->AnimationTime() * 18.0f));
        }
        // The mouth's height goes from 4% to 18% of the head's, with at least 2 pixels so that it
        // stays visible on a small figure.
        RectF mouth{head.x + head.w * 0.35f, head.y + head.h * 0.66f, head.w * 0.3f,
                    std::max(2.0f, head.h * (0.04f + 0.14f * open))};
        painter.FillRect(mouth, Color(0.45f, 0.1f, 0.12f, plan.tint.a));
    }

    // Visible slots of the drawn range: pictures where the art exists, carried
    // at the figure's lower right; labelled tags stacked over the body otherwise.
    const std::vector<int>& order = skeleton.DrawOrder();
    int last = options.lastSlot == -1 ? static_cast<int>(order.size()) - 1 : options.lastSlot;
    // These point into the skeleton's own slots, so the slot list must not change while this call
    // draws.
    std::vector<const Slot*> shown;
    for (int i = std::max(0, options.firstSlot); i <= last && i < static_cast<int>(order.size()); ++i) {
        const Slot& slot = skeleton.Slots()[order[i]];
        if (slot.attachment) shown.push_back(&slot);
    }
    std::vector<const Slot*> tagged;
    float carried = 0.0f;
    for (const Slot* slot : shown) {
        SpritePtr art = Artwork(slot->attachment->name);
        if (art == nullptr) {
            tagged.push_back(slot);
            continue;
        }
        float side = figureH * 0.34f;
        // When mirrored, the box is reflected about the figure's centre, so the carried picture
        // moves to the other side.
        float x = mirror < 0.0f ? cx - figureH * 0.12f - side : cx + figureH * 0.12f;
        RectF at{x, top + figureH - side - carried, side, side};
        SpriteDrawOptions artLook;
        artLook.flipX = mirror < 0.0f;
        artLook.colour = slot->color;
        MaterialEffects::DrawSprite(painter, art, Standing(*art, at), artLook, plan);
        // Each further picture sits 0.8 of a side higher and overlaps the last by a fifth: at
        // figureH 100 the boxes start 66 and then 38.8 below top.
        carried += side * 0.8f;
    }
    shown = std::move(tagged);
    if (!shown.empty()) {
        int columns = shown.size() > 6 ? 2 : 1;
        // Rounds up so that an odd tag gets its own row: seven tags in two columns need (7 + 1) /
        // 2 = 4 rows.
        int rows = static_cast<int>((shown.size() + columns - 1) / columns);
        float tagW = body.w * 0.92f / columns;
        // Many tags shrink to fit 90% of the body's height; a few stop growing at 12% of the
        // figure's height.
        float tagH = std::min(body.h * 0.9f / rows, figureH * 0.12f);
        for (size_t i = 0; i < shown.size(); ++i) {
            int column = static_cast<int>(i) % columns;
            int row = static_cast<int>(i) / columns;
            RectF tag{body.x + body.w * 0.04f + column * tagW, body.y + body.h * 0.05f + row * tagH,
                      tagW * 0.96f, tagH * 0.9f};
            SpritePtr tagSprite =
                PlaceholderSprite("Rig/" + shown[i]->attachment->name, shown[i]->attachment->name, 200, 48);
            SpriteDrawOptions tagLook;
            tagLook.colour = shown[i]->color;
            MaterialEffects::DrawSprite(painter, tagSprite, tag, tagLook, plan);
        }
    }

    if (options.caption) DrawCaption(painter, state, where, captionHeight, plan);
}

RigDrawOptions RigDrawer::OptionsFor(const SkeletonComponent& component) {
    RigDrawOptions options;
    options.tint = component.color;
    options.frameHead = component.frameHead;
    options.frameRoundness = component.frameRoundness;
    options.frameFill = component.frameFill;
    options.material = component.materials.ActiveMaterial();
    // The options point into the component instead of copying the block, so they must not outlive
    // it.
    options.block = &component.materials.PropertyBlock();
    if (const SkinnedPart* part = component.GetComponentInChildren<SkinnedPart>(true)) {
        // Blend shape weights run to 100, the mouth to 1: a weight of 50 gives 0.5. Without such a
        // part the mouth stays at its default of 0.
        options.mouthOpen = part->GetBlendShapeWeight(0) / 100.0f;
    }
    return options;
}

void RigDrawer::Draw(Painter& painter, const SkeletonComponent& component, RectF where, float alpha) {
    const Skeleton* skeleton = component.skeleton();
    const AnimationState* state = component.animationState();
    if (skeleton == nullptr || state == nullptr) return;
    RigDrawOptions options = OptionsFor(component);
    // The fade multiplies the component's own alpha, so 0.5 on both gives 0.25, and at 0 the main
    // Draw returns early.
    options.tint.a *= alpha;
    Draw(painter, *skeleton, *state, where, options);
}

}  // namespace engine
