#include "input/sound_server_connection.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QIODevice>
#include <QMap>
#include <QMutex>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// How long after the server went, or did not answer, the next connection is tried.
constexpr pa_usec_t reconnectUsec = 1000 * PA_USEC_PER_MSEC;
// How long a connection may take to list the server's microphones before the server counts as not
// answering. Nothing waits for it: it only bounds how long a server that accepted and went silent
// is taken for one that answers.
constexpr pa_usec_t connectBoundUsec = 10000 * PA_USEC_PER_MSEC;
// How often the server is asked whether it still answers while a record stream has not started.
constexpr pa_usec_t streamBoundUsec = 5000 * PA_USEC_PER_MSEC;
// How long the server may take to answer a plain question, asked when a stream of it has not
// started or a playback finds no room.
constexpr pa_usec_t probeBoundUsec = 3000 * PA_USEC_PER_MSEC;
// When the start tells that the server has not answered yet.
constexpr std::chrono::milliseconds firstAnswerTell{3000};

timeval after(pa_usec_t usec)
{
    timeval at{};
    pa_timeval_add(pa_gettimeofday(&at), usec);
    return at;
}

bool specOf(const QAudioFormat& format, pa_sample_spec* spec)
{
    switch (format.sampleFormat())
    {
    case QAudioFormat::UInt8:
        spec->format = PA_SAMPLE_U8;
        break;
    case QAudioFormat::Int16:
        spec->format = PA_SAMPLE_S16NE;
        break;
    case QAudioFormat::Int32:
        spec->format = PA_SAMPLE_S32NE;
        break;
    case QAudioFormat::Float:
        spec->format = PA_SAMPLE_FLOAT32NE;
        break;
    default:
        return false;
    }
    if (format.sampleRate() <= 0 || format.channelCount() <= 0)
        return false;
    spec->rate = static_cast<uint32_t>(format.sampleRate());
    spec->channels = static_cast<uint8_t>(std::min(format.channelCount(), 255));
    return pa_sample_spec_valid(spec) != 0;
}

QAudioFormat formatOf(const pa_sample_spec& spec)
{
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(spec.rate));
    format.setChannelCount(spec.channels);
    switch (spec.format)
    {
    case PA_SAMPLE_U8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case PA_SAMPLE_S16NE:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case PA_SAMPLE_S32NE:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case PA_SAMPLE_FLOAT32NE:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    default:
        break;
    }
    return format;
}

// Why a recording did not open or ended, as the user is told it (after the name of the microphone).
QString soundServerWent()
{
    return SoundServerConnection::tr("サウンドサーバーとの接続が切れました");
}

QString serverDoesNotAnswer()
{
    return SoundServerConnection::tr("サウンドサーバーが応答しません");
}

QString noSuchFormat()
{
    return SoundServerConnection::tr("サウンドサーバーがこの音声形式を受け付けません");
}

QString libraryDidNotStart()
{
    return SoundServerConnection::tr("サウンドサーバーのクライアントライブラリが起動しませんでした");
}

// The server's refusal by its error code; the library's own words go to the log only.
QString refusalOfServer(int error)
{
    qInfo() << "The sound server refused a stream:" << pa_strerror(error);
    switch (error)
    {
    case PA_ERR_NOENTITY:
        return SoundServerConnection::tr("マイクが見つかりません");
    case PA_ERR_BUSY:
        return SoundServerConnection::tr("マイクは別のプログラムが使用中です");
    case PA_ERR_ACCESS:
    case PA_ERR_AUTHKEY:
        return SoundServerConnection::tr("マイクを使用する権限がありません");
    case PA_ERR_NOTSUPPORTED:
    case PA_ERR_INVALID:
        return noSuchFormat();
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_KILLED:
        return soundServerWent();
    case PA_ERR_TIMEOUT:
        return serverDoesNotAnswer();
    default:
        return SoundServerConnection::tr("サウンドサーバーがマイクを開けませんでした（エラー %1）")
            .arg(error);
    }
}

void unref(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

// The loop of the program's connection, the first made that still lives: the players' sound goes
// through it.
struct ProgramLoop
{
    QMutex mutex;
    std::weak_ptr<SoundServerLoop> loop;
};

ProgramLoop& programLoop()
{
    static ProgramLoop program;
    return program;
}

} // namespace

