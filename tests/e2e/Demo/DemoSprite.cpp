#include "tests/e2e/Demo/DemoSprite.h"

#include "engine/math/Color.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/SpriteRenderer.h"

namespace demo {
namespace {

// The tints a sprite steps through, one per tap; white (untouched) first.
// Far apart, so a tap shows on any placeholder colour.
const engine::Color kTints[] = {
    engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
    engine::Color(0.35f, 0.35f, 0.35f, 1.0f),
    engine::Color(0.4f, 1.0f, 1.0f, 1.0f),
    engine::Color(1.0f, 1.0f, 0.3f, 1.0f),
};

}  // namespace

void DemoSprite::OnPointerClick(engine::PointerEventData&) {
    ++taps_;
    engine::Prefs::SetInt(kTapsKey, engine::Prefs::GetInt(kTapsKey, 0) + 1);
    if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>())
        renderer->color = kTints[taps_ % (sizeof kTints / sizeof kTints[0])];
}

}  // namespace demo
