#pragma once

namespace game {

/// The tutorial kinds, stored as their integer in the saved records and named in content.
enum class TutorialType {
    None = 0,
    CoreIntroduction = 1,
    XP = 2,
    RewardChest = 3,
    OutOfEnergy = 4,
    SourceCooldown = 5,
    FirstOrder = 6,
    MetaIntroduction = 7,
    Storage = 8,
    MetaVisit = 9,
    DailyDeals = 10,
    ClickOnFreeItem = 11,
    FreeEnergy = 12,
    ForceCore = 13,
    GiftBoxNonIntrusive = 14,
    BubbleBlast = 15,
    AfterOrderServe = 16,
    FirstSourceUpgrade = 17,
    ShopFreeItem = 18,
    NewItemDiscovery = 19,
    XPLevelUp = 20,
    TimerSpecialItem = 21,
    SecondSourceUpgrade = 22,
    DailyTask = 23,
    BreakableSourceOne = 24,
    BreakableSourceTwo = 25,
};

/// Where one tutorial stands for the player.
enum class TutorialState { NotComplete = 0, Running = 1, Completed = 2 };

/// The masks of the tutorial stage: which hole of light a step cuts.
enum class TutorialHighliterType { None = 0, UiHighlighter = 1, BoardHighlighter = 2, FakeHighlighter = 3 };

/// Where the speech bubble stands on the screen.
enum class TutorialChatLocationType {
    None = 0,
    TOP = 1,
    MID_TOP = 2,
    MIDDLE = 3,
    MID_BOTTOM = 4,
    BOTTOM = 5
};

/// Which message view a step's line is shown in.
enum class TUTORIAL_MESSAGE_TYPE { CHAT = 0, DIALOGUE = 1 };

/// The entries of a hand sequence.
enum class HandAnimationType {
    None = 0,
    HandIn = 1,
    HandOut = 2,
    HandMove = 3,
    HandMoveCurve = 4,
    HandUp = 5,
    HandDown = 6,
    Tap = 7,
    TapCount = 8,
};

/// Which help card the order finder opens beside an order.
enum class HelpCardType { None = 0, Crocries = 1, KitchenEquipments = 2 };

/// The name a type has in content and in the logs ("CoreIntroduction"); "None" for an unknown value.
const char* TutorialTypeName(TutorialType type);
/// The type a content name stands for; false when no type has that name.
bool TutorialTypeFromName(const char* name, TutorialType& type);

}  // namespace game