// The client library's side: its main loop and thread, the context and what the server said.
// Everything here is guarded by the main loop's lock, which the library's callbacks hold while
// they run.
struct SoundServerLoop
{
    pa_threaded_mainloop* mainloop = nullptr;
    pa_mainloop_api* api = nullptr;
    pa_context* context = nullptr;
    pa_time_event* reconnect = nullptr;
    // Ends a connection that has not listed the server's microphones in time, or that has not
    // answered a question in time.
    pa_time_event* connectBound = nullptr;
    pa_time_event* probeBound = nullptr;
    bool probing = false;
    QByteArray clientName;
    // Counts the contexts made: a stream of an older one is gone with it.
    unsigned connection = 0;
    SoundServerConnection* owner = nullptr;
    std::atomic<bool> notifyPending{false};

    bool ready = false;
    bool listed = false;
    bool informed = false;
    QMap<uint32_t, SoundSource> sources; // by the server's index, which is its order
    QMap<uint32_t, QString> speakers;    // the outputs' descriptions, by index
    QByteArray defaultId;

    SoundServerLoop()
    {
        mainloop = pa_threaded_mainloop_new();
        if (mainloop)
            api = pa_threaded_mainloop_get_api(mainloop);
    }

    ~SoundServerLoop()
    {
        if (!mainloop)
            return;
        pa_threaded_mainloop_stop(mainloop);
        // The loop's thread is gone: nothing else touches the context now.
        dropContext();
        for (pa_time_event* event : {reconnect, connectBound, probeBound})
        {
            if (event)
                api->time_free(event);
        }
        pa_threaded_mainloop_free(mainloop);
    }

    bool connectedFully() const { return ready && listed && informed; }

    void arm(pa_time_event*& event, pa_usec_t usec, pa_time_event_cb_t callback, void* userdata)
    {
        const timeval at = after(usec);
        if (event)
            api->time_restart(event, &at);
        else
            event = api->time_new(api, &at, callback, userdata);
    }

    void disarm(pa_time_event* event)
    {
        if (event)
            api->time_restart(event, nullptr);
    }

    // Hands what changed to the GUI thread, at most one call at a time.
    void notify()
    {
        if (owner && !notifyPending.exchange(true))
        {
            SoundServerConnection* connection = owner;
            QMetaObject::invokeMethod(
                connection, [connection] { connection->takeServerState(); }, Qt::QueuedConnection);
        }
    }

