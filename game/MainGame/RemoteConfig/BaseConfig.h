#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Base of every remotely tunable record: the record's key in the
/// remote-configuration service and its default JSON text. The fetcher hands
/// each record its current text (the remote value, else the default) through
/// Init once per start. A component on the remote-configuration objects of
/// the start-up scene; lives for the run.
class BaseConfig : public engine::Behaviour {
public:
    std::string remoteConfigId;       // the record's base key; set by the scene builder
    std::string defaultConfigString;  // the default JSON text; set by the scene builder

    const std::string& GetDefaultString() const { return defaultConfigString; }
    /// Parses a text into the record. A text that does not parse is the
    /// service's fault: it is logged and the record keeps what it held.
    virtual void Init(const std::string& configString) = 0;
};

}  // namespace game
