/*
 * Reads dialogue scenes from JSON through TemplateReader and checks the components built, or the
 * error when a scene is refused. The fixture registers the dialogue readers first, since the
 * reader has to know the component kinds before it meets them. Build wraps one component in a
 * scene, reads it and instantiates the resulting template. Error runs Build and turns a
 * ContentError into its text, so the bad scenes can be checked in a table.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelReaders.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CinematicRigAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorAnimation.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class DialoguePanelReadersTest : public EngineWorldTest {
protected:
    DialoguePanelReadersTest() { DialoguePanelReaders::Register(); }

    // "dialogue1" is the content name that the error messages are expected to carry; the last
    // argument gives the node's place within that content.
    static engine::GameObject& Build(const std::string& component) {
        engine::json::Value json =
            engine::json::Value::parse(R"({"name": "Scene", "components": [)" + component + "]}");
        ContentNode node(nullptr, "dialogue1", json, "dialogueContainers[0].dialogues[2].template");
        return engine::Instantiate(*TemplateReader::Read(node));
    }
    // A scene that is wrongly accepted gives "no error", which contains neither the content name
    // nor a field, so the checks on it fail. An exception of another type is not caught and fails
    // the test as well.
    static std::string Error(const std::string& component) {
        try {
            Build(component);
        } catch (const engine::ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(DialoguePanelReadersTest, ACinematicKeepsItsClipsAndChains) {
    // A next id has to name a clip of the same list, so Bow is listed both as the follower of Wave
    // and as an entry of its own.
    engine::GameObject& scene = Build(R"({"kind": "CinematicRigAnimation", "cinematicAnimationInfos": [
        {"animationId": "Wave", "nextAnimationId": "Bow"}, {"animationId": "Bow", "isLoop": true}]})");
    CinematicRigAnimation* rig = scene.GetComponent<CinematicRigAnimation>();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->cinematicAnimationInfos.size(), 2u);
    EXPECT_TRUE(rig->cinematicAnimationInfos[0].HasNext());
    EXPECT_FALSE(rig->cinematicAnimationInfos[1].HasNext());  // no next reads as "None"
    EXPECT_TRUE(rig->cinematicAnimationInfos[1].isLoop);
    EXPECT_EQ(rig->skeletonGraphic.Get(), nullptr);  // without a skeleton every clip takes no time
}

TEST_F(DialoguePanelReadersTest, BadScenesAreRefusedNamingTheField) {
    // The cases are, in order: no clips, a next clip that is not listed, the same clip listed
    // twice, a skeleton path that leads nowhere, an animation time of zero and a missing start
    // size. The search is case-sensitive, so an error naming only nextAnimationId would not pass
    // for animationId.
    struct Case {
        const char* component;
        const char* field;
    } cases[] = {
        {R"({"kind": "CinematicRigAnimation", "cinematicAnimationInfos": []})", "cinematicAnimationInfos"},
        {R"({"kind": "CinematicRigAnimation", "cinematicAnimationInfos": [{"animationId": "A", "nextAnimationId": "B"}]})",
         "nextAnimationId"},
        {R"({"kind": "CinematicRigAnimation", "cinematicAnimationInfos": [{"animationId": "A"}, {"animationId": "A"}]})",
         "animationId"},
        {R"({"kind": "CinematicRigAnimation", "skeleton": "nowhere", "cinematicAnimationInfos": [{"animationId": "A"}]})",
         "skeleton"},
        {R"({"kind": "DialogueAnimatorAnimation", "_animationTime": 0, "_maskStartHeight": [1, 1], "_maskEndHeight": [2, 2]})",
         "_animationTime"},
        {R"({"kind": "DialogueAnimatorAnimation", "_maskEndHeight": [2, 2]})", "_maskStartHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string error = Error(c.component);
        EXPECT_NE(error.find("dialogue1"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST_F(DialoguePanelReadersTest, AnAnimatorSceneStartsUnseenWithItsBoxesHiddenAndTheMaskAtItsFirstSize) {
    // From start to end the width grows from 200 to 400 while the height shrinks from 300 to 250,
    // so a mask that took the end size, or one side of it, would be noticed.
    engine::GameObject& scene = Build(R"({"kind": "DialogueAnimatorAnimation", "_animationTime": 0.3,
        "_maskStartHeight": [200, 300], "_maskEndHeight": [400, 250]})");
    DialogueAnimatorAnimation* animation = scene.GetComponent<DialogueAnimatorAnimation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->_animationTime, 0.3f);
    // The scene is unseen through its alpha, whereas the two boxes are switched off as objects.
    EXPECT_FLOAT_EQ(animation->_canvasGroup.Get()->alpha, 0.0f);
    EXPECT_FALSE(animation->_leftDialogueBox.Get()->activeSelf());
    EXPECT_FALSE(animation->_rightDialogueBox.Get()->activeSelf());
    // The JSON mentions no fades, boxes or mask object; they have to be there once the scene is
    // built.
    ASSERT_NE(animation->_leftCharacterFade.Get(), nullptr);
    ASSERT_NE(animation->_rightCharacterFade.Get(), nullptr);
    EXPECT_EQ(animation->_mask.Get()->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(),
              (engine::Vector2{200.0f, 300.0f}));
}

}  // namespace
}  // namespace game
