/*
 * Checks how a character changes its pictures for a claimed day, once with timed fades and once at
 * a stroke. The fixture builds the picture groups by hand with the new pictures switched off, and
 * the tests then read each picture's active flag and alpha. The timed path ends in a callback,
 * while the immediate path is checked right after the call.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardCharacter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// A character of two days: day 0 swaps an old picture for a new one, day 1
/// only puts one on.
class DailyRewardCharacterTest : public EngineWorldTest {
protected:
    DailyRewardCharacterTest() {
        character.itemGroups.resize(2);
        character.itemGroups[0].oldItems = {&Picture("Old")};
        character.itemGroups[0].newItems = {&Picture("New0")};
        character.itemGroups[1].newItems = {&Picture("New1")};
        for (CharacterItemGroup& group : character.itemGroups)
            for (engine::Weak<engine::Image>& image : group.newItems)
                image.Get()->gameObject().SetActive(false);
    }
    engine::Image& Picture(const char* name) {
        // Pictures are children of the character, each with a one-pixel white sprite, so alpha
        // starts at 1.
        engine::GameObject& object = engine::GameObject::Create(name, &character.gameObject());
        object.AddComponent<engine::RectTransform>();
        engine::Image& image = object.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::FromPixels(name, 1, 1, {engine::Color32{255, 255, 255, 255}}));
        return image;
    }

    DailyRewardCharacter& character = Spawn<DailyRewardCharacter>("Character");
};

TEST_F(DailyRewardCharacterTest, TheDressingReportsAfterItsFadesSoonerForADayWithoutOldPictures) {
    struct Case {
        int day;
        double seconds;  // from the claim to the report
    } cases[] = {{0, 3.3}, {1, 2.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        int reports = 0;
        character.SetCharacterItem(c.day, [&] { ++reports; });
        // The report is bracketed in time: none 0.1 s before the expected moment, one 0.05 s after
        // it. For day 0 that is 3.2 s and 3.35 s. The further 3 s show that it does not come
        // twice.
        Advance(c.seconds - 0.1);
        EXPECT_EQ(reports, 0);
        Advance(0.15);
        EXPECT_EQ(reports, 1);
        Advance(3.0);
        EXPECT_EQ(reports, 1);
        const engine::Image* shown = character.itemGroups[static_cast<std::size_t>(c.day)].newItems[0].Get();
        EXPECT_TRUE(shown->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(shown->color.a, 1.0f);
    }
    // The old picture stays switched on, faded out.
    const engine::Image* old = character.itemGroups[0].oldItems[0].Get();
    EXPECT_TRUE(old->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(old->color.a, 0.0f);
}

TEST_F(DailyRewardCharacterTest, AnImmediateStateDressesTheDaysUpToItOnly) {
    character.SetCharacterStateImmediate(0);
    // Here the old picture is switched off outright, unlike the timed change, which leaves it
    // active at alpha 0.
    EXPECT_FALSE(character.itemGroups[0].oldItems[0].Get()->gameObject().activeSelf());
    EXPECT_TRUE(character.itemGroups[0].newItems[0].Get()->gameObject().activeSelf());
    EXPECT_FALSE(character.itemGroups[1].newItems[0].Get()->gameObject().activeSelf());
    character.SetCharacterStateImmediate(-1);  // nothing claimed: nothing changes
    EXPECT_TRUE(character.itemGroups[0].newItems[0].Get()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
