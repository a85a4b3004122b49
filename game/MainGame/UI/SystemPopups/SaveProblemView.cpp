#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

// The store told about last; a restart of the game keeps the same store, so
// it is told once per opening, not once per scene load.
std::weak_ptr<engine::PreferenceStore>& Told() {
    static std::weak_ptr<engine::PreferenceStore> told;
    return told;
}

// The full path, so the player can find the folder from anywhere.
std::string Where(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full).lexically_normal().string();
}

}  // namespace

std::pair<std::string, std::string> SaveProblemView::TextsFor(const engine::PreferenceStore& store) {
    if (!store.CanSave() && !store.File().empty()) {
        return {"Progress cannot be saved",
                "The saved game in " + Where(store.File().parent_path()) +
                    " cannot be written. You can play on, but nothing from this session will be kept."};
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
    if (store == nullptr || Told().lock() == store) return;
    auto [title, message] = TextsFor(*store);
    if (title.empty()) return;
    SaveProblemView* view = GlobalUIManager::GetView<SaveProblemView>();
    if (view == nullptr) {
        engine::Log::Error("saves: " + title + ", and no view to say so: " + message);
        return;
    }
    Told() = store;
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
    okClick_ = engine::Subscription();
}

}  // namespace game
