// The model, item, background and effect preset libraries with 500 catalogue entries each: one
// reload (or reset) and every role of every row, as a library window's first paint reads them. The
// goal is under 20 ms.
#include "bench_hub.hpp"
#include "online/download_manager.hpp"
#include "qml/background/background_list.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/effect/effect_list.hpp"
#include "qml/item_list/registered_item_list.hpp"
#include "qml/model_list/registered_model_list.hpp"
#include "settings/settings.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vevo/testsupport/qt_benchmark_main.hpp>

namespace
{

using namespace Tavrin::Selvo;

// Both the length of each catalogue and the row count each benchmark expects of its list, so a
// list with even one further row of its own would be skipped.
constexpr int entries = 500;

// A catalogue in the JSON form given to the download manager: kind is the single top-level key,
// suffix the file extension. For "models" and "zip" the result is an object whose "models" array
// runs from entry000.zip to entry499.zip.
QByteArray catalogue(const QString& kind, const QString& suffix)
{
    QJsonArray list;
    for (int i = 0; i < entries; ++i)
    {
        // Padding to three digits keeps the names in the same order as text and as numbers: entry
        // 7 becomes entry007, which sorts before entry010. Above 1000 entries that would no longer
        // hold.
        const QString file = QStringLiteral("entry%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(suffix);
        list.append(QJsonObject{{QStringLiteral("name"), file},
                                {QStringLiteral("file"), file},
                                {QStringLiteral("version"), QStringLiteral("1")},
                                {QStringLiteral("icon"), QStringLiteral("aWNvbg==")},
                                {QStringLiteral("date"), QStringLiteral("20200101")}});
    }
    return QJsonDocument(QJsonObject{{kind, list}}).toJson();
}

// Reads through the base class interface, so the same loop serves the model, background and effect
// lists. It makes rowCount times the number of roles calls of data().
void readAll(const QAbstractItemModel& list)
{
    // Taken once per pass, which leaves the building of the role table out of the row loop.
    const QList<int> roles = list.roleNames().keys();
    for (int row = 0; row < list.rowCount(); ++row)
    {
        const QModelIndex index = list.index(row, 0);
        for (int role : roles)
        {
            // The value is otherwise unused; this keeps the compiler from dropping the work that
            // produced it.
            benchmark::DoNotOptimize(list.data(index, role));
        }
    }
}

// Times a reload together with the full read after it. The hub, the catalogue and the context are
// made once, outside the loop.
void reloadFiveHundredModels(benchmark::State& state)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              // Has to come before the context is made: the row count is checked
                              // straight after that, with no reload in between.
                              hub.downloadManager()->setUpdateInfoJson(
                                  catalogue(QStringLiteral("models"), QStringLiteral("zip")));
                              Vevo::Qml::RegisteredModelContext context(&hub);
                              // A reference to the list the context hands out, so the context
                              // stays in scope for as long as the list is used.
                              Vevo::Qml::RegisteredModelList& list = *context.modelList();
                              // Guards the figure: a list that is empty or only partly filled
                              // would read quickly and look like a good result.
                              if (list.rowCount() != entries)
                              {
                                  state.SkipWithError("the catalogue did not reach the list");
                                  return;
                              }
                              for (auto _ : state)
                              {
                                  list.reload();
                                  readAll(list);
                              }
                          });
}
// Reported in milliseconds, so that the time of one pass compares directly with the goal of 20 ms.
BENCHMARK(reloadFiveHundredModels)->Unit(benchmark::kMillisecond);

// Differs from the model benchmark in how rows are read: get() is called once for each row instead
// of data() for each role.
void reloadFiveHundredItems(benchmark::State& state)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              hub.downloadManager()->setUpdateInfoJson(
                                  catalogue(QStringLiteral("items"), QStringLiteral("zip")));
                              Vevo::Qml::RegisteredItemContext context(&hub);
                              Vevo::Qml::RegisteredItemList& list = *context.itemList();
                              if (list.rowCount() != entries)
                              {
                                  state.SkipWithError("the catalogue did not reach the list");
                                  return;
                              }
                              // Every role but the two that hold nothing, as the window's get reads them.
                              for (auto _ : state)
                              {
                                  list.reload();
                                  for (int row = 0; row < list.rowCount(); ++row)
                                  {
                                      benchmark::DoNotOptimize(list.get(row));
                                  }
                              }
                          });
}
BENCHMARK(reloadFiveHundredItems)->Unit(benchmark::kMillisecond);

// A pass here has two steps before the read, the settings' own background list and then the list
// model, and both count in the time.
void resetFiveHundredBackgrounds(benchmark::State& state)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              // Backgrounds are listed as single png pictures, where the other
                              // three kinds are listed as zip files.
                              hub.downloadManager()->setUpdateInfoJson(
                                  catalogue(QStringLiteral("backgrounds"), QStringLiteral("png")));
                              Vevo::Qml::BackgroundContext context(&hub);
                              Vevo::Qml::BackgroundList& list = *context.backgroundList();
                              if (list.rowCount() != entries)
                              {
                                  state.SkipWithError("the catalogue did not reach the list");
                                  return;
                              }
                              for (auto _ : state)
                              {
                                  // The settings are brought up to date first, so that the reset
                                  // that follows does not run ahead of them.
                                  hub.settings()->updateBackgroundList();
                                  list.reset();
                                  readAll(list);
                              }
                          });
}
BENCHMARK(resetFiveHundredBackgrounds)->Unit(benchmark::kMillisecond);

// Follows the same steps as the background benchmark, with the effect list of the settings updated
// before each reset.
void resetFiveHundredEffects(benchmark::State& state)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              hub.downloadManager()->setUpdateInfoJson(
                                  catalogue(QStringLiteral("effects"), QStringLiteral("zip")));
                              // Built directly on the hub, without a context around it, and after
                              // the catalogue is set, as the count is checked at once.
                              Vevo::Qml::EffectList list(&hub, nullptr);
                              if (list.rowCount() != entries)
                              {
                                  state.SkipWithError("the catalogue did not reach the list");
                                  return;
                              }
                              for (auto _ : state)
                              {
                                  hub.settings()->updateEffectList();
                                  list.reset();
                                  readAll(list);
                              }
                          });
}
BENCHMARK(resetFiveHundredEffects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
