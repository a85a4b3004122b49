/*
 * Keeps the bookkeeping between sound handles and the backend in one AudioState that exists from
 * Init to Shutdown. CreateInstance turns an event name into an id, and later calls look that id up
 * again, so a stale handle finds nothing. Start gets a voice from the backend; volume changes,
 * mutes and fades reach it as SetVolume calls with a freshly computed product. Update must run
 * regularly: it moves fades on, notices voices that ended and removes released instances. Events
 * and buses are fixed after Init, so instances can refer to them by index.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct EventState {
    SoundBankEvent def;
    int bus = 0;  // index into AudioState::buses
};

struct BusState {
    std::string path;
    float volume = 1.0f;
    bool muted = false;
};

enum class Phase { Stopped, Playing, FadingOut };

// Stopping alone does not remove an instance from the map, so it can be started again until it is
// released.
struct InstanceState {
    int event = 0;  // index into AudioState::events
    float volume = 1.0f;
    Phase phase = Phase::Stopped;
    int voice = 0;          // backend voice; 0 while stopped or silent
    float fadeLeft = 0.0f;  // seconds, while fading out
    bool released = false;  // freed once stopped
};

struct AudioState {
    std::shared_ptr<AudioBackend> backend;
    std::vector<EventState> events;
    std::map<std::string, int, std::less<>> eventByName;
    std::vector<BusState> buses;
    std::map<std::uint32_t, InstanceState> instances;
    std::map<std::string, int> soundByFile;  // loaded lazily; 0 = could not be read
    std::set<std::string, std::less<>> unknownLogged;
};

// Instance ids keep counting across Shutdown and Init, so a handle kept from
// an earlier run can never name a new instance.
std::uint32_t nextInstanceId = 1;

// Null before Init and after Shutdown, which is how the other functions know to do nothing.
std::unique_ptr<AudioState>& StatePtr() {
    static std::unique_ptr<AudioState> state;
    return state;
}

AudioState* State() {
    return StatePtr().get();
}

InstanceState* Find(AudioState& state, std::uint32_t id) {
    auto it = state.instances.find(id);
    return it == state.instances.end() ? nullptr : &it->second;
}

// A released instance may still be sounding but is hidden here, so handle calls no longer reach
// it; Update and the bus functions walk the map itself and still do.
InstanceState* FindLive(std::uint32_t id) {
    AudioState* state = State();
    if (state == nullptr || id == 0) return nullptr;
    InstanceState* instance = Find(*state, id);
    return instance != nullptr && !instance->released ? instance : nullptr;
}

BusState* FindBus(std::string_view path) {
    AudioState* state = State();
    if (state == nullptr) return nullptr;
    for (BusState& bus : state->buses) {
        if (bus.path == path) return &bus;
    }
    return nullptr;
}

int AddBus(AudioState& state, std::string_view path) {
    for (std::size_t i = 0; i < state.buses.size(); ++i) {
        if (state.buses[i].path == path) return static_cast<int>(i);
    }
    state.buses.push_back(BusState{std::string(path)});
    return static_cast<int>(state.buses.size()) - 1;
}

float EffectiveVolume(const AudioState& state, const InstanceState& instance) {
    const EventState& event = state.events[instance.event];
    const BusState& bus = state.buses[event.bus];
    if (bus.muted) return 0.0f;
    // With event 0.8, instance 0.5 and bus 0.5 the product is 0.2; with 0.1 s of the 0.2 s fade
    // left it is halved to 0.1.
    float volume = event.def.volume * instance.volume * bus.volume;
    if (instance.phase == Phase::FadingOut) volume *= instance.fadeLeft / AudioSystem::kFadeOutSeconds;
    return volume;
}

int SoundOf(AudioState& state, const EventState& event) {
    std::string file = event.def.file.string();
    auto it = state.soundByFile.find(file);
    if (it != state.soundByFile.end()) return it->second;
    int sound = state.backend->Load(file);
    if (sound <= 0) {
        sound = 0;
        Log::Error("audio: cannot read sound file " + file + " for " + event.def.name +
                   "; it plays silently");
    }
    // Failures are stored too, as 0, so a bad file is neither loaded nor logged again before the
    // next Init.
    state.soundByFile.emplace(file, sound);
    return sound;
}

// Puts the instance in its stopped state but leaves it in the map, so callers may use it while
// looping over the instances.
void Halt(AudioState& state, InstanceState& instance) {
    if (instance.voice != 0) state.backend->Stop(instance.voice);
    instance.voice = 0;
    instance.phase = Phase::Stopped;
    instance.fadeLeft = 0.0f;
}

void RefreshBus(AudioState& state, int bus) {
    for (auto& [id, instance] : state.instances) {
        if (instance.voice == 0 || state.events[instance.event].bus != bus) continue;
        state.backend->SetVolume(instance.voice, EffectiveVolume(state, instance));
    }
}

void EraseStoppedReleased(AudioState& state) {
    std::erase_if(state.instances, [](const auto& entry) {
        return entry.second.released && entry.second.phase == Phase::Stopped;
    });
}

}  // namespace

void AudioSystem::Init(std::shared_ptr<AudioBackend> backend, SoundBank bank) {
    Shutdown();
    auto state = std::make_unique<AudioState>();
    state->backend = std::move(backend);
    AddBus(*state, kMusicBus);
    AddBus(*state, kSfxBus);
    for (SoundBankEvent& def : bank.events) {
        int bus = AddBus(*state, def.bus);
        // The name is read before def is moved from in the next line. If a name occurs twice,
        // emplace keeps the first index and the later event cannot be reached by name.
        state->eventByName.emplace(def.name, static_cast<int>(state->events.size()));
        state->events.push_back(EventState{std::move(def), bus});
    }
    StatePtr() = std::move(state);
}

void AudioSystem::Shutdown() {
    AudioState* state = State();
    if (state == nullptr) return;
    for (auto& [id, instance] : state->instances)
        Halt(*state, instance);
    StatePtr().reset();
}

bool AudioSystem::IsInitialised() {
    return State() != nullptr;
}

// Releasing straight after the start leaves the sound running without a handle until Update finds
// it ended; an unknown event gives id 0, on which both calls do nothing.
void AudioSystem::PlayOneShot(const EventReference& event) {
    EventInstance instance = CreateInstance(event);
    instance.Start();
    instance.Release();
}

EventInstance AudioSystem::CreateInstance(const EventReference& event) {
    AudioState* state = State();
    if (state == nullptr) return EventInstance();
    auto it = state->eventByName.find(event.path);
    if (it == state->eventByName.end()) {
        // insert reports true only for a name not seen since Init, which limits the log to one
        // line per name.
        if (state->unknownLogged.insert(event.path).second) {
            Log::Error("audio: no event \"" + event.path + "\" in the sound bank");
        }
        return EventInstance();
    }
    std::uint32_t id = nextInstanceId++;
    state->instances.emplace(id, InstanceState{it->second});
    return EventInstance(id);
}

Bus AudioSystem::GetBus(std::string_view path) {
    return Bus(std::string(path));
}

void AudioSystem::Update(float realDeltaSeconds) {
    AudioState* state = State();
    if (state == nullptr) return;
    // A negative step would lengthen a fade and could push its factor above 1.
    float dt = std::max(realDeltaSeconds, 0.0f);
    for (auto& [id, instance] : state->instances) {
        if (instance.phase == Phase::FadingOut) {
            // With steps of 0.15 s, the first leaves 0.05 s and a quarter of the volume, and the
            // second goes below zero and halts.
            instance.fadeLeft -= dt;
            if (instance.fadeLeft <= 0.0f) {
                Halt(*state, instance);
            } else if (instance.voice != 0) {
                state->backend->SetVolume(instance.voice, EffectiveVolume(*state, instance));
            }
        } else if (instance.phase == Phase::Playing) {
            if (instance.voice != 0 && !state->backend->IsPlaying(instance.voice)) {
                instance.voice = 0;
                instance.phase = Phase::Stopped;
            } else if (instance.voice == 0 && instance.released) {
                instance.phase = Phase::Stopped;  // a silent one-shot has no length to wait for
            }
        }
    }
    // Erasing waits until the loop is done, since removing the current entry would break the
    // iteration.
    EraseStoppedReleased(*state);
}

int AudioSystem::InstanceCount() {
    AudioState* state = State();
    return state == nullptr ? 0 : static_cast<int>(state->instances.size());
}

bool AudioSystem::IsValid(std::uint32_t id) {
    return FindLive(id) != nullptr;
}

void AudioSystem::Start(std::uint32_t id) {
    InstanceState* instance = FindLive(id);
    if (instance == nullptr) return;
    AudioState& state = *State();
    // The old voice must be stopped before its id is overwritten, or nothing here could stop it
    // any more; a running fade is cancelled as well.
    Halt(state, *instance);
    instance->phase = Phase::Playing;
    const EventState& event = state.events[instance->event];
    int sound = SoundOf(state, event);
    // Without a sound the voice stays 0 while the phase is Playing, so the instance still counts
    // as playing.
    if (sound > 0) {
        instance->voice = state.backend->Play(sound, EffectiveVolume(state, *instance), event.def.loop);
    }
}

void AudioSystem::Stop(std::uint32_t id, StopMode mode) {
    InstanceState* instance = FindLive(id);
    if (instance == nullptr || instance->phase == Phase::Stopped) return;
    if (mode == StopMode::Immediate) {
        Halt(*State(), *instance);
    } else if (instance->phase == Phase::Playing) {
        // Only reached from Playing, so a second fading stop does not restart the 0.2 seconds; an
        // immediate one still cuts the fade.
        instance->phase = Phase::FadingOut;
        instance->fadeLeft = kFadeOutSeconds;
    }
}

bool AudioSystem::IsPlaying(std::uint32_t id) {
    InstanceState* instance = FindLive(id);
    return instance != nullptr && instance->phase != Phase::Stopped;
}

void AudioSystem::SetVolume(std::uint32_t id, float volume) {
    InstanceState* instance = FindLive(id);
    if (instance == nullptr) return;
    instance->volume = std::clamp(volume, 0.0f, 1.0f);
    AudioState& state = *State();
    if (instance->voice != 0) state.backend->SetVolume(instance->voice, EffectiveVolume(state, *instance));
}

float AudioSystem::GetVolume(std::uint32_t id) {
    InstanceState* instance = FindLive(id);
    return instance == nullptr ? 0.0f : instance->volume;
}

void AudioSystem::Release(std::uint32_t id) {
    InstanceState* instance = FindLive(id);
    if (instance == nullptr) return;
    instance->released = true;
    // A sounding instance is left for Update or StopAllEvents to remove.
    if (instance->phase == Phase::Stopped) State()->instances.erase(id);
}

bool AudioSystem::HasBus(std::string_view path) {
    return FindBus(path) != nullptr;
}

void AudioSystem::SetBusMute(std::string_view path, bool muted) {
    BusState* bus = FindBus(path);
    if (bus == nullptr || bus->muted == muted) return;
    bus->muted = muted;
    AudioState& state = *State();
    // bus points into the buses vector, so the difference is its index.
    RefreshBus(state, static_cast<int>(bus - state.buses.data()));
}

bool AudioSystem::GetBusMute(std::string_view path) {
    BusState* bus = FindBus(path);
    return bus != nullptr && bus->muted;
}

void AudioSystem::SetBusVolume(std::string_view path, float volume) {
    BusState* bus = FindBus(path);
    if (bus == nullptr) return;
    bus->volume = std::clamp(volume, 0.0f, 1.0f);
    AudioState& state = *State();
    RefreshBus(state, static_cast<int>(bus - state.buses.data()));
}

float AudioSystem::GetBusVolume(std::string_view path) {
    BusState* bus = FindBus(path);
    return bus == nullptr ? 0.0f : bus->volume;
}

// Walks every instance, so released one-shots that no handle reaches are stopped too.
void AudioSystem::StopAllEvents(std::string_view path, StopMode mode) {
    BusState* bus = FindBus(path);
    if (bus == nullptr) return;
    AudioState& state = *State();
    int busIndex = static_cast<int>(bus - state.buses.data());
    for (auto& [id, instance] : state.instances) {
        if (state.events[instance.event].bus != busIndex || instance.phase == Phase::Stopped) continue;
        if (mode == StopMode::Immediate) {
            Halt(state, instance);
        } else if (instance.phase == Phase::Playing) {
            instance.phase = Phase::FadingOut;
            instance.fadeLeft = kFadeOutSeconds;
        }
    }
    // Released instances halted above go now; fading ones are removed by Update once their fade
    // ends.
    EraseStoppedReleased(state);
}

}  // namespace engine
