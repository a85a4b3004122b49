/*
 * Draws small scenes through the world drawer and checks what reaches the painter: order, place,
 * flip, turn, clips and tint. The fixture fixes the screen, camera and sorting layers, so expected
 * rectangles can be worked out by hand from world units. Tests make renderers, then use DrawnNames
 * when only the order matters or Record when the options of each draw do. The test of kept camera
 * output uses an offscreen painter instead, because it has to read real pixels. Sorting layers are
 * shared global state, so the fixture resets them before and after each test.
 */
#include "engine/world/WorldDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Application.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/Graphics.h"
#include "engine/material/Material.h"
#include "engine/material/PostProcess.h"
#include "engine/render/NullPainter.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonRenderSeparator.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::RectF;
using engine::SpriteRenderer;
using engine::Vector3;

// Keeps every sprite draw with its options, and the clips around it.
class RecordingPainter final : public engine::Painter {
public:
    struct Draw {
        std::string name;
        RectF dest;
        engine::SpriteDrawOptions options;
        std::vector<RectF> clips;  // open at the time, outermost first
    };
    // In painter order, back to front: index 0 lies furthest behind.
    std::vector<Draw> draws;

protected:
    void OnBeginFrame(int, int, const engine::Color&) override {}
    void OnFillRect(const RectF&, const engine::Color&) override {}
    void OnDrawSprite(const engine::Sprite& sprite, const RectF& dest,
                      const engine::SpriteDrawOptions& options) override {
        // The clip stack is copied into the record, so later pushes and pops do not change what an
        // earlier draw saw.
        draws.push_back({sprite.Name(), dest, options, clips_});
    }
    void OnDrawText(const engine::TextLayout&, const RectF&, const engine::Color&) override {}
    void OnPushClip(const RectF& rect) override { clips_.push_back(rect); }
    // Popping an empty vector is undefined, so this relies on a push before each pop.
    void OnPopClip() override { clips_.pop_back(); }
    void OnEndFrame() override {}

private:
    std::vector<RectF> clips_;
};

