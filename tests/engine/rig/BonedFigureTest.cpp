// Bones, placed attachments and keyed clips of a boned figure, from the
// data through the pose to where the drawer puts each picture.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/Skeleton.h"

namespace {

// An arm: a 10-unit upper arm at the root, a forearm at its end, and the
// hand's picture centred 10 units along the forearm. The figure is 100 units
// tall, so a 100-pixel rectangle draws one pixel per unit.
constexpr const char* kArm = R"({
  "height": 100,
  "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "length": 10},
            {"name": "lower", "parent": "upper", "x": 10, "length": 10}],
  "slots": [{"name": "sleeve", "bone": "upper", "attachment": "sleeve_red"},
            {"name": "hand", "bone": "lower", "attachment": "hand"}],
  "skins": [{"name": "default", "attachments": {
               "sleeve": {"sleeve_red": {"x": 5, "width": 10, "height": 4},
                          "sleeve_blue": {"x": 5, "width": 10, "height": 4}},
               "hand": {"hand": {"x": 10, "width": 4, "height": 4}}}}],
  "animations": [{"name": "Wave", "duration": 2, "bones": {
                   "lower": {"rotate": [[0, 0], [1, 90], [2, 0]]},
                   "upper": {"translate": [[0, 0, 0], [2, 4, -2]], "scale": [[0, 1, 1], [2, 2, 1]]}}}]
})";

std::shared_ptr<const engine::SkeletonData> Arm() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("Rigs/Arm", kArm));
}

engine::Vector2 HandCentre(const engine::Skeleton& skeleton) {
    const engine::Slot& hand = *skeleton.FindSlot("hand");
    return skeleton.RegionTransform(hand, *skeleton.RegionOf(hand)).Apply({0.0f, 0.0f});
}

class RecordingPainter final : public engine::Painter {
public:
    struct Draw {
        std::string name;
        engine::RectF dest;
        float rotation;
    };
    std::vector<Draw> draws;
    std::vector<engine::RectF> clips;  // each pushed clip, in order
    int fills = 0;

protected:
    void OnBeginFrame(int, int, const engine::Color&) override {}
    void OnFillRect(const engine::RectF&, const engine::Color&) override { ++fills; }
    void OnDrawSprite(const engine::Sprite& sprite, const engine::RectF& dest,
                      const engine::SpriteDrawOptions& options) override {
        draws.push_back({sprite.Name(), dest, options.rotationDegrees});
    }
    void OnDrawText(const engine::TextLayout&, const engine::RectF&, const engine::Color&) override {}
    void OnPushClip(const engine::RectF& rect) override { clips.push_back(rect); }
    void OnPopClip() override {}
    void OnEndFrame() override {}
};

}  // namespace

TEST(BonedFigureTest, ChildBonesCarryTheHandWhereTheirParentsTurnThem) {
    struct Case {
        float upper, lower;  // degrees
        float x, y;          // hand centre, skeleton units
    } cases[] = {
        {0, 0, 20, 0},      // straight out
        {0, 90, 10, 10},    // forearm up
        {90, 0, 0, 20},     // whole arm up
        {90, 90, -10, 10},  // up, then the forearm folds left
        {0, -90, 10, -10}, {180, 0, -20, 0},
    };
    engine::Skeleton skeleton(Arm());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.upper) + "/" + std::to_string(c.lower));
        skeleton.FindBone("upper")->rotation = c.upper;
        skeleton.FindBone("lower")->rotation = c.lower;
        skeleton.UpdateWorldTransform();
        engine::Vector2 hand = HandCentre(skeleton);
        EXPECT_NEAR(hand.x, c.x, 1e-4);
        EXPECT_NEAR(hand.y, c.y, 1e-4);
        EXPECT_NEAR(
            std::remainder(skeleton.FindBone("lower")->world.RotationDegrees() - c.upper - c.lower, 360.0f),
            0.0f, 1e-3);
    }
    skeleton.SetBonesToSetupPose();
    EXPECT_NEAR(HandCentre(skeleton).x, 20.0f, 1e-4);
}

