/*
 * Shows an image entry's sprite inside a framed card, and builds the box template whose picture
 * ShowBox later fills.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueImageBox.h"

#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTemplateParts.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

void DialogueImageBox::ShowBox(const IDialoguePanel::Entry& entry) {
    // Shares ownership of the entry; one of another kind gives null and leaves the picture as it
    // was.
    dialogueData = std::dynamic_pointer_cast<const ImageDialogueDataSo>(entry);
    if (dialogueData != nullptr)
        if (engine::Image* picture = image.Get()) picture->SetSprite(dialogueData->dialogueImageSprite);
}

engine::Template DialogueImageBox::Template() {
    return {"ImageBox", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({kWidth, kHeight});
                DialogueImageBox& box = root.AddComponent<DialogueImageBox>();
                // With kHeight 230 the frame is 290 by 230 and the picture 206 by 206, leaving 12
                // units above and below and 42 at each side.
                engine::Image& frame =
                    DialogueTemplateParts::Picture(root, "Frame", {0.0f, 0.0f}, {kHeight + 60.0f, kHeight});
                UISkin::Card(frame);
                engine::Image& picture = DialogueTemplateParts::Picture(
                    frame.gameObject(), "Image", {0.0f, 0.0f}, {kHeight - 24.0f, kHeight - 24.0f});
                picture.preserveAspect = true;
                box.image = &picture;
            }};
}

}  // namespace game
