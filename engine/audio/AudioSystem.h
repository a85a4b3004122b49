#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Bus.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StopMode.h"

namespace engine {

/// The sound system of a run: the bank's events, the instances playing them
/// and the buses they go through. The app calls Init once with a backend (SDL
/// for the window, RecordingBackend when headless) and the bank, Update once
/// per frame with the real time that passed, and Shutdown at the end. Before
/// Init and after Shutdown every call is quietly empty. Main thread only.
///
/// A sound plays at event volume x instance volume x bus volume, and at 0
/// while its bus is muted. An event whose file is missing plays silently: its
/// instances behave as usual and count as playing until stopped (a one-shot
/// ends at the next Update), and the missing file is logged once.
class AudioSystem final {
public:
    static constexpr float kFadeOutSeconds = 0.2f;  // real time, for StopMode::AllowFadeout
    static constexpr std::string_view kMusicBus = "bus:/Music";
    static constexpr std::string_view kSfxBus = "bus:/SFX";

    static void Init(std::shared_ptr<AudioBackend> backend, SoundBank bank);
    static void Shutdown();  // cuts every sound; every handle becomes invalid
    static bool IsInitialised();

    static void PlayOneShot(const EventReference& event);  // plays once, frees itself
    /// An invalid instance when the event is not in the bank (logged once per name).
    static EventInstance CreateInstance(const EventReference& event);
    /// "bus:/Music" and "bus:/SFX" always exist, and every bus the bank names.
    static Bus GetBus(std::string_view path);

    /// Once per frame: moves fades on by realDeltaSeconds, notices sounds that
    /// reached their end and frees released ones that stopped.
    static void Update(float realDeltaSeconds);

    static int InstanceCount();  // live instances, released ones still sounding included

private:
    friend class EventInstance;
    friend class Bus;

    static bool IsValid(std::uint32_t id);
    static void Start(std::uint32_t id);
    static void Stop(std::uint32_t id, StopMode mode);
    static bool IsPlaying(std::uint32_t id);
    static void SetVolume(std::uint32_t id, float volume);
    static float GetVolume(std::uint32_t id);
    static void Release(std::uint32_t id);

    static bool HasBus(std::string_view path);
    static void SetBusMute(std::string_view path, bool muted);
    static bool GetBusMute(std::string_view path);
    static void SetBusVolume(std::string_view path, float volume);
    static float GetBusVolume(std::string_view path);
    static void StopAllEvents(std::string_view path, StopMode mode);
};

}  // namespace engine
