#pragma once

namespace game {

/// The key style of a build's remote configuration: test builds read the
/// "qa_" keys, live builds the lower-case ones. Chosen on the fetcher.
enum class ConfigType : int { None = 0, Test = 1, Live = 3 };

}  // namespace game