// Compares within a hundredth of a pixel, because the numbers pass through float transforms. Each
// edge has its own check, so a failure tells which one is off.
void ExpectRect(const RectF& actual, const RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// 540 x 960 with a camera at z = -10 of size 5: 96 pixels per world unit,
// the world origin at painter pixel (270, 480).
class WorldDrawerTest : public EngineWorldTest {
protected:
    WorldDrawerTest() {
        engine::Screen::SetSize(540, 960);
        // The camera looks along +z, so sprites at z = 0 lie 10 units in front of it. Size 5 is
        // half the visible height: 960 / (2 * 5) gives the 96 pixels per unit.
        camera.transform().SetPosition({0, 0, -10});
        camera.backgroundColor = engine::Color::Black();
        // Layers rank in the order they are added, above Default: Default, Board, Item. The reset
        // comes first so that names left from elsewhere cannot shift that ranking.
        engine::SortingLayers::Reset();
        engine::SortingLayers::Add("Board");
        engine::SortingLayers::Add("Item");
    }
    ~WorldDrawerTest() override { engine::SortingLayers::Reset(); }

    // Made by a member initialiser, so the camera exists before the constructor body places it.
    engine::Camera& camera = Spawn<engine::Camera>("Camera");

    // A 100 x 100 pixel sprite at 100 pixels per unit: one world unit square.
    static engine::SpritePtr Square(const std::string& name, engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SpriteInfo info;
        info.pivot = pivot;
        // The border only matters to the sliced test, which checks how it is scaled.
        info.border = {10, 10, 10, 10};
        return engine::Sprite::FromPixels(name, 100, 100, std::vector<engine::Color32>(100 * 100), info);
    }

    // The sprite takes the object's name, so a recorded draw can be traced to its renderer. The
    // layer given here is the sorting layer, which decides order; the camera's culling mask looks
    // at the game object's own layer instead. Renderers start at the origin, so those with equal
    // layer and order fall back on the order they were made in.
    SpriteRenderer& Renderer(const std::string& name, const char* layer, int order,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Square(name);
        renderer.sortingLayerName = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    // Returns the sprites back to front. Other calls, such as the rectangle that clears the
    // background, are left out, so a test can compare the whole list.
    std::vector<std::string> DrawnNames() {
        engine::NullPainter painter;
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        painter.EndFrame();
        std::vector<std::string> names;
        for (const engine::NullPainter::Call& call : painter.Calls()) {
            if (call.kind == engine::NullPainter::Kind::Sprite) names.push_back(call.name);
        }
        return names;
    }

    // Returns the painter by value, so a test can change the scene and record again into the same
    // variable with no draws left over.
    RecordingPainter Record() {
        RecordingPainter painter;
        engine::WorldDrawer::Draw(painter, 540, 960);
        return painter;
    }
};

TEST_F(WorldDrawerTest, SortingLayerBeatsOrderAndGroupsSortAsOneUnit) {
    Renderer("Cell", "Board", 50, nullptr);
    Renderer("Item", "Item", -5, nullptr);
    Renderer("Board late", "Board", 50, nullptr);  // same place: the later made on top
    Renderer("Board low", "Board", 0, nullptr);
    engine::GameObject& itemRoot = engine::GameObject::Create("Item root");
    engine::SortingGroup& group = itemRoot.AddComponent<engine::SortingGroup>();
    // The group takes its place on Board at 10, between Board low at 0 and Cell at 50. The layers
    // of its children then count only inside the group.
    group.sortingLayerName = "Board";
    group.sortingOrder = 10;
    Renderer("Badge", "UI-unknown", 100, &itemRoot);  // an unregistered layer draws on Default
    Renderer("Body", "Item", 0, &itemRoot);

    engine::LogCapture log;
    // Inside the group the layer still beats the order: Badge at Default 100 comes before Body at
    // Item 0. Body's Item layer does not lift it out of the group, so both stay below Cell.
    std::vector<std::string> expected{"Board low", "Badge", "Body", "Cell", "Board late", "Item"};
    EXPECT_EQ(DrawnNames(), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UI-unknown"));
    log.Clear();
    // Drawn a second time with an empty log, to see that the unknown layer is not reported on each
    // frame.
    DrawnNames();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "warned once per name";

    group.SetEnabled(false);  // the children sort on their own again
    // Badge now falls to Default and so to the very back, despite its order of 100. Body joins the
    // Item layer at 0, above Item at -5.
    expected = {"Badge", "Board low", "Cell", "Board late", "Item", "Body"};
    EXPECT_EQ(DrawnNames(), expected);
}

TEST_F(WorldDrawerTest, ClearsThenDrawsOnlyWhatTheCameraTakesIn) {
    // The renderers after this one each differ from it in a single way that should keep them out
    // of the picture.
    SpriteRenderer& shown = Renderer("Shown", "Default", 0);
    Renderer("Other layer", "Default", 0).gameObject().layer = 9;
    Renderer("Disabled", "Default", 0).SetEnabled(false);
    Renderer("Inactive", "Default", 0).gameObject().SetActive(false);
    // The view reaches 270 / 96, about 2.8 units, to each side, so x = 10 is well outside it.
    Renderer("Off screen", "Default", 0).transform().SetPosition({10, 0, 0});
    Renderer("Behind the camera", "Default", 0).transform().SetPosition({0, 0, -20});
    // Clears bit 9 alone, so that only the object moved to layer 9 is masked out.
    camera.cullingMask = ~(1 << 9);

    engine::NullPainter painter;
    // The frame begins with another colour than the camera's, so the black rectangle below can
    // only come from the camera's own clear.
    painter.BeginFrame(540, 960, engine::Color::Clear());
    engine::WorldDrawer::Draw(painter, 540, 960);
    ASSERT_EQ(painter.Calls().size(), 2u);
    EXPECT_EQ(painter.Calls()[0].kind, engine::NullPainter::Kind::Rect);
    EXPECT_EQ(painter.Calls()[0].colour, engine::Color::Black());
    EXPECT_EQ(painter.Calls()[1].name, "Shown");
    (void)shown;
}

TEST_F(WorldDrawerTest, ACameraDrawnOverTheCanvasesIsLeftForItsOwnPass) {
    Renderer("Board", "Default", 0);
    Renderer("Hint", "Default", 0).gameObject().layer = 13;
    camera.cullingMask = ~(1 << 13);
    engine::Camera& over = Spawn<engine::Camera>("Over");
    over.transform().SetPosition({0, 0, -10});
    over.clearFlags = engine::CameraClearFlags::Nothing;
    // The two masks complement each other: each camera takes exactly one of the two sprites, which
    // shows which pass drew what.
    over.cullingMask = engine::LayerMask(1 << 13);
    over.drawOverCanvases = true;

    // Hint is missing although the second camera would take it in, since the ordinary pass skips a
    // camera marked to draw over the canvases.
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Board"});
    engine::NullPainter painter;
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::WorldDrawer::DrawOverCanvases(painter, 540, 960);
    ASSERT_EQ(painter.Calls().size(), 1u);  // no clear: it draws over what is there
    EXPECT_EQ(painter.Calls()[0].name, "Hint");
}

TEST_F(WorldDrawerTest, PlacesSpritesByPivotScaleTurnAndFlip) {
    SpriteRenderer& plain = Renderer("Plain", "Default", 0);
    plain.transform().SetPosition({1, 1, 0});
    plain.color = {1, 1, 1, 0.5f};
    SpriteRenderer& corner = Renderer("Corner", "Default", 1);
    corner.sprite = Square("Corner", {0, 0});  // pivot at the bottom-left
    corner.transform().SetLocalScale({-2, 1, 1});
    corner.transform().SetEulerAngles({0, 0, 30});

    RecordingPainter painter = Record();
    ASSERT_EQ(painter.draws.size(), 2u);
    const RecordingPainter::Draw& p = painter.draws[0];
    // World y points up and painter y down, so (1, 1) lands at pixel (366, 384). Half of 96 off
    // each gives the top-left corner (318, 336).
    ExpectRect(p.dest, {270 + 96 - 48, 480 - 96 - 48, 96, 96});
    EXPECT_FLOAT_EQ(p.options.colour.a, 0.5f);
    EXPECT_FLOAT_EQ(p.options.rotationDegrees, 0.0f);

    // Mirrored by the negative scale about its pivot, so it extends to the left.
    const RecordingPainter::Draw& c = painter.draws[1];
    // The pivot stays at pixel (270, 480). A width of 2 units is 192 pixels, mirrored to run from
    // 78 to 270, and the height runs up from 480 to 384. The rectangle is the unrotated one; the
    // turn travels separately in the options.
    ExpectRect(c.dest, {270 - 192, 480 - 96, 192, 96});
    // The painter measures the pivot from the top-left. The bottom of the sprite therefore becomes
    // y = 1, and the mirroring moves its left edge to x = 1.
    EXPECT_NEAR(c.options.pivot.x, 1.0f, 1e-5f);
    EXPECT_NEAR(c.options.pivot.y, 1.0f, 1e-5f);
    EXPECT_TRUE(c.options.flipX);
    EXPECT_FALSE(c.options.flipY);
    EXPECT_NEAR(c.options.rotationDegrees, -30.0f, 1e-3f) << "counter-clockwise in the world";
}

TEST_F(WorldDrawerTest, SlicedBarUsesItsSize) {
    SpriteRenderer& bar = Renderer("Bar", "Default", 0);
    bar.drawMode = engine::SpriteDrawMode::Sliced;
    bar.size = {3.0f, 0.5f};
    bar.transform().SetLocalScale({2, 2, 1});

    RecordingPainter painter = Record();
    ASSERT_EQ(painter.draws.size(), 1u);
    // The size in units replaces the sprite's own: 3 * 2 * 96 = 576 wide and 0.5 * 2 * 96 = 96
    // high, centred on the origin.
    ExpectRect(painter.draws[0].dest, {270 - 288, 480 - 48, 576, 96});
    EXPECT_EQ(painter.draws[0].options.mode, engine::SpriteDrawMode::Sliced);
    // Painter pixels for each sprite pixel: 96 per unit, doubled by the scale, over the sprite's
    // 100 per unit, so 1.92.
    EXPECT_NEAR(painter.draws[0].options.borderScale, 96.0f * 2 / 100,
                1e-4f);  // borders scale with the world
    EXPECT_NEAR(bar.bounds().size.x, 6.0f, 1e-5f);
}

TEST_F(WorldDrawerTest, MasksClipInsideAndHideCoveredOutside) {
    engine::SpriteMask& mask = Spawn<engine::SpriteMask>("Mask");
    mask.shape = engine::SpriteMaskShape::Rect;
    // Two units square around the origin, so it covers x and y from -1 to 1.
    mask.rectSize = {2, 2};
    SpriteRenderer& inside = Renderer("Inside", "Default", 0);
    inside.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    inside.transform().SetPosition({1, 0, 0});  // half over the mask
    SpriteRenderer& hidden = Renderer("Hidden", "Default", 1);
    // Lies wholly under the mask, so there is nothing of it to show and no draw is made.
    hidden.maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
    SpriteRenderer& partly = Renderer("Partly", "Default", 2);
    // Covered only by half. Such a renderer is drawn whole and without a clip; only full cover
    // removes it.
    partly.maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
    partly.transform().SetPosition({1, 0, 0});
    SpriteRenderer& away = Renderer("Away", "Default", 3);
    away.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    // Spans 1.5 to 2.5 on both axes, clear of the mask, so an inside-only renderer here is dropped
    // instead of being drawn with an empty clip.
    away.transform().SetPosition({2, 2, 0});

    RecordingPainter painter = Record();
    ASSERT_EQ(painter.draws.size(), 2u);
    EXPECT_EQ(painter.draws[0].name, "Inside");
    ASSERT_EQ(painter.draws[0].clips.size(), 1u);
    // The clip is the mask's whole rectangle, not its overlap with the sprite: the painter cuts
    // off the half that sticks out.
    ExpectRect(painter.draws[0].clips[0], {270 - 96, 480 - 96, 192, 192});
    EXPECT_EQ(painter.draws[1].name, "Partly");
    EXPECT_TRUE(painter.draws[1].clips.empty());

    mask.SetEnabled(false);
    painter = Record();
    ASSERT_EQ(painter.draws.size(), 2u) << "no mask: inside-only renderers vanish, outside ones show";
    EXPECT_EQ(painter.draws[0].name, "Hidden");
}

TEST_F(WorldDrawerTest, ParticlesDrawAsSpritesInTheirSortingPlace) {
    Renderer("Above", "Item", 0);
    Renderer("Below", "Board", 0);
    engine::ParticleSystem& sparks = Spawn<engine::ParticleSystem>("Sparks");
    // Without this the system could add particles of its own, and the count below would no longer
    // be the three emitted by hand.
    sparks.main.playOnAwake = false;
    // At zero speed the particles stay on the emitter, so all three share one known rectangle.
    sparks.main.startSpeed = 0.0f;
    sparks.main.startSize = 0.5f;
    sparks.main.startColor = {1, 0, 0, 1};
    sparks.renderer.sortingLayerName = "Board";
    // One above Below on the same layer and under everything on Item, so the particles must land
    // between the two renderers.
    sparks.renderer.sortingOrder = 1;
    sparks.transform().SetPosition({-1, 0, 0});
    sparks.Emit(3);

    RecordingPainter painter = Record();
    ASSERT_EQ(painter.draws.size(), 5u);
    EXPECT_EQ(painter.draws[0].name, "Below");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painter.draws[i].name, "Particle");  // no sprite named: a plain square
        // The emitter at x = -1 sits at pixel 174. A size of 0.5 units is 48 pixels, so the square
        // begins 24 pixels left of and above its centre.
        ExpectRect(painter.draws[i].dest, {270 - 96 - 24, 480 - 24, 48, 48});
        EXPECT_EQ(painter.draws[i].options.colour, (engine::Color{1, 0, 0, 1}));
    }
    EXPECT_EQ(painter.draws[4].name, "Above");
}

TEST_F(WorldDrawerTest, MaterialsTintAndOffsetWhatTheyDraw) {
    SpriteRenderer& plain = Renderer("Plain", "Board", 0);
    plain.color = {1, 1, 1, 0.8f};
    SpriteRenderer& faded = Renderer("Faded", "Board", 1);
    faded.materials.SetSharedMaterial(engine::Material::Create("Fade"));
    // Asking for material() gives this renderer an instance of its own to change, while the shared
    // material keeps its values.
    faded.materials.material()->SetFloat("_mainOpacity", 0.5f);
    SpriteRenderer& flowing = Renderer("Flowing", "Board", 2);
    engine::MaterialPtr shared = engine::Material::Create("Bubble");
    // The third component shifts the picture sideways by a quarter of its width: 0.25 * 96 = 24
    // pixels.
    shared->SetVector("_Noise_ST", engine::Vector4(1, 1, 0.25f, 0));
    flowing.materials.SetSharedMaterial(shared);
    // A block overrides the material for this renderer alone.
    SpriteRenderer& blocked = Renderer("Blocked", "Board", 3);
    engine::MaterialPropertyBlock block;
    block.SetFloat("_mainOpacity", 0.25f);
    // No material is set on this renderer, so the block alone has to carry the opacity into the
    // draw.
    blocked.materials.SetPropertyBlock(block);

    RecordingPainter painter = Record();
    // Draws are collected by name, because one renderer can give more than one draw and fixed
    // indices would then shift.
    std::vector<const RecordingPainter::Draw*> of[4];
    const char* names[4] = {"Plain", "Faded", "Flowing", "Blocked"};
    for (const RecordingPainter::Draw& draw : painter.draws) {
        for (int i = 0; i < 4; ++i)
            if (draw.name == names[i]) of[i].push_back(&draw);
    }
    ASSERT_EQ(of[0].size(), 1u);  // no material: one plain draw in the renderer's colour
    EXPECT_FLOAT_EQ(of[0][0]->options.colour.a, 0.8f);
    ASSERT_EQ(of[1].size(), 1u);
    EXPECT_FLOAT_EQ(of[1][0]->options.colour.a, 0.5f);
    ASSERT_EQ(of[3].size(), 1u);
    EXPECT_FLOAT_EQ(of[3][0]->options.colour.a, 0.25f);
    // An offset draws the sprite wrapped: four shifted copies clipped to its place.
    ASSERT_EQ(of[2].size(), 4u);
    // The first copy starts 24 pixels left of the sprite's place. The innermost clip, checked
    // next, keeps the sprite's own place, so the parts that stick out are cut.
    ExpectRect(of[2][0]->dest, {270 - 48 - 24, 480 - 48, 96, 96});
    ASSERT_FALSE(of[2][0]->clips.empty());
    ExpectRect(of[2][0]->clips.back(), {270 - 48, 480 - 48, 96, 96});
    // The instance is the renderer's own: the shared material is untouched.
    EXPECT_FALSE(shared->HasFloat("_mainOpacity"));
}

TEST_F(WorldDrawerTest, ACopiedRendererSharesTheMaterialUntilItRestylesIt) {
    SpriteRenderer& original = Renderer("Original", "Board", 0);
    original.materials.SetSharedMaterial(engine::Material::Create("Look"));
    original.materials.material()->SetFloat("_mainOpacity", 0.5f);
    engine::GameObject& copy = engine::Instantiate(original.gameObject());
    SpriteRenderer* copied = copy.GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    // The original already has its own instance here, and the copy refers to that same one instead
    // of receiving a duplicate.
    EXPECT_EQ(copied->materials.ActiveMaterial(), original.materials.ActiveMaterial());
    // The first change through the copy has to split it off; otherwise the 0.1 would also show up
    // on the original, which must keep its 0.5.
    copied->materials.material()->SetFloat("_mainOpacity", 0.1f);
    EXPECT_FLOAT_EQ(original.materials.ActiveMaterial()->GetFloat("_mainOpacity"), 0.5f);
}

}  // namespace

