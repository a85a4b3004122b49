/*
 * Decides whether the tester widgets show, from the remote record and the keyword typed into the
 * panel. ApplyConfig puts the permission and the keyword into the variables below,
 * OnUtilityAccessButtonClick checks the typed text against them and sets active, and
 * RefreshUtilityComps carries the result to the registered widgets. These variables belong to the
 * program, not to an instance, so they outlast a handler, and only ResetGate takes the wrong count
 * back to 0.
 */
#include "game/MainGame/Debug/DebugUtilityHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Debug/DebugUtilityComponent.h"
#include "game/MainGame/RemoteConfig/LiveUtilityConfig.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Program-wide, as the clock reads it without a handler at hand.
bool canBeActivated = false;
bool active = false;
int wrongKeywords = 0;
std::string accessKeyword;  // never leaves this file

}  // namespace

bool DebugUtilityHandler::CanBeActivated() {
    // With a limit of 3, two wrong keywords still pass (2 < 3); the third fails the test (3 < 3)
    // and shuts the gate whatever the record says.
    return canBeActivated && wrongKeywords < kMaxWrongKeywords;
}

bool DebugUtilityHandler::IsActive() {
    return active;
}

void DebugUtilityHandler::SetActive(bool value) {
    active = value;
}

void DebugUtilityHandler::ResetGate() {
    canBeActivated = false;
    active = false;
    wrongKeywords = 0;
    accessKeyword.clear();
}

void DebugUtilityHandler::Awake() {
    Manager::Awake();
    if (!IsRegisteredInstance()) return;
    OnLoadingDone();
}

void DebugUtilityHandler::OnEnable() {
    // started_ keeps a later enable of the same handler from reading the record again.
    if (started_ || !IsRegisteredInstance()) return;
    started_ = true;
    StartCoroutine(ReadConfigRoutine());
}

engine::Routine DebugUtilityHandler::ReadConfigRoutine() {
    // One frame's wait, not a loop: if the manager is still missing after it, the read goes on all
    // the same.
    if (GameplayUIManager::Instance() == nullptr) co_await engine::NextFrame();
    RemoteConfigServiceManager* remote = RemoteConfigServiceManager::Instance();
    LiveUtilityConfig* config = remote != nullptr ? remote->GetConfig<LiveUtilityConfig>() : nullptr;
    // Without the record the gate stays shut: the normal run.
    ApplyConfig(config != nullptr ? config->configData : LiveUtilityConfigData{});
}

void DebugUtilityHandler::ApplyConfig(const LiveUtilityConfigData& data) {
    configData = data;
    accessKeyword = data.accessKey;
    configData.accessKey.clear();  // one copy of the secret is enough
    // An empty keyword would let an empty text in: no keyword, no gate.
    canBeActivated =
        data.isEnable && data.applicationVersion == kApplicationVersion && !accessKeyword.empty();
    engine::Log::Warning(std::string("Debug Utility Active [") + (canBeActivated ? "True" : "False") + "]");
    // A record that does not permit the tools also ends a debug mode kept from before; one that
    // does leaves active as it was.
    if (!canBeActivated) active = false;
    RefreshUtilityComps(IsActive());
}

void DebugUtilityHandler::RegisterUtilityComponent(DebugUtilityComponent& component) {
    debugComps.emplace_back(&component);
    // A widget that comes late takes on the present state at once, without waiting for the next
    // refresh.
    component.SetActive(CanBeActivated() && IsActive());
}

void DebugUtilityHandler::DeregisterUtilityComponent(DebugUtilityComponent& component) {
    auto found = std::find_if(debugComps.begin(), debugComps.end(),
                              [&component](const auto& entry) { return entry.Is(&component); });
    if (found != debugComps.end()) debugComps.erase(found);
}

void DebugUtilityHandler::TryActivateAccessInput() {
    engine::GameObject* panel = accessInputCanvas.Get();
    if (panel == nullptr) return;
    if (engine::InputField* field = accessInputField.Get()) field->SetTextWithoutNotify("");
    panel->SetActive(CanBeActivated());
}

void DebugUtilityHandler::OnUtilityAccessButtonClick() {
    engine::InputField* field = accessInputField.Get();
    // A missing field reads as an empty text, which cannot match since the keyword must not be
    // empty.
    const std::string typed = field != nullptr ? field->text() : std::string();
    // Ordinal and whole: no trimming, no case folding.
    isKeywordMatching = CanBeActivated() && !accessKeyword.empty() && typed == accessKeyword;
    // Each failed check counts, even one made while the gate is shut; a match leaves the earlier
    // count standing.
    if (!isKeywordMatching) ++wrongKeywords;
    active = isKeywordMatching && CanBeActivated();
    RefreshUtilityComps(active);
    OnCloseAccessInput();
}

void DebugUtilityHandler::OnCloseAccessInput() {
    if (engine::InputField* field = accessInputField.Get()) {
        field->SetTextWithoutNotify("");
        field->DeactivateInputField();
    }
    if (engine::GameObject* panel = accessInputCanvas.Get()) panel->SetActive(false);
}

void DebugUtilityHandler::RefreshUtilityComps(bool canActivate) {
    // A widget may deregister while it is switched: walk a copy.
    const std::vector<engine::Weak<DebugUtilityComponent>> widgets = debugComps;
    for (const engine::Weak<DebugUtilityComponent>& entry : widgets)
        if (DebugUtilityComponent* widget = entry.Get()) widget->SetActive(canActivate);
}

}  // namespace game
