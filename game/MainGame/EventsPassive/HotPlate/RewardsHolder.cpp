/*
 * Keeps a row of entry views in step with a list of rewards, reusing views instead of destroying
 * them. The view list holds the entries in use first and the inactive spares behind them;
 * rewardItemsCount is the border between the two, and shown_ mirrors the rewards of the leading
 * part. Reset, SetAllReward and AddNewReward change all three together and then rebuild the
 * layout, so positions read afterwards match the new row. GetNewRewardEndPos and
 * GetNewRewardNormalizedPos describe the row as it stands before an insertion, so they belong
 * ahead of AddNewReward.
 */
#include "game/MainGame/EventsPassive/HotPlate/RewardsHolder.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kEntryWidth = 78.0f;
constexpr float kEntryHeight = 88.0f;
constexpr float kSpacing = 6.0f;
constexpr int kRowPadding = 8;

}  // namespace

// Entries are only switched off and stay in the list, so the next fill reuses them.
void RewardsHolder::Reset() {
    for (const engine::Weak<RewardItemView>& entry : rewardItemViewList)
        if (RewardItemView* view = entry.Get()) view->gameObject().SetActive(false);
    rewardItemsCount = 0;
    shown_.clear();
    Relayout();
}

// Grows the list until each reward has an entry, then fills the leading ones and hides the rest.
// With 2 entries, 5 rewards make 3 more; a later call with 1 reward hides 4.
void RewardsHolder::SetAllReward(const std::vector<RewardData>& rewards) {
    while (rewardItemViewList.size() < rewards.size())
        MakeEntry();
    for (std::size_t i = 0; i < rewardItemViewList.size(); ++i) {
        RewardItemView* view = rewardItemViewList[i].Get();
        if (view == nullptr) continue;
        // The layout group places children by sibling order, so that order has to follow the list
        // order.
        view->gameObject().transform().SetSiblingIndex(static_cast<int>(i));
        // AddNewReward starts its entry at zero scale, so a reused entry is put back to full size.
        view->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (i < rewards.size()) {
            view->SetReward(rewards[i], true);
        } else {
            view->gameObject().SetActive(false);
        }
    }
    rewardItemsCount = static_cast<int>(rewards.size());
    shown_ = rewards;
    Relayout();
}

// Takes the first spare entry, fills it and moves it to its place. An index of -1, or one at or
// past the count, appends. With 3 of 5 entries in use and index 0, entry 3 moves to the front and
// the old 0 to 2 become 1 to 3.
void RewardsHolder::AddNewReward(int index, const RewardData& reward) {
    if (rewardItemsCount >= static_cast<int>(rewardItemViewList.size())) MakeEntry();
    // The first entry not in use: the entries in use always lead the list.
    const std::size_t free = static_cast<std::size_t>(rewardItemsCount);
    // A copy of the handle, because the erase below would invalidate a reference into the vector.
    engine::Weak<RewardItemView> entry = rewardItemViewList[free];
    RewardItemView* view = entry.Get();
    if (view == nullptr) return;
    view->SetReward(reward, true);
    if (index != -1 && index < rewardItemsCount) {
        // Since index is below free, removing the spare first does not shift the insertion point.
        rewardItemViewList.erase(rewardItemViewList.begin() + static_cast<long>(free));
        rewardItemViewList.insert(rewardItemViewList.begin() + index, entry);
        view->transform().SetSiblingIndex(index);
        shown_.insert(shown_.begin() + index, reward);
    } else {
        view->transform().SetSiblingIndex(rewardItemsCount);
        shown_.push_back(reward);
    }
    view->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Tweens::Scale(view->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    // Raised last: until here the old count names both the spare entry and the append position.
    ++rewardItemsCount;
    Relayout();
}

// The reward replaces the stored one and nothing is summed here, so the caller passes the new
// total. An index outside the entries in use is ignored.
void RewardsHolder::AddRewardQuantityToExistingReward(int index, const RewardData& reward) {
    if (index < 0 || index >= rewardItemsCount) return;
    RewardItemView* view = rewardItemViewList[static_cast<std::size_t>(index)].Get();
    if (view == nullptr) return;
    view->SetReward(reward, true);
    shown_[static_cast<std::size_t>(index)] = reward;
    engine::Transform& target = view->transform();
    // A pop-in may still be running on this entry. It is stopped and the scale set to 1, so the
    // punch starts from full size and two tweens do not write the same scale.
    engine::Tweens::Kill(&target);
    target.SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Tweens::PunchScale(target, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f)
        .OnComplete([weak = engine::Weak<RewardItemView>(view)] {
            // The view can be destroyed before the punch ends, hence the weak handle. The short
            // tween settles the scale at exactly 1.
            if (RewardItemView* shown = weak.Get()) engine::Tweens::Scale(shown->transform(), 1.0f, 0.05f);
        });
}

// The result is a place across the row, 0 at its start and 1 at its end. Spare entries count as
// entries here, so a row that was reset still gives 0 or 1.
float RewardsHolder::GetNewRewardNormalizedPos(int index) const {
    if (rewardItemViewList.empty()) return -1.0f;
    return index == -1 ? 1.0f : 0.0f;
}

engine::Vector3 RewardsHolder::GetNewRewardEndPos(int index) const {
    auto position = [this](std::size_t i) {
        RewardItemView* view = i < rewardItemViewList.size() ? rewardItemViewList[i].Get() : nullptr;
        return view != nullptr ? view->transform().position() : engine::Vector3{};
    };
    // An empty row: where its first entry will stand, at the row's start.
    if (rewardItemsCount == 0) {
        engine::RectTransform* content = rewardHolderTrasform.Get();
        const engine::Vector3 start = content != nullptr ? content->transform().position() : engine::Vector3{};
        // The content's pivot is on its left edge, so the first entry's centre is 8 + 39 = 47 to
        // the right of it.
        return start + engine::Vector3{kRowPadding + kEntryWidth * 0.5f, 0.0f, 0.0f};
    }
    // The step is measured between the first two entries. With fewer than two in use, or no
    // rightward distance between them, it falls back to 78 + 6 = 84.
    engine::Vector3 step = position(1) - position(0);
    if (rewardItemsCount < 2 || step.x <= 0.0f) step = {kEntryWidth + kSpacing, 0.0f, 0.0f};
    if (index != -1) return position(static_cast<std::size_t>(index)) - step;
    // With entries centred at 47, 131 and 215 from the row's start, the step is 84 and the new one
    // lands at 299.
    return position(static_cast<std::size_t>(rewardItemsCount - 1)) + step;
}

engine::Transform* RewardsHolder::GetExstingRewardPos(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardItemViewList.size())) return nullptr;
    RewardItemView* view = rewardItemViewList[static_cast<std::size_t>(index)].Get();
    return view != nullptr ? &view->transform() : nullptr;
}

