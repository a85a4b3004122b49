#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

class UIPerfectFill;

/// One card of the episode list: the episode's number, name and picture,
/// whether it is locked, in progress, completed or downloading, and the
/// actions that fit (download, enter the player's own story, visit a
/// finished episode). Made by ScenarioChoiceView::Init from the list's
/// template card; its download listeners stay registered for the run.
class ScenarioChoiceSlot final : public engine::Behaviour {
public:
    static constexpr const char* toastMessage = "Complete previous scenario first!";
    static constexpr const char* kUnavailableText = "Unavailable";         // its label and its Enter's toast
    static constexpr const char* kIndexFormat = "Episode ";                // followed by the number
    static constexpr const char* kComingSoonTitle = "More episodes soon";  // the template card's title
    static constexpr float kWidth = 470.0f;
    static constexpr float kHeight = 150.0f;

    engine::Weak<engine::Image> scenarioImage;
    engine::Weak<engine::Image> characterImage;  // shown once the episode is completed
    engine::Weak<engine::Text> slotTitleText;
    engine::Weak<engine::Text> slotIndexText;
    engine::Weak<engine::GameObject> lockObject;
    engine::Weak<engine::GameObject> completedGo;
    engine::Weak<engine::GameObject> inProgressGo;
    engine::Weak<engine::GameObject> unavailableGo;  // the episode's content does not read
    engine::Weak<engine::GameObject> downloadStatusGo;
    engine::Weak<UIPerfectFill> downloadProgressFillBar;
    engine::Weak<engine::Text> downloadProgressText;
    engine::Weak<engine::Button> VisitButton;
    engine::Weak<engine::Button> DownloadButton;
    engine::Weak<engine::Button> activeEnterButton;
    engine::Weak<engine::Button> inactiveEnterButton;
    engine::Weak<engine::Button> accessBlockedButton;  // covers the card while any scenario downloads
    std::shared_ptr<const ScenarioAssetDataSO> scenarioAssetData;
    std::function<void()> invokeHide;  // hides the list
    int scenarioIndex = 0;             // from 1; 0 until Init
    bool isScenarioBeingDownloaded = false;
    bool isScenarioInDownloadQueue = false;

    /// Binds the card to catalog entry slotIndex + 1 and registers its
    /// download listeners (replacing those of an earlier Init).
    void Init(int slotIndex, std::function<void()> hide);
    /// Refreshes every part of the card from the save, the catalog and the downloader.
    void SetSlotView();
    void UpdateSlotView(const ScenarioDownloader::Entry& entry, bool blockAccess);
    void UpdateDownloadProgress(float progress);

    void OnDownloadClick();
    void OnEnterClick();
    void OnVisitClick();
    void OnDisabledEnterClick();
    void HideView();

    /// "{0:.00} %": two decimals, no digit before the point below 1 (".50 %").
    static std::string FormatPercent(float progress);

    /// Builds the template card, active, under parent; its buttons call this slot.
    static ScenarioChoiceSlot& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<ScenarioChoiceSlot>(*this);
        copy->onBegin_.reset();  // a copy registers its own listeners at its Init
        copy->onProgress_.reset();
        copy->onCompleted_.reset();
        return copy;
    }

protected:
    void OnDestroy() override;

private:
    void SetAccessBlocked(bool blocked);
    void RemoveListeners();

    ScenarioDownloader::EntryListener onBegin_;
    ScenarioDownloader::ProgressListener onProgress_;
    ScenarioDownloader::EntryListener onCompleted_;
};

}  // namespace game
