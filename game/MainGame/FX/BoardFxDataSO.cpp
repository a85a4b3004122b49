/*
 * Loads the board's effect tuning and particle list from two content assets and refuses bad values
 * at load time, so users of the result need not check them again. Load reads the tuning, then
 * fills the particle map, then checks numbers and curves, and last resolves the particle names
 * used by merging, which needs the full map. The first problem throws a ContentError with the
 * asset and field path, so no partly checked object is returned. The result is shared and const.
 */
#include "game/MainGame/FX/BoardFxDataSO.h"

#include <set>

#include "engine/content/ContentError.h"

namespace game {
namespace {

constexpr const char* kFxAsset = "FX/BoardFx";
constexpr const char* kParticleAsset = "FX/Particles";

// Written as a negated comparison so that NaN is refused along with 0 and negatives. A rate of 0
// would make a phase of 1 / rate seconds endless.
void Positive(float value, const std::string& field) {
    if (!(value > 0.0f)) throw engine::ContentError(kFxAsset, field, "must be above 0");
}

void NotEmpty(const engine::AnimationCurve& curve, const std::string& field) {
    if (curve.Length() == 0) throw engine::ContentError(kFxAsset, field, "has no keys");
}

// field is the entry's path, such as "particles.1", so a bad first burst of the second particle is
// reported as "particles.1.bursts.0".
void CheckParticle(const FxParticleData& particle, const std::string& field) {
    if (particle.name.empty()) throw engine::ContentError(kParticleAsset, field + ".name", "is empty");
    if (!(particle.duration > 0.0f))
        throw engine::ContentError(kParticleAsset, field + ".duration", "must be above 0");
    // x is the minimum and y the maximum: (0, 0.4) passes, (0.5, 0.3) and (0, 0) do not. Equal
    // values above 0 give a fixed lifetime.
    if (!(particle.startLifetime.y > 0.0f) || particle.startLifetime.x > particle.startLifetime.y) {
        throw engine::ContentError(kParticleAsset, field + ".startLifetime",
                                   "must be min ≤ max with max above 0");
    }
    if (particle.shape < 0 || particle.shape > 2)
        throw engine::ContentError(kParticleAsset, field + ".shape", "must be 0, 1 or 2");
    for (size_t i = 0; i < particle.bursts.size(); ++i) {
        if (particle.bursts[i].y < 1.0f) {
            throw engine::ContentError(kParticleAsset, field + ".bursts." + std::to_string(i),
                                       "must emit at least 1");
        }
    }
}

}  // namespace

// The pointer leads into the map, so it is valid only as long as this object lives.
const FxParticleData* BoardFxDataSO::Particle(const std::string& name) const {
    auto found = particles.find(name);
    return found == particles.end() ? nullptr : &found->second;
}

std::shared_ptr<const BoardFxDataSO> BoardFxDataSO::Load(const engine::ContentFolder& folder) {
    // The particles member is not among the JSON fields of BoardFxDataSO, so the map starts empty
    // here. A field absent from the asset keeps its default from the struct, and that default goes
    // through the checks below as well.
    auto fx = std::make_shared<BoardFxDataSO>(folder.Open(kFxAsset).Read<BoardFxDataSO>());
    engine::ContentFile particleFile = folder.Open(kParticleAsset);
    std::vector<FxParticleData> list = particleFile.ReadField<std::vector<FxParticleData>>("particles");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string field = "particles." + std::to_string(i);
        // Checked before it is stored, so an empty name cannot become a key; this is why Particle
        // finds nothing for an empty name.
        CheckParticle(list[i], field);
        // emplace does not replace an existing key, so a repeated name is reported rather than
        // silently dropped.
        if (!fx->particles.emplace(list[i].name, list[i]).second)
            throw engine::ContentError(kParticleAsset, field + ".name", "'" + list[i].name + "' twice");
    }

