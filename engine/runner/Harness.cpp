#include "engine/runner/Harness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/AssetWorker.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/net/NetHttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runner/ScriptRunner.h"
#include "engine/runner/StandardProbes.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/services/SimulatedStore.h"
#include "engine/services/StoredNotificationService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr int kPointerId = 0;  // the mouse, and the script's one finger

json::Value ReadSettings(const std::string& file) {
    if (file.empty()) return nullptr;
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) throw std::runtime_error("settings file '" + file + "' cannot be read");
    try {
        json::Value value = json::Parse(*text);
        if (!value.is_object()) throw std::runtime_error("not a JSON object");
        return value;
    } catch (const std::exception& error) {
        throw std::runtime_error("settings file '" + file + "': " + error.what());
    }
}

void FeedPointer(Vector2 point, bool down) {
    Input::FeedPointer(kPointerId, point.x, point.y, down);
}

void FeedPointerMove(Vector2 point) {
    Input::FeedPointerMove(kPointerId, point.x, point.y);
}

// No request to an outside server is out and the asset system reads nothing.
bool NothingOut() {
    return NetHttpClient::RequestsInFlight() == 0 && AssetWorker::JobsInFlight() == 0;
}

}  // namespace

Harness::Harness(RunnerOptions options, std::shared_ptr<AudioBackend> audioBackend)
    : options_(std::move(options)) {
    Application::Reset();
    Input::ResetAll();
    settings_ = ReadSettings(options_.settingsFile);

    // The data folder first: everything after may open saved files.
    DataFolder::SetOverride(options_.dataDir);
    Application::SetPersistentDataPath(DataFolder::Path().string());

    std::filesystem::path content = options_.contentDir.empty() ? ContentFolder::DefaultRoot()
                                                                : std::filesystem::path(options_.contentDir);
    ContentFolder::SetRoot(content);
    SpriteLibrary::SetRoot(content.string());

    if (options_.seed) Random::InitState(*options_.seed);
    if (!options_.clock.empty()) {
        DateTime start;
        DateTime::TryParseIso8601(options_.clock, start);  // checked by the parser
        clock_ = std::make_shared<FakeClock>(start.Kind() == DateTimeKind::Unspecified
                                                 ? DateTime::SpecifyKind(start, DateTimeKind::Utc)
                                                 : start.ToUniversalTime());
        Clock::Use(clock_);
    }

    world_ = std::make_unique<World>();
    world_->time().timeScale = options_.timeScale;
    FitLogical();
    SyncScreen();
    StandardProbes::Install(*this);
    Application::SetFocused(true);

    prefs_ = std::make_shared<SqlitePreferenceStore>(SqlitePreferenceStore::DefaultFile());
    Prefs::Use(prefs_);
    LocalNotifications::Use(
        std::make_shared<StoredNotificationService>(DataFolder::Path() / StoredNotificationService::kFileName,
                                                    StoredNotificationService::FromSettings(settings_)));
    // The store keeps its payments beside the saved game, in a file of its own;
    // its purchase sheet waits for a player, so a script answers without one.
    const bool player = !options_.headless && options_.scriptFile.empty();
    // The ad network's consent flow waits for a player's answer the same way.
    SimulatedAdNetwork::SetPlayerPresent(player);
    StoreService::Use(std::make_shared<SimulatedStore>(DataFolder::Path() / SimulatedStore::kFileName,
                                                       SimulatedStore::FromSettings(settings_, player)));

    if (audioBackend == nullptr) {
        recorder_ = std::make_shared<RecordingBackend>();
        audioBackend = recorder_;
    }
    SoundBank bank;
    if (std::filesystem::exists(content / SoundBank::kDefaultFile)) {
        bank = SoundBank::Load(content, SoundBank::kDefaultFile);
    } else {
        Log::Warning("runner: no sound bank at '" + (content / SoundBank::kDefaultFile).string() +
                     "': the game plays silently");
    }
    AudioSystem::Init(audioBackend, std::move(bank));
}

