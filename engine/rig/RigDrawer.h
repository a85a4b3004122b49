#pragma once
#include <optional>
#include <string>

#include "engine/material/Material.h"
#include "engine/material/MaterialPropertyBlock.h"
#include "engine/render/Painter.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"

namespace engine {

class SkeletonComponent;

/// The motion a placeholder figure makes for an animation, from its name.
enum class RigMotion { Still, Bob, Sway, Jump, Droop, Walk, Spin };

struct RigDrawOptions {
    Color tint = Color::White();
    const Material* material = nullptr;  // its effects (opacity, blackout, grey...) apply to the figure
    const MaterialPropertyBlock* block = nullptr;
    int firstSlot = 0;       // draw-order positions drawn, for one part of a split figure
    int lastSlot = -1;       // -1 = to the end; below -1 = no slots
    bool body = true;        // the body and head (off for parts after the first)
    bool caption = false;    // the current animations' names under the figure, for debug views
    float mouthOpen = 0.0f;  // 0..1, from a blend shape; talking opens it too
    bool mirrored = false;   // turned to show its back: drawn left to right mirrored
    bool frameHead = false;  // a boned figure's head and shoulders fill the rectangle, clipped to it
    // With frameHead: the clip's corners, 0 square to 1 round (half the shorter side), and
    // what is laid inside the clip behind the figure (clear: nothing).
    float frameRoundness = 0.0f;
    Color frameFill = Color(0.0f, 0.0f, 0.0f, 0.0f);
};

/// Draws a skeleton as a legible placeholder figure: a body, a head with a
/// face, each visible slot as a labelled tag named after its attachment,
/// and, when asked, the names of the playing animations. The figure moves as its track 0
/// animation suggests (bob for idle, sway for talk, jump for happy...), timed
/// by that entry's own track time, so a paused skeleton stands still.
/// Stateless apart from a cache of placeholder sprites; main thread only.
class RigDrawer final {
public:
    static void Draw(Painter& painter, const Skeleton& skeleton, const AnimationState& state, RectF where,
                     const RigDrawOptions& options = {});
    /// A skeleton component with its colour, material and property block, and
    /// the first SkinnedPart below it as the mouth; alpha fades the whole figure
    /// (a canvas group). Nothing when it is not valid.
    static void Draw(Painter& painter, const SkeletonComponent& component, RectF where, float alpha = 1.0f);
    /// The options Draw(component) uses, for drawers that change some (a part's range).
    static RigDrawOptions OptionsFor(const SkeletonComponent& component);

    /// The first picture, in draw order, that a boned figure draws as its
    /// labelled stand-in because the art is missing ("Rig/Parts/hat"); none for
    /// a figure drawn whole, one faded out, or one that is not boned.
    static std::optional<std::string> StandInPicture(const SkeletonComponent& component);

    /// A figure's box is this much of its height wide.
    static constexpr float kWidthPerHeight = 0.7f;

    /// Name words decide: idle/breath -> Bob, talk/speak/say -> Sway, happy/jump/joy/win -> Jump,
    /// sad/cry/sleep -> Droop, walk/run/in/out -> Walk, spin/turn -> Spin; other names by their hash.
    static RigMotion MotionFor(std::string_view animationName);
};

}  // namespace engine
