/*
 * Shows one picture over the screen and runs a stored action when it closes. Show keeps the
 * action, taps reach OnTap through the root's button, and OnTap either plays the animator's state
 * or calls HideView. HideView works a single time: its flag is never reset, so a further showing
 * needs a new instance from the template.
 */
#include "game/MainGame/EventsPassive/DogRescue/PictureView.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void PictureView::Show(std::function<void()> action) {
    hideAction = std::move(action);
    isAfterTapAnimationPlayed = false;
    ShowView();
}

void PictureView::OnTap() {
    engine::Animator* animator = afterTapAnimation.Get();
    if (animator == nullptr || isAfterTapAnimationPlayed) {
        HideView();
        return;
    }
    // The state is started but not waited for: the next tap closes the view even while it is still
    // playing.
    animator->Play(inAnimation);
    isAfterTapAnimationPlayed = true;
}

void PictureView::HideView(std::function<void()> onHidden) {
    // A second call ends here, and the onHidden passed to it is dropped without being run.
    if (hidden_) return;
    hidden_ = true;
    std::function<void()> action = std::move(hideAction);
    // A moved-from std::function is left in an unspecified state, so the field is emptied
    // explicitly.
    hideAction = nullptr;
    // The lambda owns both callbacks and does not use this, so it does not depend on the view
    // still existing when it runs. The stored action comes before onHidden.
    BaseView::HideView([action = std::move(action), onHidden = std::move(onHidden)] {
        if (action) action();
        if (onHidden) onHidden();
    });
    engine::Destroy(gameObject());
}

engine::Template PictureView::Template(const std::string& sprite, const std::string& title) {
    return engine::Template{
        "PictureView", [sprite, title](engine::GameObject& root) {
            root.SetActive(false);
            root.AddComponent<engine::RectTransform>().SetStretch();
            engine::Image& backdrop = root.AddComponent<engine::Image>();
            backdrop.color = engine::Color(0.99f, 0.93f, 0.82f, 1.0f);
            PictureView& view = root.AddComponent<PictureView>();
            engine::GameObject& picture = engine::GameObject::Create("Picture", &root);
            engine::RectTransform& rect = picture.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({420.0f, 420.0f});
            rect.SetAnchoredPosition({0.0f, 60.0f});
            engine::Image& image = picture.AddComponent<engine::Image>();
            if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
            image.preserveAspect = true;
            // The picture takes no pointer hits, so a tap over it is left to the button on the
            // root.
            image.raycastTarget = false;
            PopupBuilder::Label(root, "Title", title, {0.0f, 330.0f}, {460.0f, 90.0f}, 34.0f).bold = true;
            PopupBuilder::Label(root, "Hint", "Tap to continue", {0.0f, -260.0f}, {400.0f, 40.0f}, 22.0f);
            engine::Button& tap = root.AddComponent<engine::Button>();
            tap.onClick.AddListener(&view, [weak = engine::Weak<PictureView>(&view)] {
                if (PictureView* target = weak.Get()) target->OnTap();
            });
        }};
}

}  // namespace game
