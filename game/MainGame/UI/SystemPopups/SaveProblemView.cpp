/*
 * Finds out whether the current preference store has a problem worth telling, puts it into words
 * and shows it in a small popup closed by one button. ShowStoreProblems asks TextsFor for the
 * texts, compares the title with the one remembered by LastTold and hands both texts to the view's
 * Show. Template builds the popup inactive and sets the label and button handles that Show and
 * OnEnable read later. The click handler is held from OnEnable to OnDisable.
 */
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/TextBestFit.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

// What was told last, and about which store: a restart of the game keeps the
// store, so each problem of a store is told once, not once per scene load.
struct Told {
    // Weak, so that remembering a store does not keep it alive; once it is gone, lock gives null,
    // which cannot equal the live store it is compared with.
    std::weak_ptr<engine::PreferenceStore> store;
    std::string title;
};
Told& LastTold() {
    static Told told;
    return told;
}

// The full path, so the player can find the folder from anywhere.
std::string Where(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code reports failure without throwing for it; the path as given
    // is then used, so the notice can still name a place.
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full).lexically_normal().string();
}

}  // namespace

std::pair<std::string, std::string> SaveProblemView::TextsFor(const engine::PreferenceStore& store) {
    // Tested before the damaged copy, so a store with both problems reports that it cannot write.
    // A store without a file path skips this case.
    if (!store.CanSave() && !store.File().empty()) {
        return {"Progress cannot be saved",
                "The saved game in " + Where(store.File().parent_path()) +
                    " cannot be written (read-only, or the disk is full). You can play on, but nothing from "
                    "this session will be kept."};
    }
    if (!store.DamagedCopy().empty()) {
        return {"Saved game could not be read",
                "It was damaged, so a new game has begun. The old file was kept as " +
                    Where(store.DamagedCopy()) + "."};
    }
    return {};
}

void SaveProblemView::ShowStoreProblems() {
    std::shared_ptr<engine::PreferenceStore> store = engine::Prefs::Current();
    if (store == nullptr) return;
    auto [title, message] = TextsFor(*store);
    Told& told = LastTold();
    // The title stands for the problem: a store already told as damaged whose writes fail later
    // gets a different title, and so a second notice.
    if (title.empty() || (told.store.lock() == store && told.title == title)) return;
    SaveProblemView* view = GlobalUIManager::GetView<SaveProblemView>();
    if (view == nullptr) {
        engine::Log::Error("saves: " + title + ", and no view to say so: " + message);
        return;
    }
    // Recorded after the view was found, so a call with no view leaves the problem untold and the
    // next call tries again.
    told = Told{store, title};
    view->Show(title, message);
}

void SaveProblemView::Show(const std::string& title, const std::string& message) {
    if (engine::Text* text = _titleText.Get()) text->SetText(title);
    if (engine::Text* text = _messageText.Get()) text->SetText(message);
    ShowView();
}

void SaveProblemView::OnEnable() {
    if (engine::Button* button = _okButton.Get()) {
        okClick_ = button->onClick.Add([weak = engine::Weak<SaveProblemView>(this)] {
            if (SaveProblemView* view = weak.Get()) view->OnOkClicked();
        });
    }
}

void SaveProblemView::OnDisable() {
    // Drops the handler; the next OnEnable binds a new one, so showing the popup repeatedly does
    // not pile up handlers.
    okClick_ = engine::Subscription();
}

SaveProblemView& SaveProblemView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::AnchoredPanel(canvas, "SaveProblemView", {0.06f, 0.36f},
                                                           {0.94f, 0.64f}, PopupBuilder::kPanelColour);
    UISkin::Panel(*root.GetComponent<engine::Image>());
    SaveProblemView& view = root.AddComponent<SaveProblemView>();
    view._titleText = &PopupBuilder::AnchoredLabel(root, "Title", "", {0.04f, 0.72f}, {0.96f, 0.96f}, 30.0f);
    view._messageText =
        &PopupBuilder::AnchoredLabel(root, "Message", "", {0.06f, 0.3f}, {0.94f, 0.72f}, 22.0f);
    // The message names the save folder, however long its path.
    view._messageText.Get()->gameObject().AddComponent<engine::TextBestFit>().minFontSize = 10.0f;
    view._okButton = &PopupBuilder::AnchoredButton(root, "OK", "OK", {0.35f, 0.06f}, {0.65f, 0.26f},
                                                   {0.3f, 0.6f, 0.9f, 1});
    root.SetActive(false);
    return view;
}

}  // namespace game
