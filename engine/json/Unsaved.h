#pragma once
#include "engine/clock/DateTime.h"

namespace engine::json {

/// A record field that the engine's utility flavour of JSON does not save:
/// it is never written, and reads back as a default T whatever the text holds.
/// Records read and written with the utility flavour hold their dates as
/// UtilityDate, so a date comes back as DateTime::MinValue after a load, as the
/// game expects. Converts to and from T, so it reads like the plain field.
template <class T>
struct Unsaved {
    T value{};

    Unsaved() = default;
    Unsaved(const T& initial) : value(initial) {}  // NOLINT: converts on purpose
    operator const T&() const { return value; }    // NOLINT
    Unsaved& operator=(const T& other) {
        value = other;
        return *this;
    }
};

using UtilityDate = Unsaved<DateTime>;

}  // namespace engine::json
