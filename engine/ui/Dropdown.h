#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

/// A choice of one option from a list. The caption shows the chosen option;
/// a click opens a list of buttons (one per option) over the canvas, and
/// choosing one sets the value and closes it. onValueChanged (the index) is
/// raised only when the value changed.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    Event<int> onValueChanged;
    Weak<Text> captionText;
    Weak<Image> captionImage;
    float itemHeight = 60.0f;  // canvas units, of each row of the open list

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    /// The open list's object (its children are the option rows), if open.
    GameObject* List() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Weak<GameObject> list_;
};

}  // namespace engine