Harness::~Harness() {
    // The game hears the quit while its saved data can still be written.
    if (world_) world_->SendApplicationQuit();
    AudioSystem::Shutdown();
    offscreen_.reset();
    world_.reset();
    Prefs::Use(nullptr);
    prefs_.reset();
    LocalNotifications::Use(nullptr);
    StoreService::Use(nullptr);
    if (clock_) Clock::Use(nullptr);
    Input::ResetAll();
    DataFolder::SetOverride({});
}

std::filesystem::path Harness::contentFolder() const {
    return ContentFolder::DefaultRoot();
}

void Harness::Start(int buildIndex) {
    if (SceneManager::IsRegistered(buildIndex)) {
        SceneManager::LoadScene(buildIndex);
    } else {
        SceneManager::CreateScene("Main", buildIndex);
    }
    Step();
}

void Harness::Step() {
    Step(options_.stepSeconds);
    PaceWhileRequestsAreOut();
    if (presenter_) presenter_();
}

void Harness::SetFramePresenter(std::function<void()> present) {
    presenter_ = std::move(present);
}

void Harness::SetScreenshotSource(std::function<SpritePtr()> source) {
    screenshotSource_ = std::move(source);
}

// A headless run is free to outrun the wall clock, except while a request to
// an outside server is out or the asset system reads packs: their answers take
// real seconds, and the game must not see more game seconds pass meanwhile
// than the window would.
void Harness::PaceWhileRequestsAreOut() {
    if (NothingOut()) {
        pacing_ = false;
        return;
    }
    double gameNow = Time::TimeSinceStart();
    std::chrono::steady_clock::time_point wallNow = std::chrono::steady_clock::now();
    if (!pacing_) {
        pacing_ = true;
        paceGameStart_ = gameNow;
        paceWallStart_ = wallNow;
        return;
    }
    auto due = paceWallStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(gameNow - paceGameStart_));
    // The wait runs the asset system's hops as they come, so a pack's download
    // is not held up a frame at each of them, and ends once nothing is out:
    // the answer is in, and the game may see it at once.
    if (due > wallNow) MainThread::RunPromptUntil(due, [] { return NothingOut(); });
}

void Harness::Step(double realSeconds) {
    SyncScreen();
    world_->Step(realSeconds);
    AudioSystem::Update(static_cast<float>(realSeconds));
    AdvanceClock();
}

void Harness::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == options_.width && height == options_.height) return;
    options_.width = width;
    options_.height = height;
    offscreen_.reset();  // made again at the new size by the next screenshot
    FitLogical();
    SyncScreen();
}

void Harness::FitLogical() {
    logicalWidth_ = options_.width;
    logicalHeight_ = options_.height;
    int aw = options_.keepAspectWidth;
    int ah = options_.keepAspectHeight;
    if (aw <= 0 || ah <= 0) return;
    // Wider than the aspect: full height, narrower width. Taller screens keep
    // their own size: a tall phone shows more of the same layout.
    if (static_cast<long long>(options_.width) * ah > static_cast<long long>(options_.height) * aw)
        logicalWidth_ = std::max(1, static_cast<int>(static_cast<long long>(options_.height) * aw / ah));
}

void Harness::SyncScreen() {
    // The logical screen is the one truth: a canvas fits it, a camera's aspect
    // follows it, and input arrives in its pixels.
    if (Screen::width() != logicalWidth_ || Screen::height() != logicalHeight_)
        Screen::SetSize(logicalWidth_, logicalHeight_);
    UiSystem::Get().SetScreenSize(static_cast<float>(logicalWidth_), static_cast<float>(logicalHeight_));
}

void Harness::AdvanceClock() {
    // The fake device clock follows game time, so timers the game reads from
    // the device clock run at the speed of its other timers.
    if (clock_ && Time::DeltaTime() > 0) clock_->AdvanceSeconds(Time::DeltaTime());
}

void Harness::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Step();
}

