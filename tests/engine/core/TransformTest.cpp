/*
 * Checks that the world position and scale read from a transform stay right while its ancestors
 * change. A small tree, Root over Middle over Leaf with Other beside it, goes through a table of
 * changes, and Leaf's values are compared after each. Every case starts from the state the one
 * before it left, so moving or dropping one changes the numbers expected later.
 */
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineWorld.h"

namespace {

class TransformTest : public EngineWorldTest {
protected:
    // The order of these members matters: each parent must exist before the child that takes its
    // address.
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& middle = engine::GameObject::Create("Middle", &root);
    engine::GameObject& leaf = engine::GameObject::Create("Leaf", &middle);
    engine::GameObject& other = engine::GameObject::Create("Other");

    TransformTest() {
        root.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        middle.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
        middle.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        leaf.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        other.transform().SetLocalPosition({-10.0f, 0.0f, 0.0f});
    }
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The world values are kept between reads: each change above a transform
// must reach it, however it is made, and a read in between must not hide it.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    engine::Transform& t = leaf.transform();
    // Root, then Middle, then Leaf scaled by Middle: x = 1 + 3 + 2 * 1 = 6 and y = 2 + 0 + 2 * 1 =
    // 4.
    ExpectNear(t.position(), {6.0f, 4.0f, 0.0f});  // read once: the values are now kept
    struct Case {
        std::string what;
        std::function<void()> change;
        engine::Vector3 position;
        engine::Vector3 scale;
    } cases[] = {
        {"root moved",
         [&] {
             root.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
         },
         {5, 2, 0},
         {2, 2, 1}},
        {"middle scaled",
         [&] {
             middle.transform().SetLocalScale({1, 1, 1});
         },
         {4, 1, 0},
         {1, 1, 1}},
        {"root turned",
         [&] {
             // A quarter turn about z takes (x, y) to (-y, x), so (4, 1) becomes (-1, 4).
             root.transform().SetLocalEulerAngles({0, 0, 90});
         },
         {-1, 4, 0},
         {1, 1, 1}},
        {"root turned back by Rotate",
         [&] {
             root.transform().Rotate(engine::Vector3{0, 0, -90});
         },
         {4, 1, 0},
         {1, 1, 1}},
        {"middle placed in world",
         [&] {
             middle.transform().SetPosition({10, 10, 0});
         },
         {11, 11, 0},
         {1, 1, 1}},
        {"middle under other, world kept", [&] { middle.SetParent(&other); }, {11, 11, 0}, {1, 1, 1}},
        {"other moved",
         [&] {
             // Middle kept its world place under Other at x = -10, so its local x is 20; with
             // Other at 0, Leaf lands at 20 + 1 = 21.
             other.transform().SetLocalPosition({0, 0, 0});
         },
         {21, 11, 0},
         {1, 1, 1}},
        {"middle to root, local kept", [&] { middle.SetParent(&root, false); }, {21, 11, 0}, {1, 1, 1}},
        {"root scaled",
         [&] {
             // Root sits at the origin, so its scale triples Leaf's x from 21 to 63.
             root.transform().SetLocalScale({3, 1, 1});
         },
         {63, 11, 0},
         {3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)middle.transform().position();  // middle's are kept too
        c.change();
        ExpectNear(t.position(), c.position);
        ExpectNear(t.lossyScale(), c.scale);
        ExpectNear(t.TransformPoint({0, 0, 0}), c.position);
    }
}

}  // namespace
