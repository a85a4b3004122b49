/*
 * Turns a count or a percentage into label text and a fill amount, and hands the amount to a
 * UIPerfectFill that moves the bar's edge. Template builds the objects and binds both parts; the
 * setters and FillValue then work through those weak references and skip a part that is gone. The
 * view stores no progress itself, so FillValue asks the fill.
 */
#include "game/MainGame/UI/Widgets/ProgressBarView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ProgressBarView::SetProgress(int current, int total) {
    // The label shows the raw numbers while the fill clamps: 12 of 10 reads "12/10" over a full
    // bar.
    if (engine::Text* text = _progressText.Get())
        text->SetText(std::to_string(current) + "/" + std::to_string(total));
    // Cast before dividing, since the whole-number 3 / 10 would give 0 instead of 0.3.
    if (UIPerfectFill* fill = _fill.Get())
        fill->Fill(total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
}

void ProgressBarView::SetPercentage(int percent) {
    if (engine::Text* text = _progressText.Get()) text->SetText(std::to_string(percent) + "%");
    if (UIPerfectFill* fill = _fill.Get()) fill->Fill(static_cast<float>(percent) / 100.0f);
}

float ProgressBarView::FillValue() const {
    const UIPerfectFill* fill = _fill.Get();
    return fill != nullptr ? fill->FillValue() : 0.0f;
}

ProgressBarView& ProgressBarView::Template(engine::GameObject& parent, float width, float fontSize) {
    engine::GameObject& track = engine::GameObject::Create("ProgressBar", &parent);
    track.AddComponent<engine::RectTransform>().SetStretch();
    engine::Image& trackImage = track.AddComponent<engine::Image>();
    trackImage.color = engine::Color(0.85f, 0.78f, 0.72f, 1.0f);
    trackImage.raycastTarget = false;
    ProgressBarView& bar = track.AddComponent<ProgressBarView>();
    engine::GameObject& fillObject = engine::GameObject::Create("Fill", &track);
    engine::RectTransform& fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect.SetStretch();
    engine::Image& fillImage = fillObject.AddComponent<engine::Image>();
    fillImage.color = engine::Color(0.36f, 0.66f, 0.42f, 1.0f);
    fillImage.raycastTarget = false;
    UIPerfectFill& fill = fillObject.AddComponent<UIPerfectFill>();
    fill._rectTransform = &fillRect;
    fill.totalWidth = width;
    // Needs totalWidth first, as the edge is computed from it: at width 200 the empty bar's right
    // offset is -200.
    fill.Fill(0.0f);
    bar._fill = &fill;
    engine::Text& label = PopupBuilder::AnchoredLabel(track, "Label", "0/0", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                      fontSize, engine::Color::White());
    label.bold = true;
    bar._progressText = &label;
    return bar;
}

}  // namespace game
