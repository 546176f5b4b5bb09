// The staff list's grid with 10 and with 100 employees, side by side in one run: the
// whole rebuild (filter, sort, one item per employee from its template) and the re-sort
// of the kept employees. Reported per employee ("per_employee", seconds) with the
// allocations per employee ("allocs/employee"): the cost per employee should stay within
// 1.5x between the two sizes, and the allocations be the rows' own (the same per row).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "support/CountingAllocator.h"
#include "support/UiCompanyWorld.h"
#include "ui/screens/staff/StaffListFrame.h"
#include "ui/screens/staff/StaffListView.h"

namespace {

using model::PBViewEmployee;

class World {
public:
    static World& Get() {
        static World world;
        return world;
    }
    // The list's view over a company of `staff` employees (pilots and attendants of the
    // data set in turn, repeated when the set runs out).
    staff::StaffListView& ViewWith(int staff) {
        model::PBViewCompany& company = controller_->Company();
        company.allEmployees.clear();
        int made = 0;
        while (made < staff)
            for (const auto& [id, person] : config::ConfigDatabase::Shared().people()) {
                if (person->type > PBViewEmployee::kAttendant || made >= staff) continue;
                auto employee = std::make_unique<PBViewEmployee>();
                employee->characterId = id;
                employee->type = person->type;
                employee->maxMood = 20;
                employee->curMood = 3 + made % 17;
                employee->level = 1 + made % 6;
                company.allEmployees.push_back(std::move(employee));
                ++made;
            }
        return *view_;
    }

private:
    World() : game_(29) {
        controller_ = &game_.Controller();
        staff::StaffListView::Register();
        frame_ = std::make_unique<staff::StaffListFrame>(27);
        frame_->sortType = 2;
        engine::GameObject* root = engine::Templates::Instantiate(staff::StaffListView::kTemplate, game_.UiRoot());
        view_ = root ? root->GetComponent<staff::StaffListView>() : nullptr;
        engine::Engine::Instance().StepFrames(1);
    }

    bench::UiCompanyWorld game_;
    model::CompanyController* controller_ = nullptr;
    std::unique_ptr<staff::StaffListFrame> frame_;
    staff::StaffListView* view_ = nullptr;
};

void Report(benchmark::State& state, int staff, int64_t allocations) {
    state.counters["per_employee"] =
        benchmark::Counter(static_cast<double>(staff), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/employee"] = benchmark::Counter(
        static_cast<double>(allocations) / staff, benchmark::Counter::kAvgIterations);
}

void BM_RebuildStaffGrid(benchmark::State& state) {
    const auto staff = static_cast<int>(state.range(0));
    staff::StaffListView& view = World::Get().ViewWith(staff);
    view.InitAllStaff();
    if (view.staffItems.size() != static_cast<size_t>(staff)) state.SkipWithError("the grid did not fill");
    bench::AllocationScope allocations;
    for (auto _ : state) view.InitAllStaff();
    Report(state, staff, allocations.Count());
}
BENCHMARK(BM_RebuildStaffGrid)->Arg(10)->Arg(100);

void BM_ResortStaffGrid(benchmark::State& state) {
    const auto staff = static_cast<int>(state.range(0));
    staff::StaffListView& view = World::Get().ViewWith(staff);
    view.InitAllStaff();
    bench::AllocationScope allocations;
    for (auto _ : state) view.ResortStaffList();
    Report(state, staff, allocations.Count());
}
BENCHMARK(BM_ResortStaffGrid)->Arg(10)->Arg(100);

}  // namespace
