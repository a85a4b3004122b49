/*
 * Draws canvases through two kinds of painter and checks the result. NullPainter records calls, so
 * tests can compare rects, colours, names, order and clip counts, while OffscreenPainter renders
 * pixels that are read back. The usual path is to build objects, call Refresh, then BeginFrame and
 * UiDrawer::DrawAll before the checks. Canvas positions count from the centre with y up and
 * painter positions from the top left with y down, so on a 540 x 960 screen the canvas point (x,
 * y) lands at (270 + x, 480 - y). The last test compares a painter that keeps frames with one that
 * redraws everything.
 */
#include "engine/ui/UiDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/material/Material.h"
#include "engine/render/NullPainter.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"
#include "tests/engine/ui/UiTestSupport.h"

class UiDrawerTest : public UiTest {};

TEST_F(UiDrawerTest, DrawsCanvasesInOrderWithGroupAlphaClipsAndCutouts) {
    // This canvas is made before the panel and the dim sheet, yet its sorting order of 3 has to
    // bring its red image out last.
    engine::GameObject& topObject = engine::GameObject::Create("Top");
    topObject.AddComponent<engine::RectTransform>();
    topObject.AddComponent<engine::Canvas>().sortingOrder = 3;
    engine::Image& over = AddRect("Over", &topObject, {10, 10}).gameObject().AddComponent<engine::Image>();
    over.color = engine::Color::Red();

    engine::RectTransform& panel = AddRect("Panel", nullptr, {200, 100});
    // The panel's centre lands at painter (270, 380), so its left edge is 270 - 100 = 170 and its
    // top edge 380 - 50 = 330.
    panel.SetAnchoredPosition({0, 100});
    panel.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    panel.gameObject().AddComponent<engine::RectMask2D>();
    panel.gameObject().AddComponent<engine::Image>();
    engine::Text& label =
        AddRect("Label", &panel.gameObject(), {200, 40}).gameObject().AddComponent<engine::Text>();
    // The tags must be gone from what is drawn: the check below looks for the plain words.
    label.SetText("Hello <b>there</b>");

    engine::Image& dim = AddRect("Dim", nullptr, {540, 960}).gameObject().AddComponent<engine::Image>();
    dim.gameObject().AddComponent<engine::CutoutMask>();
    AddRect("Hole", &dim.gameObject(), {40, 40}).gameObject().AddComponent<engine::Image>();

    engine::NullPainter painter;
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    const auto& calls = painter.Calls();
    // Stops here when too little was drawn, as the first and last calls are read without a further
    // check.
    ASSERT_GE(calls.size(), 4u);
    // Panel first: a 200 x 100 rect whose top is 100 above the centre, at half alpha.
    EXPECT_EQ(calls[0].rect, (engine::RectF{170, 330, 200, 100}));
    EXPECT_FLOAT_EQ(calls[0].colour.a, 0.5f);
    EXPECT_TRUE(painter.DrewText("Hello there"));
    EXPECT_EQ(painter.clips, 1);
    // The dim sheet leaves the hole out; the top canvas comes last.
    float dimArea = 0;
    // Adding up areas leaves open how many pieces the sheet is cut into, as long as they do not
    // overlap. Comparing with opaque white picks out the sheet alone, since the panel is at half
    // alpha and the top image is red. The sum must be 518400 - 1600 = 516800, so a white rect for
    // the hole's own image would break it too.
    for (const auto& call : calls)
        if (call.kind == engine::NullPainter::Kind::Rect && call.colour == engine::Color::White())
            dimArea += call.rect.w * call.rect.h;
    EXPECT_FLOAT_EQ(dimArea, 540 * 960 - 40 * 40);
    EXPECT_EQ(calls.back().colour, engine::Color::Red());
    painter.EndFrame();
}