namespace {

// A figure with one bone and two slots. Slots are listed in drawing order, hat before hand, so a
// split after the hat puts the cap in the first part and the bag in the second. The figure's body
// is drawn under the name Walker, the attachments under their own names.
std::shared_ptr<const engine::SkeletonData> TwoSlotFigure() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("Walker", R"({"bones":[{"name":"root"}],
                     "slots":[{"name":"hat","bone":"root","attachment":"cap"},
                              {"name":"hand","bone":"root","attachment":"bag"}],
                     "animations":[{"name":"Idle","duration":1}]})"));
}

}  // namespace

TEST_F(WorldDrawerTest, AFigureSplitIntoPartsSortsEachPartOnItsOwn) {
    Renderer("Crate", "Default", 0);
    engine::GameObject& object = engine::GameObject::Create("Character");
    engine::SkeletonAnimation& figure = object.AddComponent<engine::SkeletonAnimation>();
    figure.Initialize(TwoSlotFigure());
    figure.transform().SetPosition({0.0f, -1.0f, 0.0f});

    // Whole, the figure sorts at its own order: in front of the crate.
    figure.sortingOrder = 2;
    std::vector<std::string> names = DrawnNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Crate");
    EXPECT_NE(std::find(names.begin(), names.end(), "cap"), names.end());

    // Split after the hat: the body and the hat behind the crate, the bag in front.
    engine::SkeletonRenderSeparator& separator = object.AddComponent<engine::SkeletonRenderSeparator>();
    // One separator slot gives two parts: index 0 up to and including the hat, index 1 with what
    // follows. The name is set before Split, which divides the figure by it.
    separator.separatorSlotNames = {"hat"};
    separator.Split(*figure.skeleton());
    // The orders -1 and 5 lie on either side of the crate's 0, so one figure is drawn both behind
    // and in front of it. The figure's own order of 2 no longer decides.
    separator.partsRenderers()[0].sortingOrder = -1;
    separator.partsRenderers()[1].sortingOrder = 5;
    names = DrawnNames();
    // Gives a name's place in the latest list, as names is captured by reference. A name that was
    // not drawn yields the size of the list, later than any drawn one.
    auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("Walker"), at("Crate"));
    EXPECT_LT(at("cap"), at("Crate"));
    EXPECT_GT(at("bag"), at("Crate"));

    // A part faded out by its property block leaves the frame; the rest stays.
    engine::MaterialPropertyBlock block;
    // The block is read first and written back after the change, so other values the part may hold
    // are kept.
    separator.partsRenderers()[1].GetPropertyBlock(block);
    block.SetFloat("_mainOpacity", 0.0f);
    separator.partsRenderers()[1].SetPropertyBlock(block);
    names = DrawnNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), "bag"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "cap"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Crate"), names.end());
}