bool Harness::RunGameSeconds(double gameSeconds) {
    if (gameSeconds <= 0) return true;
    if (world_->time().timeScale <= 0) return false;
    double target = Time::TimeSinceStart() + gameSeconds;
    // The small slack keeps float sums from asking for one frame too many.
    while (Time::TimeSinceStart() < target - 1e-6) {
        Step();
        if (world_->time().timeScale <= 0) return false;  // the game paused itself
    }
    return true;
}

bool Harness::QuitRequested() const {
    return quit_ || Application::QuitRequested();
}

void Harness::Tap(Vector2 point) {
    FeedPointer(point, true);
    Step();
    FeedPointer(point, false);
    Step();
}

void Harness::Drag(Vector2 from, Vector2 to, int moveFrames) {
    moveFrames = std::max(1, moveFrames);
    FeedPointer(from, true);
    Step();
    for (int i = 1; i <= moveFrames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        FeedPointerMove(Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        Step();
    }
    FeedPointer(to, false);
    Step();
}

void Harness::Key(const std::string& name) {
    Input::FeedKey(name, true);
    Step();
    Input::FeedKey(name, false);
    Step();
}

void Harness::Text(const std::string& utf8) {
    Input::FeedText(utf8);
    Step();
}

bool Harness::Locate(const std::string& path, ScreenRect& rect, std::string& why) {
    GameObject* object = world_->FindByPath(path);
    if (object == nullptr || !object->activeInHierarchy()) {
        why = "no active object at path '" + path + "'";
        return false;
    }
    ObjectView view = Inspect(*object);
    if (!view.rect) {
        why = "object '" + path +
              "' has no screen rectangle (neither a UI rectangle nor a renderer seen by a camera)";
        return false;
    }
    Vector2 centre = view.rect->Centre();
    ScreenRect screen{0, 0, static_cast<float>(logicalWidth_), static_cast<float>(logicalHeight_)};
    if (!screen.Contains(centre)) {
        why = "object '" + path + "' is off screen (centre at " + std::to_string(centre.x) + ", " +
              std::to_string(centre.y) + ")";
        return false;
    }
    rect = *view.rect;
    return true;
}

bool Harness::TakesTap(const std::string& path, std::string& why) {
    ScreenRect rect;
    if (!Locate(path, rect, why)) return false;
    GameObject* target = world_->FindByPath(path);
    EventSystem* events = EventSystem::current().Get();
    if (events == nullptr) {
        why = "no event system routes taps";
        return false;
    }
    PointerEventData probe;
    probe.pointerId = kPointerId;
    probe.position = rect.Centre();
    std::vector<RaycastResult> hits;
    events->RaycastAll(probe, hits);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (hit == nullptr) {
        why = "a tap on '" + path + "' hits nothing";
        return false;
    }
    GameObject* below = hit;
    while (below != nullptr && below != target)
        below = below->parent();
    if (below == nullptr) {
        why = "a tap on '" + path + "' lands on '" + hit->name() + "' above it";
        return false;
    }
    // The button the press goes to: the first one up from what was hit.
    for (GameObject* object = hit; object != nullptr; object = object->parent()) {
        if (Selectable* button = object->GetComponent<Selectable>()) {
            if (button->IsInteractable()) return true;
            why = "'" + object->name() + "' under '" + path + "' is not interactable";
            return false;
        }
    }
    return true;
}

void Harness::AddProbe(ObjectProbe probe) {
    probes_.push_back(std::move(probe));
}

ObjectView Harness::Inspect(GameObject& object) const {
    ObjectView view;
    for (const ObjectProbe& probe : probes_) {
        ObjectView found;
        probe(object, found);
        if (!view.rect && found.rect) view.rect = found.rect;
        if (!view.text && found.text) view.text = found.text;
        if (!view.figure && found.figure) view.figure = found.figure;
        if (!view.fits && found.fits) view.fits = found.fits;
        if (!view.order && found.order) view.order = found.order;
        if (!view.button && found.button) view.button = found.button;
        if (!view.placeholder && found.placeholder) view.placeholder = found.placeholder;
    }
    return view;
}

void Harness::AddDrawer(int order, std::function<void(Painter&)> draw) {
    Drawer drawer{order, std::move(draw)};
    auto at = std::upper_bound(drawers_.begin(), drawers_.end(), order,
                               [](int o, const Drawer& d) { return o < d.order; });
    drawers_.insert(at, std::move(drawer));
}

void Harness::DrawFrame(Painter& painter) {
    painter.BeginFrame(logicalWidth_, logicalHeight_, clearColour);
    for (const Drawer& drawer : drawers_)
        drawer.draw(painter);
    painter.EndFrame();
}

bool Harness::Screenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (screenshotSource_) return SaveFramed(screenshotSource_(), file);
    if (!offscreen_) {
        offscreen_ = std::make_unique<OffscreenPainter>(logicalWidth_, logicalHeight_);
        // A script's shots often differ little: repaint only what changed since the last.
        offscreen_->SetKeepFrames(true);
    }
    DrawFrame(*offscreen_);
    if (logicalWidth_ == options_.width && logicalHeight_ == options_.height)
        return offscreen_->SavePng(file.string());
    return SaveFramed(offscreen_->Snapshot("Screenshot"), file);
}

