#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialogueBox.h"

namespace game {

/// A picture in the chat history. It has no appearing of its own: it counts
/// as appeared at once. On the root of the picture box template.
class DialogueImageBox final : public engine::Behaviour, public IDialogueBox {
public:
    static constexpr float kWidth = 500.0f;
    static constexpr float kHeight = 230.0f;

    engine::Weak<engine::Image> image;
    std::shared_ptr<const ImageDialogueDataSo> dialogueData;

    engine::Behaviour& GetBehaviour() override { return *this; }
    DialogueKind Type() const override { return DialogueKind::Image; }
    void ShowBox(const IDialoguePanel::Entry& entry) override;
    void ActivateImmediate() override {}
    void SetPostAnimAction(std::function<void()> action) override {
        if (action) action();
    }
    void Destroy() override { engine::Destroy(gameObject()); }

    static engine::Template Template();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueImageBox>(*this);
    }
};

}  // namespace game
