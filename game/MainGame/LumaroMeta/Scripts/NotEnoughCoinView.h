#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Says a story task costs more coins than the player holds and offers the
/// board to earn them. Opened at once (not queued) by the task executor,
/// which waits for it to hide; the back key closes it. A view of
/// GameplayUIManager; lives as long as its object.
class NotEnoughCoinView final : public BaseView, public IStackElement {
public:
    static constexpr const char* PREFS_KEY = "NotEnoughCoinInteracted";  // 1 once Play was used

    /// The first use ever is reported; then it hides and the board opens.
    void OnPlayButtonClick();
    void OnCloseButtonClick();

    static NotEnoughCoinView& Template(engine::GameObject& canvas);
};

}  // namespace game
