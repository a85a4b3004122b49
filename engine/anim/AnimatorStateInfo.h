#pragma once
#include <string>
#include <string_view>

namespace engine {

/// What an Animator reports about the state it plays on a layer. A plain
/// snapshot: it does not follow the animator after it was taken.
struct AnimatorStateInfo {
    int shortNameHash = 0;        // Animator::StringToHash of the state name; 0 = no state
    float normalizedTime = 0.0f;  // seconds played / length: 1 at the end, past 1 afterwards
                                  // (a looping state counts its loops); 1 for a zero-length clip
    float length = 0.0f;          // seconds of the state's clip
    float speed = 1.0f;           // the state's own speed
    bool loop = false;

    bool IsName(std::string_view name) const;
};

/// A clip of a controller as Animator::Clips lists it.
struct AnimatorClipInfo {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace engine
