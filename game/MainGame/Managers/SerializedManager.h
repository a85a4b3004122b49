#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The singleton base for managers whose authored fields are maps and other
/// complex values. It behaves exactly like Manager<T>: one registered copy,
/// duplicates removed, start-up reported to the loader on the same object.
template <class T>
class SerializedManager : public Manager<T> {};

}  // namespace game
