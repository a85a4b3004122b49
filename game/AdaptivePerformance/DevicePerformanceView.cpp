/*
 * Builds and fills the rows of the device overlay. Init copies the asset and SetView makes or
 * reuses a row for each name, writing the name and the value read at that moment. Update compares
 * the number of rows with the number of names and rebuilds the list when they differ. Template
 * assembles the object tree and sets parentT and rowTemplate, which SetView needs before it can
 * make a row.
 */
#include "game/AdaptivePerformance/DevicePerformanceView.h"

#include "engine/content/ContentError.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace performance {
namespace {

constexpr float kRowHeight = 30.0f;

// The anchors are fractions of the row, so the cells follow its width: in a row 400 wide the
// name's 0 to 0.45 gives 180 and the value gets the other 220.
engine::Text& Cell(engine::GameObject& row, const char* name, engine::Vector2 anchorMin,
                   engine::Vector2 anchorMax, engine::TextAnchor alignment) {
    engine::GameObject& object = engine::GameObject::Create(name, &row);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});  // exactly its share of the row
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetFontSize(16.0f);
    text.color = engine::Color::White();
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

}  // namespace

void DevicePerformanceView::Init(const AdaptivePerformanceViewParamsSO& params) {
    data = params;
    SetView();
}

void DevicePerformanceView::SetView() {
    engine::GameObject* parent = parentT.Get();
    // Without a parent nothing is built and dataColumns stays as it is; if there are names to
    // show, Update comes back here on its next run.
    if (parent == nullptr) return;
    for (std::size_t i = 0; i < data.propertiesToShow.size(); ++i) {
        const std::string& name = data.propertiesToShow[i];
        std::optional<std::string> value = engine::SystemInfo::Property(name);
        // Load has checked the names already, but data is a public field and can be filled without
        // it.
        if (!value)
            throw engine::ContentError(std::string(AdaptivePerformanceViewParamsSO::kContentFile),
                                       "propertiesToShow[" + std::to_string(i) + "]",
                                       "\"" + name + "\" is no system property");
        // A row is made when the list is too short or when its old row has been destroyed. A dead
        // slot is refilled in place, so row i keeps belonging to name i.
        if (i >= dataColumns.size() || dataColumns[i].Get() == nullptr) {
            TextTup* row = engine::Instantiate(rowTemplate, parent).GetComponent<TextTup>();
            if (i < dataColumns.size()) {
                dataColumns[i] = row;
            } else {
                dataColumns.emplace_back(row);
            }
        }
        TextTup* row = dataColumns[i].Get();
        if (row == nullptr) continue;
        if (engine::Text* text = row->tex1.Get()) text->SetText(name);
        if (engine::Text* text = row->tex2.Get()) text->SetText(*value);
    }
}

void DevicePerformanceView::ToggleView() {
    gameObject().SetActive(!gameObject().activeSelf());
}

void DevicePerformanceView::Update() {
    // Counts alone are compared: going from two names to three rebuilds, while exchanging one name
    // for another needs a call of SetView to show.
    if (dataColumns.size() == data.propertiesToShow.size()) return;
    DestroyRows();
    SetView();
}

void DevicePerformanceView::DestroyRows() {
    // The old rows go before SetView makes new ones under the same parent; rows that are already
    // gone are skipped.
    for (const engine::Weak<TextTup>& row : dataColumns)
        if (TextTup* alive = row.Get()) engine::DestroyImmediate(alive->gameObject());
    dataColumns.clear();
}

DevicePerformanceView& DevicePerformanceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = engine::GameObject::Create("DevicePerformanceView", &canvas);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.04f, 0.55f}, {0.96f, 0.86f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::Image& back = root.AddComponent<engine::Image>();
    back.color = engine::Color(0.0f, 0.0f, 0.0f, 0.7f);
    back.raycastTarget = false;  // an overlay to read: taps go through
    DevicePerformanceView& view = root.AddComponent<DevicePerformanceView>();
    engine::GameObject& rows = engine::GameObject::Create("Rows", &root);
    rows.AddComponent<engine::RectTransform>().SetStretch({10.0f, 8.0f}, {-10.0f, -8.0f});
    engine::VerticalLayoutGroup& layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    // The layout leaves heights alone, so a row keeps the kRowHeight its template gives it.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(true);  // every row as wide as the list
    layout.SetChildForceExpandWidth(true);
    view.parentT = &rows;
    view.rowTemplate = engine::Template{
        "Row", [](engine::GameObject& row) {
            row.AddComponent<engine::RectTransform>().SetSizeDelta({480.0f, kRowHeight});
            TextTup& tup = row.AddComponent<TextTup>();
            tup.tex1 = &Cell(row, "Name", {0.0f, 0.0f}, {0.45f, 1.0f}, engine::TextAnchor::MiddleLeft);
            tup.tex2 = &Cell(row, "Value", {0.45f, 0.0f}, {1.0f, 1.0f}, engine::TextAnchor::MiddleRight);
        }};
    root.SetActive(false);
    return view;
}

}  // namespace performance
