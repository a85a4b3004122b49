#pragma once
#include <string>

#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The shop popup of the gameplay registry. For now only what the wallet
/// needs: open it on the section of an id ("Gem" when gems run short). The
/// shop feature completes it with its sections, items and scrolling.
class ShopView final : public BaseView {
public:
    std::string focusedContentId;  // the section last asked for
    int contentRequestCount = 0;   // how many times a section was asked for

    /// Shows the shop if it is hidden, then brings the id's section into view.
    void OpenPopupOnContent(const std::string& itemId);
};

}  // namespace game