    Positive(fx->itemIn.itemDropspeed, "itemIn.itemDropspeed");
    Positive(fx->itemIn.wrongDropspeed, "itemIn.wrongDropspeed");
    NotEmpty(fx->itemIn.x_Curve, "itemIn.x_Curve");
    NotEmpty(fx->itemIn.y_Curve, "itemIn.y_Curve");
    NotEmpty(fx->itemIn.scaleCurve, "itemIn.scaleCurve");
    NotEmpty(fx->itemIn.scaleCurve2, "itemIn.scaleCurve2");
    Positive(fx->slide.speed, "slide.speed");
    Positive(fx->spawn.speed, "spawn.speed");
    NotEmpty(fx->spawn.scaleCurve, "spawn.scaleCurve");
    NotEmpty(fx->spawn.rotationCurve, "spawn.rotationCurve");
    Positive(fx->wobble.speed, "wobble.speed");
    NotEmpty(fx->wobble.wabbleCurve, "wobble.wabbleCurve");
    NotEmpty(fx->wobble.wabbleCurve2, "wobble.wabbleCurve2");
    Positive(fx->blink.rotationTime, "blink.rotationTime");
    Positive(fx->blink.zoomInTime, "blink.zoomInTime");
    Positive(fx->twoItem._speed, "twoItem._speed");
    NotEmpty(fx->twoItem._curve, "twoItem._curve");
    Positive(fx->coolDown._timerInSpeed, "coolDown._timerInSpeed");
    Positive(fx->coolDown._timerOutSpeed, "coolDown._timerOutSpeed");
    Positive(fx->coolDown._timerfillSpeed, "coolDown._timerfillSpeed");
    NotEmpty(fx->coolDown._timerCurve, "coolDown._timerCurve");
    Positive(fx->cloud.animationTime, "cloud.animationTime");
    NotEmpty(fx->cloud.moveAnimationCurve, "cloud.moveAnimationCurve");
    NotEmpty(fx->cloud.alphaAnimationCurve, "cloud.alphaAnimationCurve");
    // Equal ends are allowed and give a single fixed value.
    if (fx->bubble.offset.x > fx->bubble.offset.y)
        throw engine::ContentError(kFxAsset, "bubble.offset", "min above max");
    if (fx->bubble.timeOff.x > fx->bubble.timeOff.y)
        throw engine::ContentError(kFxAsset, "bubble.timeOff", "min above max");
    Positive(fx->energy._animationTime, "energy._animationTime");
    NotEmpty(fx->energy._scaleCurve, "energy._scaleCurve");
    NotEmpty(fx->energy._alphaCurve, "energy._alphaCurve");
    Positive(fx->highLight._speed, "highLight._speed");
    Positive(fx->highLight._scaleSpeed, "highLight._scaleSpeed");
    Positive(fx->highLight._goButtonAnimationSpeed, "highLight._goButtonAnimationSpeed");
    NotEmpty(fx->highLight._glowCurve, "highLight._glowCurve");

    const Merging& merging = fx->merging;
    // Position in this list stands for a level, so an empty entry is an error here too, unlike the
    // optional single names below.
    for (size_t i = 0; i < merging.effects.size(); ++i) {
        if (fx->Particle(merging.effects[i]) == nullptr) {
            throw engine::ContentError(kFxAsset, "merging.effects." + std::to_string(i),
                                       "names no particle: '" + merging.effects[i] + "'");
        }
    }
    // Pairs each name with its field path for the error message. A new effect name in Merging must
    // be added here or it goes unchecked.
    const std::pair<const std::string*, const char*> named[] = {
        {&merging.itemMergingIndication, "merging.itemMergingIndication"},
        {&merging.sourceItemIndication, "merging.sourceItemIndication"},
        {&merging.defaultItemSpawnEffect, "merging.defaultItemSpawnEffect"},
        {&merging.degradationEffect, "merging.degradationEffect"},
        {&merging.destroyEffect, "merging.destroyEffect"},
        {&merging.BubbleBurstEffect, "merging.BubbleBurstEffect"},
        {&merging.storageOutEffect, "merging.storageOutEffect"},
        {&merging.boxOpenEffect, "merging.boxOpenEffect"},
        {&merging.timerEffect, "merging.timerEffect"},
    };
    for (const auto& [name, field] : named) {
        // An empty name means no effect and passes; any other must match a loaded particle
        // exactly.
        if (!name->empty() && fx->Particle(*name) == nullptr)
            throw engine::ContentError(kFxAsset, field, "names no particle: '" + *name + "'");
    }
    // Nothing else removes the bubble burst: it must take itself away.
    if (const FxParticleData* burst = fx->Particle(merging.BubbleBurstEffect)) {
        // An empty burst name finds no particle and skips this check. Otherwise all three flags
        // matter: a looping effect would not finish, and one that does not play on awake would not
        // start by itself.
        if (burst->loop || !burst->destroyWhenDone || !burst->playOnAwake) {
            throw engine::ContentError(kParticleAsset, burst->name + ".destroyWhenDone",
                                       "the bubble burst must play on awake, not loop and remove itself");
        }
    }
    return fx;
}

}  // namespace game
