#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class Text;

/// Keeps the Text on its object inside its rect: when the text at its largest
/// size runs past the rect (a line wider than it, lines below it, a line a
/// truncating text would drop), the size steps down a point at a time, to
/// minFontSize at most. Refits each late update where the text, its rect or
/// the sizes changed, so a counter counting up shrinks as its digits grow.
class TextBestFit final : public Behaviour {
public:
    float maxFontSize = -1.0f;  // < 0: the text's size when first fitted
    float minFontSize = 10.0f;

    /// Fits at once (the late update does the same).
    void Fit();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextBestFit>(*this); }

protected:
    void LateUpdate() override { Fit(); }

private:
    std::string fittedText_;
    Vector2 fittedSize_{-1.0f, -1.0f};
    float fittedMax_ = -1.0f;
    float fittedMin_ = -1.0f;
};

}  // namespace engine