    void dropContext()
    {
        if (!context)
            return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    // Nothing is known of a server until it answers again.
    void forget()
    {
        ready = listed = informed = false;
        sources.clear();
        speakers.clear();
        defaultId.clear();
    }

    void connectNow()
    {
        dropContext();
        forget();
        ++connection;
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, clientName.constData());
        context = pa_context_new_with_proplist(api, clientName.constData(), properties);
        pa_proplist_free(properties);
        if (!context)
        {
            failed();
            return;
        }
        pa_context_set_state_callback(context, &SoundServerLoop::contextState, this);
        pa_context_set_subscribe_callback(context, &SoundServerLoop::subscribed, this);
        // No server is started on the program's behalf: the session starts its own, and the
        // connection is tried again until it answers.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        {
            failed();
            return;
        }
        arm(connectBound, connectBoundUsec, &SoundServerLoop::connectTooSlow, this);
    }

    // The server went, refused, or does not answer: what it said is forgotten, the context goes
    // (and with it every stream on it), and the connection is tried again in a moment.
    void failed()
    {
        forget();
        disarm(connectBound);
        disarm(probeBound);
        probing = false;
        dropContext();
        arm(reconnect, reconnectUsec, &SoundServerLoop::reconnectNow, this);
        notify();
    }

    void listedFully()
    {
        if (connectedFully())
        {
            disarm(connectBound);
            notify();
        }
    }

    void take(const pa_source_info& info)
    {
        if (info.monitor_of_sink != PA_INVALID_INDEX)
        {
            sources.remove(info.index);
            return;
        }
        SoundSource source;
        source.id = QByteArray(info.name);
        source.description = QString::fromUtf8(info.description ? info.description : info.name);
        source.format = formatOf(info.sample_spec);
        sources.insert(info.index, source);
    }

    static void reconnectNow(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
    {
        static_cast<SoundServerLoop*>(userdata)->connectNow();
    }

    static void connectTooSlow(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (!loop->connectedFully())
            loop->failed();
    }

    // A stream that does not start may wait for its source (a suspended one resumes first), or
    // for a server that stopped answering: a plain question tells which. One that is not
    // answered in time ends the connection, so that the next try is refused at once instead of
    // waiting in its turn.
    void probe()
    {
        if (probing || !context || !connectedFully())
            return;
        probing = true;
        unref(pa_context_get_server_info(context, &SoundServerLoop::probeAnswered, this));
        arm(probeBound, probeBoundUsec, &SoundServerLoop::probeTooSlow, this);
    }

    static void probeAnswered(pa_context* context, const pa_server_info*, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        loop->probing = false;
        loop->disarm(loop->probeBound);
    }

    static void probeTooSlow(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (!loop->probing)
            return;
        qWarning() << "The sound server stopped answering: connecting again";
        loop->failed();
    }

    static void contextState(pa_context* context, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        switch (pa_context_get_state(context))
        {
        case PA_CONTEXT_READY:
            loop->ready = true;
            unref(pa_context_subscribe(context,
                                       pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE |
                                                              PA_SUBSCRIPTION_MASK_SINK |
                                                              PA_SUBSCRIPTION_MASK_SERVER),
                                       nullptr, nullptr));
            unref(pa_context_get_server_info(context, &SoundServerLoop::serverInfo, loop));
            unref(pa_context_get_source_info_list(context, &SoundServerLoop::sourceList, loop));
            unref(pa_context_get_sink_info_list(context, &SoundServerLoop::speakerListed, loop));
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            loop->failed();
            break;
        default:
            break;
        }
    }

    static void serverInfo(pa_context* context, const pa_server_info* info, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        loop->defaultId =
            info && info->default_source_name ? QByteArray(info->default_source_name) : QByteArray();
        if (!loop->informed)
        {
            loop->informed = true;
            loop->listedFully();
        }
        else
        {
            loop->notify();
        }
    }

    static void sourceList(pa_context* context, const pa_source_info* info, int last, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        if (last != 0)
        {
            loop->listed = true;
            loop->listedFully();
            return;
        }
        if (info)
            loop->take(*info);
    }

    static void sourceChanged(pa_context* context, const pa_source_info* info, int last, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context || last != 0 || !info)
            return;
        loop->take(*info);
        if (loop->connectedFully())
            loop->notify();
    }

    static void speakerListed(pa_context* context, const pa_sink_info* info, int last, void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        if (info && last == 0)
            loop->speakers.insert(info->index,
                                  QString::fromUtf8(info->description ? info->description : info->name));
        if (loop->connectedFully())
            loop->notify();
    }

    static void subscribed(pa_context* context, pa_subscription_event_type_t event, uint32_t index,
                           void* userdata)
    {
        auto* loop = static_cast<SoundServerLoop*>(userdata);
        if (context != loop->context)
            return;
        const unsigned facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const unsigned type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SOURCE)
        {
            if (type == PA_SUBSCRIPTION_EVENT_REMOVE)
            {
                if (loop->sources.remove(index) > 0 && loop->connectedFully())
                    loop->notify();
            }
            else
            {
                unref(pa_context_get_source_info_by_index(context, index, &SoundServerLoop::sourceChanged,
                                                          loop));
            }
        }
        else if (facility == PA_SUBSCRIPTION_EVENT_SINK)
        {
            if (type == PA_SUBSCRIPTION_EVENT_REMOVE)
            {
                if (loop->speakers.remove(index) > 0 && loop->connectedFully())
                    loop->notify();
            }
            else
            {
                unref(
                    pa_context_get_sink_info_by_index(context, index, &SoundServerLoop::speakerListed, loop));
            }
        }
        else if (facility == PA_SUBSCRIPTION_EVENT_SERVER)
        {
            unref(pa_context_get_server_info(context, &SoundServerLoop::serverInfo, loop));
        }
    }
};

