// The room window's user list with 7 other users: a reset followed by the view's read of every
// role of every row, and a model download's progress notice, which resets the list, followed by
// the same read (goal: each under 1 ms).

#include "bench_hub.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "qml/collaboration/collaboration_context.hpp"
#include "qml/collaboration/collaboration_lists.hpp"

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

// The role keys are fetched once, before the loops, so their cost counts once per pass.
// DoNotOptimize keeps the compiler from dropping reads whose results nobody uses.
void readEveryRow(const QAbstractListModel& list)
{
    const QList<int> roles = list.roleNames().keys();
    const int rows = list.rowCount();
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex index = list.index(row);
        for (int role : roles)
        {
            benchmark::DoNotOptimize(list.data(index, role));
        }
    }
}

// Only the loop over state is timed: step, then a full read. The hub, the context and the users
// are set up once before it.
template <typename Step> void withSevenUsers(benchmark::State& state, Step step)
{
    auto run = [&](Vevo::VevoCore& hub, const QString&)
    {
        // Local to the body, so it is gone before the hub it points to.
        Vevo::Qml::CollaborationContext context(&hub, nullptr);
        Vevo::CollaborationManager& manager = *hub.collaborationManager();
        QList<Beam::RoomUser> users;
        for (int i = 0; i < 7; ++i)
        {
            // The ids run from 2 to 8, and the last field alternates, starting with true.
            users.append({i + 2, QStringLiteral("user%1").arg(i), i % 2 == 0});
        }
        manager.setUsers(users);
        auto* list = qobject_cast<Vevo::Qml::CollaborationUserList*>(context.userList());
        // A list with fewer rows would make the run look fast, so it is skipped with an error
        // instead.
        if (!list || list->rowCount() != 7)
        {
            state.SkipWithError("the list does not show the 7 users");
            return;
        }
        for (auto _ : state)
        {
            step(manager, *list);
            readEveryRow(*list);
        }
    };
    Testing::withBenchHub(state, run);
}

void resetWithSevenUsers(benchmark::State& state)
{
    withSevenUsers(state,
                   [](Vevo::CollaborationManager&, Vevo::Qml::CollaborationUserList& list) { list.reset(); });
}
BENCHMARK(resetWithSevenUsers)->Unit(benchmark::kMicrosecond);

void progressChangeWithSevenUsers(benchmark::State& state)
{
    // Id 4 belongs to "user2", the third user (i = 2). The signal is emitted directly, so no
    // download takes part in the timing.
    withSevenUsers(state, [](Vevo::CollaborationManager& manager, Vevo::Qml::CollaborationUserList&)
                   { Q_EMIT manager.receiveModelProgressChanged(4, 0); });
}
BENCHMARK(progressChangeWithSevenUsers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