bool Harness::SaveFramed(const SpritePtr& picture, const std::filesystem::path& file) const {
    if (picture == nullptr) {
        Log::Error("runner: no picture of the frame for the screenshot '" + file.string() + "'");
        return false;
    }
    // The logical screen in the middle of the output, bars of the clear colour
    // beside it, as the window shows them.
    OffscreenPainter framed(options_.width, options_.height);
    framed.BeginFrame(options_.width, options_.height, clearColour);
    RectF where{(options_.width - logicalWidth_) / 2.0f, (options_.height - logicalHeight_) / 2.0f,
                static_cast<float>(logicalWidth_), static_cast<float>(logicalHeight_)};
    framed.DrawSprite(*picture, where);
    framed.EndFrame();
    return framed.SavePng(file.string());
}

json::Value Harness::DumpPrefs() const {
    json::Value dump = json::Value::object();
    for (const PrefEntry& entry : prefs_->Entries()) {
        std::visit([&](const auto& value) { dump[entry.key] = value; }, entry.value);
    }
    return dump;
}

json::Value Harness::DumpTree() const {
    json::Value objects = json::Value::array();
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        json::Value item = json::Value::object();
        item["path"] = object.Path();
        item["active"] = object.activeSelf();
        if (object.activeInHierarchy()) {
            ObjectView view = Inspect(object);
            if (view.rect) {
                item["rect"] = {{"x", view.rect->x},
                                {"y", view.rect->y},
                                {"width", view.rect->width},
                                {"height", view.rect->height}};
            }
            if (view.text) item["text"] = *view.text;
            if (view.figure) item["figure"] = *view.figure;
            if (view.fits) item["fits"] = *view.fits;
            if (view.order) item["order"] = *view.order;
            if (view.button) item["button"] = *view.button;
            if (view.placeholder) item["placeholder"] = *view.placeholder;
        }
        objects.push_back(std::move(item));
        if (!object.activeInHierarchy()) return;
        for (GameObject* child : object.Children())
            visit(*child);
    };
    auto visitScene = [&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects())
            visit(*root);
    };
    for (const std::unique_ptr<Scene>& scene : world_->scenes())
        visitScene(*scene);
    visitScene(world_->DontDestroyScene());

    json::Value tree = json::Value::object();
    tree["screen"] = {{"width", logicalWidth_}, {"height", logicalHeight_}};
    tree["frame"] = world_->time().frameCount;
    tree["objects"] = std::move(objects);
    return tree;
}

ScriptResult Harness::Run(const std::vector<std::string>& lines) {
    ScriptRunner runner(*this);
    ScriptResult result = runner.Run(lines);
    if (result.quit) quit_ = true;
    return result;
}

ScriptResult Harness::RunFile(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        ScriptResult result;
        result.ok = false;
        result.message = "script '" + file.string() + "' cannot be read";
        return result;
    }
    return Run(ScriptRunner::SplitLines(*text));
}

}  // namespace engine
