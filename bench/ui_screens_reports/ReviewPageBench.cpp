// The reviews page with 2 routes and their 60 newest reviews, and with 20 routes and the
// whole 600-review window, side by side in one run: the forced rebuild (every row made
// again from its template) and the unforced refresh (the kept rows filled anew).
// Reported per row shown ("per_row", seconds) with the allocations per row
// ("allocs/row"): the rebuild's cost per row should stay within 1.5x between the two
// sizes, and the refresh should allocate nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "support/CountingAllocator.h"
#include "support/UiCompanyWorld.h"
#include "ui/screens/reports/ReviewView.h"

namespace {

constexpr int kReviewsPerRoute = 30;

class World {
public:
    static World& Get() {
        static World world;
        return world;
    }
    // The view over a company of `routes` routes with 30 new reviews each.
    reports::ReviewView& ViewWith(int routes) {
        model::PBViewCompany& company = controller_->Company();
        company.allRoutes.clear();
        controller_->newReviewIds.clear();
        controller_->newReviewRouteIds.clear();
        controller_->newReviewPassengerIds.clear();
        // The data set has fewer than 20 routes: route types repeat past its end, which
        // the page does not mind (it counts the owned routes for its window).
        std::vector<int32_t> types;
        for (const auto& [type, route] : config::ConfigDatabase::Shared().routes()) types.push_back(type);
        for (int made = 0; made < routes && !types.empty(); ++made) {
            const int32_t type = types[static_cast<size_t>(made) % types.size()];
            auto owned = std::make_unique<model::PBRoute>();
            owned->type = type;
            company.allRoutes.push_back(std::move(owned));
            for (int i = 0; i < kReviewsPerRoute; ++i) {
                controller_->newReviewIds.push_back(reviewIds_[static_cast<size_t>(made * kReviewsPerRoute + i) % reviewIds_.size()]);
                controller_->newReviewRouteIds.push_back(type);
                controller_->newReviewPassengerIds.push_back(1 + i % 40);
            }
        }
        return *view_;
    }

private:
    World() : game_(31) {
        for (int id = 1; id < 1000; ++id)
            if (game_.Config().GetReview(id)) reviewIds_.push_back(id);
        controller_ = &game_.Controller();
        reports::ReviewView::Register();
        engine::GameObject* root = engine::Templates::Instantiate(reports::ReviewView::kTemplate, game_.UiRoot());
        view_ = root ? root->GetComponent<reports::ReviewView>() : nullptr;
        engine::Engine::Instance().StepFrames(1);
    }

    bench::UiCompanyWorld game_;
    model::CompanyController* controller_ = nullptr;
    reports::ReviewView* view_ = nullptr;
    std::vector<int32_t> reviewIds_;
};

void Report(benchmark::State& state, int rows, int64_t allocations) {
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/row"] =
        benchmark::Counter(static_cast<double>(allocations) / rows, benchmark::Counter::kAvgIterations);
}

reports::ReviewView* Prepared(benchmark::State& state, int& rows) {
    const auto routes = static_cast<int>(state.range(0));
    reports::ReviewView& view = World::Get().ViewWith(routes);
    view.RefreshReview(true);
    rows = routes * kReviewsPerRoute;
    if (view.reviewItems.size() != static_cast<size_t>(rows)) {
        state.SkipWithError("the review rows did not fill");
        return nullptr;
    }
    return &view;
}

void BM_RebuildReviewPage(benchmark::State& state) {
    int rows = 0;
    reports::ReviewView* view = Prepared(state, rows);
    if (!view) return;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        view->RefreshReview(true);
        // The rows dropped by a rebuild go at the end of the frame, as in the game.
        engine::Engine::Instance().StepFrames(1);
    }
    Report(state, rows, allocations.Count());
}
BENCHMARK(BM_RebuildReviewPage)->Arg(2)->Arg(20);

void BM_RefreshReviewPage(benchmark::State& state) {
    int rows = 0;
    reports::ReviewView* view = Prepared(state, rows);
    if (!view) return;
    view->RefreshReview(false);  // the kept rows' texts have their room from here on
    bench::AllocationScope allocations;
    for (auto _ : state) view->RefreshReview(false);
    Report(state, rows, allocations.Count());
}
BENCHMARK(BM_RefreshReviewPage)->Arg(2)->Arg(20);

}  // namespace