TEST_F(WorldDrawerTest, ACameraWithAHookShowsItsKeptOutputUntilTheHookWritesAgain) {
    SpriteRenderer& square = Renderer("Square", "Default", 0);
    // Opaque white stands out from the black background and the hook's red, so one pixel tells
    // which of the three is on screen.
    square.sprite = engine::Sprite::FromPixels(
        "White", 100, 100, std::vector<engine::Color32>(100 * 100, engine::Color32(255, 255, 255, 255)));
    int runs = 0;
    bool write = true;
    // The hook captures runs and write by reference, so the test can switch writing off between
    // frames. It must be removed while those locals are still alive.
    int token = engine::PostProcess::Add(
        camera.postProcessKey(), [&](engine::RenderTexture& src, engine::RenderTexture& dst) {
            ++runs;
            if (!write) return;
            // The copy comes first; done after the mark it would paint over it.
            engine::Graphics::Blit(src, dst);
            dst.Pixels().At(0, 0) = engine::Color32(255, 0, 0, 255);  // the hook's mark
        });
    engine::OffscreenPainter painter(540, 960);
    // One painter serves all frames and each begins with a black clear, so an old picture can only
    // come from the camera's kept output.
    auto frame = [&] {
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        painter.EndFrame();
    };
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(painter.ReadPixel(0, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(painter.ReadPixel(270, 480), engine::Color32(255, 255, 255, 255));

    // A frame without a write shows the last output: the square that moved away is still there.
    write = false;
    square.transform().SetPosition({2.0f, 0.0f, 0.0f});
    frame();
    // The hook is still called in each frame; it is the missing write that keeps the earlier
    // output on screen.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(painter.ReadPixel(270, 480), engine::Color32(255, 255, 255, 255));

    // Without hooks the camera draws straight to the screen again.
    engine::PostProcess::Remove(token);
    frame();
    // With the hook gone the kept output is no longer shown: the centre is black and the square
    // appears at its new place, 2 * 96 = 192 pixels to the right.
    EXPECT_EQ(painter.ReadPixel(270, 480), engine::Color32(0, 0, 0, 255));
    EXPECT_EQ(painter.ReadPixel(270 + 192, 480), engine::Color32(255, 255, 255, 255));
}

TEST_F(WorldDrawerTest, AHalfTurnAboutTheVerticalAxisDrawsAMirrorImage) {
    struct Case {
        Vector3 turn;
        bool flipX;  // already flipped by the renderer
        bool drawnFlipped;
        // In painter degrees, which run clockwise. Seen from the front, a world turn of 30 gives
        // -30; seen from behind, its direction reverses and it gives +30.
        float rotation;
    };
    const std::vector<Case> cases = {
        {{0, 180, 0}, false, true, 0.0f},     // its back: mirrored, upright
        {{0, 180, 0}, true, false, 0.0f},     // a flipped sprite turned round shows as authored
        {{0, 180, 30}, false, true, 30.0f},   // a turn in the plane, seen from behind
        {{0, 0, 180}, false, false, 180.0f},  // a half turn in the plane stays upside down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.turn.x << "," << c.turn.y << "," << c.turn.z << " flip " << c.flipX);
        SpriteRenderer& button = Renderer("TaskButton", "Default", 0);
        button.flipX = c.flipX;
        button.transform().SetEulerAngles(c.turn);
        RecordingPainter painter = Record();
        ASSERT_EQ(painter.draws.size(), 1u);
        EXPECT_EQ(painter.draws[0].options.flipX, c.drawnFlipped);
        EXPECT_FALSE(painter.draws[0].options.flipY);
        // The remainder folds the difference into -180 to 180, so angles a full circle apart, such
        // as -180 and 180, count as equal.
        EXPECT_NEAR(std::fabs(std::remainder(painter.draws[0].options.rotationDegrees - c.rotation, 360.0f)),
                    0.0f, 1e-3f);
        // Removed at once and not at the end of a frame, since the next case expects exactly one
        // draw.
        engine::DestroyImmediate(button.gameObject());
    }

    engine::GameObject& object = engine::GameObject::Create("Character");
    engine::SkeletonAnimation& figure = object.AddComponent<engine::SkeletonAnimation>();
    figure.Initialize(TwoSlotFigure());
    // A figure follows the same rule as a plain sprite: seen from behind, it is mirrored.
    figure.transform().SetEulerAngles({0, 180, 0});
    RecordingPainter turned = Record();
    ASSERT_FALSE(turned.draws.empty());
    EXPECT_TRUE(turned.draws[0].options.flipX) << "the figure's body";
}

TEST_F(WorldDrawerTest, AFigureInTheWorldDrawsNoAnimationCaption) {
    engine::GameObject& object = engine::GameObject::Create("Character");
    engine::SkeletonAnimation& figure = object.AddComponent<engine::SkeletonAnimation>();
    figure.Initialize(TwoSlotFigure());
    // An animation has to be playing, or there would be no caption text to leave out.
    figure.animationState()->SetAnimation(0, "Idle", true);
    // Draws the world as it stands at the time of the call, so the same question can be put before
    // and after the split.
    auto drewCaption = [] {
        engine::NullPainter painter;
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        painter.EndFrame();
        return painter.DrewText("Idle");
    };
    EXPECT_FALSE(drewCaption()) << "whole";
    engine::SkeletonRenderSeparator& separator = object.AddComponent<engine::SkeletonRenderSeparator>();
    separator.separatorSlotNames = {"hat"};
    separator.Split(*figure.skeleton());
    EXPECT_FALSE(drewCaption()) << "split into parts";

    // A debug view that asks for it still gets the caption.
    engine::NullPainter painter;
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::RigDrawOptions options;
    options.caption = true;
    // Calls the rig drawer directly with a rectangle in painter pixels, so neither the camera nor
    // the sorting takes part. The caption also tells that the animation loops.
    engine::RigDrawer::Draw(painter, *figure.skeleton(), *figure.animationState(), {0, 0, 200, 300}, options);
    EXPECT_TRUE(painter.DrewText("Idle (loop)"));
}
