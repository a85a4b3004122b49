#include "game/MainGame/EventsPassive/HotPlate/RoundsNumberHolder.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class RoundsNumberHolderTest : public EngineWorldTest {
protected:
    RoundsNumberHolderTest() {
        engine::GameObject& parent = engine::GameObject::Create("Panel");
        parent.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        bar = &RoundsNumberHolder::Template(parent, {0.0f, 0.0f}, 12);
        bar->ShowHolder();
    }
    float ArrowX() const { return bar->arrowTransform.Get()->anchoredPosition().x; }
    float StripX() const { return bar->holderTransform.Get()->anchoredPosition().x; }

    testing::ShippedContent content;
    RoundsNumberHolder* bar = nullptr;
};

// With 12 rounds and the defaults (62.62 apart, the arrow from -230, held over
// slot 3, 8 slots in view): the arrow walks over rounds 1-2, holds over slot 3
// while the strip scrolls a slot a round up to round 7, then walks again with
// the strip at offset 4.
TEST_F(RoundsNumberHolderTest, TheArrowWalksHoldsWhileTheStripScrollsAndWalksAgain) {
    struct Case {
        int round, arrowSlot, stripOffset;
    } cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 2, 1},  {5, 2, 2},  {6, 2, 3},
                 {7, 2, 4}, {8, 3, 4}, {9, 4, 4}, {10, 5, 4}, {11, 6, 4}, {12, 7, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        bar->SetCurrentRound(c.round);
        const float arrow = -230.0f + 62.62f * static_cast<float>(c.arrowSlot);
        const float strip = -62.62f * static_cast<float>(c.stripOffset);
        Advance(0.55);
        EXPECT_NEAR(ArrowX(), arrow, 1e-3f);
        EXPECT_NEAR(StripX(), strip, 1e-3f);
        EXPECT_EQ(bar->PlacementFor(c.round).arrowSlot, c.arrowSlot);
        EXPECT_EQ(bar->PlacementFor(c.round).stripOffset, c.stripOffset);
    }
}

TEST_F(RoundsNumberHolderTest, AMoveTakesHalfASecondAndAShowingPlacesAtOnce) {
    bar->SetCurrentRound(2);
    Advance(0.25);
    EXPECT_GT(ArrowX(), -230.0f + 1.0f);
    EXPECT_LT(ArrowX(), -230.0f + 62.62f - 1.0f);
    Advance(0.3);
    EXPECT_NEAR(ArrowX(), -230.0f + 62.62f, 1e-3f);
    // A move to round 10 interrupted by one to round 5 ends exactly on round 5.
    bar->SetCurrentRound(10);
    Advance(0.2);
    bar->SetCurrentRound(5);
    Advance(0.6);
    EXPECT_NEAR(ArrowX(), -230.0f + 62.62f * 2.0f, 1e-3f);
    EXPECT_NEAR(StripX(), -62.62f * 2.0f, 1e-3f);
    EXPECT_EQ(bar->GetBGSprite(HotPlateRoundType::Jackpot), bar->purpleBG);
    EXPECT_EQ(bar->GetBGSprite(HotPlateRoundType::Safe), bar->greyBG);
    EXPECT_EQ(bar->GetBGSprite(HotPlateRoundType::Final), bar->goldenBG);
}

}  // namespace
}  // namespace game