TEST_F(UiDrawerTest, TextOnAScaledCanvasStaysInsideItsRect) {
    engine::UiSystem::Get().SetScreenSize(270.0f, 480.0f);  // half the reference resolution
    canvasObject->AddComponent<engine::CanvasScaler>();
    // At half scale the 400 x 80 rect becomes 200 x 40 pixels, from x 135 - 100 = 35 to 235 and
    // from y 240 - 20 = 220 to 260. The font size of 60 has to shrink to 30 pixels along with it;
    // left at 60 it would be taller than the rect.
    engine::RectTransform& rect = AddRect("Title", nullptr, {400, 80});
    engine::Text& title = rect.gameObject().AddComponent<engine::Text>();
    title.SetFontSize(60);
    title.SetText("Bloomvale");
    Refresh();

    engine::OffscreenPainter painter(270, 480);
    painter.BeginFrame(270, 480, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    painter.EndFrame();
    // The rect is 200 x 40 pixels at the screen centre; no lit pixel lies outside it.
    int inside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 270; ++x) {
            if (painter.ReadPixel(x, y).r < 128) continue;
            bool within = x >= 35 - 3 && x <= 235 + 3 && y >= 220 - 3 && y <= 260 + 3;  // edge smoothing
            // An assertion inside the loop ends the test at the first stray pixel, which it names,
            // instead of reporting every one.
            ASSERT_TRUE(within) << x << "," << y;
            ++inside;
        }
    }
    // Without this an empty frame would pass, since it has no lit pixel outside the rect.
    EXPECT_GT(inside, 100);
}

TEST_F(UiDrawerTest, AnImageWithoutASpriteDrawsOnlyItsFilledPart) {
    struct Case {
        engine::Image::FillMethod method;
        float amount;
        float litShare;  // of the 100 x 100 square
    } cases[] = {
        {engine::Image::FillMethod::Radial360, 0.25f, 0.25f},
        {engine::Image::FillMethod::Radial360, 1.0f, 1.0f},
        {engine::Image::FillMethod::Horizontal, 0.5f, 0.5f},
        {engine::Image::FillMethod::Radial360, 0.0f, 0.0f},
    };
    // One image serves all the cases, so each must set both the fill method and the amount.
    // Following the full ring with a half bar and then an empty ring also shows that nothing of an
    // earlier fill lingers.
    engine::Image& ring = AddRect("Ring").gameObject().AddComponent<engine::Image>();
    ring.color = engine::Color::White();
    ring.type = engine::Image::Type::Filled;
    Refresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        ring.fillMethod = c.method;
        ring.SetFillAmount(c.amount);
        engine::OffscreenPainter painter(540, 960);
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::UiDrawer::DrawAll(painter);
        painter.EndFrame();
        int lit = 0;
        // These loops cover the image's own 100 x 100 pixels round the screen centre (270, 480).
        // Only the share of lit pixels is compared, not which part is lit: a quarter ring should
        // light about 2500 of 10000, give or take 300.
        for (int y = 430; y < 530; ++y)
            for (int x = 220; x < 320; ++x)
                if (painter.ReadPixel(x, y).r >= 128) ++lit;
        EXPECT_NEAR(lit / 10000.0f, c.litShare, 0.03f);
    }
}

namespace {

// The least a figure needs in these tests: one bone, one slot whose attachment name can be looked
// for among the drawn sprites, and one animation. It is parsed from text, so no file has to exist.
std::shared_ptr<const engine::SkeletonData> Figure() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText(
        "Walker", R"({"bones":[{"name":"root"}],"slots":[{"name":"hat","bone":"root","attachment":"cap"}],
                     "animations":[{"name":"Idle","duration":1}]})"));
}

