#pragma once

namespace game {

/// How a manager's loader counts as loaded: `auto` from the moment it wakes,
/// `Manual` only once its manager reports that its start-up work is done.
/// Saved and authored as its number. (`auto` is a C++ keyword, hence `Auto`.)
enum class LoadingType { Auto = 0, Manual = 1 };

}  // namespace game
