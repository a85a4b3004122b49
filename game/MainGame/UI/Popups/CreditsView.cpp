/*
 * Shows the credits text and scrolls it by moving a scrollbar from 1 down to 0. ShowView restarts
 * the Roll coroutine at each opening, and Roll only sets the bar's value. The content follows
 * because Template connects the bar, the masked list and the tall text object through a
 * ScrollRect. Closing merely hides the view, as the next opening resets the bar.
 */
#include "game/MainGame/UI/Popups/CreditsView.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr const char* kCredits =
    "Bloomvale\n\nGame design\nThe Bloomvale team\n\nProgramming\nThe Bloomvale team\n\n"
    "Art and sound\nThe Bloomvale team\n\nMade with\nSDL2, SQLite, nlohmann-json,\n"
    "cpp-httplib, GoogleTest\n\nThank you for playing!";

}  // namespace

void CreditsView::ShowView() {
    BaseView::ShowView();
    // Ends a roll left from an earlier opening; two at once would both write to the bar and make
    // it jump between their values. It also stops other coroutines running on this view.
    StopAllCoroutines();
    StartCoroutine(Roll());
}

void CreditsView::OnClose() {
    HideView();
}

engine::Routine CreditsView::Roll() {
    engine::Scrollbar* bar = _scrollBar.Get();
    if (bar == nullptr) co_return;
    float value = 1.0f;
    bar->SetValue(value);
    // With 12 seconds for the full scroll, a 0.03 second frame lowers value by 0.0025. The
    // position is kept here and not read back from the bar, so a player's drag is overwritten on
    // the next frame until the roll ends.
    while (value > 0.0f) {
        co_await engine::NextFrame();
        // A zero or negative length would never finish: jump to the end instead.
        value = _timeForFullScroll > 0.0f ? value - engine::Time::DeltaTime() / _timeForFullScroll : 0.0f;
        // Fetched again after the wait, because the bar may have been destroyed in the meantime.
        if (engine::Scrollbar* current = _scrollBar.Get())
            current->SetValue(value);
        else
            co_return;
    }
}

CreditsView& CreditsView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("CreditsView", canvas);
    CreditsView& view = root.AddComponent<CreditsView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<CreditsView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 680.0f});
    PopupBuilder::Label(panel, "Title", "Credits", {0.0f, 290.0f}, {400.0f, 60.0f}, 40.0f).bold = true;

    engine::GameObject& list = engine::GameObject::Create("List", &panel);
    engine::RectTransform& listRect = list.AddComponent<engine::RectTransform>();
    listRect.SetPointAnchors({0.5f, 0.5f}, {400.0f, 440.0f});
    listRect.SetAnchoredPosition({0.0f, 10.0f});
    list.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
    list.AddComponent<engine::RectMask2D>();  // the lines scroll inside the list, not over the panel
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored along the list's top edge and stretched to its width, with the pivot at the top, so
    // the height below extends downwards. At 900 high in a 440 high list, 460 units are left to
    // scroll.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 900.0f});
    engine::Text& text = content.AddComponent<engine::Text>();
    text.SetText(kCredits);
    text.SetFontSize(26.0f);
    text.alignment = engine::TextAnchor::UpperCenter;
    text.color = PopupBuilder::kInkColour;

    engine::GameObject& barObject = engine::GameObject::Create("ScrollBar", &list);
    engine::RectTransform& barRect = barObject.AddComponent<engine::RectTransform>();
    barRect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    barRect.SetSizeDelta({12.0f, 0.0f});
    barObject.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.2f);
    engine::Scrollbar& bar = barObject.AddComponent<engine::Scrollbar>();
    // Makes 1 the top of the list, which is the value Roll starts from.
    bar.direction = engine::Scrollbar::Direction::BottomToTop;
    view._scrollBar = &bar;

    engine::ScrollRect& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.viewport = &listRect;
    scroll.content = &contentRect;
    // This link turns the bar's value into movement of the content; without it Roll would move
    // only the bar.
    scroll.verticalScrollbar = &bar;

    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {0.0f, -285.0f}, {300.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (CreditsView* target = weak.Get()) target->OnClose();
                                 });
    return view;
}

}  // namespace game
