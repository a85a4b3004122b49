/*
 * Covers how a material's values are stored, shared and turned into drawing instructions. Values
 * go in under a property name or its numeric id and come back through either; a copy, or the
 * instance a slot makes for itself, can then change without touching its source. The later tests
 * pass a material, with or without a property block, through MaterialEffects::Apply and check the
 * fields of the resulting draw plan. In that step a value in the block wins over the same value in
 * the material. Every test builds its own materials, so the tests can run in any order.
 */
#include "engine/material/Material.h"

#include <gtest/gtest.h>

#include "engine/material/MaterialEffects.h"
#include "engine/material/MaterialPropertyBlock.h"
#include "engine/material/MaterialSlot.h"

using engine::Color;
using engine::Material;
using engine::MaterialEffects;
using engine::MaterialPropertyBlock;
using engine::Shader;
using engine::Vector4;

TEST(MaterialTest, PropertiesReadBackByNameAndById) {
    engine::MaterialPtr material = Material::Create("Shine", "UI/Shine");
    // An id stands for a name across the whole program: asking again gives the same number,
    // another name gives another one, and PropertyName turns it back. That is why the float set by
    // id below can be read by name.
    int slide = Shader::PropertyToID("_Slide");
    EXPECT_EQ(slide, Shader::PropertyToID("_Slide"));
    EXPECT_NE(slide, Shader::PropertyToID("_Strength"));
    EXPECT_EQ(Shader::PropertyName(slide), "_Slide");

    material->SetFloat(slide, 0.25f);
    material->SetInt("_MaskInteraction", 1);
    material->SetVector("_Noise_ST", Vector4(2, 3, 0.5f, 0.25f));
    material->SetColor("_OverlayColor", Color(1, 0, 0, 0.5f));
    engine::SpritePtr mask = engine::Sprite::FromPixels("mask", 1, 1, {engine::Color32(0, 0, 0, 255)});
    material->SetTexture("_MaskTex", mask);

    EXPECT_FLOAT_EQ(material->GetFloat("_Slide"), 0.25f);
    EXPECT_EQ(material->GetInt(Shader::PropertyToID("_MaskInteraction")), 1);
    EXPECT_EQ(material->GetVector("_Noise_ST").y, 3.0f);
    EXPECT_EQ(material->GetColor("_OverlayColor"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(material->GetTexture("_MaskTex"), mask);
    // The kinds are separate, and a missing value reads as the kind's default.
    EXPECT_FALSE(material->HasFloat("_MaskInteraction"));
    // HasProperty looks across the kinds, so a value stored only as an int counts here although
    // HasFloat just denied it.
    EXPECT_TRUE(material->HasProperty("_MaskInteraction"));
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetTexture("_Missing"), nullptr);
    EXPECT_EQ(material->color(), Color::White());

    material->EnableKeyword("KERNEL");
    EXPECT_TRUE(material->IsKeywordEnabled("KERNEL"));
    material->DisableKeyword("KERNEL");
    EXPECT_FALSE(material->IsKeywordEnabled("KERNEL"));
}

TEST(MaterialTest, CopyIsIndependentAndRendererInstanceLeavesTheSharedOneAlone) {
    engine::MaterialPtr shared = Material::Create("Character");
    shared->SetFloat("_mainOpacity", 1.0f);
    shared->EnableKeyword("GRAYSCALE");
    engine::MaterialPtr copy = shared->Copy();
    copy->SetFloat("_mainOpacity", 0.2f);
    copy->DisableKeyword("GRAYSCALE");
    EXPECT_EQ(shared->GetFloat("_mainOpacity"), 1.0f);
    EXPECT_TRUE(shared->IsKeywordEnabled("GRAYSCALE"));
    EXPECT_EQ(copy->name(), "Character");

    engine::MaterialSlot a;
    engine::MaterialSlot b;
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first call to material() gives slot a its own instance, and the write lands there. Slot
    // b never asked for one, so its active material still lacks the value.
    a.material()->SetFloat("_blackout", 1.0f);
    EXPECT_EQ(a.material(), a.material());  // made once
    EXPECT_FALSE(shared->HasFloat("_blackout"));
    EXPECT_FALSE(b.ActiveMaterial()->HasFloat("_blackout"));
    EXPECT_TRUE(a.ActiveMaterial()->HasFloat("_blackout"));
}

TEST(MaterialTest, PropertyBlockOverridesTheMaterialInThePlan) {
    engine::MaterialPtr material = Material::Create("Item");
    material->SetColor("_Color", Color(1, 1, 1, 1));
    material->SetFloat("_Slide", 0.1f);
    material->SetFloat("_Strength", 0.4f);
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    block.SetFloat("_Slide", 0.7f);
    block.SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(block.IsEmpty());

    // Override works property by property: the block holds _Slide and _Color, so those two come
    // from it, while _Strength still falls through to the material.
    engine::MaterialDrawPlan plan = MaterialEffects::Apply(material.get(), &block, {});
    EXPECT_TRUE(plan.shine);
    EXPECT_FLOAT_EQ(plan.shinePosition, 0.7f);
    EXPECT_FLOAT_EQ(plan.shineStrength, 0.4f);  // not in the block: the material's
    EXPECT_FLOAT_EQ(plan.tint.r, 0.5f);

    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
    // An emptied block may still be passed; it overrides nothing, so the material's own 0.1 shows
    // again.
    EXPECT_FLOAT_EQ(MaterialEffects::Apply(material.get(), &block, {}).shinePosition, 0.1f);
}

TEST(MaterialTest, PlanReadsTheEffectValues) {
    engine::MaterialPtr material = Material::Create("Effects");
    EXPECT_TRUE(MaterialEffects::Apply(material.get(), nullptr, {}).IsPlain());

    material->SetColor("_Color", Color(1, 1, 1, 0.5f));
    material->SetColor("_OverlayColor", Color(1, 0, 0, 0.5f));  // half-way to red
    material->SetFloat("_Grayscale", 1.0f);
    material->SetVector("_Noise_ST", Vector4(1, 1, 0.25f, 0.5f));
    material->SetFloat("_Flow", 0.5f);
    material->SetFloat("_TimeOffset", 1.0f);
    material->SetFloat("_BlurAmount", 3.0f);
    engine::MaterialDrawPlan plan =
        MaterialEffects::Apply(material.get(), nullptr, {Color(1, 1, 1, 1), 1.0f});
    // The overlay's alpha acts as the blend weight: white moves half-way to red, so green and blue
    // go from 1 to 0.5 while red stays 1.
    EXPECT_EQ(plan.tint, Color(1.0f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(plan.grayscale);
    // Neither _Slide nor _Strength was set on this material, so the shine stays off.
    EXPECT_FALSE(plan.shine);
    EXPECT_FLOAT_EQ(plan.uvOffset.x, 0.25f);  // 0.25 + 0.5 * (1 + 1), wrapped
    EXPECT_FLOAT_EQ(plan.uvOffset.y, 0.5f);
    EXPECT_FLOAT_EQ(plan.blurAmount, 3.0f);

    // The keyword alone is enough to switch grey on; no _Grayscale float is set here.
    engine::MaterialPtr keyword = Material::Create("Grey");
    keyword->EnableKeyword("GRAYSCALE");
    EXPECT_TRUE(MaterialEffects::Apply(keyword.get(), nullptr, {}).grayscale);
}
