#pragma once

namespace game {

/// The choice the player picked in the choice popup: its position in the
/// choice command's full item list, -1 while none is picked. Program-wide;
/// the choice popup sets it and resets it when its work ends.
class PlayerChoiceInput final {
public:
    static void SetTaskChoiceIndex(int index) { selectedChoiceIdx = index; }
    static int ReadChoiceTaskIndex() { return selectedChoiceIdx; }
    static void Reset() { selectedChoiceIdx = -1; }

    static inline int selectedChoiceIdx = -1;
};

}  // namespace game
