#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace performance {

/// One row of the device overlay: a property's name and its value.
class TextTup final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> tex1;  // the name
    engine::Weak<engine::Text> tex2;  // the value

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TextTup>(*this); }
};

}  // namespace performance
