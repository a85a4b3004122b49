/*
 * Checks two helpers that change how things are drawn during a tutorial step and then put them
 * back. The first moves the items of two board cells to their own sorting layers and switches a
 * named sorting group off; the second puts a material on the images under one object. Both tests
 * follow the same path: hand over the targets, apply, compare, undo, compare again. Each keeps an
 * outsider that must not change.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemSortingLayerController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialUIMaterialHelper.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

// What decides a sprite's place in the drawing order. The defaulted equality lets whole lists be
// compared, so one renderer left on a wrong layer or order fails the check.
struct Drawn {
    std::string layer;
    int order;
    bool operator==(const Drawn&) const = default;
};

// Takes inactive child renderers as well, in the order the search returns them; two lists compare
// equal only if that order and the number of renderers are unchanged.
std::vector<Drawn> DrawnOf(BaseItem* item) {
    std::vector<Drawn> drawn;
    for (engine::SpriteRenderer* renderer :
         item->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        drawn.push_back({renderer->sortingLayerName, renderer->sortingOrder});
    return drawn;
}

TEST(TutorialLayerHelpersTest, TheTwoItemsDrawOnTheTutorialLayersAndComeBackWhereTheyWere) {
    testing::BoardSession game;
    const std::vector<int> rows{3, 3};
    game.Enter(rows, StartingBoard(
                         rows, {{0, Record("L1_Flower")}, {1, Record("L1_Flower")}, {2, Record("L1_Junk")}}));
    BaseItem* drag = game.ItemAt(0, 1);
    BaseItem* drop = game.ItemAt(0, 0);
    // The control: it shares the board with the two items but is in neither merge cell.
    BaseItem* other = game.ItemAt(0, 2);
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drop, nullptr);
    const std::vector<Drawn> dragBefore = DrawnOf(drag), dropBefore = DrawnOf(drop),
                             otherBefore = DrawnOf(other);
    // An empty list would let the layer loop below pass without checking anything and would make
    // the [0] reads invalid.
    ASSERT_FALSE(dragBefore.empty());
    engine::GameObject& groupObject = engine::GameObject::Create("Covers");
    engine::SortingGroup& group = groupObject.AddComponent<engine::SortingGroup>();

    auto& layers = engine::GameObject::Create("Layers").AddComponent<TutorialItemSortingLayerController>();
    layers._dragLayerMask = "TutorialDrag";
    layers._dropLayerMask = "TutorialDrop";
    layers.sortingGroups = {"Covers"};
    // The drag cell comes first and the drop cell second, matching the items taken from (0, 1) and
    // (0, 0) above.
    layers.SetMergeCells(&game.CellAt(0, 1), &game.CellAt(0, 0));
    layers.SetItemLayer();
    for (const Drawn& drawn : DrawnOf(drag))
        EXPECT_EQ(drawn.layer, "TutorialDrag");
    for (const Drawn& drawn : DrawnOf(drop))
        EXPECT_EQ(drawn.layer, "TutorialDrop");
    // The order inside the layer rises by one too, so a renderer that was at 4 is expected at 5.
    EXPECT_EQ(DrawnOf(drag)[0].order, dragBefore[0].order + 1);
    EXPECT_EQ(DrawnOf(other), otherBefore);
    EXPECT_FALSE(group.enabled());

    layers.ResetItemLayer();
    EXPECT_EQ(DrawnOf(drag), dragBefore);
    EXPECT_EQ(DrawnOf(drop), dropBefore);
    EXPECT_TRUE(group.enabled());
}

TEST(TutorialLayerHelpersTest, TheMaterialGoesOnEveryImageUnderTheTargetAndComesOffAgain) {
    testing_support::EngineWorld engine;
    engine::GameObject& card = engine::GameObject::Create("Card");
    engine::Image& face = card.AddComponent<engine::Image>();
    engine::GameObject& badge = engine::GameObject::Create("Badge", &card);
    engine::Image& icon = badge.AddComponent<engine::Image>();
    badge.SetActive(false);
    // Has no parent in common with the card, so it shows that the search stays below the target.
    engine::Image& outside = engine::GameObject::Create("Elsewhere").AddComponent<engine::Image>();
    auto& helper = engine::GameObject::Create("Material").AddComponent<TutorialUIMaterialHelper>();
    helper.material = engine::Material::Create("TutorialGlow");
    helper.GetImage(&card);
    helper.SetMaterial();
    EXPECT_EQ(face.material, helper.material);
    EXPECT_EQ(icon.material, helper.material);  // hidden images too: they may show during the step
    EXPECT_EQ(outside.material, nullptr);
    helper.UnsetMaterial();
    EXPECT_EQ(face.material, nullptr);
    EXPECT_EQ(icon.material, nullptr);
}

}  // namespace
}  // namespace game
