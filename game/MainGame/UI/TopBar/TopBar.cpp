/*
 * Runs the strip of counters as one view: it sets them up, passes highlight and plus-button
 * requests on to them, and decides when the bar takes taps and when it may close. Init must come
 * first, as it stores the order that ResetCanvasLayer returns to and starts the counters. Input
 * has two independent switches, one set by SetInteraction and one followed in LateUpdate from the
 * open popups; ApplyInput joins them. Closing is put off while the shared counter is still
 * counting.
 */
#include "game/MainGame/UI/TopBar/TopBar.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TopBar::ShowGameplayTopBar(bool on) {
    TopBar* bar = GameplayUIManager::TryGetView<TopBar>();
    if (bar == nullptr) return;
    if (on) {
        bar->ShowView();
    } else {
        bar->HideView();
    }
}

namespace {

AddButton* PlusOf(const engine::Weak<CurrencyBar>& bar) {
    CurrencyBar* live = bar.Get();
    // Null both for a bar that is gone and for one without a plus button, so callers need a single
    // test.
    return live == nullptr ? nullptr : live->addButton.Get();
}

}  // namespace

void TopBar::Init() {
    // Read at the start, before SetCanvasLayer can move the bar; captured later, a lifted order
    // could become the one that resets return to.
    if (engine::Canvas* own = canvas.Get()) defaultSortingOrder = own->sortingOrder;
    if (TopBarElement* energy = energyBar.Get()) energy->Init();
    if (CurrencyBar* coins = coinBar.Get()) coins->Init();
    if (CurrencyBar* gems = gemBar.Get()) gems->Init();
    if (XpBar* xp = xpBar.Get()) xp->Init();
    if (CurrencyBar* notes = noteBar.Get()) notes->Init();
    // The event reports changes, so the present level is applied once by hand; without this the
    // plus buttons would stay locked in their flags until the next level change.
    OnLevelChange(DataManager::ExperienceLevel());
    levelChange_ = ExperienceLevelManager::OnLevelChange.Add([weak = engine::Weak<TopBar>(this)](int level) {
        if (TopBar* bar = weak.Get()) bar->OnLevelChange(level);
    });
}

void TopBar::HideView(std::function<void()> onHidden) {
    // A routine needs an active object; a hidden bar has nothing to wait for.
    if (!IsAnimating() || !gameObject().activeInHierarchy()) {
        BaseView::HideView(std::move(onHidden));
        return;
    }
    // The routine takes the callback by value and so owns it for as many frames as the count
    // lasts.
    StartCoroutine(HideWhenCounted(std::move(onHidden)));
}

engine::Routine TopBar::HideWhenCounted(std::function<void()> onHidden) {
    while (IsAnimating())
        co_await engine::NextFrame();
    BaseView::HideView(std::move(onHidden));
}

bool TopBar::IsAnimating() const {
    // The three currency bars share one counter: asking one asks all.
    for (const engine::Weak<CurrencyBar>* bar : {&coinBar, &gemBar, &noteBar})
        if (const CurrencyBar* live = bar->Get()) return live->IsAnimating();
    return false;
}

void TopBar::SetTopBarButtons(bool xp, bool energy, bool coin, bool gem, bool note) {
    if (XpBar* bar = xpBar.Get()) bar->ChangeView(xp);
    // EnergyBar has a ChangeView of its own that the base type does not offer, hence the cast; an
    // element of another type just gets the plain highlight.
    if (EnergyBar* bar = dynamic_cast<EnergyBar*>(energyBar.Get()))
        bar->ChangeView(energy);
    else if (TopBarElement* element = energyBar.Get())
        element->SetHighlight(energy);
    if (CurrencyBar* bar = coinBar.Get()) bar->ChangeView(coin);
    if (CurrencyBar* bar = gemBar.Get()) bar->ChangeView(gem);
    if (CurrencyBar* bar = noteBar.Get()) bar->ChangeView(note);
}

void TopBar::SetTopBarAddButtons(bool energy, bool gem, bool note) {
    if (AddButton* plus = energyAddButton.Get()) plus->SetActive(energy);
    if (AddButton* plus = GemAddButton()) plus->SetActive(gem);
    if (AddButton* plus = NoteAddButton()) plus->SetActive(note);
}

void TopBar::SetCanvasLayer(int order, bool canInteract) {
    // A normal step of popups that lift the bar over themselves: a trace line, not a fault.
    engine::Log::Info("SetCanvasLayer [TOPBAR]: " + std::to_string(order));
    if (engine::Canvas* own = canvas.Get()) own->sortingOrder = order;
    // This overwrites what SetInteraction was last told, so ResetCanvasLayer, which passes true,
    // also ends an earlier SetInteraction(false).
    SetInteraction(canInteract);
}

void TopBar::SetInteraction(bool flag) {
    interactable_ = flag;
    ApplyInput();
}

void TopBar::LateUpdate() {
    bool blocked = AnyPopupOpen();
    // Acts on a change only, so the walk over the child receivers in ApplyInput is not repeated
    // each frame.
    if (blocked == blockedByPopup_) return;
    blockedByPopup_ = blocked;
    ApplyInput();
}

void TopBar::ApplyInput() {
    // Both switches must agree: closing a popup does not give back taps that SetInteraction(false)
    // took away, and SetInteraction(true) does not open the bar under a popup.
    bool on = interactable_ && !blockedByPopup_;
    if (engine::GraphicRaycaster* input = graphicRaycaster.Get()) input->SetEnabled(on);
    // Each counter has a canvas of its own, so it takes taps through its own receiver.
    for (engine::GraphicRaycaster* input :
         gameObject().GetComponentsInChildren<engine::GraphicRaycaster>(true))
        input->SetEnabled(on);
}

bool TopBar::AnyPopupOpen() {
    auto open = [](const std::vector<engine::Weak<BaseView>>& views) {
        for (const engine::Weak<BaseView>& entry : views) {
            const BaseView* view = entry.Get();
            // The lists hold full screens as well as popups, and a handle may have outlived its
            // view; neither blocks the bar.
            if (view != nullptr && view->IsPopup() && view->IsActive()) return true;
        }
        return false;
    };
    // Either manager may be absent, which counts as having no popup open there.
    if (GameplayUIManager* home = GameplayUIManager::Instance(); home != nullptr && open(home->views))
        return true;
    CoreUIManager* board = CoreUIManager::Instance();
    return board != nullptr && open(board->views);
}

void TopBar::OnLevelChange(int level) {
    for (AddButton* plus : {energyAddButton.Get(), GemAddButton(), NoteAddButton()})
        if (plus != nullptr) plus->CheckForUnlock(level);
}

AddButton* TopBar::GemAddButton() const {
    return PlusOf(gemBar);
}
AddButton* TopBar::NoteAddButton() const {
    return PlusOf(noteBar);
}

}  // namespace game
