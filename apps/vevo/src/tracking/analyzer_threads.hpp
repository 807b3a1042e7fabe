#pragma once
// Every analyser worker thread of the process. The threads of released analysers are only told
// to quit, so at exit one may still be analysing, or dropping the last hold on a plug-in, while
// the plug-in host goes: the hub quits and waits for all of them first. GUI thread.

#include <QDebug>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>

namespace Tavrin::Selvo::Framework
{
class SourceParametersAdjuster;
}

namespace Tavrin::Selvo::Ini
{
struct Adjuster;
}

namespace Tavrin::Selvo::Vevo
{

class Settings;

// The newest camera frame a worker has not taken yet: one at most, however fast the camera and
// however long the analysis of the previous frame takes (a queued copy per frame would hold every
// frame that came while the tracker was busy or starting). Offered where the frames are emitted,
// taken on the worker's thread.
class LatestFrame
{
public:
    // Keeps the frame in place of any waiting one; true when none was waiting, so the worker has
    // to be asked to take it.
    bool offer(const QImage& frame);
    // The waiting frame, which no longer waits (a null image when none was offered).
    QImage take();

private:
    QMutex mutex;
    QImage frame;
    bool waiting = false;
};

class AnalyzerThreads
{
public:
    static void add(QThread* thread);
    // The analyser threads that have not ended yet.
    static QList<QThread*> running();
    // Quits every analyser thread and waits for them, at most timeoutMs in all; true when every
    // one has ended.
    static bool quitAndWait(int timeoutMs = 5000);

    // Moves the worker to the thread, lets both delete themselves once the thread has ended,
    // registers the thread and starts it.
    static void start(QThread* thread, QObject* worker);
    // The position of the name in the run's list of input names, appended when new: a camera or a
    // video file keeps its plug-in slot for the whole run.
    static int cameraIndex(QStringList& names, const QString& name);

    // Sets the adjuster's item of every stored parameter.
    static void applyAdjuster(Framework::SourceParametersAdjuster& adjuster, const Ini::Adjuster& stored);
    // Keeps the adjuster in step with every parameter the settings store under the key (plug-in
    // name, input name) that key() gives at that moment; nothing is emitted, the next set uses it.
    static void followAdjuster(Settings* settings, QObject* context,
                               Framework::SourceParametersAdjuster* adjuster,
                               std::function<QPair<QString, QString>()> key);

    // The live bundle of the key (plug-in name, input name) from the cache, or a new one from
    // build, stored under the key; null, with the error logged, when build throws.
    template <class Bundle, class Build>
    static std::shared_ptr<Bundle> shared(QHash<QPair<QString, QString>, std::weak_ptr<Bundle>>& cache,
                                          const QPair<QString, QString>& key, Build build)
    {
        if (std::shared_ptr<Bundle> alive = cache.value(key).lock())
        {
            return alive;
        }
        try
        {
            std::shared_ptr<Bundle> bundle = build();
            cache.insert(key, bundle);
            return bundle;
        }
        catch (const std::exception& e)
        {
            qWarning() << e.what();
            return nullptr;
        }
    }
};

} // namespace Tavrin::Selvo::Vevo