// One record stream on the library's side. Its state is guarded by the main loop's lock; what it
// tells the recording goes by queued calls, each at most once.
struct SoundRecording::Stream
{
    SoundServerLoop* loop = nullptr;
    pa_stream* stream = nullptr;
    SoundRecording* owner = nullptr;
    // Ends a stream that the server has not started in time.
    pa_time_event* bound = nullptr;
    bool wasReady = false;
    bool over = false;
    bool waitTold = false;

    QMutex dataMutex;
    QByteArray pending;
    qsizetype maxPending = 0;
    std::atomic<bool> deliverPending{false};

    void tellStarted()
    {
        if (SoundRecording* recording = owner)
        {
            QMetaObject::invokeMethod(
                recording,
                [recording]
                {
                    recording->m_started = true;
                    Q_EMIT recording->started();
                },
                Qt::QueuedConnection);
        }
    }

    enum class Ended
    {
        ServerWent,
        Refused,
    };

    void tellEnded(Ended why, int error)
    {
        if (over)
            return;
        over = true;
        if (bound)
            loop->disarm(bound);
        if (SoundRecording* recording = owner)
        {
            // Put into words on the GUI thread, in the language of its translators.
            QMetaObject::invokeMethod(
                recording,
                [recording, why, error]
                {
                    recording->m_ended = true;
                    Q_EMIT recording->ended(why == Ended::ServerWent ? soundServerWent()
                                                                     : refusalOfServer(error));
                },
                Qt::QueuedConnection);
        }
    }

    static void changed(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<Stream*>(userdata);
        const pa_stream_state_t now = pa_stream_get_state(stream);
        // Started once, and only before it ended: what is told of it comes in that order.
        if (now == PA_STREAM_READY && !self->wasReady && !self->over)
        {
            self->wasReady = true;
            if (self->bound)
                self->loop->disarm(self->bound);
            self->tellStarted();
        }
        else if (now == PA_STREAM_FAILED || now == PA_STREAM_TERMINATED)
        {
            pa_context* context = pa_stream_get_context(stream);
            if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
                self->tellEnded(Ended::Refused, pa_context_errno(context));
            else
                self->tellEnded(Ended::ServerWent, 0);
        }
    }

