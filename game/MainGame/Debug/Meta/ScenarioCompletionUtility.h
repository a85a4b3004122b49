#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Debug/Meta/ScenarioCompletionUtilityData.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace game {

class TasksDataSO;

/// The tester's story completion tool: pick a scenario and a task in it,
/// and the story save gets every task of the earlier scenarios and the
/// chosen scenario's tasks up to that task, as if played, with the earlier
/// scenarios finished and the next ones opened; then the story view shows
/// the result. Lives in the home's tester panel (its Story button opens and
/// closes the tool's page over that panel); the overlay it shows while it works stands over
/// the whole game canvas and takes every tap. Keeps nothing between runs.
///
/// The task entry's position (1 for the first task listed) is taken as a
/// task index: the chosen scenario gets the tasks whose index is at most
/// that position, and "Select Task" gives it the tasks of index 0.
class ScenarioCompletionUtility final : public engine::Behaviour {
public:
    static constexpr int DEFAULT_FALLBACK = -1;
    static constexpr int FIRST_SCENARIO = 1;
    static constexpr float kMessageSeconds = 3.0f;
    static constexpr float kRetrySeconds = 1.0f;  // between checks for the story manager's start
    static constexpr const char* kMarkerPrefix = "#$)%_@";
    static constexpr int kMarkerLimit = 9827747;  // markers draw a number in 1..kMarkerLimit - 1
    static constexpr const char* kNotDevelopedMessage = "Scenario is yet to be developed";
    static constexpr const char* kLoadFailedMessage = "Scenario data could not be loaded";

    engine::Weak<engine::Dropdown> scenarioDropdown;
    engine::Weak<engine::Dropdown> taskDropdown;
    engine::Weak<engine::GameObject> completeButton;
    engine::Weak<engine::GameObject> container;         // the tool's panel
    engine::Weak<engine::GameObject> OverlayBlockerGO;  // full screen, a message label among its children
    ScenarioCompletionUtilityData scenarioCompletionUtilData;

    int scenarioIndexInput = DEFAULT_FALLBACK;  // the chosen scenario number, once parsed
    int taskIndexInput = DEFAULT_FALLBACK;      // the chosen task entry's position; 0 for "Select Task"

    void GenerateDropdownOptions();
    void OnScenarioDropdownValueChanged(int index);
    void GenerateTaskOptions(int index);
    void OnCompleteButtonClicked();
    void OnShowButtonClick();
    void ShowMessageForDuration(const std::string& message, float seconds);
    void ShowOverlay();
    void HideOverlay();
    void SetMessage(const std::string& message);
    /// True while a completion run works (the overlay is up for it).
    bool IsRunning() const { return running_; }

    /// Builds the tool under the tester panel: its button at (x, y) in the
    /// panel, its own page over the panel (two dropdowns, the complete and the
    /// close button), and the overlay on the canvas.
    static ScenarioCompletionUtility& Template(engine::GameObject& panel, engine::GameObject& canvas,
                                               engine::Vector2 buttonAt);

protected:
    void Start() override;

private:
    /// The three task lists of one scenario, as loaded; any may be missing after a failed load.
    struct ScenarioTasks {
        std::shared_ptr<const TasksDataSO> character;
        std::shared_ptr<const TasksDataSO> room;
        std::shared_ptr<const TasksDataSO> common;
    };

    engine::Routine ValidateLumaroManagerLoadedState();
    void SetInputsActive(bool active);
    void SetProgress();
    bool ParseInputs();
    void ResetInputs();
    engine::Routine SetProgressForScenarios();
    engine::Routine LoadRequiredData(int scenarioIdx, std::shared_ptr<ScenarioTasks> loaded);
    /// Writes scenario s's progress from its task lists into the story save, and saves it.
    void SetProgress(int scenario, const ScenarioTasks& tasks);
    void CheckPresentScenarioReloads();
    void FinishRun();
    void FailRun();
    engine::Routine HideMessageAfter(float seconds, bool thenHidePanel);
    static std::string NewMarker();

    bool running_ = false;
    engine::RoutineHandle messageRoutine_;
};

}  // namespace game
