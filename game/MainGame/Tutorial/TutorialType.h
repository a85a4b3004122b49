#pragma once

namespace game {

/// The tutorial kinds, stored as their integer; the others come with the tutorials.
enum class TutorialType {
    None = 0,
    CoreIntroduction = 1,
    RewardChest = 3,
    MetaIntroduction = 7,
    Storage = 8,
    MetaVisit = 9,
    FreeEnergy = 12,
    AfterOrderServe = 16,
    SecondSourceUpgrade = 22,
    BreakableSourceOne = 24,
};

/// Where one tutorial stands for the player.
enum class TutorialState { NotStarted = 0, Running = 1, Completed = 2 };

}  // namespace game
