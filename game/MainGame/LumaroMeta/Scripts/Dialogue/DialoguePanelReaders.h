#pragma once

namespace game {

/// Teaches the template reader the dialogue panels' scene kinds, which lay
/// out their canvas objects themselves from a few authored fields:
///
///   {"kind": "CinematicRigAnimation", "skeleton": doc, "skin", "size": [w, h], "position": [x, y],
///    "cinematicAnimationInfos": [{"animationId", "nextAnimationId", "isLoop"}]}
///   {"kind": "DialogueAnimatorAnimation", "_animationTime", "_maskStartHeight": [w, h],
///    "_maskEndHeight": [w, h], "leftCharacter": sprite, "rightCharacter": sprite}
///
/// Every clip must be an animation of the skeleton and every chain must name
/// clips that have an info; a fault is a ContentError naming the field.
class DialoguePanelReaders final {
public:
    static void Register();
};

}  // namespace game
