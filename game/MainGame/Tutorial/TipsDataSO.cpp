/*
 * Loads the list of tips and picks one at random; Load refuses an empty list or entry, so the
 * picker need not check the text it returns.
 */
#include "game/MainGame/Tutorial/TipsDataSO.h"

#include "engine/content/ContentError.h"
#include "engine/math/Random.h"

namespace game {

const std::string& TipsDataSO::GetRandomTips() const {
    // Static because the result is a reference and has to outlive the call.
    static const std::string none;
    if (_tipsText.empty()) return none;  // only a list built in code can be empty
    // The index relies on Range leaving out its upper bound: with 3 tips it must be 0, 1 or 2.
    return _tipsText[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_tipsText.size())))];
}

TipsDataSO TipsDataSO::Load(const engine::ContentFile& file) {
    TipsDataSO tips;
    tips._tipsText = file.ReadField<std::vector<std::string>>("_tipsText");
    if (tips._tipsText.empty()) throw engine::ContentError(file.Name(), "_tipsText", "is empty");
    for (size_t i = 0; i < tips._tipsText.size(); ++i) {
        if (tips._tipsText[i].empty())
            throw engine::ContentError(file.Name(), "_tipsText[" + std::to_string(i) + "]", "is empty");
    }
    return tips;
}

}  // namespace game
