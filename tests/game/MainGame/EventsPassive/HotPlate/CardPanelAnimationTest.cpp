/*
 * Plays the card panel's two coroutines one after the other in a simulated engine and samples the
 * card's transform between clock steps. The order matters: the second move starts from the scale
 * the first one leaves and puts the card back at the height that defaultPos held after the first.
 */
#include "game/MainGame/EventsPassive/HotPlate/CardPanelAnimation.h"

#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// Nothing in the game plays the card yet: its two moves are checked here.
TEST(CardPanelAnimationTest, TheCardGoesToTheMiddleThenToItsTargetAndIsPutBack) {
    testing_support::EngineWorld engine;
    engine::GameObject& panel = engine::GameObject::Create("CardPanel");
    CardPanelAnimation& animation = panel.AddComponent<CardPanelAnimation>();
    engine::GameObject& card = engine::GameObject::Create("Card", &panel);
    card.transform().SetLocalPosition({10.0f, -200.0f, 0.0f});
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({300.0f, 400.0f, 0.0f});
    animation.card = &card;
    animation.endPos = &target;
    animation.middleEndPos = {0.0f, 50.0f, 0.0f};

    animation.StartCoroutine(animation.StartCardAnimation());
    engine.Advance(0.05);
    EXPECT_FLOAT_EQ(card.transform().localPosition().y, -200.0f);  // waits 0.1 s first
    engine.Advance(0.3);
    EXPECT_GT(card.transform().localScale().x, 1.0f);  // grows on the way
    // This brings the total to 0.65 s, by which time the first move has to be over and the card at
    // the height of middleEndPos.
    engine.Advance(0.3);
    EXPECT_FLOAT_EQ(card.transform().localPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(animation.defaultPos.y, -200.0f);

    // Read after the first move, because this is the scale the second one shrinks from and has to
    // give back once the card is hidden.
    const float scale = card.transform().localScale().x;
    animation.StartCoroutine(animation.MoveCardToRewardAnimation());
    engine.Advance(0.2);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_LT(card.transform().localScale().x, scale);
    engine.Advance(0.3);
    EXPECT_FALSE(card.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(card.transform().localPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, scale);
}

}  // namespace
}  // namespace game
