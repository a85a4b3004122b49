/*
 * Checks a cache that files behaviours by type and finds them again by class, base class or
 * interface. Objects are filed in one call, then leave either by name or in a sweep after being
 * destroyed.
 */
#include "game/MainGame/Managers/TypeCache.h"

#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class Panel : public engine::Behaviour {};
// Not a Behaviour itself, so it tests filing under a plain interface.
class Closable {
public:
    virtual ~Closable() = default;
};
class MenuPanel : public Panel, public Closable {};
class ShopPanel final : public MenuPanel {};

class TypeCacheTest : public EngineWorldTest {};

TEST_F(TypeCacheTest, FindsByOwnClassBaseClassAndInterfaceButNotTheCacheBase) {
    ShopPanel& shop = Spawn<ShopPanel>("Shop");
    MenuPanel& menu = Spawn<MenuPanel>("Menu");
    TypeCache<Panel> cache;
    cache.GenerateLookUp({&shop, &menu, &shop});

    EXPECT_EQ(cache.GetBehaviour<ShopPanel>(), &shop);
    EXPECT_EQ(cache.GetBehavioursFromContainer<MenuPanel>().size(), 2u);  // shop filed once
    EXPECT_EQ(cache.GetBehavioursFromContainer<Closable>().size(), 2u);
    EXPECT_TRUE(cache.NoObjectsPresentOfType<Panel>());

    // The shop leaves while still alive; the menu is destroyed first and leaves with the sweep.
    cache.CleanReferencesExplicitlyOf(shop);
    EXPECT_TRUE(cache.NoObjectsPresentOfType<ShopPanel>());
    engine::DestroyImmediate(menu.gameObject());
    cache.CleanAllNullReferencesOnSceneChange();
    EXPECT_TRUE(cache.NoObjectsPresentOfType<MenuPanel>());
}

TEST_F(TypeCacheTest, EmptyEntryIsRefusedBeforeAnythingIsFiled) {
    MenuPanel& menu = Spawn<MenuPanel>("Menu");
    TypeCache<Panel> cache;
    // The valid menu comes before the null, so filing while checking would leave it behind.
    EXPECT_THROW(cache.GenerateLookUp({&menu, nullptr}), std::invalid_argument);
    EXPECT_TRUE(cache.NoObjectsPresentOfType<MenuPanel>());
}

}  // namespace
}  // namespace game
