/*
 * Checks three components that write a fill value, and in one case a colour, into a material, and
 * above all which material receives it. One writes into the shared material, but only once its
 * value changes after enabling. The other two write into a material of their own and leave the
 * shared one as it was. The tests set values before or after activation on purpose, because that
 * order decides what each writer has to do.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/FX/Materials/MaterialFill.h"
#include "game/MainGame/FX/Materials/MaterialInstanceValueChanger.h"
#include "game/MainGame/FX/Materials/MaterialValueChanger.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using MaterialWritersTest = EngineWorldTest;

TEST_F(MaterialWritersTest, TheSharedWriterWaitsForAChangeAndTheInstanceWriterWorksOnACopy) {
    engine::MaterialPtr shared = engine::Material::Create("Bar");
    engine::GameObject& bar = engine::GameObject::Create("Bar");
    bar.SetActive(false);
    engine::Image& image = bar.AddComponent<engine::Image>();
    image.material = shared;
    MaterialValueChanger& writer = bar.AddComponent<MaterialValueChanger>();
    writer.fill = 0.3f;
    bar.SetActive(true);
    RunFrames(2);
    // The material was created without this property, so its absence shows that nothing was
    // written in those two frames.
    EXPECT_FALSE(shared->HasFloat("_FillAmount")) << "the value it was enabled with waits";
    writer.fill = 0.6f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FillAmount"), 0.6f);

    engine::GameObject& badge = engine::GameObject::Create("Badge");
    badge.SetActive(false);
    engine::Image& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.material = shared;
    MaterialInstanceValueChanger& own = badge.AddComponent<MaterialInstanceValueChanger>();
    own.fill = 0.25f;
    own.color = engine::Color::Red();
    badge.SetActive(true);
    // The copy exists as soon as the object is activated, before a frame has run. If it were still
    // the shared material, the checks below would be reading the wrong object, so the test stops
    // here.
    ASSERT_NE(badgeImage.material, shared);
    EXPECT_FLOAT_EQ(badgeImage.material->GetFloat("_FillAmount"), 0.25f);
    EXPECT_EQ(badgeImage.material->GetColor("_Color"), engine::Color::Red());
    own.fill = 0.75f;
    own.color = engine::Color::Green();
    RunFrames(1);
    EXPECT_FLOAT_EQ(badgeImage.material->GetFloat("_FillAmount"), 0.75f);
    EXPECT_EQ(badgeImage.material->GetColor("_Color"), engine::Color::Green());
    // The bar's 0.6 is still there although the badge has written 0.25 and then 0.75.
    EXPECT_FLOAT_EQ(shared->GetFloat("_FillAmount"), 0.6f) << "the shared one is left alone";
}

TEST_F(MaterialWritersTest, TheFillWritesTheRenderersOwnInstanceEveryFrame) {
    engine::MaterialPtr shared = engine::Material::Create("Ring");
    engine::GameObject& ring = engine::GameObject::Create("Ring");
    ring.SetActive(false);
    engine::SpriteRenderer& renderer = ring.AddComponent<engine::SpriteRenderer>();
    renderer.materials.SetSharedMaterial(shared);
    MaterialFill& fill = ring.AddComponent<MaterialFill>();
    ring.SetActive(true);
    // Set after activation, so the value has to arrive through the frame that follows.
    fill.fill = 0.4f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer.materials.ActiveMaterial()->GetFloat("_FillAmount"), 0.4f);
    EXPECT_FALSE(shared->HasFloat("_FillAmount"));
}

}  // namespace
}  // namespace game
