/*
 * Feeds small JSON texts to the animator controller's parser and checks both outcomes. One test
 * reads a valid document and inspects the resulting object, mostly where a value is defaulted or
 * converted. The other runs a table of broken documents through a helper that turns the thrown
 * exception into its message, then looks in it for the asset name and the path of the offending
 * field. No state is shared, so the tests can run in any order.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Returns an empty string when the text parses, so a case that is wrongly accepted fails both
// searches in the table test. An exception not derived from std::runtime_error passes through and
// fails the calling test.
std::string ErrorOf(const std::string& text) {
    try {
        engine::AnimatorController::FromJson(text, "Popups/RewardPopup");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(AnimatorControllerTest, ReadsStatesClipsAndTransitions) {
    auto controller = engine::AnimatorController::FromJson(R"({
      "clips": [{"name": "In", "length": 0.4, "tracks": [
                   {"path": "Panel/Icon", "property": "LocalScaleX", "interpolation": "Constant",
                    "keys": [[0, 0], [0.2, 1]]}]},
                {"name": "Out", "length": 0.3, "loop": true}],
      "states": [{"name": "Show", "clip": "In", "speed": 2}, {"name": "Out"}],
      "parameters": [{"name": "Level", "type": "Int", "default": 3}],
      "transitions": [{"from": "Any", "to": "Out", "duration": 0.1,
                       "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 5}]}]
    })",
                                                           "Popups/Reward");
    // Must be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(controller->DefaultState(), nullptr);
    EXPECT_EQ(controller->DefaultState()->name, "Show");  // the first state without a default
    EXPECT_EQ(controller->FindState("Show")->clip, "In");
    EXPECT_FLOAT_EQ(controller->FindState("Show")->speed, 2.0f);
    EXPECT_EQ(controller->FindState("Out")->clip, "Out");  // the clip defaults to the state's name
    const engine::AnimationTrack& track = controller->FindClip("In")->tracks[0];
    EXPECT_EQ(track.path, "Panel/Icon");
    // The keys are 0 at time 0 and 1 at time 0.2, so halfway a linear curve would give 0.5, while
    // "Constant" holds the first key's 0.
    EXPECT_FLOAT_EQ(track.curve.Evaluate(0.1f), 0.0f);  // a step, not a ramp
    EXPECT_EQ(controller->parameters[0].defaultInt, 3);
    EXPECT_TRUE(controller->transitions[0].from.empty());  // any state
}

TEST(AnimatorControllerTest, BadContentNamesTheAssetAndTheField) {
    struct Case {
        const char* json;
        // Path from the document root with zero-based indexes: of two states named "A", the second
        // is blamed, as states[1].name. Text that is not JSON has no field and expects
        // "(document)".
        const char* field;
    } cases[] = {
        {R"({"clips": [{"name": "In"}]})", "clips[0].length"},
        {R"({"clips": [{"name": "In", "length": -1}]})", "clips[0].length"},
        {R"({"clips": [{"name": "In", "length": 1, "tracks": [{"property": "Wobble", "keys": [[0, 1]]}]}]})",
         "clips[0].tracks[0].property"},
        {R"({"clips": [{"name": "In", "length": 1, "tracks": [{"property": "Alpha", "keys": []}]}]})",
         "clips[0].tracks[0].keys"},
        {R"({"clips": [{"name": "In", "length": 1, "tracks": [{"property": "Alpha", "keys": [[0]]}]}]})",
         "clips[0].tracks[0].keys[0]"},
        {R"({"states": [{"name": "Idle", "clip": "Missing"}]})", "states[0].clip"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}, {"name": "A"}]})",
         "states[1].name"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}], "defaultState": "B"})",
         "defaultState"},
        {R"({"parameters": [{"name": "Go", "type": "Colour"}]})", "parameters[0].type"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transitions[0].to"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "Go"}]}]})",
         "transitions[0].conditions[0].parameter"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "parameters": [{"name": "Go", "type": "Trigger"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]})",
         "transitions[0].conditions[0].mode"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A"}]})",
         "transitions[0].conditions"},  // would fire on every frame
        {R"({"clips": 3})", "clips"},
        {"{not json", "(document)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string message = ErrorOf(c.json);
        // Has to match the asset name that ErrorOf passes to the parser.
        EXPECT_NE(message.find("Popups/RewardPopup"), std::string::npos) << message;
        // The quotes make the match exact: 'clips' is not found in a message that names
        // 'clips[0].length'.
        EXPECT_NE(message.find(std::string("'") + c.field + "'"), std::string::npos) << message;
    }
}

}  // namespace
