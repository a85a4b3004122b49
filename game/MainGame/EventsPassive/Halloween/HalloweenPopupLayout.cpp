/*
 * Supplies the shared look of the Halloween popups as separate building steps that keep no state.
 * Panel comes first and returns the object that the other steps take as their parent; the effect,
 * timer and buttons are then added as a popup needs them. Positions are measured from the panel's
 * centre, so the fixed offsets depend on its 460 by 560 size.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenPopupLayout.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {
namespace {

constexpr float kWidth = 460.0f;
constexpr float kHeight = 560.0f;

}  // namespace

engine::GameObject& HalloweenPopupLayout::Panel(engine::GameObject& root, BaseView& view,
                                                const std::string& title,
                                                const std::vector<std::string>& lines) {
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {kWidth, kHeight});
    // The builder's own colour is replaced only if the panel carries an image.
    if (engine::Image* face = panel.GetComponent<engine::Image>())
        face->color = engine::Color(0.22f, 0.16f, 0.32f, 1.0f);
    engine::Text& heading =
        PopupBuilder::Label(panel, "Title", title, {0.0f, 225.0f}, {380.0f, 56.0f}, 34.0f);
    heading.bold = true;
    heading.color = engine::Color(1.0f, 0.78f, 0.36f, 1.0f);
    engine::RectTransform& picture = PopupBuilder::Area(panel, "Picture", {0.0f, 95.0f}, {150.0f, 150.0f});
    engine::Image& image = picture.gameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get(CurrencyConstants::EventToken::Halloween));
    image.preserveAspect = true;
    image.raycastTarget = false;
    // Rows are 38 units apart: the centres of the first three lie at -20, -58 and -96. A fourth at
    // -134 would overlap the label that Timer places at -148.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Text& line =
            PopupBuilder::Label(panel, "Line" + std::to_string(i), lines[i],
                                {0.0f, -20.0f - 38.0f * static_cast<float>(i)}, {420.0f, 36.0f}, 22.0f);
        line.color = engine::Color::White();
    }
    return panel;
}

// Call it after Panel, which creates the "Picture" looked up here. Taking over the picture's
// sibling index pushes the picture one place later: with the title at 0 and the picture at 1, the
// glow becomes 1 and the picture 2. If no picture is found, the glow stays where it was added.
engine::GameObject& HalloweenPopupLayout::Effect(engine::GameObject& panel) {
    engine::GameObject& glow = PopupBuilder::Decoration(panel, "Effect", {0.15f, 0.50f}, {0.85f, 0.98f},
                                                        engine::Color(1.0f, 0.62f, 0.2f, 0.8f));
    if (engine::Image* image = glow.GetComponent<engine::Image>())
        image->SetSprite(engine::SpriteLibrary::Get("FX/Glow"));
    // Behind the picture, over the panel's face.
    if (engine::GameObject* picture = panel.Find("Picture")) glow.SetSiblingIndex(picture->GetSiblingIndex());
    return glow;
}

// The clock is returned without being started; the caller has to give it an end time before it
// counts.
RemainingTimerClock& HalloweenPopupLayout::Timer(engine::GameObject& panel) {
    engine::Text& time = PopupBuilder::Label(panel, "Timer", "", {0.0f, -148.0f}, {300.0f, 34.0f}, 26.0f);
    time.color = engine::Color(1.0f, 0.86f, 0.5f, 1.0f);
    time.bold = true;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    return clock;
}

// Centred 220 below the middle and 76 high, it spans -258 to -182, which keeps it under the timer
// and 22 units above the panel's lower edge.
void HalloweenPopupLayout::MainButton(engine::GameObject& panel, const std::string& name,
                                      const std::string& label, std::function<void()> onClick) {
    PopupBuilder::LabelledButton(panel, name, label, {0.0f, -220.0f}, {240.0f, 76.0f},
                                 PopupBuilder::kButtonColour, std::move(onClick));
}

void HalloweenPopupLayout::CloseButton(engine::GameObject& panel, std::function<void()> onClick) {
    // Derived from the panel's size, giving a centre of (190, 240). With a half width of 28, the
    // button stays 12 units inside the top and right edges.
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {kWidth / 2.0f - 40.0f, kHeight / 2.0f - 40.0f},
                                 {56.0f, 56.0f}, PopupBuilder::kQuietButtonColour, std::move(onClick));
}

}  // namespace game
