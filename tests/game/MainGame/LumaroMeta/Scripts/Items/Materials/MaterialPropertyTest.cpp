/*
 * Applies values of several kinds to a sprite renderer through MaterialProperty and reads them
 * back. The fixture binds the properties to one renderer and keeps a second one as a control that
 * must stay unchanged. Most checks go through Apply and CurrentValue; where state is shared
 * between properties, the renderer's property block or material is looked at directly.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Materials/MaterialProperty.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/material/Shader.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class MaterialPropertyTest : public EngineWorldTest {
protected:
    engine::SpriteRenderer& renderer = Spawn<engine::SpriteRenderer>("Sofa");
    engine::SpriteRenderer& neighbour = Spawn<engine::SpriteRenderer>("Chair");

    // Id and value are set before Init binds the property to the fixture's renderer. All
    // properties made here write to that same renderer, which is what the sharing test depends on.
    template <class T>
    MaterialProperty<T> Property(const char* name, T value) {
        MaterialProperty<T> property;
        property.shaderPropertyId = LumaroId(name);
        property.propertyValue = value;
        property.Init(&renderer);
        return property;
    }
};

TEST_F(MaterialPropertyTest, EachKindReadsBackWhatItApplied) {
    MaterialProperty<engine::Color32> colour = Property("_Color", engine::Color32(255, 128, 0, 255));
    colour.Apply(colour.PropertyValue());
    engine::Color32 read = colour.CurrentValue();
    EXPECT_EQ(read, engine::Color32(255, 128, 0, 255));

    // The stored value is 0.25 but 0.5 is applied, so reading 0.5 shows that CurrentValue reports
    // what the renderer holds, not the property's own propertyValue.
    MaterialProperty<float> opacity = Property("_mainOpacity", 0.25f);
    opacity.Apply(0.5f);
    EXPECT_FLOAT_EQ(opacity.CurrentValue(), 0.5f);

    MaterialProperty<engine::Vector4> offset = Property("_Noise_ST", engine::Vector4(1, 1, 0.5f, 0));
    offset.Apply(offset.PropertyValue());
    EXPECT_EQ(offset.CurrentValue(), engine::Vector4(1, 1, 0.5f, 0));

    engine::SpritePtr picture = engine::Sprite::FromPixels("Rose", 2, 2, std::vector<engine::Color32>(4), {});
    MaterialProperty<engine::SpritePtr> texture = Property("_MainTex", picture);
    texture.Apply(picture);
    EXPECT_EQ(texture.CurrentValue(), picture);

    MaterialProperty<bool> flag = Property("_GrayScale", true);
    flag.Apply(true);
    EXPECT_TRUE(flag.CurrentValue());
    flag.Apply(false);
    EXPECT_FALSE(flag.CurrentValue());
    // Only exactly 1 reads as set.
    renderer.material()->SetInt("_GrayScale", 2);
    EXPECT_FALSE(flag.CurrentValue());

    // The renderer's own instance: a renderer sharing nothing with it is untouched.
    EXPECT_FALSE(neighbour.materials.PropertyBlock().HasFloat("_mainOpacity"));
}

TEST_F(MaterialPropertyTest, PropertiesSharingARendererKeepEachOthersBlockValues) {
    MaterialProperty<float> opacity = Property("_mainOpacity", 0.5f);
    MaterialProperty<float> blackout = Property("_blackout", 0.8f);
    // If the second Apply started from an empty block, the 0.5 written here would be lost and the
    // first check below would fail.
    opacity.Apply(opacity.PropertyValue());
    blackout.Apply(blackout.PropertyValue());
    const engine::MaterialPropertyBlock& block = renderer.materials.PropertyBlock();
    EXPECT_FLOAT_EQ(block.GetFloat("_mainOpacity"), 0.5f);
    EXPECT_FLOAT_EQ(block.GetFloat("_blackout"), 0.8f);
}

TEST_F(MaterialPropertyTest, AnUnsupportedKindCannotBeReadAndAnUnboundPropertyDoesNothing) {
    MaterialProperty<int> odd = Property("_Count", 3);
    odd.Apply(3);  // nothing to write for this kind
    EXPECT_THROW(
        {
            try {
                (void)odd.CurrentValue();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Unsupported Type Exception");
                // Rethrown so that EXPECT_THROW still sees the exception; the inner catch is there
                // to compare the message.
                throw;
            }
        },
        std::logic_error);

    MaterialProperty<float> unbound;
    unbound.shaderPropertyId = LumaroId("_mainOpacity");
    // Init was not called, so there is no renderer to write to: Apply has to return quietly, and
    // the read gives 0 instead of the 1.0 passed in.
    unbound.Apply(1.0f);
    EXPECT_FLOAT_EQ(unbound.CurrentValue(), 0.0f);
}

}  // namespace
}  // namespace game
