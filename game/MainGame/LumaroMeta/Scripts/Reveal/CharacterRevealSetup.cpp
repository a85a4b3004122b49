/*
 * Runs the character half of the reveal as two coroutines with a tap between them. Reveal records
 * the player's set items and the character's place in the world, moves her onto the stage in the
 * default look and starts Sequence. Sequence plays the sad clip, darkens her, swaps the looks
 * while she is dark and ends by turning on the tap region. The first tap starts AfterTap, which
 * has the RevealHandler play the room's stage, puts the character back, calls back and destroys
 * the stage object. The coroutines wait on the done flags that animation and room callbacks raise.
 */
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

namespace {

void Switch(ENVIRONMENT_TYPE type) {
    if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
        environments->SwitchEnvironment(type);
}

void ShowActiveRoom(bool show) {
    LumaroManager* story = LumaroManager::Instance();
    Room* room = story == nullptr ? nullptr : story->ActiveRoom();
    if (RoomRenderersHandler* renderers = room == nullptr ? nullptr : room->RoomRendererHandler())
        renderers->SetRenderersActive(show);
}

void Play(SoundType type) {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(type);
}

// Copies the clip into shared ownership, so the animator's copy does not depend on this component
// staying alive.
std::shared_ptr<const AnimationClipData> Share(const AnimationClipData& clip) {
    return std::make_shared<const AnimationClipData>(clip);
}

}  // namespace

void CharacterRevealSetup::Reveal(std::shared_ptr<const ScenarioEntitySO> entity,
                                  std::function<void()> callback) {
    onComplete = std::move(callback);
    targetCharacterSO = std::move(entity);
    Switch(ENVIRONMENT_TYPE::HOME);
    ScenarioEntity* placed = targetCharacterSO == nullptr ? nullptr : targetCharacterSO->InstantiatedEntity();
    Character* character = placed == nullptr ? nullptr : placed->GetComponent<Character>();
    targetCharacter = character;
    // Without a placed character there is nothing to stage. The callback is moved to a local
    // before the object is destroyed, so it can still be called and the caller's flow goes on.
    if (character == nullptr) {
        engine::Log::Error("Reveal: the scenario's character is not in the scene");
        std::function<void()> done = std::move(onComplete);
        engine::Destroy(gameObject());
        if (done) done();
        return;
    }
    // Parent and local position have to be read before SetParent below replaces them; a null
    // parent means she stood at the scene root.
    worldParent_ =
        character->transform().parent() == nullptr ? nullptr : &character->transform().parent()->gameObject();
    worldPosition_ = character->transform().localPosition();
    engine::GameObject* stagePoint = CharacterPositionTransform.Get();
    character->transform().SetParent(stagePoint == nullptr ? &transform() : &stagePoint->transform(), false);
    // Local to the stage point, so with the template's point at y -2.6 she stands at y -2.6 and z
    // 5 relative to the stage root.
    character->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    character->transform().SetLocalScale({1.0f, 1.0f, 1.0f});

    // Remembers the ids of the set items while clearing them. This has to come before
    // SetDefaultItems(true), or default items would be recorded as the player's choices.
    currentStateItems.clear();
    if (ItemsDataSO* slots = targetCharacterSO->AssetsDataSO())
        for (const ItemData& slot : slots->GetAllAssetsData())
            if (Item* item = SceneItem(*targetCharacterSO, slot, ItemParent());
                item != nullptr && item->IsSet) {
                currentStateItems.push_back(slot.LumaroAssetId());
                item->InstantUnsetItem(nullptr);
            }
    SetDefaultItems(true);
    if (CharacterRenderersHandler* renderers = character->CharacterRenderersHandler())
        renderers->SetRenderersActive(true);
    ShowActiveRoom(false);
    StartCoroutine(Sequence());
}

engine::Routine CharacterRevealSetup::Sequence() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->StopSound(SoundType::MetaBackgroundMusic);
    Play(SoundType::Reveal_Sad);
    // Callbacks hold a weak reference, since the animation may finish after the stage is gone.
    engine::Weak<CharacterRevealSetup> self(this);
    Character* character = targetCharacter.Get();
    if (character != nullptr && character->CharacterAnimator() != nullptr)
        character->CharacterAnimator()->PlayAnimation(Share(DefaulSadAnimationData), [self] {
            if (CharacterRevealSetup* stage = self.Get()) stage->sadClipDone_ = true;
        });
    else
        sadClipDone_ = true;
    // The wait also ends when the stage no longer exists. The flag is tested first, so a missing
    // animator, which sets it directly above, costs no wait.
    engine::WaitUntil sadEnded([self] { return self.Get() == nullptr || self->sadClipDone_; });
    if (!sadClipDone_) co_await sadEnded;

    character = targetCharacter.Get();
    if (character != nullptr && character->CharacterRenderersHandler() != nullptr)
        character->CharacterRenderersHandler()->BlackoutCharacter();
    // The two waits add up to 0.2 + 1.6 = 1.8 seconds between the blackout and the light-up.
    engine::WaitSeconds dark(kDarkSeconds);
    co_await dark;
    engine::WaitSeconds hold(kDarkHoldSeconds);
    co_await hold;

    // The light-up: the player's look comes back on the darkened figure.
    SetDefaultItems(false);
    // Set after the defaults are cleared, so an item that is both a default and a player's choice
    // ends up set.
    SetItems(currentStateItems);
    Play(SoundType::Reveal_In);
    // Runs beside this coroutine, so its 1.8 second delay holds nothing up: the cracker sounds
    // about 4.2 seconds before the tap region appears at 6.
    StartCoroutine(PlayLater(SoundType::Reveal_Cracker, kCrackerDelay));
    Play(SoundType::Reveal_Walk);
    character = targetCharacter.Get();
    if (character != nullptr && character->CharacterRenderersHandler() != nullptr) {
        // The lit clip starts from the blackout's own callback. The lambda captures the figure and
        // the clip rather than this, so it works without the stage.
        engine::Weak<Character> figure(character);
        std::shared_ptr<const AnimationClipData> lit = Share(RevealAnimationClipData);
        character->CharacterRenderersHandler()->UndoCharacterBlackout(blackOutCurve, [figure, lit] {
            if (Character* shown = figure.Get())
                if (CharacterAnimator* animator = shown->CharacterAnimator())
                    animator->PlayAnimation(lit, nullptr);
        });
    }
    if (engine::Animator* animator = revealSequenceAnimator.Get()) animator->Play(StateName);
    engine::WaitSeconds beforeTap(kTapRegionDelay);
    co_await beforeTap;
    if (engine::GameObject* tap = tapRegionObject.Get()) tap->SetActive(true);
}