TEST(BonedFigureTest, DrawerPutsEachPictureWhereItsBoneSays) {
    engine::Skeleton skeleton(Arm());
    skeleton.FindBone("lower")->rotation = 90.0f;
    skeleton.UpdateWorldTransform();
    engine::AnimationState state(skeleton.DataPtr());
    RecordingPainter painter;
    // Feet (the root) on the middle of the bottom edge: (150, 300) on screen, y down.
    engine::RigDrawer::Draw(painter, skeleton, state, engine::RectF{100, 200, 100, 100});
    ASSERT_EQ(painter.draws.size(), 2u);  // the two slots in draw order, nothing else
    EXPECT_EQ(painter.draws[0].name, "Rig/sleeve_red");
    EXPECT_NEAR(painter.draws[0].dest.x + painter.draws[0].dest.w / 2, 155.0f, 1e-3);
    EXPECT_NEAR(painter.draws[0].dest.w, 10.0f, 1e-3);
    const RecordingPainter::Draw& hand = painter.draws[1];
    EXPECT_EQ(hand.name, "Rig/hand");
    EXPECT_NEAR(hand.dest.x + hand.dest.w / 2, 160.0f, 1e-3);
    EXPECT_NEAR(hand.dest.y + hand.dest.h / 2, 290.0f, 1e-3);
    EXPECT_NEAR(hand.rotation, -90.0f, 1e-3);  // counter-clockwise on screen

    // Mirrored, the hand swings to the other side of the feet.
    painter.draws.clear();
    skeleton.scaleX = -1.0f;
    engine::RigDrawer::Draw(painter, skeleton, state, engine::RectF{100, 200, 100, 100});
    EXPECT_NEAR(painter.draws[1].dest.x + painter.draws[1].dest.w / 2, 140.0f, 1e-3);
}

TEST(BonedFigureTest, SwappingAnAttachmentChangesThatSlotAlone) {
    engine::Skeleton skeleton(Arm());
    skeleton.FindBone("upper")->rotation = 30.0f;
    skeleton.UpdateWorldTransform();
    engine::Vector2 handBefore = HandCentre(skeleton);
    skeleton.SetAttachment("sleeve", "sleeve_blue");
    EXPECT_EQ(skeleton.FindSlot("sleeve")->attachment->name, "sleeve_blue");
    EXPECT_EQ(skeleton.RegionOf(*skeleton.FindSlot("sleeve"))->picture, "Rig/sleeve_blue");
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, "hand");
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(skeleton.FindBone("upper")->rotation, 30.0f);
    EXPECT_NEAR(HandCentre(skeleton).x, handBefore.x, 1e-5);
    EXPECT_NEAR(HandCentre(skeleton).y, handBefore.y, 1e-5);
}

TEST(BonedFigureTest, ClipKeysInterpolateBetweenFramesAndHoldAtTheEnds) {
    struct Case {
        float time;
        float lower, upperX, upperY, upperScaleX;
    } cases[] = {
        {0.0f, 0, 0, 0, 1},          {0.5f, 45, 1, -0.5f, 1.25f}, {1.0f, 90, 2, -1, 1.5f},
        {1.5f, 45, 3, -1.5f, 1.75f}, {2.5f, 45, 1, -0.5f, 1.25f},  // looping: 2.5 s is 0.5 s in
    };
    engine::Skeleton skeleton(Arm());
    engine::AnimationState state(skeleton.DataPtr());
    state.SetAnimation(0, "Wave", true);
    float played = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        state.Update(c.time - played);
        played = c.time;
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.FindBone("lower")->rotation, c.lower, 1e-3);
        EXPECT_NEAR(skeleton.FindBone("upper")->x, c.upperX, 1e-3);
        EXPECT_NEAR(skeleton.FindBone("upper")->y, c.upperY, 1e-3);
        EXPECT_NEAR(skeleton.FindBone("upper")->scaleX, c.upperScaleX, 1e-3);
    }
    // A clip that has stopped leaves the bones at their setup pose.
    state.ClearTracks();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("lower")->rotation, 0.0f);
    EXPECT_NEAR(HandCentre(skeleton).x, 20.0f, 1e-4);

    // Past the last key a one-shot clip holds it.
    EXPECT_FLOAT_EQ(engine::BoneTimeline::Sample({{0, 1, 0}, {1, 3, 0}}, 7.0f, {}).a, 3.0f);
}

