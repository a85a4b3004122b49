#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Introduces notes, the currency some looks are unlocked with, once per
/// install, before the first task that offers such a look. Opens through the
/// popup queue; the back key closes it. A view of GameplayUIManager.
class NoteIntroductionView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* PREFS_KEY = "NoteIntroductionViewShown";  // 1 once it has opened

    static bool IsSown();
    void OnOpenResponseReceived() override;  // remembers it was shown, then opens
    void OnCloseButtonClick() { HideView(); }

    static NoteIntroductionView& Template(engine::GameObject& canvas);
};

}  // namespace game
