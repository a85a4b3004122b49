/*
 * Checks reward pictures that fly along a bent path to a play button, which slides in for them and
 * out again afterwards. Each call makes a copy of a hidden template image, and a count of rewards
 * still out decides when the button may leave. One test overlaps two rewards and follows the
 * count, the landing callbacks, the button and the tap blocker to the end. The other follows a
 * single copy along its path. The times in both tests follow from the delay and speeds set in the
 * fixture.
 */
#include "game/MainGame/FX/RewardCollectionAnimation.h"

#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

/// A screen with a hidden play button below its shown place, two flight
/// points and a tap blocker; copies wait 0.2 s and fly for half a second.
class RewardCollectionAnimationTest : public EngineWorldTest {
protected:
    RewardCollectionAnimationTest() {
        engine::GameObject& screen = flights.gameObject();
        screen.AddComponent<engine::RectTransform>();
        engine::GameObject& parent = engine::GameObject::Create("Rewards", &screen);
        parent.AddComponent<engine::RectTransform>();
        flights._rewardParent = &parent;
        engine::GameObject& picture = engine::GameObject::Create("Picture", &screen);
        // The template has to stay inactive, because Copies counts the active images and would
        // otherwise include it.
        picture.SetActive(false);
        flights._rewardImage = &picture.AddComponent<engine::Image>();
        flights._mid1Point = &Point(parent, "Mid1", {50.0f, 0.0f});
        flights._mid2Point = &Point(parent, "Mid2", {100.0f, 50.0f});
        engine::GameObject& button = engine::GameObject::Create("Play", &screen);
        button.SetActive(false);
        flights._buttonRectTransform = &button.AddComponent<engine::RectTransform>();
        flights._buttonText = &engine::GameObject::Create("Label", &button).AddComponent<engine::Text>();
        flights._tapBlockingGO = &engine::GameObject::Create("Blocker", &screen);
        flights._tapBlockingGO.Get()->SetActive(false);
        // Start is the shown place and End the hidden one, so the button comes up from End to
        // Start and leaves from Start to End.
        flights._buttonStartPos = {100.0f, 100.0f, 0.0f};
        flights._buttonEndPos = {100.0f, -100.0f, 0.0f};
        flights._itemCollectDelay = 0.2f;
        flights._moveSpeed = 2.0f;
        flights._animTime = 0.25f;
    }

    // Makes a path point at a local position under the given parent; the tests read the copies'
    // positions in local space too.
    static engine::RectTransform& Point(engine::GameObject& parent, const char* name, engine::Vector2 at) {
        engine::GameObject& point = engine::GameObject::Create(name, &parent);
        engine::RectTransform& rect = point.AddComponent<engine::RectTransform>();
        point.transform().SetLocalPosition({at.x, at.y, 0.0f});
        return rect;
    }
    std::vector<engine::Image*> Copies() {
        return world().FindObjectsOfType<engine::Image>(false);  // the hidden template is not one
    }
    engine::GameObject& Button() { return flights._buttonRectTransform.Get()->gameObject(); }

    // The initializer runs before the constructor body, so the body can already use this object
    // although it is declared below.
    RewardCollectionAnimation& flights = Spawn<RewardCollectionAnimation>("Screen");
};

TEST_F(RewardCollectionAnimationTest, TheButtonComesUpForTheFirstRewardAndLeavesAfterTheLastHasLanded) {
    int landed = 0;
    flights.PlayRewardCollectionAnimation(
        "Coin", {0.0f, 0.0f, 0.0f}, [&] { ++landed; }, true);
    Advance(0.2);
    // Passing false here does not take away the blocker that the first call put up with true; it
    // stays until the button has gone.
    flights.PlayRewardCollectionAnimation(
        "Gem", {10.0f, 0.0f, 0.0f}, [&] { ++landed; }, false);
    EXPECT_EQ(flights._rewardCount, 2);
    EXPECT_EQ(flights._buttonText.Get()->text(), "Play");
    EXPECT_TRUE(Button().activeSelf());
    EXPECT_TRUE(flights._tapBlockingGO.Get()->activeSelf());
    ASSERT_EQ(Copies().size(), 2u);

    // Now 0.5 s after the first call and 0.3 s after the second, so both copies are past their 0.2
    // s wait.
    Advance(0.3);  // the button is up; the copies are on their way and shrinking
    EXPECT_EQ(Button().transform().localPosition(), flights._buttonStartPos);
    for (engine::Image* copy : Copies())
        EXPECT_LT(copy->transform().localScale().x, 1.0f);

    // At 0.95 s one callback has run and the count has dropped from 2 to 1. The button has to
    // stay, because it leaves when the count is used up and not at the first landing.
    Advance(0.45);  // the first has landed and gone, the second is still out
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(flights._rewardCount, 1);
    EXPECT_TRUE(Button().activeSelf());

    Advance(0.2);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(Copies().empty());
    Advance(0.3);  // slid out and hidden at its hidden place
    EXPECT_FALSE(Button().activeSelf());
    EXPECT_EQ(Button().transform().localPosition(), flights._buttonEndPos);
    EXPECT_FALSE(flights._tapBlockingGO.Get()->activeSelf());
}

TEST_F(RewardCollectionAnimationTest, ACopyFliesThroughBothPointsToTheButtonsShownPlace) {
    flights._scaleCurve = engine::AnimationCurve::Constant(0, 1, 0);  // keep the copy's size to follow it
    // The callback is empty here, so a landing without one has to work as well.
    flights.PlayRewardCollectionAnimation("Coin", {0.0f, 0.0f, 0.0f}, {}, false);
    EXPECT_FALSE(flights._tapBlockingGO.Get()->activeSelf());
    engine::Image* copy = Copies().at(0);
    Advance(0.2);
    EXPECT_EQ(copy->transform().localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));  // still waiting
    // The flight lasts 1 / 2.0 = 0.5 s, so 0.26 s is just past its middle. The checks below bound
    // the position loosely and do not pin down the exact curve.
    Advance(0.26);  // half way along the curve
    const engine::Vector3 half = copy->transform().localPosition();
    EXPECT_GT(half.x, 50.0f);
    EXPECT_LT(half.y, 100.0f);
    // At 0.72 s the flight is over but the copy still exists, so its final position can be read
    // through the same pointer.
    Advance(0.26);
    const engine::Vector3 end = copy->transform().localPosition();
    EXPECT_NEAR(end.x, flights._buttonStartPos.x, 1e-3f);
    EXPECT_NEAR(end.y, flights._buttonStartPos.y, 1e-3f);
}

}  // namespace
}  // namespace game::testing
