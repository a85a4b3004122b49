#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/InputField.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/RemoteConfig/LiveUtilityConfigData.h"

namespace game {

class DebugUtilityComponent;

/// The gate in front of the tester tools. Two locks: the remote record
/// LiveUtilityConfig must permit the tools for this very build, and a tester
/// must type the keyword that came with it into the keyword panel, which only
/// the hidden gesture on the home opens. Once unlocked the game runs in debug
/// mode: the game clock follows the device clock and every registered tool
/// widget shows. A wrong keyword turns it all off again; three in a run keep
/// the gesture dead until the program starts again.
///
/// The keyword is a secret: it is held only in memory, compared and never
/// written anywhere (log, preferences, dumps, the panel's own field, which is
/// drawn masked and cleared after every check).
///
/// A manager of the start-up list whose loading is done at once; it lives for
/// the run. The gate's state is program-wide: a restart of the game reads the
/// record again but keeps debug mode and the count of wrong keywords.
class DebugUtilityHandler final : public Manager<DebugUtilityHandler> {
public:
    static constexpr int kApplicationVersion = 40;  // the build the remote permission must name
    static constexpr int kMaxWrongKeywords = 3;     // per run of the program

    engine::Weak<engine::GameObject> accessInputCanvas;  // the keyword panel; set by the scene builder
    engine::Weak<engine::InputField> accessInputField;   // its text input; set by the scene builder
    bool isKeywordMatching = false;                      // the last check's result
    std::vector<engine::Weak<DebugUtilityComponent>> debugComps;  // in registration order
    LiveUtilityConfigData configData;  // as read at start, its keyword cleared once taken

    /// The tools are permitted for this build and the gesture has not been locked out.
    static bool CanBeActivated();
    /// Debug mode: the keyword matched while the tools were permitted.
    static bool IsActive();
    /// For the clock's tests: debug mode on or off without the keyword.
    static void SetActive(bool active);
    /// Back to a fresh program's gate: closed, no keyword, no wrong count.
    static void ResetGate();

    void RegisterUtilityComponent(DebugUtilityComponent& component);
    void DeregisterUtilityComponent(DebugUtilityComponent& component);
    /// Opens the keyword panel when the tools are permitted, else closes it.
    void TryActivateAccessInput();
    /// The panel's confirm button: checks the typed text, then closes the panel.
    void OnUtilityAccessButtonClick();
    /// The panel's close button, and after every check: clears the typed text and hides the panel.
    void OnCloseAccessInput();
    /// Shows every registered widget when canActivate, hides them otherwise.
    void RefreshUtilityComps(bool canActivate);

    /// Reads the record's payload into the gate (the start-up routine's step).
    void ApplyConfig(const LiveUtilityConfigData& data);

protected:
    void Awake() override;  // registers, reports the loading done
    void OnEnable() override;

private:
    engine::Routine ReadConfigRoutine();
    bool started_ = false;
};

}  // namespace game