engine::Routine CharacterRevealSetup::PlayLater(SoundType type, float seconds) {
    engine::WaitSeconds wait(seconds);
    co_await wait;
    Play(type);
}

// Guards against a second tap starting another AfterTap, which would play the room and restore the
// character twice.
void CharacterRevealSetup::OnTapRegionClicked() {
    if (tapped_) return;
    tapped_ = true;
    if (engine::GameObject* tap = tapRegionObject.Get()) tap->SetActive(false);
    StartCoroutine(AfterTap());
}

engine::Routine CharacterRevealSetup::AfterTap() {
    Play(SoundType::Reveal_Out);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlayMetaMusicFromReveal();
    // Hides the curtain and the spotlight but not this object, which must stay active for the rest
    // of the coroutine.
    if (engine::GameObject* stage = stageObject.Get()) stage->SetActive(false);
    Switch(ENVIRONMENT_TYPE::ROOM);
    ShowActiveRoom(true);
    engine::Weak<CharacterRevealSetup> self(this);
    RevealHandler* handler = revealHandler_.Get();
    // Without a handler there is no room stage to wait for, so the flag is raised at once and the
    // sequence moves on to the closing wait.
    if (handler != nullptr)
        handler->DoRoomReveal(handler->room, [self] {
            if (CharacterRevealSetup* stage = self.Get()) stage->roomDone_ = true;
        });
    else
        roomDone_ = true;
    engine::WaitUntil roomEnded([self] { return self.Get() == nullptr || self->roomDone_; });
    if (!roomDone_) co_await roomEnded;
    engine::WaitSeconds after(kAfterRoomSeconds);
    co_await after;

    // The character goes back into the world, in the pose it was authored in, where the
    // environment on show places her: the room stage switched environments while she stood
    // on this stage, so the spot she left belongs to the one the reveal started in.
    if (Character* character = targetCharacter.Get()) {
        engine::GameObject* parent = worldParent_.Get();
        character->transform().SetParent(parent == nullptr ? nullptr : &parent->transform(), false);
        LumaroEnvironmentHandler* world = LumaroEnvironmentHandler::Instance();
        LumaroEnvironment* shown = world == nullptr ? nullptr : world->ActiveEnvironment();
        // The recorded local position serves only when no environment is on show.
        if (shown != nullptr)
            character->transform().SetPosition(shown->CharacterWorldPosition());
        else
            character->transform().SetLocalPosition(worldPosition_);
        if (CharacterAnimator* animator = character->CharacterAnimator())
            animator->ReloadCharacterAnimation();
    }
    // The member is emptied before the call, so the callback cannot be run again through it, and
    // the object is destroyed after the caller has been told.
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
    engine::Destroy(gameObject());
}

// Sets or clears the entity's default slots at once, without animation. Slots that yield no scene
// item are skipped.
void CharacterRevealSetup::SetDefaultItems(bool set) {
    if (targetCharacterSO == nullptr || targetCharacterSO->AssetsDataSO() == nullptr) return;
    for (const ItemData& slot : targetCharacterSO->AssetsDataSO()->DefaultStateItemsData()) {
        Item* item = SceneItem(*targetCharacterSO, slot, ItemParent());
        if (item == nullptr) continue;
        if (set)
            item->InstantSetItem(nullptr);
        else
            item->InstantUnsetItem(nullptr);
    }
}

// Takes ids rather than slots because the saved look is kept as ids; each is resolved again
// through the placed entity.
void CharacterRevealSetup::SetItems(const std::vector<LumaroId>& ids) {
    ScenarioEntity* placed = targetCharacterSO == nullptr ? nullptr : targetCharacterSO->InstantiatedEntity();
    if (placed == nullptr) return;
    for (const LumaroId& id : ids)
        if (Item* item = placed->ReadItem(id).GetInstantiatedItem(ItemParent()))
            item->InstantSetItem(nullptr);
}

// Null when the character is gone or has no instantiation parent; callers pass that on as it is.
engine::GameObject* CharacterRevealSetup::ItemParent() const {
    Character* character = targetCharacter.Get();
    engine::Transform* parent = character == nullptr ? nullptr : character->InstantiationParent();
    return parent == nullptr ? nullptr : &parent->gameObject();
}

}  // namespace game
