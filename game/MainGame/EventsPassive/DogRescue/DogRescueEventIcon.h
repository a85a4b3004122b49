#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// Dog Rescue's icon in the home's live-events column: the time left of the
/// run, from the event's one-second tick; a tap opens the play popup. Hidden
/// until a run is announced, and again when it ends. On its object under the
/// home panel, for as long as the panel.
class DogRescueEventIcon final : public BaseHomeButton {
public:
    engine::Weak<engine::Text> _remainingTimerText;  // set by the template

    void ShowIcon();
    void HideIcon();
    void OnIconClick();
    void OnButtonClick() override { OnIconClick(); }
    void SetTimerText(const std::string& text);

    /// Builds the icon, hidden, under parent (the home's live-events column).
    static DogRescueEventIcon& Template(engine::GameObject& parent);

protected:
    void Awake() override;  // listens to the tick for its whole life

private:
    void Listen();
    engine::Subscription tick_;
    bool listening_ = false;
};

}  // namespace game
