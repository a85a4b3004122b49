/*
 * Checks a view that lists device properties together with the manager that feeds and toggles it.
 * The manager hands its property names to the view, which makes one row of name and value for
 * each. Changing the names on the view's own data leads to new rows on the next frame, and a name
 * the system does not know is refused both when the view is built and when its parameters are
 * loaded.
 */
#include "game/AdaptivePerformance/DevicePerformanceView.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "game/AdaptivePerformance/AdaptivePerfomanceManager.h"
#include "tests/support/EngineWorld.h"

namespace performance {
namespace {

class DevicePerformanceViewTest : public EngineWorldTest {
protected:
    DevicePerformanceViewTest() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        view = &DevicePerformanceView::Template(canvas);
        engine::GameObject& holder = engine::GameObject::Create("Manager");
        // Kept inactive while its fields are filled in, so the manager wakes at SetActive(true)
        // with the view and the names already in place.
        holder.SetActive(false);
        manager = &holder.AddComponent<AdaptivePerfomanceManager>();
        manager->perfView = view;
        manager->performanceParams.propertiesToShow = {"processorCount", "operatingSystem"};
        holder.SetActive(true);
    }
    // Reads the rows back from the objects under the parent, in child order. Children without a
    // TextTup are passed over.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        for (engine::GameObject* row : view->parentT.Get()->Children())
            if (TextTup* tup = row->GetComponent<TextTup>())
                rows.push_back({tup->tex1.Get()->text(), tup->tex2.Get()->text()});
        return rows;
    }
    DevicePerformanceView* view = nullptr;
    AdaptivePerfomanceManager* manager = nullptr;
};

TEST_F(DevicePerformanceViewTest, OneRowPerNameWithItsValueAndTheToggleShowsAndHides) {
    EXPECT_EQ(AdaptivePerfomanceManager::Instance(), manager);
    EXPECT_FALSE(view->gameObject().activeSelf());  // the scene holds it hidden
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "processorCount");
    // Compared with the live value, because it differs from one machine to the next.
    EXPECT_EQ(rows[0].second, engine::SystemInfo::Property("processorCount").value());
    EXPECT_EQ(rows[1].first, "operatingSystem");
    EXPECT_FALSE(rows[1].second.empty());
    manager->ToggleViews();
    EXPECT_TRUE(view->gameObject().activeSelf());
    manager->ToggleViews();
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(DevicePerformanceViewTest, ANameAddedWhileShownRebuildsEveryRowOnTheNextFrame) {
    manager->ToggleViews();
    engine::GameObject* firstRow = view->dataColumns[0].Get()->gameObject().GetComponent<TextTup>() != nullptr
                                       ? &view->dataColumns[0].Get()->gameObject()
                                       : nullptr;
    // A weak handle turns null once its object is destroyed, which tells a rebuilt row from a
    // reused one.
    engine::Weak<engine::GameObject> old(firstRow);
    view->data.propertiesToShow.push_back("systemMemorySize");
    RunFrames(1);
    EXPECT_EQ(old.Get(), nullptr);  // every row made anew
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].first, "systemMemorySize");
}

TEST_F(DevicePerformanceViewTest, ANameTheDeviceDoesNotOfferIsAContentError) {
    // The first name is valid, so the error has to come from the second and must name it.
    view->data.propertiesToShow = {"deviceModel", "warpCoreTemperature"};
    try {
        view->SetView();
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("warpCoreTemperature"), std::string::npos);
    }
    EXPECT_THROW(
        AdaptivePerformanceViewParamsSO::Load(engine::ContentFile::FromText(
            "Debug/AdaptivePerformanceViewParamsSO", R"({"propertiesToShow":["warpCoreTemperature"]})")),
        engine::ContentError);
}

}  // namespace
}  // namespace performance
