#include "tracking/analyzer_threads.hpp"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QPointer>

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
    add(thread);
    thread->start(QThread::InheritPriority);
}

bool AnalyzerThreads::takeFrame(QMutex& mutex, int& pendingFrames)
{
    const QMutexLocker locker(&mutex);
    return --pendingFrames <= 0;
}

int AnalyzerThreads::cameraIndex(QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name);
    if (index >= 0)
    {
        return int(index);
    }
    names.append(name);
    return int(names.size() - 1);
}

} // namespace Tavrin::Selvo::Vevo