TEST(BonedFigureTest, APortraitShowsOnlyInsideItsFramesRoundedCorners) {
    // A head on the root: drawn as a portrait it fills the rectangle.
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(
        engine::ContentFile::FromText("Rigs/Head", R"({"height": 100, "bones": [{"name": "root"}],
                         "slots": [{"name": "head", "bone": "root", "attachment": "face"}],
                         "skins": [{"name": "default", "attachments": {
                                      "head": {"face": {"y": 50, "width": 40, "height": 40}}}}]})"));
    engine::Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    engine::AnimationState state(data);
    const engine::RectF frame{100, 200, 100, 100};
    auto shown = [](const std::vector<engine::RectF>& clips, float x, float y) {
        for (const engine::RectF& clip : clips)
            if (x >= clip.x && x <= clip.x + clip.w && y >= clip.y && y <= clip.y + clip.h) return true;
        return false;
    };
    struct Case {
        float roundness;
        bool corner, nearCorner;  // (1, 1) and (12, 12) in from the frame's top-left
    } cases[] = {{0.0f, true, true}, {0.3f, false, true}, {1.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roundness);
        RecordingPainter painter;
        engine::RigDrawOptions options;
        options.frameHead = true;
        options.frameRoundness = c.roundness;
        options.frameFill = engine::Color(1.0f, 0.9f, 0.8f, 1.0f);
        engine::RigDrawer::Draw(painter, skeleton, state, frame, options);
        ASSERT_FALSE(painter.clips.empty());
        // Every band draws the ground and the head again, nothing outside the frame.
        EXPECT_EQ(painter.fills, static_cast<int>(painter.clips.size()));
        EXPECT_EQ(painter.draws.size(), painter.clips.size());
        for (const engine::RectF& clip : painter.clips) {
            EXPECT_GE(clip.x, frame.x - 1e-3f);
            EXPECT_LE(clip.x + clip.w, frame.x + frame.w + 1e-3f);
        }
        EXPECT_EQ(shown(painter.clips, frame.x + 1, frame.y + 1), c.corner);
        EXPECT_EQ(shown(painter.clips, frame.x + 12, frame.y + 12), c.nearCorner);
        EXPECT_EQ(shown(painter.clips, frame.x + frame.w - 1, frame.y + frame.h - 1), c.corner);  // and below
        for (engine::Vector2 inside : {engine::Vector2{150, 250}, {150, 201}, {101, 250}, {150, 299}})
            EXPECT_TRUE(shown(painter.clips, inside.x, inside.y)) << inside.x << "," << inside.y;
    }
}

TEST(BonedFigureTest, APortraitKeepsWhatTheHeadWearsOffTheFramesTopEdge) {
    // A face, alone or with a bun piled 34 units over its middle.
    const engine::RectF frame{100, 200, 100, 100};
    const std::string face = R"("head": {"face": {"picture": "face", "y": 50, "width": 40, "height": 40}})";
    const std::string bun = R"("hair": {"bun": {"picture": "bun", "y": 62, "width": 56, "height": 44}})";
    for (bool withBun : {false, true}) {
        SCOPED_TRACE(withBun);
        std::string text = std::string(R"({"height": 100, "bones": [{"name": "root"}], "slots": [)") +
                           R"({"name": "head", "bone": "root", "attachment": "face"})" +
                           (withBun ? R"(, {"name": "hair", "bone": "root", "attachment": "bun"})" : "") +
                           R"(], "skins": [{"name": "default", "attachments": {)" + face +
                           (withBun ? ", " + bun : "") + "}}]}";
        std::shared_ptr<const engine::SkeletonData> data =
            engine::SkeletonData::Load(engine::ContentFile::FromText("Rigs/Head", text));
        engine::Skeleton skeleton(data);
        skeleton.UpdateWorldTransform();
        engine::AnimationState state(data);
        RecordingPainter painter;
        engine::RigDrawOptions options;
        options.frameHead = true;
        engine::RigDrawer::Draw(painter, skeleton, state, frame, options);
        std::map<std::string, engine::RectF> drawn;
        for (const RecordingPainter::Draw& draw : painter.draws)
            drawn[draw.name] = draw.dest;  // each band draws the same place
        ASSERT_TRUE(drawn.contains("face"));
        EXPECT_NEAR(drawn["face"].y + drawn["face"].h / 2.0f, 246.0f, 0.5f);  // a little above the middle
        if (!withBun) {
            EXPECT_NEAR(drawn["face"].h, 69.0f, 0.5f);  // the face alone fills the frame
            continue;
        }
        ASSERT_TRUE(drawn.contains("bun"));
        EXPECT_NEAR(drawn["bun"].y, frame.y + 6.0f, 0.5f);  // a margin over the hair, not the edge
        EXPECT_GE(drawn["face"].h, 40.0f);                  // still a portrait, not a far-off figure
    }
}
