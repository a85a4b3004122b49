#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The home's episode-list button. On the first scenario it stays hidden
/// until a second scenario has been downloaded; from then on (and from the
/// second scenario on) it shows, with a one-time highlight the first time.
/// On its button object under the home panel; lives as long as the panel.
class ScenarioChoiceButton final : public BaseHomeButton {
public:
    static constexpr const char* PREFS_KEY = "ScenarioChoiceButtonEffect";  // 1 once highlighted

    engine::Weak<engine::GameObject> effectObject;  // the one-time highlight; set by Decorate

    void OnActivate() override;     // validates with the scenario reached; hidden: waits for a download
    void OnDeactivate() override;   // keeps waiting: a download may end while the home is hidden
    void OnButtonClick() override;  // the episode list, the click sound, the highlight off

    void ValidateState(int scenarioIndex);
    /// Opens the episode list over the home.
    static void ShowScenarioList();

    /// Binds the button and adds its highlight under it.
    static ScenarioChoiceButton& Decorate(engine::GameObject& button);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioChoiceButton>(*this);
    }

protected:
    void OnDestroy() override;  // stops waiting

private:
    ScenarioDownloader::EntryListener downloaded_;
};

}  // namespace game
