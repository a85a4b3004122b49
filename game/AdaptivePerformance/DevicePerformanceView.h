#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/AdaptivePerformance/AdaptivePerformanceViewParamsSO.h"
#include "game/AdaptivePerformance/TextTup.h"

namespace performance {

/// The device overlay's list: one row per property name of its asset, the
/// name and the value read when the row is built. Each frame, when the
/// number of rows differs from the number of names, every row goes and the
/// list is built again. Lives on the overlay's object; hidden until toggled.
class DevicePerformanceView final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> parentT;  // the rows' parent; set by the template
    engine::Template rowTemplate;              // one row with its TextTup; set by the template
    std::vector<engine::Weak<TextTup>> dataColumns;
    AdaptivePerformanceViewParamsSO data;

    void Init(const AdaptivePerformanceViewParamsSO& params);
    /// Writes every name and its value, making rows where there are too few.
    /// A name the device does not offer throws engine::ContentError naming it.
    void SetView();
    void ToggleView();

    /// The overlay under the canvas object, switched off: a panel with its rows under Rows.
    static DevicePerformanceView& Template(engine::GameObject& canvas);

protected:
    void Update() override;

private:
    void DestroyRows();
};

}  // namespace performance
