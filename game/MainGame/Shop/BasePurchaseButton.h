#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/LocalDealPlayerData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"
#include "game/MainGame/Shop/DealInfo.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Base of the purchase buttons: one per way of paying (and per card
/// layout). It shows the price, takes the payment in its kind's way and then
/// runs the one success path: the success action, then the purchase event
/// with the card's records. A button changes no stock, wallet or view itself;
/// the card's actions do. On the button's own object, bound by the card or
/// view that holds it, until rebound.
class BasePurchaseButton : public engine::Behaviour {
public:
    using PurchaseEvent = std::function<void(const DealInfo&, const LocalDealPlayerData&)>;

    engine::Weak<engine::Button> button;                       // the UI button it drives; set by the template
    std::shared_ptr<const BasePurchaseDataSO> purchaseDataSO;  // what it shows and takes
    std::optional<DealInfo> dealInfo;                          // the card's records, on a deal card
    std::optional<LocalDealPlayerData> dealPlayerData;
    std::function<void()> onSuccessAction;  // the card's success step
    PurchaseEvent onPurchaseSuccessEvent;   // after onSuccessAction

    virtual game::PurchaseType PurchaseType() const = 0;
    /// Keeps the action (replacing the one before) and shows the button.
    virtual void ShowButton(std::function<void()> successAction);
    virtual void HideButton();
    virtual void SetInteraction(bool interactable);
    /// Pays in the kind's way; bound to the UI button's click.
    virtual void OnButtonClick();

    void SetDealInfo(const DealInfo& deal, const LocalDealPlayerData& playerData);
    void SetPurchaseData(std::shared_ptr<const BasePurchaseDataSO> data) { purchaseDataSO = std::move(data); }
    void SetOnSuccessEvent(PurchaseEvent event) { onPurchaseSuccessEvent = std::move(event); }
    /// The success path: onSuccessAction, then onPurchaseSuccessEvent with the records.
    void OnSuccessAction();
    /// Runs onSuccessAction only.
    void OnSuccessEvent();

protected:
    /// Wires the UI button's click to OnButtonClick through a weak handle.
    void BindClick();
    static void PlayClickSound();
    /// The purchase data as the kind needs it; a content error naming the button otherwise.
    template <class T>
    const T& RequireData(const char* kind) const;
};

}  // namespace game

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"

namespace game {

template <class T>
const T& BasePurchaseButton::RequireData(const char* kind) const {
    const T* data = dynamic_cast<const T*>(purchaseDataSO.get());
    if (data == nullptr)
        throw engine::ContentError(gameObject().name(), "purchaseDataSO", std::string("is not ") + kind);
    return *data;
}

}  // namespace game
