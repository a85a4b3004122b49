#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/MainGame/UI/TopBar/AddButton.h"
#include "game/MainGame/UI/TopBar/CurrencyBar.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"
#include "game/MainGame/UI/TopBar/XpBar.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The strip of counters above the home and the board: experience, energy,
/// coins, gems and notes, following the wallet. A view of the gameplay
/// registry; the game manager initialises it once at start and it lives as
/// long as the game runs. Popups lift single counters above themselves
/// (SetTopBarButtons) or move the whole bar (SetCanvasLayer).
class TopBar final : public BaseView {
public:
    engine::Weak<XpBar> xpBar;
    engine::Weak<TopBarElement> energyBar;    // the energy counter; may be empty
    engine::Weak<AddButton> energyAddButton;  // the energy counter's plus button; may be empty
    engine::Weak<CurrencyBar> coinBar, gemBar, noteBar;
    engine::Weak<TopBarElement> infiniteEnergyView;  // shown instead of energy in an unlimited window
    engine::Weak<engine::Canvas> canvas;             // the whole bar's canvas
    engine::Weak<engine::GraphicRaycaster> graphicRaycaster;  // off: the bar ignores touches
    int defaultSortingOrder = 0;                              // captured by Init

    /// Captures the bar's order, initialises energy, coin, gem, XP and note
    /// counters in that order, applies the level to the plus buttons and
    /// follows level changes until the bar is destroyed.
    void Init();
    /// Shows or hides the game's top bar (the one of GameplayUIManager), when there is one:
    /// the full-screen event views put it away while they show.
    static void ShowGameplayTopBar(bool on);
    /// Waits, frame by frame, for the tracked count of the shared counter to end, then closes.
    void HideView(std::function<void()> onHidden = {}) override;
    bool IsAnimating() const;

    /// Each flag lifts that counter above popups (true) or returns it to its layer.
    void SetTopBarButtons(bool xp, bool energy, bool coin, bool gem, bool note);
    /// Shows or hides the plus buttons; a locked one stays hidden.
    void SetTopBarAddButtons(bool energy, bool gem, bool note);
    void SetCanvasLayer(int order, bool canInteract);
    void ResetCanvasLayer() { SetCanvasLayer(defaultSortingOrder, true); }
    void SetInteraction(bool flag);
    void OnLevelChange(int level);

    /// While a popup of the home or the board is open the bar takes no taps:
    /// it draws over those popups, and a tap on a counter must not open a
    /// second popup over the first.
    bool IsBlockedByPopup() const { return blockedByPopup_; }

protected:
    void LateUpdate() override;  // follows whether a popup is open

private:
    void ApplyInput();
    static bool AnyPopupOpen();

    engine::Routine HideWhenCounted(std::function<void()> onHidden);
    AddButton* GemAddButton() const;
    AddButton* NoteAddButton() const;

    engine::Subscription levelChange_;
    bool interactable_ = true;  // SetInteraction's last word
    bool blockedByPopup_ = false;
};

}  // namespace game