    // The server took the stream and has not started it yet: a device that wakes slowly (a
    // Bluetooth or USB microphone, a suspended source) or a server that stopped answering. The
    // server's own answer tells which: one that answers a plain question goes on being waited for,
    // and one that does not is let go, which ends the stream with it.
    static void tooSlow(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
    {
        auto* self = static_cast<Stream*>(userdata);
        if (self->wasReady || self->over)
            return;
        if (!self->waitTold)
        {
            self->waitTold = true;
            qInfo() << "A microphone has not started yet; it is waited for while the sound server answers";
        }
        self->loop->probe();
        self->loop->arm(self->bound, streamBoundUsec, &Stream::tooSlow, self);
    }

    static void readable(pa_stream* stream, size_t, void* userdata)
    {
        auto* self = static_cast<Stream*>(userdata);
        bool any = false;
        while (pa_stream_readable_size(stream) > 0)
        {
            const void* data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
                break;
            // No data with a size is a hole in the recording: dropped like the rest.
            if (data)
            {
                const QMutexLocker locker(&self->dataMutex);
                self->pending.append(static_cast<const char*>(data), qsizetype(bytes));
                // A GUI thread that does not come keeps only the newest part.
                if (self->pending.size() > self->maxPending)
                    self->pending.remove(0, self->pending.size() - self->maxPending);
                any = true;
            }
            pa_stream_drop(stream);
        }
        if (any && self->owner && !self->deliverPending.exchange(true))
        {
            SoundRecording* recording = self->owner;
            QMetaObject::invokeMethod(
                recording, [recording] { recording->deliver(); }, Qt::QueuedConnection);
        }
    }
};

SoundRecording::SoundRecording(std::shared_ptr<SoundServerLoop> loop)
    : m_loop(std::move(loop)), m_stream(std::make_unique<Stream>())
{
    m_stream->loop = m_loop.get();
}

SoundRecording::~SoundRecording()
{
    pa_threaded_mainloop_lock(m_loop->mainloop);
    m_stream->owner = nullptr;
    if (m_stream->bound)
        m_loop->api->time_free(std::exchange(m_stream->bound, nullptr));
    if (pa_stream* stream = std::exchange(m_stream->stream, nullptr))
    {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY || state == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    pa_threaded_mainloop_unlock(m_loop->mainloop);
}

bool SoundRecording::isStarted() const
{
    return m_started && !m_ended;
}

bool SoundRecording::wasStarted() const
{
    return m_started;
}

void SoundRecording::deliver()
{
    m_stream->deliverPending = false;
    QByteArray samples;
    {
        const QMutexLocker locker(&m_stream->dataMutex);
        samples.swap(m_stream->pending);
    }
    if (!samples.isEmpty() && m_target && m_target->isOpen())
        m_target->write(samples);
}

SoundServerConnection::SoundServerConnection(QObject* parent)
    : QObject(parent), m_loop(std::make_shared<SoundServerLoop>())
{
    SoundServerLoop& loop = *m_loop;
    if (!loop.mainloop)
    {
        qWarning() << "The sound server's client library did not start: no microphone can be used";
        return;
    }
    const QString name = QCoreApplication::applicationName();
    loop.clientName = name.isEmpty() ? QByteArrayLiteral("selvo VEVO") : name.toUtf8();
    loop.owner = this;
    pa_threaded_mainloop_lock(loop.mainloop);
    loop.connectNow();
    pa_threaded_mainloop_unlock(loop.mainloop);
    if (pa_threaded_mainloop_start(loop.mainloop) < 0)
    {
        qWarning() << "The sound server's client library did not start: no microphone can be used";
        return;
    }
    {
        ProgramLoop& program = programLoop();
        const QMutexLocker locker(&program.mutex);
        if (program.loop.expired())
            program.loop = m_loop;
    }
    // The microphones are listed when the server answers; the start does not wait for it.
    QTimer::singleShot(firstAnswerTell, this,
                       [this]
                       {
                           if (!m_connected)
                               qInfo() << "The sound server does not answer; its microphones are "
                                          "listed once it does";
                       });
}

SoundServerConnection::~SoundServerConnection()
{
    if (isProgramConnection())
    {
        {
            ProgramLoop& program = programLoop();
            const QMutexLocker locker(&program.mutex);
            program.loop.reset();
        }
    }
    if (m_loop->mainloop)
    {
        pa_threaded_mainloop_lock(m_loop->mainloop);
        m_loop->owner = nullptr;
        pa_threaded_mainloop_unlock(m_loop->mainloop);
    }
}

void SoundServerConnection::takeServerState()
{
    SoundServerLoop& loop = *m_loop;
    if (!loop.mainloop)
        return;
    pa_threaded_mainloop_lock(loop.mainloop);
    loop.notifyPending = false;
    const bool connected = loop.connectedFully();
    const QList<SoundSource> sources = connected ? loop.sources.values() : QList<SoundSource>();
    const QByteArray defaultId = connected ? loop.defaultId : QByteArray();
    const QStringList speakers = connected ? QStringList(loop.speakers.values()) : QStringList();
    pa_threaded_mainloop_unlock(loop.mainloop);
    m_speakers = speakers;

    const bool connection = connected != m_connected;
    const bool listed = sources != m_sources || defaultId != m_defaultId;
    m_connected = connected;
    m_sources = sources;
    m_defaultId = defaultId;
    for (const SoundSource& source : sources)
        m_seenNames.insert(source.id, source.description);
    if (connection)
    {
        if (connected)
            qInfo() << "Connected to the sound server";
        else
            qInfo() << "The sound server went; connecting again once it answers";
    }
    if (listed)
        Q_EMIT sourcesChanged();
    if (connection)
        Q_EMIT connectedChanged(connected);
}

bool SoundServerConnection::isProgramConnection() const
{
    ProgramLoop& program = programLoop();
    const QMutexLocker locker(&program.mutex);
    return program.loop.lock() == m_loop;
}

bool SoundServerConnection::takes(const QAudioFormat& format)
{
    pa_sample_spec spec{};
    return specOf(format, &spec) && format.sampleRate() <= maximumSampleRate &&
           format.channelCount() <= maximumChannelCount;
}

bool SoundServerConnection::isConnected() const
{
    return m_connected;
}

QList<SoundSource> SoundServerConnection::sources() const
{
    return m_sources;
}

QStringList SoundServerConnection::speakers() const
{
    return m_speakers;
}

SoundSource SoundServerConnection::defaultSource() const
{
    return source(m_defaultId);
}

SoundSource SoundServerConnection::source(const QByteArray& id) const
{
    if (id.isEmpty())
        return {};
    for (const SoundSource& source : m_sources)
    {
        if (source.id == id)
            return source;
    }
    return {};
}

QString SoundServerConnection::nameOf(const QByteArray& id) const
{
    return m_seenNames.value(id, QString::fromUtf8(id));
}

std::unique_ptr<SoundRecording> SoundServerConnection::record(const QByteArray& sourceId,
                                                              const QAudioFormat& format,
                                                              qsizetype fragmentBytes, QIODevice* target,
                                                              QString* error)
{
    const auto refuse = [error](const QString& why)
    {
        if (error)
            *error = why;
        return std::unique_ptr<SoundRecording>();
    };
    pa_sample_spec spec{};
    if (!specOf(format, &spec))
        return refuse(noSuchFormat());
    if (!m_loop->mainloop)
        return refuse(libraryDidNotStart());

    std::unique_ptr<SoundRecording> recording(new SoundRecording(m_loop));
    recording->m_target = target;
    SoundRecording::Stream& stream = *recording->m_stream;
    stream.maxPending = std::max<qsizetype>(fragmentBytes, format.bytesForDuration(1000000));

    SoundServerLoop& loop = *m_loop;
    pa_threaded_mainloop_lock(loop.mainloop);
    QString refused;
    if (!loop.context || !loop.connectedFully())
    {
        refused = serverDoesNotAnswer();
    }
    else if (!(stream.stream = pa_stream_new(loop.context, "Lip sync", &spec, nullptr)))
    {
        refused = refusalOfServer(pa_context_errno(loop.context));
    }
    else
    {
        stream.owner = recording.get();
        pa_stream_set_state_callback(stream.stream, &SoundRecording::Stream::changed, &stream);
        pa_stream_set_read_callback(stream.stream, &SoundRecording::Stream::readable, &stream);
        pa_buffer_attr attributes;
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(-1);
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(-1);
        attributes.fragsize = uint32_t(fragmentBytes);
        // The stream stays on its microphone: one that goes ends it, and it is made again on the
        // same one once that is back.
        if (pa_stream_connect_record(stream.stream, sourceId.constData(), &attributes,
                                     pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0)
            refused = refusalOfServer(pa_context_errno(loop.context));
        else
            loop.arm(stream.bound, streamBoundUsec, &SoundRecording::Stream::tooSlow, &stream);
    }
    if (!refused.isEmpty())
        stream.owner = nullptr;
    pa_threaded_mainloop_unlock(loop.mainloop);
    if (!refused.isEmpty())
        return refuse(refused);
    return recording;
}

std::unique_ptr<SoundPlayback> SoundPlayback::ofProgram(const QAudioFormat& format)
{
    pa_sample_spec spec{};
    if (!specOf(format, &spec))
        return {};
    std::shared_ptr<SoundServerLoop> loop;
    {
        ProgramLoop& program = programLoop();
        const QMutexLocker locker(&program.mutex);
        loop = program.loop.lock();
    }
    if (!loop || !loop->mainloop)
        return {};
    return std::unique_ptr<SoundPlayback>(new SoundPlayback(std::move(loop), format));
}

SoundPlayback::SoundPlayback(std::shared_ptr<SoundServerLoop> loop, const QAudioFormat& format)
    : m_loop(std::move(loop)), m_format(format)
{
    pa_sample_spec spec{};
    specOf(m_format, &spec);
    m_frameBytes = qsizetype(pa_frame_size(&spec));
    m_holdBytes = qsizetype(pa_usec_to_bytes(pa_usec_t(holdLimit.count()) * PA_USEC_PER_MSEC, &spec));
}

SoundPlayback::~SoundPlayback()
{
    pa_threaded_mainloop_lock(m_loop->mainloop);
    dropStream();
    pa_threaded_mainloop_unlock(m_loop->mainloop);
}

void SoundPlayback::dropStream()
{
    if (pa_stream* stream = std::exchange(m_stream, nullptr))
    {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    // Held for a stream that is gone: from a server that went, or for one not made yet.
    m_held.clear();
}

void SoundPlayback::makeStream()
{
    SoundServerLoop& loop = *m_loop;
    // A stream of a connection that went is made again on the one that answers now.
    if (m_stream && (m_connection != loop.connection || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))))
        dropStream();
    if (m_stream || !loop.context || !loop.connectedFully())
        return;
    pa_sample_spec spec{};
    specOf(m_format, &spec);
    m_stream = pa_stream_new(loop.context, "Media", &spec, nullptr);
    if (!m_stream)
        return;
    pa_stream_set_write_callback(m_stream, &SoundPlayback::requested, this);
    pa_stream_set_state_callback(m_stream, &SoundPlayback::changed, this);
    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(latency.count()) * PA_USEC_PER_MSEC, &spec));
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = uint32_t(-1);
    attributes.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        dropStream();
    m_connection = loop.connection;
}