std::vector<RewardData> RewardsHolder::ShownRewards() const {
    return shown_;
}

// Appends exactly one inactive entry on either path, which the growing loop in SetAllReward needs
// in order to end.
RewardItemView& RewardsHolder::MakeEntry() {
    RewardItemView* made = nullptr;
    engine::RectTransform* parent = rewardHolderTrasform.Get();
    if (RewardItemView* copy = rewardItemTemplate.Get(); copy != nullptr && parent != nullptr) {
        engine::GameObject& object = engine::Instantiate(copy->gameObject(), &parent->gameObject());
        object.SetName("Reward" + std::to_string(rewardItemViewList.size() + 1));
        made = object.GetComponent<RewardItemView>();
    }
    // Reached when the template or the content is gone, or the copy carries no view: a bare entry
    // of the standard size is built instead.
    if (made == nullptr) {
        engine::GameObject& object =
            engine::GameObject::Create("Reward" + std::to_string(rewardItemViewList.size() + 1),
                                       parent != nullptr ? &parent->gameObject() : &gameObject());
        object.AddComponent<engine::RectTransform>().SetSizeDelta({kEntryWidth, kEntryHeight});
        made = &object.AddComponent<RewardItemView>();
    }
    made->gameObject().SetActive(false);
    rewardItemViewList.emplace_back(made);
    return *made;
}

// Rebuilds at once instead of waiting for the next layout pass, so entry positions can be read in
// the same frame.
void RewardsHolder::Relayout() {
    if (engine::RectTransform* content = rewardHolderTrasform.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

namespace {

RewardItemView& Entry(engine::GameObject& parent, const std::string& name) {
    RewardItemView& view = RewardItemView::Template(parent, name, {kEntryWidth, kEntryHeight}, 52.0f, 20.0f);
    view.RewardText()->bold = true;
    view.gameObject().SetActive(false);
    return view;
}

}  // namespace

RewardsHolder& RewardsHolder::Template(engine::GameObject& parent, engine::Vector2 position,
                                       engine::Vector2 size) {
    engine::RectTransform& area = PopupBuilder::Area(parent, "RewardsHolder", position, size);
    engine::GameObject& root = area.gameObject();
    engine::Image& back = root.AddComponent<engine::Image>();
    back.color = engine::Color(1.0f, 1.0f, 1.0f, 0.55f);
    root.AddComponent<engine::RectMask2D>();
    RewardsHolder& holder = root.AddComponent<RewardsHolder>();
    engine::GameObject& content = engine::GameObject::Create("Content", &root);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored to the left edge and stretched over the full height, so the content grows to the
    // right only.
    contentRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect.SetPivot({0.0f, 0.5f});
    contentRect.SetSizeDelta({size.x, 0.0f});
    engine::HorizontalLayoutGroup& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(kSpacing);
    row.SetPadding({kRowPadding, kRowPadding, 0, 0});
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The group positions the entries but leaves their size alone; the fallback distances in
    // GetNewRewardEndPos count on that fixed width.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    // The content's width follows its active entries, which sets how far the row scrolls: three
    // need 8 + 3 * 78 + 2 * 6 + 8 = 262.
    content.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::ScrollRect& scroll = root.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = &area;
    scroll.content = &contentRect;
    holder._sr = &scroll;
    holder.rewardHolderTrasform = &contentRect;
    // The template stays off beside the content; the first two entries exist from the start.
    holder.rewardItemTemplate = &Entry(root, "RewardTemplate");
    holder.rewardItemViewList.emplace_back(&Entry(content, "Reward1"));
    holder.rewardItemViewList.emplace_back(&Entry(content, "Reward2"));
    return holder;
}

}  // namespace game
