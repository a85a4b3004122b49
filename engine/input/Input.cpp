/*
 * Collects pointer, key, text and scroll input as it is fed and publishes it once per frame, so
 * polls within a frame agree. The feeding calls first hook the current World, then add to the
 * pending fields of one shared State. At the World's FrameStart, Latch replays the pending pointer
 * changes in feed order, updates which pointers are held and fills the latched fields that the
 * polling functions read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Feeding and polling both go through this, so "Return" and "return" are the same key.
std::string KeyName(std::string_view key) {
    std::string name(key);
    // A plain char may be negative, which std::tolower does not accept, hence the step through
    // unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// What one pointer did since the last latch, for its touch record.
struct PointerFrame {
    Vector2 startPosition;  // where it was when the frame began
    bool began = false;
    bool ended = false;
};

struct State {
    // Fed since the last latch.
    std::map<int, bool> rawHeld;  // pointer id -> down, as fed
    // Last position fed, which runs ahead of position until the next latch.
    std::map<int, Vector2> rawPosition;
    std::vector<PointerInputEvent> pendingPointers;
    std::set<std::string> pendingKeysDown;
    std::set<std::string> pendingKeysUp;
    std::set<std::string> rawKeysHeld;
    std::string pendingText;
    Vector2 pendingScroll;

    // Across latches.
    std::vector<int> held;  // counted pointers held, in press order
    std::set<int> ignored;  // pressed while multi-touch was off and another was held
    std::map<int, Vector2> position;
    // -1 until the first counted press or move. It keeps its id after release, until another
    // pointer takes over while nothing is held.
    int primary = -1;
    bool multiTouch = true;

    // Latched for the current frame.
    std::vector<PointerInputEvent> events;
    std::vector<Touch> touches;
    bool mouseDown = false;
    bool mouseUp = false;
    bool mouseHeld = false;
    Vector2 mousePosition;
    Vector2 scroll;
    std::set<std::string> keysDown;
    std::set<std::string> keysUp;
    std::set<std::string> keysHeld;
    std::string text;
};

// Built on first use. Resets assign into this same object, so references to it stay valid.
State& S() {
    static State state;
    return state;
}

/// Lives inside the latch system the World holds; when the World drops it
/// (the World is destroyed), the input of that World goes with it.
struct Hooked {
    World* world = nullptr;
    ~Hooked();
};

World* g_hookedWorld = nullptr;

Hooked::~Hooked() {
    if (g_hookedWorld != world) return;
    // Left set, it would dangle, and a later World at the same address would pass for already
    // hooked.
    g_hookedWorld = nullptr;
    // The multi-touch setting outlives the World, unlike in ResetAll, which puts it back to true.
    bool multiTouch = S().multiTouch;
    S() = State{};
    S().multiTouch = multiTouch;
}

bool IsHeld(const State& s, int id) {
    return std::find(s.held.begin(), s.held.end(), id) != s.held.end();
}

// In the switch below, continue drops an event entirely: it reaches neither position nor events.
// break lets it through to both.
void Latch() {
    State& s = S();
    s.events.clear();
    s.mouseDown = false;
    s.mouseUp = false;

    std::map<int, PointerFrame> frames;
    // Must run before the replay overwrites position, since the touch deltas are measured from
    // here.
    for (int id : s.held)
        frames[id].startPosition = s.position[id];

    std::vector<PointerInputEvent> pending;
    pending.swap(s.pendingPointers);
    std::vector<int> releasedOrder;
    for (const PointerInputEvent& event : pending) {
        int id = event.pointerId;
        switch (event.kind) {
            case PointerInputEvent::Kind::Down: {
                if (IsHeld(s, id) || s.ignored.contains(id)) continue;
                // With multi-touch off, a second finger is ignored until its own release, even if
                // the first lifts earlier.
                if (!s.multiTouch && !s.held.empty()) {
                    s.ignored.insert(id);
                    continue;
                }
                // Later fingers don't take over: with 1 held and 2 pressed, the primary stays 1.
                if (s.held.empty()) s.primary = id;
                s.held.push_back(id);
                PointerFrame& frame = frames[id];
                if (!frame.began && !frame.ended) frame.startPosition = event.position;
                frame.began = true;
                // A pointer lifted and pressed again within the frame ends up held, so its touch
                // reads Began instead of Ended.
                frame.ended = false;
                if (id == s.primary) s.mouseDown = true;
                break;
            }
            case PointerInputEvent::Kind::Move:
                if (s.ignored.contains(id)) continue;
                // A hovering pointer (the mouse) becomes primary while nothing is held.
                if (s.held.empty()) s.primary = id;
                break;
            case PointerInputEvent::Kind::Up:
                // The erase both swallows an ignored pointer's release and lets its next press
                // count.
                if (s.ignored.erase(id) > 0 || !IsHeld(s, id)) continue;
                std::erase(s.held, id);
                frames[id].ended = true;
                releasedOrder.push_back(id);
                if (id == s.primary) s.mouseUp = true;
                break;
        }
        s.position[id] = event.position;
        s.events.push_back(event);
    }

    s.touches.clear();
    auto addTouch = [&](int id) {
        const PointerFrame& frame = frames[id];
        Touch touch;
        touch.fingerId = id;
        touch.position = s.position[id];
        // Covers the whole frame: from (100, 50) through (104, 50) to (110, 50) gives (10, 0). A
        // press has no earlier frame to measure from, so it gets zero.
        touch.deltaPosition = frame.began ? Vector2{} : touch.position - frame.startPosition;
        // Ended is tested first, so a tap that starts and finishes in one frame reads Ended, while
        // mouseDown and mouseUp are both true for the primary pointer.
        if (frame.ended)
            touch.phase = TouchPhase::Ended;
        else if (frame.began)
            touch.phase = TouchPhase::Began;
        else if (touch.deltaPosition != Vector2{})
            touch.phase = TouchPhase::Moved;
        else
            touch.phase = TouchPhase::Stationary;
        s.touches.push_back(touch);
    };
    for (int id : s.held)
        addTouch(id);
    for (int id : releasedOrder) {
        // A pointer pressed again after its release was already added by the loop over held.
        if (!IsHeld(s, id)) addTouch(id);
    }

    s.mouseHeld = s.primary >= 0 && IsHeld(s, s.primary);
    if (s.primary >= 0) s.mousePosition = s.position[s.primary];

    s.scroll = s.pendingScroll;
    s.pendingScroll = {};
    // The swap hands last frame's keys to the pending set, so the clear must follow or they would
    // be reported again.
    s.keysDown.swap(s.pendingKeysDown);
    s.pendingKeysDown.clear();
    s.keysUp.swap(s.pendingKeysUp);
    s.pendingKeysUp.clear();
    // Copied, not swapped, because held keys carry over into later frames.
    s.keysHeld = s.rawKeysHeld;
    s.text.swap(s.pendingText);
    s.pendingText.clear();
}

}  // namespace

// Cheap to repeat: it returns at once when the current World is already hooked. Without a World,
// fed input just stays pending.
void Input::Hook() {
    World* world = World::Current();
    if (world == nullptr || world == g_hookedWorld) return;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        StaticResets::Register([] { Input::ResetAll(); });
    }
    g_hookedWorld = world;
    // Shared so that copies of the lambda own one Hooked, whose destructor runs once, when the
    // last copy goes.
    auto hooked = std::make_shared<Hooked>();
    hooked->world = world;
    world->AddSystem(FramePhase::FrameStart, [hooked] {
        // After another World is hooked, the old one's system still runs but no longer consumes
        // input.
        if (g_hookedWorld == hooked->world) Latch();
    });
}

void Input::ResetAll() {
    World* hooked = g_hookedWorld;
    S() = State{};
    g_hookedWorld = hooked;  // the latch stays in its World
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && S().mouseHeld;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}

Vector3 Input::mousePosition() {
    return {S().mousePosition.x, S().mousePosition.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// An index out of range logs an error and returns a default Touch.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch: no touch " + std::to_string(index) + " (touchCount " +
                   std::to_string(touches.size()) + ")");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(std::string_view key) {
    return S().keysDown.contains(KeyName(key));
}

bool Input::GetKey(std::string_view key) {
    return S().keysHeld.contains(KeyName(key));
}

bool Input::GetKeyUp(std::string_view key) {
    return S().keysUp.contains(KeyName(key));
}

// Refers to live state: the next latch replaces the contents, so copy the string to keep it. The
// same goes for pointerEvents.
const std::string& Input::inputString() {
    return S().text;
}

bool Input::multiTouchEnabled() {
    return S().multiTouch;
}

// Read when a press is latched, so pointers already held stay held after switching it off.
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

int Input::primaryPointerId() {
    return S().primary;
}

const std::vector<PointerInputEvent>& Input::pointerEvents() {
    return S().events;
}

// Callers report only the current state; the kind comes from comparing it with the last one. Up at
// (14, 10) after (10, 10) queues a Move to (14, 10), then the Up.
void Input::FeedPointer(int pointerId, float x, float y, bool down) {
    Hook();
    State& s = S();
    bool wasDown = s.rawHeld[pointerId];
    Vector2 position{x, y};
    PointerInputEvent::Kind kind = PointerInputEvent::Kind::Move;
    if (down && !wasDown) kind = PointerInputEvent::Kind::Down;
    if (!down && wasDown) {
        // A release somewhere else moved there first: the drag sees its last step.
        auto last = s.rawPosition.find(pointerId);
        if (last != s.rawPosition.end() && last->second != position)
            s.pendingPointers.push_back({PointerInputEvent::Kind::Move, pointerId, position});
        kind = PointerInputEvent::Kind::Up;
    }
    s.rawHeld[pointerId] = down;
    s.rawPosition[pointerId] = position;
    s.pendingPointers.push_back({kind, pointerId, position});
}

// Leaves rawHeld alone, so it serves hovering and dragging alike.
void Input::FeedPointerMove(int pointerId, float x, float y) {
    Hook();
    State& s = S();
    s.rawPosition[pointerId] = {x, y};
    s.pendingPointers.push_back({PointerInputEvent::Kind::Move, pointerId, {x, y}});
}

void Input::FeedKey(std::string_view key, bool down) {
    Hook();
    State& s = S();
    std::string name = KeyName(key);
    bool wasDown = s.rawKeysHeld.contains(name);
    // Repeated downs of a held key fall through both branches, so auto-repeat adds neither key
    // events nor extra characters here.
    if (down && !wasDown) {
        s.rawKeysHeld.insert(name);
        s.pendingKeysDown.insert(name);
        if (name == "backspace") s.pendingText += '\b';
        if (name == "return") s.pendingText += '\n';
    } else if (!down && wasDown) {
        s.rawKeysHeld.erase(name);
        s.pendingKeysUp.insert(name);
    }
}

void Input::FeedText(std::string_view utf8) {
    Hook();
    S().pendingText += utf8;
}

void Input::FeedScroll(float x, float y) {
    Hook();
    // Sums until the latch: two feeds of (0, 1) in a frame read as (0, 2).
    S().pendingScroll += Vector2{x, y};
}

}  // namespace engine
