#pragma once
#include "engine/core/Behaviour.h"

namespace demo {

/// The demo scene's root: the back key (Escape) closes the program, as
/// the back key on a phone's home screen does. Lives as long as the demo.
class DemoHome final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoHome>(*this); }

protected:
    void Update() override;
};

}  // namespace demo
