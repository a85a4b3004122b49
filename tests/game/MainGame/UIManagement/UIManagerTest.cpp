/*
 * Checks how a registry finds, shows and hides its views by class. The map is keyed by the exact
 * class of each view, so a lookup by a base class finds nothing, and of two views of one class the
 * earlier in the list wins. Views that count their show and hide calls let the tests tell a call
 * that was skipped from one that reached the view and changed nothing.
 */
#include "game/MainGame/UIManagement/UIManager.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/Log.h"

#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// Counts each call before passing it on to the base class, so a call is recorded even if the
// view's state stays as it was.
class CountingView : public BaseView {
public:
    int shows = 0;
    int hides = 0;
    void ShowView() override {
        ++shows;
        BaseView::ShowView();
    }
    void HideView(std::function<void()> onHidden) override {
        ++hides;
        BaseView::HideView(std::move(onHidden));
    }
};
// Three levels of inheritance give the lookups a base and a subclass that must not be taken for
// each other.
class ShopView : public CountingView {};
class GemShopView final : public ShopView {};

class UIManagerTest : public EngineWorldTest {
protected:
    template <class V>
    V& View(const char* name, bool shown = true) {
        V& view = Spawn<V>(name);
        view.gameObject().SetActive(shown);
        return view;
    }

    template <class R>
    R& Registry(std::vector<engine::Weak<BaseView>> views) {
        engine::GameObject& object = engine::GameObject::Create("Registry");
        // The object is switched off before the component is added, so the view list can be filled
        // before the registry wakes. With an active object the map would be built from an empty
        // list.
        object.SetActive(false);
        R& registry = object.AddComponent<R>();
        registry.views = std::move(views);
        object.SetActive(true);  // the map is built when it wakes
        return registry;
    }
};

TEST_F(UIManagerTest, GetFindsExactClassOnlyAndTheFirstOfAClassWins) {
    ShopView& shop = View<ShopView>("Shop");
    ShopView& laterShop = View<ShopView>("LaterShop");
    GemShopView& gems = View<GemShopView>("Gems");
    // The subclass view stands first in the list, so a lookup that accepted subclasses would
    // return it for ShopView.
    GameplayUIManager& registry = Registry<GameplayUIManager>({&gems, &shop, &laterShop});

    EXPECT_EQ(registry.Get<ShopView>(), &shop);
    EXPECT_EQ(registry.Get<GemShopView>(), &gems);
    EXPECT_EQ(registry.Get<CountingView>(), nullptr);
    EXPECT_EQ(GameplayUIManager::GetView<GemShopView>(), &gems);
    EXPECT_EQ(GlobalUIManager::GetView<ShopView>(), nullptr);  // no such registry up
}

TEST_F(UIManagerTest, BaseClassDoesNotFindASubclassView) {
    GemShopView& gems = View<GemShopView>("Gems");
    GameplayUIManager& registry = Registry<GameplayUIManager>({&gems});
    EXPECT_EQ(registry.Get<ShopView>(), nullptr);
    // Showing by the base class must not fall through to the subclass view either, hence the count
    // of 0 below.
    registry.ShowView<ShopView>();
    EXPECT_EQ(gems.shows, 0);
}

TEST_F(UIManagerTest, HideByTypeParameterSkipsAHiddenViewButHideByClassValueDoesNot) {
    ShopView& shop = View<ShopView>("Shop", false);
    GameplayUIManager& registry = Registry<GameplayUIManager>({&shop});

    // The view is inactive, so the template form leaves it alone. The form taking a class value
    // does not look at that state and passes the call on.
    registry.HideView<ShopView>();
    EXPECT_EQ(shop.hides, 0);
    registry.HideView(std::type_index(typeid(ShopView)));
    EXPECT_EQ(shop.hides, 1);

    registry.ShowView<ShopView>();
    registry.ShowView<ShopView>();  // shown again although it is shown
    EXPECT_EQ(shop.shows, 2);
    EXPECT_TRUE(shop.IsActive());
    registry.HideView<ShopView>();
    // One hide came from the class value above and one from the template call just made; the first
    // template call added none.
    EXPECT_EQ(shop.hides, 2);
    EXPECT_FALSE(shop.IsActive());
}

TEST_F(UIManagerTest, AViewTheRegistryDoesNotHoldIsAnErrorNamingIt) {
    GameplayUIManager& registry = Registry<GameplayUIManager>({});
    engine::LogCapture log;
    EXPECT_EQ(registry.Get<ShopView>(), nullptr);
    registry.ShowView<ShopView>();
    registry.HideView<GemShopView>();
    registry.HideView(std::type_index(typeid(ShopView)));
    // One error each for the lookup, the show and the two forms of hide.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GameplayUIManager: no view game::(anonymous namespace)::ShopView"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GemShopView"));
    // A caller to whom the view is optional asks without a word.
    log.Clear();
    EXPECT_EQ(registry.TryGet<ShopView>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
