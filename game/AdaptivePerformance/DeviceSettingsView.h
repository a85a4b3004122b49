#pragma once
#include "engine/core/Behaviour.h"

namespace performance {

/// The mark of the overlay's settings part; it has no behaviour of its own.
class DeviceSettingsView final : public engine::Behaviour {};

}  // namespace performance
