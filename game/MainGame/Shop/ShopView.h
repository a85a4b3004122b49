#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The shop popup of the gameplay registry. For now only what the wallet
/// needs: open it on the section of an id ("Gem" when gems run short). The
/// shop feature completes it with its sections, items and scrolling.
class ShopView final : public BaseView {
public:
    std::string focusedContentId;  // the section last asked for
    int contentRequestCount = 0;   // how many times a section was asked for

    // The daily deals' free pack and its free button, and the close button;
    // each may be empty (no free pack on offer).
    engine::Weak<engine::GameObject> freePack;
    engine::Weak<engine::GameObject> freeButton;
    engine::Weak<engine::GameObject> closeButton;

    /// Shows the shop if it is hidden, then brings the id's section into view.
    void OpenPopupOnContent(const std::string& itemId);

    // For the shop's tutorial.
    engine::GameObject* GetFreePackTransform() const { return freePack.Get(); }
    engine::GameObject* GetFreeButton() const { return freeButton.Get(); }
    /// Presses the free button; none when there is no free button.
    std::function<void()> GetFreeButtonAction() const;
    void SetCloseButton(bool flag);
};

}  // namespace game
