#pragma once

namespace engine {

/// How a sound stops: fading out over AudioSystem::kFadeOutSeconds, or cut at once.
enum class StopMode { AllowFadeout, Immediate };

}  // namespace engine
