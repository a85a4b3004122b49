#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// One side of the conflict dialog: the coins, gems and experience level of
/// one copy of the progress. Plain value held by DataConflictView.
struct DataConflictViewConfig {
    engine::Weak<engine::Text> CoinText;  // set by the template
    engine::Weak<engine::Text> gemText;
    engine::Weak<engine::Text> xpText;

    /// Shows the wallet text's three amounts; "-" for each one that does not read.
    void Fill(std::string_view walletText) const;

    /// A titled panel with the three rows, under parent at x.
    static DataConflictViewConfig Build(engine::GameObject& parent, const char* name, const char* title,
                                        float x);
};

}  // namespace game
