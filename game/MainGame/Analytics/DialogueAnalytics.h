#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The dialogue events: a conversation's start, its skip (and a skip within
/// 2 s of the start) and each tap that advances it. A component of the
/// dialogue scene that holds static helpers only.
/// Its helpers are static.
class DialogueAnalytics final : public engine::Behaviour {
public:
    static void ConversationStartEvent(int scenarioId, const std::string& conversationId);
    static void DialogueSkipButtonClickEvent(int scenarioId, const std::string& conversationId);
    static void DialogueSkipLessThan2SecEvent(int scenarioId, const std::string& conversationId);
    static void DialogueContinueButtonClickEvent(int scenarioId, const std::string& nodeId);
};

}  // namespace game