// The leftmost and topmost corner of everything drawn, and whether anything was.
engine::RectF Extent(const engine::NullPainter& painter) {
    // The start values lie far outside any screen, so the first call replaces all four. With no
    // calls they survive, and the result has x at 1e9 and a width of -2e9; the list must hold
    // something for the extent to mean anything.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const auto& call : painter.Calls()) {
        left = std::min(left, call.rect.x);
        top = std::min(top, call.rect.y);
        right = std::max(right, call.rect.Right());
        bottom = std::max(bottom, call.rect.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

TEST_F(UiDrawerTest, AFigureIsDrawnInItsRectangleAndFollowsIt) {
    engine::RectTransform& rect = AddRect("Customer", nullptr, {120, 200});
    engine::SkeletonGraphic& figure = rect.gameObject().AddComponent<engine::SkeletonGraphic>();
    figure.Initialize(Figure());
    Refresh();
    engine::NullPainter painter;
    // The same painter is used for four frames without EndFrame. Each BeginFrame has to start an
    // empty call list, or the later extents would mix old and new positions and the final
    // emptiness check could not hold.
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    ASSERT_FALSE(painter.Calls().empty());
    engine::RectF before = Extent(painter);
    // The rect is 120 wide round x = 270, so the figure must stay within 210..330, with half a
    // pixel of tolerance. Height is not checked here.
    EXPECT_GE(before.x, 270 - 60 - 0.5f);
    EXPECT_LE(before.Right(), 270 + 60 + 0.5f);
    EXPECT_TRUE(painter.DrewSprite("cap"));  // the slot's tag

    rect.SetAnchoredPosition({100, -50});
    Refresh();
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    engine::RectF after = Extent(painter);
    // Extent returns its result by value, so the earlier rect is still intact after the painter
    // has begun another frame.
    EXPECT_NEAR(after.x - before.x, 100.0f, 0.5f);
    EXPECT_NEAR(after.y - before.y, 50.0f, 0.5f);  // down on screen

    // A canvas group fades it; a disabled figure is not drawn.
    rect.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    for (const auto& call : painter.Calls()) {
        if (call.kind == engine::NullPainter::Kind::Sprite) {
            // An upper limit rather than an exact value, so a piece that is itself partly
            // transparent also passes.
            EXPECT_LE(call.colour.a, 0.5f + 1e-4f);
        }
    }
    figure.SetEnabled(false);
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    EXPECT_TRUE(painter.Calls().empty());
}

TEST_F(UiDrawerTest, AnImageWithAShineMaterialDrawsTheBandOverItself) {
    engine::Image& image = AddRect("Play", nullptr, {200, 80}).gameObject().AddComponent<engine::Image>();
    image.color = engine::Color(0.3f, 0.6f, 0.4f, 1.0f);  // a plain button: no sprite
    Refresh();
    // The plain button is rendered first, before any material is set, and by a painter of its own.
    // The two frames then differ only by the shine.
    engine::OffscreenPainter plain(540, 960);
    plain.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(plain);
    plain.EndFrame();

    image.material = engine::Material::Create("Shine");
    image.material->SetFloat("_Slide", 0.5f);
    image.material->SetFloat("_Strength", 1.0f);
    engine::OffscreenPainter shining(540, 960);
    shining.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(shining);
    shining.EndFrame();
    // The band crosses the middle of the button and brightens it; the far corners stay as they were.
    engine::Color32 centreBefore = plain.ReadPixel(270, 480);
    engine::Color32 centreAfter = shining.ReadPixel(270, 480);
    // The channels are added as ints, so the sum does not wrap at 255. The plain colour comes to
    // about 331 of 765, which leaves room for a rise of more than 30.
    EXPECT_GT(centreAfter.r + centreAfter.g + centreAfter.b,
              centreBefore.r + centreBefore.g + centreBefore.b + 30);
    // The button covers x 170..370 and y 440..520, so this pixel is 3 in from the left edge and 4
    // up from the bottom. It must match exactly, which a shine spread over the whole button would
    // not allow.
    EXPECT_EQ(plain.ReadPixel(173, 516), shining.ReadPixel(173, 516));
}

namespace {

TEST_F(UiDrawerTest, ARectangleTurnedToShowItsBackIsDrawnMirroredNotUpsideDown) {
    // Red on the left, blue on the right; green along the top row.
    std::vector<engine::Color32> pixels(4 * 4, engine::Color32(0, 0, 255, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            pixels[y * 4 + x] = engine::Color32(255, 0, 0, 255);
    // Row 0 is the top of the sprite. The green is written last because it replaces the first row
    // of both the red and the blue half.
    for (int x = 0; x < 4; ++x)
        pixels[x] = engine::Color32(0, 255, 0, 255);
    engine::SpritePtr sprite = engine::Sprite::FromPixels("Sides", 4, 4, pixels);
    engine::RectTransform& rect = AddRect("Button", nullptr, {200, 200});
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    // Half a turn about y swaps left and right and keeps the top row on top. Half a turn about z
    // would swap the sides as well but put the green at the bottom, so it is the third check that
    // tells the two apart.
    rect.gameObject().transform().SetLocalEulerAngles({0, 180, 0});

    engine::OffscreenPainter painter(540, 960);
    painter.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(painter);
    painter.EndFrame();
    // The rect covers x 170..370 and y 380..580, so each of the 4 x 4 sprite pixels fills a 50
    // pixel square. The points at x 200 and 340 fall in the first and last columns, and y 395
    // falls in the top row.
    EXPECT_GT(painter.ReadPixel(200, 500).b, 200) << "blue now on the left";
    EXPECT_GT(painter.ReadPixel(340, 500).r, 200) << "red on the right";
    EXPECT_GT(painter.ReadPixel(270, 395).g, 200) << "still the right way up";
}

}  // namespace

namespace {

// A sprite one world unit wide: red on its left half, blue on its right.
engine::SpritePtr Halves(const std::string& name) {
    std::vector<engine::Color32> pixels(100 * 100, engine::Color32(0, 0, 255, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            pixels[y * 100 + x] = engine::Color32(255, 0, 0, 255);
    return engine::Sprite::FromPixels(name, 100, 100, pixels);
}

TEST_F(UiDrawerTest, AWorldFigureCopiedUnderTheCanvasWearsItsSpritesInItsFrameAndTheWorldLeavesThemOut) {
    engine::Camera& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    engine::GameObject& body = engine::GameObject::Create("Figure");
    engine::SkeletonAnimation& figure = body.AddComponent<engine::SkeletonAnimation>();
    figure.Initialize(engine::SkeletonData::Load(engine::ContentFile::FromText(
        "Walker",
        R"({"bones": [{"name": "root"}], "slots": [], "animations": [{"name": "Idle", "duration": 1}]})")));
    figure.sortingOrder = 5;
    // Hangs a sprite on the figure as a child object with its own sorting order. The figure has
    // order 5, so Hat at 6 belongs in front of it and Shoes at 4 behind it.
    auto wear = [&](const std::string& name, engine::Vector3 at, int order) -> engine::SpriteRenderer& {
        engine::GameObject& object = engine::GameObject::Create(name, &body);
        object.transform().SetLocalPosition(at);
        engine::SpriteRenderer& worn = object.AddComponent<engine::SpriteRenderer>();
        worn.sprite = Halves(name);
        worn.sortingOrder = order;
        return worn;
    };
    wear("Hat", {0.5f, 2.5f, 0.0f}, 6);
    wear("Shoes", {0.0f, 0.2f, 0.0f}, 4);
    // This one would show if it were drawn: at order 7 it lies over the hat, and its blue half
    // would cover the point where the hat's red is read below.
    wear("OldHat", {0.0f, 2.5f, 0.0f}, 7).gameObject().SetActive(false);

    engine::NullPainter world;
    world.BeginFrame(540, 960, engine::Color::Black());
    engine::WorldDrawer::Draw(world, 540, 960);
    ASSERT_TRUE(world.DrewSprite("Hat"));  // in the world, the world draws it

    // Copied into a chat box's frame, 300 pixels tall: 100 pixels a unit, the feet on its bottom edge.
    engine::RectTransform& frame = AddRect("Holder", nullptr, {120, 300});  // painter x 210..330, y 330..630
    // Passing false keeps the local position rather than the world one, so the figure takes its
    // place from the frame instead of staying where it stood.
    body.SetParent(&frame.gameObject(), false);
    Refresh();
    world.BeginFrame(540, 960, engine::Color::Black());
    // Without this move the sprites could be missing merely because the camera does not see them.
    // At the origin they are in view, so their absence shows that being under a canvas is what
    // leaves them out. The local position is put back to zero afterwards, for the drawing on the
    // canvas.
    body.transform().SetPosition({0, 0, 0});  // where the camera would see it
    engine::WorldDrawer::Draw(world, 540, 960);
    EXPECT_FALSE(world.DrewSprite("Hat"));
    EXPECT_FALSE(world.DrewSprite("Shoes"));
    body.transform().SetLocalPosition({0, 0, 0});
    Refresh();

    engine::NullPainter order;
    order.BeginFrame(540, 960, engine::Color::Black());
    engine::UiDrawer::DrawAll(order);
    // Gives the index of the first call with this name, or the number of calls when there is none.
    // A missing name would therefore count as later than everything, which is why the head is
    // first asserted to be present.
    auto drawn = [&](const std::string& name) {
        const auto& calls = order.Calls();
        return std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.name == name; }) -
               calls.begin();
    };
    const std::ptrdiff_t head = drawn("RigHead");
    ASSERT_LT(head, static_cast<std::ptrdiff_t>(order.Calls().size()));
    EXPECT_LT(drawn("Shoes"), head);  // behind the body, by its order
    EXPECT_GT(drawn("Hat"), head);
    EXPECT_FALSE(order.DrewSprite("OldHat"));

    // The feet are at painter (270, 630) and a unit is 100 pixels, so the hat's centre is at x 270
    // + 50 = 320 and y 630 - 250 = 380. Its red half covers 270..320 and its blue half 320..370,
    // with middles at 295 and 345. Turning the frame mirrors these about x = 270, to 245 and 195.
    struct Case {
        bool turned;
        int red, blue;  // painter x of the hat's two halves, at the hat's middle row y = 380
    };
    for (const Case& c : {Case{false, 295, 345}, Case{true, 245, 195}}) {
        SCOPED_TRACE(c.turned);
        // The angle is set outright in both cases, not added to the last one, so the cases do not
        // depend on their order.
        frame.gameObject().transform().SetLocalEulerAngles({0, c.turned ? 180.0f : 0.0f, 0});
        Refresh();
        engine::OffscreenPainter painter(540, 960);
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::UiDrawer::DrawAll(painter);
        painter.EndFrame();
        EXPECT_GT(painter.ReadPixel(c.red, 380).r, 200);
        EXPECT_GT(painter.ReadPixel(c.blue, 380).b, 200);
    }
}

}  // namespace

TEST_F(UiDrawerTest, ARawImageDrawsItsUvRectAsShiftedRepeatsCutToItsRect) {
    engine::RectTransform& rect = AddRect("Road", nullptr, {100, 50});
    engine::RawImage& road = rect.gameObject().AddComponent<engine::RawImage>();
    road.texture = engine::Sprite::Placeholder("Road", 8, 8);
    // A tile is 100 / uv.width pixels wide, and the first one starts left of the rect by the
    // fractional part of uv.x. For x 0.25 and width 2 the tiles are 50 wide and start at 220 -
    // 12.5 = 207.5. For x -0.5 the fraction counted from -1 is 0.5, so a 100 wide tile starts at
    // 170. Tiles that stick out of the rect need one clip, while an exact fit needs none.
    struct Case {
        engine::Rect uv;
        std::vector<float> tileXs;  // left edges, screen pixels; one row of tiles each
        int clips;
    } cases[] = {
        {{0.0f, 0.0f, 1.0f, 1.0f}, {220.0f}, 0},                   // the whole texture, stretched once
        {{0.25f, 0.0f, 2.0f, 1.0f}, {207.5f, 257.5f, 307.5f}, 1},  // two repeats a quarter along
        {{-0.5f, 0.0f, 1.0f, 1.0f}, {170.0f, 270.0f}, 1},          // before 0 wraps too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uv.x);
        road.uvRect = c.uv;
        // A new painter for each case starts the clip count from zero.
        engine::NullPainter painter;
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::UiDrawer::DrawAll(painter);
        std::vector<float> xs;
        for (const auto& call : painter.Calls())
            if (call.kind == engine::NullPainter::Kind::Sprite) xs.push_back(call.rect.x);
        EXPECT_EQ(xs, c.tileXs);
        EXPECT_EQ(painter.clips, c.clips);
        painter.EndFrame();
    }
}

namespace {

// A single-colour sprite; the 64 pixels must match the 8 x 8 size.
engine::SpritePtr Square(const std::string& name, engine::Color32 colour) {
    return engine::Sprite::FromPixels(name, 8, 8, std::vector<engine::Color32>(64, colour));
}

}  // namespace

// A frame kept from the last one must show what a whole redraw shows,
// whatever the world and the canvas went through: colours, sprites and texts
// changed, objects hidden, moved to other parents and destroyed, rects
// reshaped, sorting layers, orders and groups changed, masks and group alphas
// switched.
TEST_F(UiDrawerTest, AKeptFrameMatchesAWholeRedrawThroughEveryChange) {
    // The sorting layers are shared beyond this test. Resetting them in a destructor also covers
    // the early return when an assertion fails in the middle of the run.
    struct LayersBack {
        ~LayersBack() { engine::SortingLayers::Reset(); }
    } layersBack;
    engine::Camera& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    engine::SortingLayers::Add("KeptBoard");
    // KeptItem is not registered at the start and the last name is empty, so renderers and groups
    // also carry names without a layer of their own.
    const std::vector<std::string> layerNames{"Default", "KeptBoard", "KeptItem", ""};
    const std::vector<engine::SpritePtr> sprites{Square("Red", {220, 40, 40, 255}),
                                                 Square("Green", {40, 200, 60, 160}),
                                                 Square("Blue", {40, 60, 220, 255}), nullptr};
    // The fixed seed lets a failing step be repeated. All choices draw from this one sequence, so
    // adding or removing a single call to random() changes every later step.
    std::mt19937 random(11);
    // The list must not be empty, as the index is taken modulo its size. The rects begin with the
    // canvas's own, which is never removed, and the lists of renderers and groups are tested for
    // emptiness where they may still have nothing in them.
    auto pickOf = [&](const auto& list) -> const auto& {
        return list[random() % list.size()];
    };
    auto unit = [&] { return static_cast<float>(random() % 1000) / 1000.0f; };

    std::vector<engine::RectTransform*> rects{canvasObject->GetComponent<engine::RectTransform>()};
    std::vector<engine::SpriteRenderer*> renderers;
    std::vector<engine::SortingGroup*> groups;
    auto addRect = [&](int step) {
        engine::RectTransform& parent = *pickOf(rects);
        // New rects hang under any earlier one, so the tree grows to varied depths, and masks,
        // group alphas and hiding reach down through several levels.
        engine::RectTransform& rect = AddRect("R" + std::to_string(step), &parent.gameObject(),
                                              {20.0f + 200.0f * unit(), 20.0f + 200.0f * unit()});
        rect.SetAnchoredPosition({200.0f * unit() - 100.0f, 200.0f * unit() - 100.0f});
        if (random() % 3 == 0) {
            rect.gameObject().AddComponent<engine::Text>().SetText("Kept " + std::to_string(step));
        } else {
            engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
            image.SetSprite(pickOf(sprites));
            image.type = random() % 2 == 0 ? engine::Image::Type::Simple : engine::Image::Type::Tiled;
        }
        rects.push_back(&rect);
    };
    auto addRenderer = [&](int step) {
        // The emptiness test comes first, so no pick is made from an empty list. Later about half
        // of the renderers become children of others, which gives sorting groups something to
        // enclose.
        engine::GameObject* parent =
            renderers.empty() || random() % 2 == 0 ? nullptr : &pickOf(renderers)->gameObject();
        engine::GameObject& object = engine::GameObject::Create("S" + std::to_string(step), parent);
        object.transform().SetLocalPosition({4.0f * unit() - 2.0f, 8.0f * unit() - 4.0f, 0.0f});
        engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = pickOf(sprites);
        renderer.sortingLayerName = pickOf(layerNames);
        renderer.sortingOrder = static_cast<int>(random() % 5);
        if (random() % 4 == 0) groups.push_back(&object.AddComponent<engine::SortingGroup>());
        renderers.push_back(&renderer);
    };
    for (int i = 0; i < 12; ++i) {
        addRect(-i);
        addRenderer(-i);
    }

    engine::OffscreenPainter kept(540, 960);
    // This painter lives through all the steps and may carry pixels over from its last frame, so a
    // change it fails to notice would stay on screen as a stale patch.
    kept.SetKeepFrames(true);
    // Both painters go through the same sequence, the world first and the canvases over it, so a
    // difference in pixels can only come from keeping frames.
    auto draw = [](engine::OffscreenPainter& painter) {
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        engine::UiDrawer::DrawAll(painter);
        painter.EndFrame();
    };
    int changedFrames = 0;
    for (int step = 0; step < 240; ++step) {
        SCOPED_TRACE(step);
        // One rect and one renderer are picked at every step, even if the chosen case uses
        // neither. Some steps therefore change nothing visible, for example a colour change that
        // lands on a text.
        engine::RectTransform& rect = *pickOf(rects);
        engine::GameObject& rectObject = rect.gameObject();
        engine::SpriteRenderer& renderer = *pickOf(renderers);
        switch (random() % 14) {
            case 0:
                addRect(step);
                break;
            case 1:
                addRenderer(step);
                break;
            case 2:
                if (engine::Image* image = rectObject.GetComponent<engine::Image>()) {
                    image->color = engine::Color(unit(), unit(), unit(), unit());
                    image->SetSprite(pickOf(sprites));
                }
                break;
            case 3:
                if (engine::Text* text = rectObject.GetComponent<engine::Text>())
                    text->SetText(std::to_string(step));
                break;
            case 4:
                // The first entry is the canvas itself. It is left out here and in the cases that
                // reparent, anchor or destroy, since hiding or removing it would take the whole UI
                // along.
                if (&rect != rects.front()) rectObject.SetActive(!rectObject.activeSelf());
                break;
            case 5: {
                engine::RectTransform& to = *pickOf(rects);
                // A rect must not go under itself or its own descendants, as that would make a
                // loop in the tree. The random flag tries reparenting both with and without
                // keeping the world position.
                if (&rect != rects.front() && !to.gameObject().IsChildOf(rectObject) && &to != &rect)
                    rectObject.SetParent(&to.gameObject(), random() % 2 == 0);
                break;
            }
            case 6:
                rect.SetSizeDelta({20.0f + 300.0f * unit(), 20.0f + 300.0f * unit()});
                break;
            case 7:
                if (&rect != rects.front())
                    rect.SetAnchors({0.5f * unit(), 0.5f * unit()},
                                    {0.5f + 0.5f * unit(), 0.5f + 0.5f * unit()});
                break;
            case 8:
                if (rects.size() > 4 && &rect != rects.front()) {
                    // Destroying an object takes its children with it, so their pointers have to
                    // leave the list as well. This must come before the destruction, because the
                    // test calls gameObject() on each entry.
                    std::erase_if(rects, [&](engine::RectTransform* r) {
                        return r->gameObject().IsChildOf(rectObject) || r == &rect;
                    });
                    engine::DestroyImmediate(rectObject);
                }
                break;
            case 9:
                renderer.sortingLayerName = pickOf(layerNames);
                renderer.sortingOrder = static_cast<int>(random() % 5);
                renderer.color = engine::Color(unit(), unit(), unit(), 1.0f);
                break;
            case 10:
                if (!groups.empty()) {
                    engine::SortingGroup& group = *pickOf(groups);
                    group.sortingLayerName = pickOf(layerNames);
                    group.sortingOrder = static_cast<int>(random() % 5);
                    group.SetEnabled(random() % 3 != 0);
                }
                break;
            case 11:
                // The first visit adds a mask and later ones switch it on or off at random, so
                // clips both appear and vanish between frames.
                if (rectObject.GetComponent<engine::RectMask2D>() == nullptr) {
                    rectObject.AddComponent<engine::RectMask2D>();
                } else {
                    rectObject.GetComponent<engine::RectMask2D>()->SetEnabled(random() % 2 == 0);
                }
                break;
            case 12:
                if (engine::CanvasGroup* group = rectObject.GetComponent<engine::CanvasGroup>()) {
                    group->alpha = unit();
                } else {
                    rectObject.AddComponent<engine::CanvasGroup>().alpha = unit();
                }
                break;
            case 13:
                if (step % 40 == 13)
                    engine::SortingLayers::Add("KeptItem");  // a name drawn on Default until now
                renderer.transform().SetLocalPosition({4.0f * unit() - 2.0f, 8.0f * unit() - 4.0f, 0.0f});
                break;
        }
        // Layout is brought up to date once, before either painter draws, so both see the same
        // scene.
        Refresh();
        draw(kept);
        // A step that altered nothing visible may repaint no pixels, so only frames with some
        // repainting are counted.
        if (kept.LastRepaintPixels() > 0) ++changedFrames;
        // A new painter has no earlier frame to reuse, which makes its picture the reference.
        engine::OffscreenPainter whole(540, 960);
        draw(whole);
        // Every pixel must match, and the test stops at the first step that differs; the trace
        // gives its number.
        ASSERT_TRUE(kept.ReadPixels() == whole.ReadPixels());
    }
    // If the steps hardly altered the picture, the comparison would pass without proving much, so
    // over 100 of the 240 frames must have repainted something.
    EXPECT_GT(changedFrames, 100);  // the steps really changed what shows
}
