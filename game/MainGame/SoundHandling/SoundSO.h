#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/content/ContentFile.h"
#include "game/MainGame/SoundHandling/SoundType.h"

namespace game {

/// One authored sound: the type it answers for and the sound event it plays,
/// with the one playable instance made from that event. Authored in
/// content/Sound/SoundSO.json; SoundHandler keeps its own copy of each and
/// is the only one that plays them. Playing a type again starts the same
/// instance again.
class SoundSO final {
public:
    static constexpr std::string_view kContentFile = "Sound/SoundSO";

    SoundType soundType = SoundType::None;
    engine::EventReference _eventRefrence;  // "event:/SFX/ButtonClick"

    /// Makes a fresh instance from the reference and keeps it. One made
    /// before is cut and let go, so it cannot play on unreachable.
    void CheckRefrence();
    void Init() { CheckRefrence(); }
    /// Starts the instance, making it anew first when it is no longer valid.
    void Play();
    void Stop(bool isAllowFadeOut);
    /// Cuts and lets go of the instance; the handler does this as it goes.
    void Release();

    const engine::EventInstance& eventInstance() const { return _eventInstance; }

    /// Every sound of a content file {"sounds":[{"soundType":3,
    /// "_eventRefrence":"event:/SFX/ButtonClick"}, ...]}. An unknown type
    /// number, None, a type given twice or an empty reference throws
    /// engine::ContentError naming the file and the field.
    static std::vector<SoundSO> LoadAll(const engine::ContentFile& file);

private:
    engine::EventInstance _eventInstance;  // made by Init; invalid before
};

}  // namespace game
