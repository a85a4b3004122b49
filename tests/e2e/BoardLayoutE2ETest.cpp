/*
 * Checks the board screen's layout at two phone sizes, from the rectangles in the harness's object
 * tree. The test walks from the home to the board, compares the story button with the info bar,
 * the storage view and each cell, then opens a popup and asks the UI hit test what lies on top. A
 * dump is a snapshot, so positions are read from a new one after the popup opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHitTest.h"
#include "tests/e2e/GameRun.h"

namespace {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y up
    // The comparisons are strict, so boxes that only share an edge do not overlap: a box from x 0
    // with width 10 and one starting at x 10 are clear of each other.
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Lets the failure messages below print a box as position and size.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{540, 960}, {720, 1280}};

/// The board screen as a player sees it: the widgets around the board keep
/// clear of its cells, and popups stand over the screen's own buttons.
class BoardLayoutE2ETest : public GameRun, public ::testing::WithParamInterface<Size> {
protected:
    engine::json::Value Tree() { return harness->DumpTree(); }
    // Takes the first object with this path that carries a rect. When there is none it returns
    // false and leaves the box as it was, so callers assert on the result before using it.
    static bool Find(const engine::json::Value& tree, const std::string& path, Box& box) {
        for (const engine::json::Value& object : tree["objects"]) {
            if (object["path"].get<std::string>() != path || !object.contains("rect")) continue;
            const engine::json::Value& r = object["rect"];
            box = {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(),
                   r["height"].get<float>()};
            return true;
        }
        return false;
    }
    void Tap(const std::string& path, double seconds = 1.5) {
        TapPath(path);
        harness->RunGameSeconds(seconds);
    }
};

TEST_P(BoardLayoutE2ETest, TheSideStripKeepsClearOfTheBoardAndPopupsCoverTheHomeButton) {
    // The size is set before the home and the board are entered, so both are reached at the size
    // under test.
    harness->Resize(GetParam().width, GetParam().height);
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    harness->RunGameSeconds(1.0);
    Tap("GameplayCanvas/HomePanel/PlayButton", 4.0);
    const std::string back = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
    ASSERT_TRUE(Active(back));

    engine::json::Value tree = Tree();
    Box story;
    ASSERT_TRUE(Find(tree, "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip/CoreTaskButton", story));
    std::vector<std::string> neighbours = {"CoreGameplay/Canvas/InfoBar",
                                           "CoreGameplay/Canvas/StorageMiniView"};
    int cells = 0;
    for (const engine::json::Value& object : tree["objects"]) {
        const std::string path = object["path"].get<std::string>();
        // Keeps the cells themselves and drops what hangs under them: Cell_8_3 passes, while
        // Cell_8_3/Cover has a slash after the board prefix and is left out.
        if (path.rfind("CoreGameplay/BoardParent/Board/Cell_", 0) == 0 &&
            path.find('/', std::string("CoreGameplay/BoardParent/Board/").size()) == std::string::npos) {
            neighbours.push_back(path);
            ++cells;
        }
    }
    // Guards the loop below, which would pass without checking a single cell if the path prefix
    // stopped matching.
    EXPECT_GT(cells, 40);
    for (const std::string& path : neighbours) {
        Box other;
        ASSERT_TRUE(Find(tree, path, other)) << path;
        EXPECT_FALSE(story.Overlaps(other))
            << "the story button " << story << " lies over " << path << " " << other;
    }

    // A popup of the game canvas over the board: the Home button is under it, drawn and hit.
    Tap("TopBarCanvas/TopBar/Xp");
    ASSERT_TRUE(Active("GameplayCanvas/XpLevelProgressView"));
    Box home;
    ASSERT_TRUE(Find(Tree(), back, home));
    const engine::Vector2 centre{home.x + home.w * 0.5f, home.y + home.h * 0.5f};
    std::vector<engine::Graphic*> hits = engine::UiHitTest::RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    // The front hit is the one that would take the tap; it may be neither the Home button nor a
    // child of it.
    EXPECT_FALSE(hits.front()->gameObject().IsChildOf(*harness->world().FindByPath(back)))
        << "the Home button stands over the popup: " << hits.front()->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, BoardLayoutE2ETest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Names the cases 540x960 and 720x1280, as gtest allows only letters,
                             // digits and underscores in a test name.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
