#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The terms and privacy agreement asked at the first start: an agree
/// button that closes it and runs the accept action, and two links. The back
/// key does nothing, so the only way on is to agree. Drawn over the loading
/// screen. A view of GameplayUIManager; lives as long as its object.
class TermsAndConditionView final : public BaseView, public IStackElement {
public:
    static constexpr int kSortingOrder = 110;  // over the loading screen's canvas (100)

    /// Keeps the three actions and shows the view.
    void RegisterOnClickActions(std::function<void()> onAccept, std::function<void()> onPrivacy,
                                std::function<void()> onTerms);
    void OnAgreeButtonClick();  // hides, then runs the accept action once
    void OnTermsClick();
    void OnPrivacyButtonClick();
    void OnBackClick() override {}  // the agreement cannot be dismissed

    /// Builds the view, inactive, on its own canvas under the given canvas object.
    static TermsAndConditionView& Template(engine::GameObject& canvas);

private:
    std::function<void()> _onAcceptClick;
    std::function<void()> _onTermsClick;
    std::function<void()> _onPrivacyClick;
};

}  // namespace game
