/*
 * Checks that a group of particle players starts the one chosen by playerCount, stops them again,
 * and refuses a count outside its list. The fixture hangs three inactive effects under the group,
 * so a change of an active flag shows which effect was touched.
 */
#include "game/MainGame/UI/Widgets/ParticleSystemsPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class ParticleSystemsPlayerTest : public EngineWorldTest {
protected:
    ParticleSystemsPlayerTest() {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& effect = engine::GameObject::Create("Burst", &players.gameObject());
            systems.push_back(&effect.AddComponent<engine::ParticleSystem>());
            players.particlePlayers.emplace_back(effect.AddComponent<ParticleSystemPlayer>());
            // Effects start switched off; playing has to activate the object as well as start its
            // particle system, and stopping undoes both.
            effect.SetActive(false);
        }
    }

    ParticleSystemsPlayer& players = Spawn<ParticleSystemsPlayer>("Bursts");
    std::vector<engine::ParticleSystem*> systems;
};

TEST_F(ParticleSystemsPlayerTest, PlaysThePlayerPickedByTheCountAndStopsThemAll) {
    // The count is one-based: 2 picks the player at index 1.
    players.playerCount = 2;
    players.PlayParticlePlayerBasedOnCount();
    EXPECT_TRUE(systems[1]->gameObject().activeSelf());
    EXPECT_TRUE(systems[1]->IsPlaying());
    EXPECT_FALSE(systems[0]->gameObject().activeSelf());

    players.StopAllParticlePlayer();
    EXPECT_FALSE(systems[1]->IsPlaying());
    EXPECT_FALSE(systems[1]->gameObject().activeSelf());
}

TEST_F(ParticleSystemsPlayerTest, ACountOutOfRangeLogsAndPlaysNothing) {
    // With three players the valid counts are 1 to 3, so these are the values just outside each
    // end and a negative one. A fresh capture per pass makes each count log its own error.
    for (int count : {0, 4, -1}) {
        SCOPED_TRACE(count);
        engine::LogCapture log;
        players.playerCount = count;
        players.PlayParticlePlayerBasedOnCount();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ParticleSystemsPlayer::kCountError));
        for (engine::ParticleSystem* system : systems)
            EXPECT_FALSE(system->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace game
