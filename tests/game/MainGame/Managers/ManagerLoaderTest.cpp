/*
 * Checks that ManagerLoader switches its entries on one after another, waiting for each to report
 * done before the next, and reports progress after each step. Entry builds an inactive manager
 * with a chosen way of finishing, and StartLoader hands the entries to a loader and switches it
 * on. Frame numbers of wakes and reports are recorded side by side, so the tests can tell which
 * steps share a frame.
 */
#include "game/MainGame/Managers/ManagerLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// How a test manager reports its start-up work done.
enum class Finish { Auto, ManualInWake, ManualAfterThreeFrames, Never };

// The managers have no link to the fixture, so they record through this pointer. It is null
// outside a fixture's lifetime, and a wake then records nothing.
std::vector<std::int64_t>* wakeFrames = nullptr;  // frame of each manager's wake, in wake order

// Each N is a class of its own with its own Manager base, so several of them can be in one world
// without competing for one registration.
template <int N>
class StepManager final : public Manager<StepManager<N>> {
public:
    Finish finish = Finish::Auto;

protected:
    void Awake() override {
        Manager<StepManager<N>>::Awake();
        if (wakeFrames != nullptr) wakeFrames->push_back(engine::Time::FrameCount());
        // The mode is read during the wake, so it has to be set while the object is still off.
        if (finish == Finish::ManualInWake) this->OnLoadingDone();
    }
    void Update() override {
        // The counter moves only in this mode and equals 3 once, so done is reported a single
        // time.
        if (finish == Finish::ManualAfterThreeFrames && ++updates_ == 3) this->OnLoadingDone();
    }

private:
    int updates_ = 0;
};

struct Report {
    float progress;
    std::int64_t frame;
};

class ManagerLoaderTest : public EngineWorldTest {
protected:
    ManagerLoaderTest() { wakeFrames = &wakes; }
    ~ManagerLoaderTest() override { wakeFrames = nullptr; }

    template <int N>
    engine::Weak<ManagerInstanceLoader> Entry(Finish finish) {
        engine::GameObject& object = engine::GameObject::Create("Manager" + std::to_string(N));
        // Kept off until the loader reaches this entry; switching it on is what wakes the manager.
        object.SetActive(false);
        ManagerInstanceLoader& loader = object.AddComponent<ManagerInstanceLoader>();
        // Never is also Manual: the loader then waits for a call that the manager does not make.
        loader.loadingType = finish == Finish::Auto ? LoadingType::Auto : LoadingType::Manual;
        object.AddComponent<StepManager<N>>().finish = finish;
        return &loader;
    }

    // The loader wakes, and starts its sequence, when it is switched on.
    ManagerLoader& StartLoader(std::vector<engine::Weak<ManagerInstanceLoader>> entries,
                               bool withHandler = true) {
        engine::GameObject& object = engine::GameObject::Create("Loader");
        object.SetActive(false);
        ManagerLoader& loader = object.AddComponent<ManagerLoader>();
        loader.managers = std::move(entries);
        if (withHandler) {
            // The handler goes in before the loader is switched on, because the first reports can
            // come inside its wake and would otherwise be missed here.
            loader.SetLoadingProgressAction([this](float progress) {
                reports.push_back({progress, engine::Time::FrameCount()});
            });
        }
        object.SetActive(true);
        return loader;
    }

    std::vector<std::int64_t> wakes;
    std::vector<Report> reports;
};

TEST_F(ManagerLoaderTest, ReportsEachStepAndActivatesTheNextInTheSameFrame) {
    StartLoader({Entry<1>(Finish::Auto), Entry<2>(Finish::ManualInWake),
                 Entry<3>(Finish::ManualAfterThreeFrames), Entry<4>(Finish::Auto)});
    RunFrames(6);

    ASSERT_EQ(reports.size(), 4u);
    // Progress is the entry's index divided by the count less one: with four entries the first
    // reports 0/3 and the last 3/3.
    const float expected[] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(reports[i].progress, expected[i]) << i;
    EXPECT_EQ(reports[3].progress, 1.0f);  // exactly full

    ASSERT_EQ(wakes.size(), 4u);
    EXPECT_EQ(reports[0].frame, wakes[0]);
    EXPECT_EQ(reports[1].frame, wakes[0]);      // the first two pass inside the loader's wake
    EXPECT_EQ(reports[2].frame, wakes[2] + 3);  // three updates of the third manager
    EXPECT_EQ(wakes[3], reports[2].frame);      // the next entry wakes in the frame of the report
    EXPECT_EQ(reports[3].frame, reports[2].frame);
}

TEST_F(ManagerLoaderTest, WaitsWithoutLimitForAManagerThatNeverReports) {
    StartLoader({Entry<1>(Finish::Never), Entry<2>(Finish::Auto)});
    RunFrames(120);
    EXPECT_TRUE(reports.empty());
    // The second entry stays switched off, since its turn never comes.
    EXPECT_EQ(wakes.size(), 1u);
}

TEST_F(ManagerLoaderTest, EmptyListReportsNothing) {
    // Turned off first, so the check below shows that the loader turns it on even when it has
    // nothing to load.
    engine::Application::SetRunInBackground(false);
    ManagerLoader& loader = StartLoader({});
    EXPECT_TRUE(engine::Application::runInBackground());
    RunFrames(2);
    EXPECT_TRUE(reports.empty());
    // No value at all, which differs from a progress of 0.
    EXPECT_FALSE(loader.LastProgress().has_value());
}

TEST_F(ManagerLoaderTest, SingleEntryReportsFull) {
    StartLoader({Entry<1>(Finish::Auto)});
    // No frame has run: an Auto entry finishes inside the loader's wake. Index over count less one
    // would be 0/0 for a single entry, so this case has to give 1 by itself.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].progress, 1.0f);
}

TEST_F(ManagerLoaderTest, HandlerInstalledLateHearsTheLastValueAtOnce) {
    ManagerLoader& loader = StartLoader(
        {Entry<1>(Finish::Auto), Entry<2>(Finish::ManualAfterThreeFrames), Entry<3>(Finish::Auto)}, false);
    std::vector<float> heard;
    // The first entry reported 0 during the wake, when no handler was set. The loader keeps the
    // last value and passes it on within this call; the other two entries then add 1/2 and 2/2.
    loader.SetLoadingProgressAction([&](float progress) { heard.push_back(progress); });
    EXPECT_EQ(heard, std::vector<float>({0.0f}));

    RunFrames(5);
    EXPECT_EQ(heard, std::vector<float>({0.0f, 0.5f, 1.0f}));

    std::vector<float> afterEnd;
    // The kept value outlasts the sequence, so a handler set after the end still learns that
    // loading is complete.
    loader.SetLoadingProgressAction([&](float progress) { afterEnd.push_back(progress); });
    EXPECT_EQ(afterEnd, std::vector<float>({1.0f}));
}

TEST_F(ManagerLoaderTest, SecondLoaderDoesNotTakeOverTheRegistration) {
    ManagerLoader& first = StartLoader({});
    ManagerLoader& second = StartLoader({});
    RunFrames(1);
    EXPECT_EQ(ManagerLoader::Instance(), &first);
    EXPECT_TRUE(second.IsAlive());  // it neither registers nor removes itself
}

}  // namespace
}  // namespace game
