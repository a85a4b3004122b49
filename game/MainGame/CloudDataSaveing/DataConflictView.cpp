/*
 * Shows the wallet of the cloud copy beside the local one and runs the action that belongs to the
 * side the player picks. Show stores the two actions and fills both sides before it opens the
 * view; a button click then goes through OnSaveServerData or OnLocalData into Choose. The actions
 * serve one choice, so a new opening has to go through Show to set them again.
 */
#include "game/MainGame/CloudDataSaveing/DataConflictView.h"

#include <utility>

#include "engine/core/Weak.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

/// The wallet as the save coordinator last built it, or as stored before it woke.
std::string LocalWalletText() {
    // Without a manager, or when its latest data has no wallet, the stored preference is used.
    if (MainDataManager* data = MainDataManager::Instance())
        if (const std::string* text = data->GetLatestCloudSyncData().Find(PrefsKeys::Sync_Currency))
            return *text;
    return engine::Prefs::GetString(PrefsKeys::Sync_Currency);
}

}  // namespace

void DataConflictView::Show(std::function<void()> keepCloud, std::function<void()> keepLocal,
                            const CloudSaveSet::ServerData& server) {
    saveCloudDataToLocal = std::move(keepCloud);
    clearServerDataAndSaveLocalToServer = std::move(keepLocal);
    auto wallet = server.find(PrefsKeys::Sync_Currency);
    serverData.Fill(wallet == server.end() ? std::string_view() : std::string_view(wallet->second.value));
    // Fill is done with the text when it returns, so the temporary string made here lives long
    // enough for the view passed to it.
    localData.Fill(LocalWalletText());
    ShowView();
}

void DataConflictView::OnSaveServerData() {
    Choose(saveCloudDataToLocal);
}

void DataConflictView::OnLocalData() {
    Choose(clearServerDataAndSaveLocalToServer);
}

void DataConflictView::Choose(std::function<void()>& action) {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // Hidden first: the action may open the dialog again.
    std::function<void()> chosen = std::exchange(action, nullptr);
    // The parameter refers to one of these two members, so it had to be moved into chosen before
    // both are cleared. With both empty a second click runs no action, and a Show called from
    // inside chosen can store new actions without touching the one that is running.
    saveCloudDataToLocal = nullptr;
    clearServerDataAndSaveLocalToServer = nullptr;
    HideView();
    if (chosen) chosen();
}

DataConflictView& DataConflictView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DataConflictView", canvas);
    DataConflictView& view = root.AddComponent<DataConflictView>();
    PopupBuilder::Animate(root, view);
    // The buttons hold this weak handle, so a click after the view is gone does nothing.
    engine::Weak<DataConflictView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 560.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 225.0f}, {440.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::FittedLabel(panel, "Info", "Another device saved different progress.", {0.0f, 170.0f},
                              {440.0f, 40.0f}, 22.0f);
    view.serverData = DataConflictViewConfig::Build(panel, "ServerData", "Cloud", -110.0f);
    view.localData = DataConflictViewConfig::Build(panel, "LocalData", "This device", 110.0f);
    PopupBuilder::LabelledButton(panel, "CloudButton", "Keep cloud", {-110.0f, -190.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (DataConflictView* target = weak.Get()) target->OnSaveServerData();
                                 });
    PopupBuilder::LabelledButton(panel, "LocalButton", "Keep this device", {110.0f, -190.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (DataConflictView* target = weak.Get()) target->OnLocalData();
                                 });
    return view;
}

}  // namespace game
