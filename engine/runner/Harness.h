#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/runner/ObjectProbe.h"
#include "engine/runner/RunnerOptions.h"
#include "engine/runner/ScriptResult.h"

namespace engine {

class AudioBackend;
class FakeClock;
class GameObject;
class OffscreenPainter;
class Painter;
class PreferenceStore;
class RecordingBackend;
class World;

/// One run of the game as the program, the end-to-end tests and the
/// benchmarks drive it: from the options it sets up the data folder, the
/// preference store, the content folder, the sound system, the random seed,
/// the device clock and a World of the logical screen size, and takes them
/// down again when it dies. Frames go by Step; scripts by Run; the current
/// frame can be drawn to any Painter, saved as PNG, and the store and the
/// object tree dumped as JSON. One per process at a time (the engine's
/// facades are program-wide); main thread only.
class Harness final {
public:
    /// audioBackend: what sounds play through; null = a RecordingBackend
    /// (headless). Throws std::runtime_error for a settings file that cannot be
    /// read and for bad content (a malformed sound bank).
    explicit Harness(RunnerOptions options, std::shared_ptr<AudioBackend> audioBackend = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const RunnerOptions& options() const { return options_; }
    World& world() { return *world_; }
    PreferenceStore& prefs() { return *prefs_; }
    /// The recorder when no backend was given, else null.
    RecordingBackend* recordedAudio() { return recorder_.get(); }
    /// The fake device clock from --clock, else null.
    FakeClock* clock() { return clock_.get(); }
    /// The --settings file as JSON; null when none was given.
    const json::Value& settings() const { return settings_; }
    std::filesystem::path contentFolder() const;

    /// Loads the scene with this build index (or an empty scene when none is
    /// registered) and runs the first frame, so that scene is on screen.
    void Start(int buildIndex = 0);

    /// One frame of the fixed step (--step).
    void Step();
    /// One frame that lasted `realSeconds` (the window measures it).
    void Step(double realSeconds);
    void RunFrames(int count);
    /// Changes the output size (--size) and with it the logical screen:
    /// engine::Screen, the canvases and later screenshots follow. The window
    /// keeps its logical size and letterboxes, so only a caller that wants
    /// another layout calls this.
    void Resize(int width, int height);
    /// The screen the game lays itself out on: --size, or the largest rect of
    /// the kept aspect inside it (see RunnerOptions::keepAspectWidth).
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    /// Runs fixed-step frames until `gameSeconds` of game (scaled) time passed.
    /// False, running nothing, when game time is paused (time scale 0).
    bool RunGameSeconds(double gameSeconds);
    bool QuitRequested() const;

    // ---- input, in logical screen pixels (origin bottom-left, y up) ----
    void Tap(Vector2 point);  // press, a frame, release, a frame
    void Drag(Vector2 from, Vector2 to, int moveFrames = 10);
    void Key(const std::string& name);   // press, a frame, release, a frame
    void Text(const std::string& utf8);  // typed, then a frame
    /// Where an active object (path from a scene root) is on the screen.
    /// False with the reason in `why` when there is no such object or no
    /// probe can place it.
    bool Locate(const std::string& path, ScreenRect& rect, std::string& why);
    /// Whether a tap at the centre of the object at `path` would reach it now:
    /// the first thing a pointer there hits is the object or one of its
    /// children, and the button it would press (if any) is interactable. False
    /// with the reason in `why`. Changes nothing.
    bool TakesTap(const std::string& path, std::string& why);

    // ---- what the runner can see and draw ----
    /// Adds a probe; the ones added first are asked first.
    void AddProbe(ObjectProbe probe);
    ObjectView Inspect(GameObject& object) const;
    /// Adds what draws part of a frame; lower orders draw first (world below UI).
    void AddDrawer(int order, std::function<void(Painter&)> draw);
    /// Draws the current state of the game into painter at the logical size.
    void DrawFrame(Painter& painter);
    Color clearColour = Color(0.12f, 0.14f, 0.18f, 1.0f);

    // ---- a run that shows its frames (a script in the window) ----
    /// Called after every fixed-step frame (Step()), where the window draws
    /// the frame into itself and presents it; empty (the default) for none.
    void SetFramePresenter(std::function<void()> present);
    /// Where screenshots come from: the picture of the logical screen at any
    /// pixel size (the window's presented frame, read back), null when none
    /// could be had. Empty (the default): the frame drawn off screen.
    void SetScreenshotSource(std::function<SpritePtr()> source);

    // ---- outputs ----
    /// The current frame at --size, as PNG: the logical screen centred, with
    /// bars where it keeps its aspect; drawn off screen, or the screenshot
    /// source's picture scaled to the logical size. False, with a logged
    /// error, when there is no picture or the file cannot be written.
    bool Screenshot(const std::filesystem::path& file);
    /// Every key of the preference store to its value: numbers as numbers,
    /// texts as strings; keys sorted.
    json::Value DumpPrefs() const;
    /// {"screen":{"width","height"},"frame":N,"objects":[{"path","active",
    /// "rect":{"x","y","width","height"},"text","fits","button","placeholder"}...]}:
    /// every object whose parent is active, depth first; the rest only where
    /// known ("fits": false for a text cut, broken inside a word or running out
    /// of its rect; "button": true on a switched-on button or toggle;
    /// "placeholder": the missing picture's name where its stand-in is drawn).
    json::Value DumpTree() const;

    // ---- scripts ----
    /// Runs script lines (one JSON operation each) until the end, a quit or
    /// the first failing line.
    ScriptResult Run(const std::vector<std::string>& lines);
    ScriptResult RunFile(const std::filesystem::path& file);

private:
    void AdvanceClock();
    void PaceWhileRequestsAreOut();
    void SyncScreen();  // engine::Screen and the canvas system to the logical size
    void FitLogical();  // the logical size from --size and the kept aspect
    /// picture over the logical screen's place in a frame of --size, as PNG.
    bool SaveFramed(const SpritePtr& picture, const std::filesystem::path& file) const;

    RunnerOptions options_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    std::unique_ptr<World> world_;
    std::shared_ptr<PreferenceStore> prefs_;
    std::shared_ptr<RecordingBackend> recorder_;
    std::shared_ptr<FakeClock> clock_;
    bool pacing_ = false;  // a request is out: frames keep to the wall clock from these marks
    double paceGameStart_ = 0;
    std::chrono::steady_clock::time_point paceWallStart_;
    json::Value settings_;
    std::vector<ObjectProbe> probes_;
    struct Drawer {
        int order;
        std::function<void(Painter&)> draw;
    };
    std::vector<Drawer> drawers_;
    std::unique_ptr<OffscreenPainter> offscreen_;
    std::function<void()> presenter_;
    std::function<SpritePtr()> screenshotSource_;
    bool quit_ = false;  // a script said quit

    friend class ScriptRunner;
};

}  // namespace engine
