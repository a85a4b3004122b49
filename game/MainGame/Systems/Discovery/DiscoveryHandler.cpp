/*
 * Keeps the player's discovery book in memory and writes it through to the global save on each
 * change. A new item passes a lookup and is recorded as Discovered; claiming its reward later
 * moves it to Unlocked. For a source the popup call has to come before the record call, because
 * both ask the same lookup and recording makes the source known. The authored book is separate
 * data: it lists what can be discovered, never what the player has.
 */
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/DiscoveryAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Managers/CoreGameplayManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/Systems/Discovery/SourceDiscoveryView.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

const DiscoveryCategoryDataSO* DiscoveryDataSO::GetDiscoveryCategoryData(
    const std::string& categoryId) const {
    for (const DiscoveryCategoryDataSO& category : discoveryCategories) {
        if (category.categoryId.stringId == categoryId) return &category;
    }
    engine::Log::Error("Category [" + categoryId + "] not found");
    return nullptr;
}

// The order of the sets matters, since GetDiscoveryCategoryData returns the first match: if a
// chain in items and one in sources shared a category id, the one from items would be found. A set
// may be null, and then adds no categories.
DiscoveryDataSO DiscoveryDataSO::FromChains(const BoardContent& content) {
    DiscoveryDataSO book;
    for (const std::shared_ptr<BoardItemsDataSO>& set :
         {content.items, content.sources, content.stackedSources, content.specialItems, content.specials}) {
        if (set == nullptr) continue;
        for (const std::shared_ptr<CategoryDataSO>& chain : set->categoryDataSOs) {
            // The reference holds only until the next emplace_back on the book, which may move the
            // categories. The inner loop grows the category's own list, so it stays valid there.
            DiscoveryCategoryDataSO& category = book.discoveryCategories.emplace_back();
            category.categoryId = chain->categoryId;
            for (const std::shared_ptr<BaseItemDataSO>& item : chain->items)
                category.discoveryItemDataSOs.push_back({item->itemId, RewardData{}});
        }
    }
    return book;
}

void DiscoveryHandler::Awake() {
    Manager::Awake();
    // An instance that is not the registered one stops here, so it neither reads the record nor,
    // through LoadData, writes an empty book over it.
    if (!IsRegisteredInstance()) return;
    LoadData();
}

void DiscoveryHandler::LoadData() {
    GlobalDataSavingManager* records = GlobalDataSavingManager::Instance();
    // With no saving manager the book starts empty just as with no record, and the SaveData below
    // then does nothing.
    std::optional<DiscoveryPlayerData> saved = records ? records->GetDiscoveryPlayerData() : std::nullopt;
    if (saved) {
        _discoveryGamePlayerData = std::move(*saved);
        return;
    }
    _discoveryGamePlayerData = DiscoveryPlayerData{};
    SaveData();
}

void DiscoveryHandler::SaveData() const {
    if (GlobalDataSavingManager* records = GlobalDataSavingManager::Instance())
        records->SaveDiscoveryPlayerData(_discoveryGamePlayerData);
}

void DiscoveryHandler::OnItemInstantiate(const BaseItem& item) {
    const std::string itemId = item.ItemId();
    const std::string categoryId = item.CategoryId();
    // An item the book already has ends here, so no save, analytics event or tutorial follows.
    if (IsItemAlreadyDiscovered(itemId, categoryId)) return;
    SetData(itemId, categoryId, ItemState::Discovered);
    DiscoveryAnalyticsHandler::DiscoveryAvailable(categoryId, itemId, DataManager::ExperienceLevel());
    // The items the board is built with are no discoveries of the moment.
    CoreGameplayManager* board = CoreGameplayManager::Instance();
    // Without a gameplay manager the board counts as already built and the tutorial is tried. The
    // record and the analytics event above happen in either case; only the tutorial waits for a
    // finished board.
    if (board == nullptr || !board->IsInitializing()) TryShowNewItemDiscoveredTutorial();
}

