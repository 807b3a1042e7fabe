/*
 * Runs the system keychain's jobs on a thread of their own. Jobs posts a request to the Worker
 * there, which makes the matching library job and hands back its answer. start() gets the answer
 * through a queued call to the GUI thread, while wait() blocks on a condition variable. Counts of
 * started and ended jobs let finish(), and the clean-up at the application's end, wait for what is
 * still under way.
 */
#include "online/keychain_jobs.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QtDebug>
#include <qt6keychain/keychain.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Tavrin::Selvo::Vevo::KeychainJobs
{

namespace
{

// How long the end of the application waits for the jobs still under way (a credential saved
// just before the end).
constexpr std::chrono::milliseconds lastJobsWait{3000};

Answer answerOf(const QKeychain::Job& job, const Request& request)
{
    Answer answer;
    switch (job.error())
    {
    case QKeychain::NoError:
        answer.result = Answer::Done;
        break;
    case QKeychain::EntryNotFound:
        answer.result = Answer::NotFound;
        answer.error = job.errorString();
        break;
    default:
        answer.result = Answer::Failed;
        answer.error = job.errorString();
        break;
    }
    if (request.kind == Kind::Read && answer.result == Answer::Done)
    {
        // The cast holds because run() makes a ReadPasswordJob for Kind::Read. Text leaves here as
        // UTF-8, the form in which run() expects it for a write.
        const auto& read = static_cast<const QKeychain::ReadPasswordJob&>(job);
        answer.data = request.text ? read.textData().toUtf8() : read.binaryData();
    }
    return answer;
}

// Lives on the keychain thread, where it makes and starts the keychain library's jobs.
class Worker : public QObject
{
public:
    void run(const Request& request, const std::function<void(const Answer&)>& ended)
    {
        QKeychain::Job* job = nullptr;
        switch (request.kind)
        {
        case Kind::Read:
            job = new QKeychain::ReadPasswordJob(request.service);
            break;
        case Kind::Write:
        {
            auto* write = new QKeychain::WritePasswordJob(request.service);
            if (request.text)
                write->setTextData(QString::fromUtf8(request.data));
            else
                write->setBinaryData(request.data);
            job = write;
            break;
        }
        case Kind::Remove:
            job = new QKeychain::DeletePasswordJob(request.service);
            break;
        }
        // The finished handler reads the job and then deletes it itself.
        job->setAutoDelete(false);
        // A system that offers no keychain makes the job fail, instead of the secret being stored
        // as plain text.
        job->setInsecureFallback(false);
        job->setKey(request.key);
        connect(job, &QKeychain::Job::finished, this,
                [request, ended](QKeychain::Job* finished)
                {
                    const Answer answer = answerOf(*finished, request);
                    const bool failed = answer.result == Answer::Failed ||
                                        (answer.result == Answer::NotFound && request.missingIsFailure);
                    if (failed && !request.failureWarning.isEmpty())
                        qWarning().noquote() << request.failureWarning + answer.error;
                    finished->deleteLater();
                    ended(answer);
                });
        job->start();
    }
};

// One answer that the GUI thread waits for.
struct Awaited
{
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Answer> answer;
};

class Jobs
{
public:
    // Null while there is no application. The post routine resets the pointer, so a late call
    // finds null and not the deleted object. The check takes no lock, so this is for the GUI
    // thread only.
    static Jobs* instance()
    {
        static Jobs* jobs = nullptr;
        if (!jobs && QCoreApplication::instance())
        {
            jobs = new Jobs;
            qAddPostRoutine(
                []
                {
                    jobs->stop();
                    delete jobs;
                    jobs = nullptr;
                });
        }
        return jobs;
    }

    void start(const Request& request, QObject* context, std::function<void(const Answer&)> done)
    {
        const quint64 id = ++m_lastId;
        // The flag keeps "no context given" apart from "context destroyed since"; the QPointer is
        // null in both cases.
        if (done)
            m_waiting.insert(id, {context, context != nullptr, std::move(done)});
        // This callback runs on the keychain thread, so it only queues the delivery; m_waiting and
        // done are left to the GUI thread.
        post(request,
             [this, id](const Answer& answer)
             {
                 QMetaObject::invokeMethod(
                     &m_mailbox, [this, id, answer] { deliver(id, answer); }, Qt::QueuedConnection);
             });
    }

    std::optional<Answer> wait(const Request& request, std::chrono::milliseconds limit)
    {
        // Shared with the callback, which may still write the answer after the limit has ended
        // this call: a time-out gives nullopt but does not stop the job.
        auto awaited = std::make_shared<Awaited>();
        post(request,
             [awaited](const Answer& answer)
             {
                 const std::lock_guard lock(awaited->mutex);
                 awaited->answer = answer;
                 awaited->changed.notify_all();
             });
        std::unique_lock lock(awaited->mutex);
        awaited->changed.wait_for(lock, limit, [&] { return awaited->answer.has_value(); });
        return awaited->answer;
    }

    // With 3 jobs started and 2 ended this waits; with none under way it returns true at once.
    // Callbacks given to start() may still be queued for the GUI thread when it returns.
    bool finish(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_countMutex);
        return m_ended.wait_for(lock, limit, [this] { return m_endedCount == m_startedCount; });
    }

private:
    struct Waiting
    {
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void(const Answer&)> done;
    };

    Jobs()
    {
        m_thread.setObjectName(QStringLiteral("keychain"));
        m_worker = new Worker;
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }

    // `ended` runs on the keychain thread.
    void post(const Request& request, std::function<void(const Answer&)> ended)
    {
        {
            const std::lock_guard lock(m_countMutex);
            // Counted before it is posted, so that finish() cannot find the counts equal while a
            // job is still in the queue.
            ++m_startedCount;
        }
        QMetaObject::invokeMethod(
            m_worker,
            [this, request, ended = std::move(ended)]
            {
                m_worker->run(request,
                              [this, ended](const Answer& answer)
                              {
                                  // The answer is handed over before the job counts as ended, so
                                  // finish() cannot return true with this call still to come.
                                  ended(answer);
                                  const std::lock_guard lock(m_countMutex);
                                  ++m_endedCount;
                                  m_ended.notify_all();
                              });
            },
            Qt::QueuedConnection);
    }

    // The entry is taken out before done runs, so done may start further jobs, and it goes even
    // when the context is gone. A job started without done yields an empty entry.
    void deliver(quint64 id, const Answer& answer)
    {
        const Waiting waiting = m_waiting.take(id);
        if (waiting.done && (!waiting.hasContext || waiting.context))
            waiting.done(answer);
    }

    void stop()
    {
        if (!finish(lastJobsWait))
            qWarning() << "The keychain did not end every job before the end of the program!!";
        // The thread has to end before the destructor runs: a running QThread must not be
        // destroyed, and callbacks there use the counts and the mailbox.
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    Worker* m_worker = nullptr;        // on m_thread, which deletes it as it ends
    QObject m_mailbox;                 // on the GUI thread: the answers come back through it
    QHash<quint64, Waiting> m_waiting; // GUI thread only
    quint64 m_lastId = 0;
    std::mutex m_countMutex;
    std::condition_variable m_ended;
    quint64 m_startedCount = 0;
    quint64 m_endedCount = 0;
};

} // namespace

// Without an application the request is dropped and done is not called.
void start(const Request& request, QObject* context, std::function<void(const Answer&)> done)
{
    if (Jobs* jobs = Jobs::instance())
        jobs->start(request, context, std::move(done));
}

std::optional<Answer> wait(const Request& request, std::chrono::milliseconds limit)
{
    Jobs* jobs = Jobs::instance();
    return jobs ? jobs->wait(request, limit) : std::nullopt;
}

bool finish(std::chrono::milliseconds limit)
{
    Jobs* jobs = Jobs::instance();
    return !jobs || jobs->finish(limit);
}

} // namespace Tavrin::Selvo::Vevo::KeychainJobs
