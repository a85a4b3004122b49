#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class UIPerfectFill;

/// The popup that follows a scenario download: a bar of its progress. Queued
/// when a download begins and opened at once by the home's download button;
/// it closes by itself when the download completes, and the back key closes
/// it. It has no close button. A view of GameplayUIManager.
class DownloadProgressView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* kTitle = "Downloading episode";

    engine::Weak<UIPerfectFill> _downloadProgressBar;

    void OnOpenResponseReceived() override;
    void SetDownloadProgress(float progress);
    void OnDownloadComplete();
    void OnCloseClick() {}  // kept for the content: closing is the back key's

    /// Builds the popup, inactive, under the canvas object.
    static DownloadProgressView& Template(engine::GameObject& canvas);
    /// A download bar: a dark track and its fill, centred at position in parent.
    static UIPerfectFill& Bar(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RegisterWhenReady();

    ScenarioDownloader::ProgressListener onProgress_;
    ScenarioDownloader::EntryListener onCompleted_;
};

}  // namespace game
