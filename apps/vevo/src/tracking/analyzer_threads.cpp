/*
 * Keeps track of running analyser threads, hands them the newest camera frame and carries adjuster
 * settings over to them. A started thread stays listed until a later add drops it as finished or
 * deleted, so shutdown can ask the listed ones to quit and wait for them. Frames pass through a
 * single mutex-guarded slot in which a newer image replaces one not yet taken.
 */
#include "tracking/analyzer_threads.hpp"

#include "settings/settings.hpp"

#include "framework/pipeline/source_parameters_adjuster.hpp"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QPointer>

#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace
{

QList<QPointer<QThread>>& threads()
{
    static QList<QPointer<QThread>> list;
    return list;
}

} // namespace

void AnalyzerThreads::add(QThread* thread)
{
    threads().removeIf([](const QPointer<QThread>& t) { return !t || t->isFinished(); });
    threads().append(thread);
}

QList<QThread*> AnalyzerThreads::running()
{
    QList<QThread*> list;
    for (const QPointer<QThread>& thread : threads())
    {
        if (thread && !thread->isFinished())
        {
            list.append(thread);
        }
    }
    return list;
}

bool AnalyzerThreads::quitAndWait(int timeoutMs)
{
    const QList<QThread*> list = running();
    for (QThread* thread : list)
    {
        thread->quit();
    }
    const QDeadlineTimer deadline(timeoutMs);
    bool ended = true;
    for (QThread* thread : list)
    {
        // The wait stands before && so that a thread is still waited for after an earlier one ran
        // out of time. All share one deadline: with 1000 ms, a first thread that takes 700 leaves
        // 300 for the rest.
        ended = thread->wait(deadline) && ended;
    }
    if (!ended)
    {
        qWarning() << "Analyzer threads did not end in time";
    }
    return ended;
}

void AnalyzerThreads::start(QThread* thread, QObject* worker)
{
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Listed before it starts; a thread not yet started does not count as finished, so it is not
    // dropped.
    add(thread);
    thread->start(QThread::InheritPriority);
}

bool LatestFrame::offer(const QImage& image)
{
    const QMutexLocker locker(&mutex);
    frame = image;
    // True only when no frame was waiting: three offers before a take give true, false, false, and
    // the take returns the third image.
    return !std::exchange(waiting, true);
}

QImage LatestFrame::take()
{
    const QMutexLocker locker(&mutex);
    waiting = false;
    return std::exchange(frame, QImage());
}

void AnalyzerThreads::applyAdjuster(Framework::SourceParametersAdjuster& adjuster,
                                    const Ini::Adjuster& stored)
{
    for (const Ini::Adjuster::Parameter& parameter : stored.parameters)
    {
        adjuster[parameter.id] = {parameter.defaultValue, parameter.lowerScale, parameter.upperScale};
    }
}

void AnalyzerThreads::followAdjuster(Settings* settings, QObject* context,
                                     Framework::SourceParametersAdjuster* adjuster,
                                     std::function<QPair<QString, QString>()> key)
{
    if (!settings)
    {
        return;
    }
    QObject::connect(settings, &Settings::adjusterParameterChanged, context,
                     [adjuster, key = std::move(key)](const QString& plugin, const QString& input,
                                                      const Ini::Adjuster::Parameter& parameter)
                     {
                         // The key is asked for at each change, so a later switch of plug-in or
                         // input is followed without reconnecting.
                         if (key() == qMakePair(plugin, input))
                         {
                             Ini::Adjuster one;
                             one.parameters.append(parameter);
                             applyAdjuster(*adjuster, one);
                         }
                     });
}

int AnalyzerThreads::cameraIndex(QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name);
    if (index >= 0)
    {
        return int(index);
    }
    // An unknown name is added at the end: with two names listed, a third gets index 2.
    names.append(name);
    return int(names.size() - 1);
}

} // namespace Tavrin::Selvo::Vevo