void SoundPlayback::handOn()
{
    if (!m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY || m_held.isEmpty())
        return;
    const size_t room = pa_stream_writable_size(m_stream);
    if (room == size_t(-1) || m_frameBytes <= 0)
        return;
    const qsizetype bytes = std::min(qsizetype(room), m_held.size()) / m_frameBytes * m_frameBytes;
    if (bytes <= 0)
        return;
    if (pa_stream_write(m_stream, m_held.constData(), size_t(bytes), nullptr, 0, PA_SEEK_RELATIVE) == 0)
        m_held.remove(0, bytes);
}

void SoundPlayback::wake()
{
    const QMutexLocker locker(&m_roomMutex);
    ++m_wakes;
    m_room.wakeAll();
}

void SoundPlayback::requested(pa_stream*, size_t, void* userdata)
{
    auto* self = static_cast<SoundPlayback*>(userdata);
    self->handOn();
    self->wake();
}

void SoundPlayback::changed(pa_stream* stream, void* userdata)
{
    auto* self = static_cast<SoundPlayback*>(userdata);
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        self->handOn();
    self->wake();
}

void SoundPlayback::write(const char* data, qsizetype size)
{
    SoundServerLoop& loop = *m_loop;
    size = m_frameBytes > 0 ? size / m_frameBytes * m_frameBytes : 0;
    qsizetype done = 0;
    bool asked = false;
    QDeadlineTimer patience(roomWait);
    while (done < size)
    {
        unsigned wakes = 0;
        {
            const QMutexLocker locker(&m_roomMutex);
            wakes = m_wakes;
        }
        pa_threaded_mainloop_lock(loop.mainloop);
        makeStream();
        if (!m_stream)
        {
            // No server answers: nothing is heard of it, and nothing waits for it.
            pa_threaded_mainloop_unlock(loop.mainloop);
            return;
        }
        handOn();
        const qsizetype taken =
            std::min(m_holdBytes - m_held.size(), size - done) / m_frameBytes * m_frameBytes;
        if (taken > 0)
        {
            m_held.append(data + done, taken);
            done += taken;
            handOn();
        }
        // The server takes nothing while held is full: whether it still answers is asked once.
        if (done < size && !asked)
        {
            asked = true;
            loop.probe();
        }
        pa_threaded_mainloop_unlock(loop.mainloop);
        if (done >= size || m_interrupted || patience.hasExpired())
            return;
        const QMutexLocker locker(&m_roomMutex);
        if (m_wakes == wakes && !m_interrupted)
            m_room.wait(&m_roomMutex, QDeadlineTimer(std::min<qint64>(patience.remainingTime(), 50)));
    }
}

void SoundPlayback::flush()
{
    pa_threaded_mainloop_lock(m_loop->mainloop);
    m_held.clear();
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)
        unref(pa_stream_flush(m_stream, nullptr, nullptr));
    pa_threaded_mainloop_unlock(m_loop->mainloop);
}

void SoundPlayback::interrupt()
{
    m_interrupted = true;
    wake();
}

void SoundPlayback::resume()
{
    m_interrupted = false;
}

} // namespace Tavrin::Selvo::Vevo
