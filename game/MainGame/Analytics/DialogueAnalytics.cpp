/*
 * Reports conversation steps under the scenario number followed by a conversation or node id, each
 * as a named event with its default design id.
 */
#include "game/MainGame/Analytics/DialogueAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

// Scenario 4 with conversation "c1" gives "Conversation_Start:4:c1".
void DialogueAnalytics::ConversationStartEvent(int scenarioId, const std::string& conversationId) {
    AnalyticsEvent("Conversation_Start")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioId)
        .Add(CommonAnalyticsConstants::CONVERSATION_ID, conversationId)
        .Send();
}

void DialogueAnalytics::DialogueSkipButtonClickEvent(int scenarioId, const std::string& conversationId) {
    AnalyticsEvent("Dialogue_Skip_Button_Click")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioId)
        .Add(CommonAnalyticsConstants::CONVERSATION_ID, conversationId)
        .Send();
}

// The time limit is not checked here: the caller decides when a skip counts, and the plain skip
// event is not sent along with it.
void DialogueAnalytics::DialogueSkipLessThan2SecEvent(int scenarioId, const std::string& conversationId) {
    AnalyticsEvent("Dialogue_Skip_Less_Than_2_Sec")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioId)
        .Add(CommonAnalyticsConstants::CONVERSATION_ID, conversationId)
        .Send();
}

// The last part of this design id is a node id, where the other three helpers put the conversation
// id.
void DialogueAnalytics::DialogueContinueButtonClickEvent(int scenarioId, const std::string& nodeId) {
    AnalyticsEvent("Dialogue_Continue_Button_Click")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioId)
        .Add(CommonAnalyticsConstants::NODE_ID, nodeId)
        .Send();
}

}  // namespace game
