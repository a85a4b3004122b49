/*
 * Holds a list of options and a chosen index, mirrors the choice in a caption, and builds a list
 * of row buttons when opened. Each change to the options or the value ends in RefreshShownValue.
 * Show builds the rows from the options of that moment, and a click on a row goes through SetValue
 * and then Hide. The weak handle to the list is the only record of whether it is open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Reset without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // With three options, -1 becomes 0 and 7 becomes 2; with none the value is 0.
    int next = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    bool changed = next != value_;
    value_ = next;
    RefreshShownValue();
    // Raised last, so listeners already find the new value and caption in place.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // SetOptions leaves value_ alone, so it may lie past the end of a shorter list; the caption is
    // then blank.
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown != nullptr ? shown->text : "");
    if (Image* image = captionImage.Get()) {
        image->SetSprite(shown != nullptr ? shown->image : nullptr);
        // An option without a sprite hides the image altogether.
        image->SetEnabled(shown != nullptr && shown->image != nullptr);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* own = GetComponent<RectTransform>();
    Canvas* canvas = GetComponentInParent<Canvas>();
    // Placed directly under the root canvas, outside the dropdown's own parents; without a canvas
    // it becomes a sibling of the dropdown.
    GameObject* parent = canvas != nullptr ? &canvas->rootCanvas()->gameObject() : gameObject().parent();
    GameObject& list = GameObject::Create("Dropdown List", parent);
    RectTransform& listRect = list.AddComponent<RectTransform>();
    float width = own != nullptr ? own->size().x : 200.0f;
    // Three options at the default itemHeight of 60 make a list 180 units high.
    listRect.SetSizeDelta({width, itemHeight * static_cast<float>(options_.size())});
    if (own != nullptr) {
        // Opens downwards from the dropdown's lower edge.
        Vector3 bottom = own->transform().TransformPoint({own->rect().center().x, own->rect().yMin(), 0.0f});
        // The pivot is the top centre, so the position set next is where the list's upper edge
        // goes.
        listRect.SetPivot({0.5f, 1.0f});
        list.transform().SetPosition(bottom);
    }
    list.AddComponent<Image>().color = Color{0.15f, 0.15f, 0.15f, 0.95f};
    VerticalLayoutGroup& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.SetChildControlHeight(false);  // rows keep itemHeight
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject& row = GameObject::Create(options_[i].text, &list);
        row.AddComponent<RectTransform>().SetSizeDelta({width, itemHeight});
        row.AddComponent<Image>().color =
            i == value_ ? Color{0.35f, 0.35f, 0.35f, 1.0f} : Color{0.2f, 0.2f, 0.2f, 1.0f};
        Button& button = row.AddComponent<Button>();
        GameObject& label = GameObject::Create("Label", &row);
        label.AddComponent<RectTransform>().SetStretch({12, 0}, {-12, 0});
        Text& text = label.AddComponent<Text>();
        // Lets the pointer reach the row's image behind the label.
        text.raycastTarget = false;
        text.alignment = TextAnchor::MiddleLeft;
        text.SetText(options_[i].text);
        // The index is captured by value, so each row keeps its own; the weak handle makes a click
        // do nothing once the dropdown is gone.
        button.onClick.AddListener(this, [weak = Weak<Dropdown>(this), i] {
            if (Dropdown* self = weak.Get()) {
                self->SetValue(i);
                self->Hide();
            }
        });
    }
    list_ = &list;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Destroy(*list);
    list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list usually hangs under the root canvas, so disabling the dropdown would not hide it by
    // itself.
    Hide();
}

}  // namespace engine
