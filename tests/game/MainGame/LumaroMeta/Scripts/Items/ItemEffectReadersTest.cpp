/*
 * Builds game objects from JSON text through the template readers and checks both good and bad
 * input. Build parses the text, wraps it in a content node, reads a template and instantiates it;
 * Error takes the same path and turns a content error into its message. One test plays the lists
 * of a well-formed room to prove that targets, references and groups were wired up. The other
 * feeds in broken lists and searches each message for the asset and the field.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemEffectReaders.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantColorFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ToggleGOFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// A room with one look whose lists hold an effect of each shape: on the item,
// on a child, by reference and in a group.
constexpr const char* kRoom = R"({"name": "Room9", "children": [{"name": "Sofa", "active": false,
  "components": [{"kind": "SpriteRenderer"},
    {"kind": "Item",
     "setEffects": [
       {"kind": "ToggleGOFxEffect", "naeme": "show", "targetObject": "Sofa"},
       {"kind": "ItemFxEffectGroup", "naeme": "arrive", "object": "Sofa/Dust", "itemEffects": [
         {"kind": "DelayCoroutineFXEffect", "delaytime": 0.2},
         {"kind": "MaterialFloatPropertyCoroutineFX", "target": "Sofa", "time": 0.3,
          "materialProperty": [{"shaderPropertyId": "_mainOpacity"}], "transparencyCurve": [[0, 0], [1, 1]]}]}],
     "instantSetEffects": [{"ref": "show"},
       {"kind": "InstantColorFxEffect", "target": "Sofa",
        "colorProperty": {"shaderPropertyId": "_Color", "propertyValue": [255, 128, 0]}}],
     "unsetEffects": [{"kind": "ToggleGOFxEffect", "targetObject": "Sofa", "effectState": false}]}],
  "children": [{"name": "Dust"}]}]})";

class ItemEffectReadersTest : public EngineWorldTest {
protected:
    // Registration has to come before Build, which looks up component and effect kinds by the
    // names in the text.
    ItemEffectReadersTest() { ScenarioReaders::Register(); }
    CoroutineRunner& runner = Spawn<CoroutineRunner>("CoroutineRunner");

    static engine::GameObject& Build(const std::string& text) {
        engine::json::Value json = engine::json::Value::parse(text);
        // This label is what the error test searches for. It differs in case from the object name
        // "Room9", so a match proves that the message names the asset and not just the object.
        ContentNode node(nullptr, "room9", json, "scenarioEntityPrefab");
        return engine::Instantiate(*TemplateReader::Read(node));
    }
    // Catches content errors alone; any other exception leaves the function and fails the test.
    // The message is copied into a string before the exception object goes away.
    static std::string Error(const std::string& text) {
        try {
            Build(text);
        } catch (const engine::ContentError& error) {
            return error.what();
        }
        // Contains neither the asset label nor any expected field, so a case that builds without
        // an error fails both searches.
        return "no error";
    }
};

TEST_F(ItemEffectReadersTest, AnItemsListsAreBuiltWithTheirEffectsWiredToTheirTargets) {
    engine::GameObject& room = Build(kRoom);
    engine::GameObject& sofa = *room.GetChild(0);
    Item& item = *sofa.GetComponent<Item>();
    // The group counts as one entry here; its two members are in its own list and not in the
    // item's.
    ASSERT_EQ(item.setEffects.size(), 2u);
    ASSERT_EQ(item.instantSetEffects.size(), 2u);
    EXPECT_EQ(item.instantSetEffects[0].Get(), item.setEffects[0].Get());  // one effect in two lists
    auto* group = dynamic_cast<ItemFxEffectGroup*>(item.setEffects[1].Get());
    ASSERT_NE(group, nullptr);
    // The group's "object" path, Sofa/Dust, decides which object carries the effect.
    EXPECT_EQ(group->gameObject().name(), "Dust");
    EXPECT_EQ(group->itemEffects.size(), 2u);
    item.Init();

    // The sofa starts inactive in the text. The "show" toggle gives no effectState, and playing it
    // switches the sofa on.
    item.InstantSetItem({});
    EXPECT_TRUE(sofa.activeSelf());
    auto* tint = dynamic_cast<InstantColorFxEffect*>(item.instantSetEffects[1].Get());
    ASSERT_NE(tint, nullptr);
    // The text gives three numbers for the colour, and the missing alpha comes out as 255.
    EXPECT_EQ(tint->colorProperty.CurrentValue(), engine::Color32(255, 128, 0, 255));

    item.InstantUnsetItem({});
    // The room's unset list holds one toggle with effectState false, which leaves the sofa off
    // before the timed set is tried.
    item.UnsetItem({});
    EXPECT_FALSE(sofa.activeSelf());
    int calls = 0;
    item.SetItem([&] { ++calls; });
    // The group needs 0.2 s of delay and then 0.3 s of fading, 0.5 s together. The toggle before
    // it ends at once, so 0.4 s is too early and 0.6 s is past the end.
    Advance(0.4);
    EXPECT_EQ(calls, 0);  // the group still fades
    Advance(0.2);
    EXPECT_EQ(calls, 1);
    // The curve ends at 1, and the comparison accepts a last value slightly beyond it.
    EXPECT_GE(sofa.GetComponent<engine::SpriteRenderer>()->materials.PropertyBlock().GetFloat("_mainOpacity"),
              1.0f);
}

TEST_F(ItemEffectReadersTest, BadEffectsNameTheAssetAndTheField) {
    // Wraps a fragment of item fields in a valid room, so that the fragment is the only thing
    // wrong in a case.
    auto item = [](const std::string& lists) {
        return R"({"name": "Room9", "children": [{"name": "Sofa", "components": [{"kind": "SpriteRenderer"},
          {"kind": "Item", )" +
               lists + "}]}]}";
    };
    // The expected text is a part of the message: a path with an index such as setEffects[0].kind
    // where the place in the list matters, or else a field name or a word. The last two cases
    // reach into the template inside an effect, where an animator with one key or with looping
    // switched on is refused while reading.
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"unknown kind", item(R"("setEffects": [{"kind": "Sparkle"}])"), "setEffects[0].kind"},
        {"bad field", item(R"("setEffects": [{"kind": "DelayCoroutineFXEffect", "delaytime": "long"}])"),
         "setEffects[0].delaytime"},
        {"no bone and no target",
         item(
             R"("setEffects": [{"kind": "InstantFloatFxEffect", "floatProperty": {"shaderPropertyId": "_x"}}])"),
         "boneName"},
        {"empty group", item(R"("setEffects": [{"kind": "ItemFxEffectGroup", "itemEffects": []}])"),
         "itemEffects"},
        {"a reference to nothing", item(R"("setEffects": [{"ref": "show"}])"), "setEffects[0].ref"},
        {"a target without a renderer", item(R"("setEffects": [{"kind": "InstantFloatFxEffect", "target": "",
                 "floatProperty": {"shaderPropertyId": "_x"}}])"),
         "no renderer"},
        {"one key",
         item(R"("setEffects": [{"kind": "CustomAnimatorFxEffect", "objectToinstantiate": {"name": "Bird",
           "components": [{"kind": "CustomAnimator", "animationKeys": [{"position": [0, 0]}]}]}}])"),
         "animationKeys"},
        {"a looping animator",
         item(R"("setEffects": [{"kind": "CustomAnimatorFxEffect", "objectToinstantiate": {"name": "Bird",
           "components": [{"kind": "CustomAnimator", "isLooping": true,
             "animationKeys": [{"position": [0, 0]}, {"position": [0, 1]}]}]}}])"),
         "looping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error = Error(c.text);
        // The full message is printed on failure, since the search alone would not show what was
        // reported.
        EXPECT_NE(error.find("room9"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game