bool DiscoveryHandler::IsItemAlreadyDiscovered(const std::string& itemId,
                                               const std::string& categoryId) const {
    return _discoveryGamePlayerData.IsItemDiscover(itemId, categoryId);
}

void DiscoveryHandler::SetData(const std::string& itemId, const std::string& categoryId, ItemState state) {
    _discoveryGamePlayerData.SetData(itemId, categoryId, state);
    SaveData();
}

// The new state is stored before the listeners run, so a listener that asks
// IsAnyRewardUnclaimedByCategory is answered from the updated book.
void DiscoveryHandler::OnDiscoveryRewardClaim(const std::string& itemId, const std::string& categoryId) {
    SetData(itemId, categoryId, ItemState::Unlocked);
    DiscoveryAnalyticsHandler::DiscoveryCollected(categoryId, itemId);
    _onRewardClaim.Invoke();
}

// The owner pointer is the key for removal: DeregisterOnRewardClaimAction has to be given the same
// address.
void DiscoveryHandler::RegisterOnRewardClaimAction(const void* owner, std::function<void()> action) {
    _onRewardClaim.AddListener(owner, std::move(action));
}

void DiscoveryHandler::DeregisterOnRewardClaimAction(const void* owner) {
    _onRewardClaim.RemoveListener(owner);
}

bool DiscoveryHandler::IsAnyRewardUnclaimedByCategory(const std::string& categoryId) const {
    return _discoveryGamePlayerData.IsAnyRewardUnclaimedByCategory(categoryId);
}

// The result points into _discoveryDataSO, so replacing that book or adding categories to it can
// leave the pointer dangling. Look it up again rather than keeping it.
const DiscoveryCategoryDataSO* DiscoveryHandler::GetDiscoveryCategoryDataSO(
    const std::string& categoryId) const {
    return _discoveryDataSO.GetDiscoveryCategoryData(categoryId);
}

const DiscoveryCategoryPlayerData* DiscoveryHandler::GetDiscoveryCategoryPlayerData(
    const std::string& categoryId) const {
    return _discoveryGamePlayerData.GetDiscoveryCategoryDataSO(categoryId);
}

void DiscoveryHandler::ShowNewSourceDiscoverPopup(const IDiscoverableSource& source,
                                                  std::function<void()> onHide) {
    const BaseItemDataSO& definition = source.Definition();
    // The book is read here but not written, so until OnItemInstantiate records the source another
    // call would announce it again.
    if (IsItemAlreadyDiscovered(definition.ItemId(), definition.CategoryId())) return;
    // The sources the board is built with are no news: the book takes them
    // (OnItemInstantiate) without a popup over the board the player just entered.
    CoreGameplayManager* board = CoreGameplayManager::Instance();
    if (board != nullptr && board->IsInitializing()) return;
    // Counted before the view is looked up, so an announcement made where no view exists is
    // included.
    newSourcePopups_ += 1;
    engine::Log::Info("[Discovery] new source " + definition.itemName);
    if (SourceDiscoveryView* popup = GameplayUIManager::GetView<SourceDiscoveryView>()) {
        // onHide is moved only inside this branch, which returns; the fallback below therefore
        // still holds the caller's function.
        popup->SetView(source, std::move(onHide));
        return;
    }
    if (onHide) onHide();  // a board played without the game scene: nothing to wait for
}

void DiscoveryHandler::TryShowNewItemDiscoveredTutorial() const {
    // The configured level itself qualifies: with the default of 2, a discovery at level 1 does
    // nothing and one at level 2 activates the tutorial. Nothing here remembers an earlier
    // activation, so each later discovery asks the tutorial manager again.
    if (CurrentOrderLevel() < discoveryTutorialLevel) return;
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->ActivateTutorial(TutorialType::NewItemDiscovery);
}

}  // namespace game
