#include "game/MainGame/Systems/Orders/OrdersContent.h"

#include "engine/rig/SkeletonData.h"

namespace game {

OrdersContent OrdersContent::Load(const engine::ContentFolder& folder) {
    OrdersContent content;
    content.levels = AllLevelDataSO::Load(folder.Open("Orders/AllLevelDataSO"));
    content.generation = OrderGenerationData::Load(folder.Open("Orders/OrderGenerationData"));
    engine::ContentFile progress = folder.Open("Orders/ProgressController");
    content.progressList = progress.ReadField<std::vector<Progress>>("progressList");
    engine::ContentFile figure = folder.Open("Orders/CustomerFigure");
    engine::SkeletonData::Load(figure);  // fails here, naming the file, rather than at the first card
    content.customerFigure = engine::json::Dump(figure.Json());
    return content;
}

}  // namespace game
