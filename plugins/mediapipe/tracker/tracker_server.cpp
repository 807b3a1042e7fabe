/*
 * Tracks faces and hands in windowless browser pages and answers for them over a local socket, one
 * request and one reply to a connection. TrackerServer gathers a request and passes its frame to
 * the TrackerPage with the requested id, which queues it and works on one frame at a time. The
 * page's script is called with a sequence number, the pixels are handed out through the private
 * URL scheme, and the result comes back as a console message that completes the waiting reply.
 * prepareWebEngine has to run before the application object exists, because the scheme and the
 * browser's flags are fixed at startup.
 */
#include "tracker/tracker_server.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <unistd.h>

#include <algorithm>

namespace mediapipe::tracker
{

namespace
{

// The page address in TrackerPage's constructor spells this name out again; the two must agree.
const QByteArray Scheme = "selvo";
// Generous: the first frame of a solution compiles its graph, slow on a software rasteriser.
constexpr int ProcessTimeoutMs = 90000;
// Runs from the page's construction until it reports ready. Frames queued meanwhile have no limit
// of their own yet: theirs starts when they are sent to the script.
constexpr int StartTimeoutMs = 120000;

wire::Reply failed(wire::Status status, quint32 id, const QString& text)
{
    wire::Reply reply;
    reply.status = status;
    reply.tracker = id;
    reply.text = text;
    return reply;
}

// Missing or non-numeric coordinates become 0 and a malformed point becomes (0, 0, 0). Nothing is
// dropped, so each landmark keeps its index.
std::vector<Landmark> landmarks(const QJsonArray& points)
{
    std::vector<Landmark> list;
    for (const QJsonValue& value : points)
    {
        const QJsonArray p = value.toArray();
        list.push_back({float(p.at(0).toDouble()), float(p.at(1).toDouble()), float(p.at(2).toDouble())});
    }
    return list;
}

// The solutions report no rectangle of a hand: its landmarks' bounds stand in, centre first.
Rect bounds(const std::vector<Landmark>& points)
{
    if (points.empty())
    {
        return {};
    }
    float left = points.front().x, right = left, top = points.front().y, bottom = top;
    for (const Landmark& p : points)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Points (0.2, 0.3) and (0.6, 0.5) give the centre (0.4, 0.4) and the size 0.4 x 0.2.
    return {(left + right) / 2, (top + bottom) / 2, right - left, bottom - top, 0.0f};
}

QByteArray mimeType(const QString& file)
{
    // Browsers compile WebAssembly while it streams in only if it comes with this exact type.
    if (file.endsWith(QLatin1String(".wasm")))
        return "application/wasm";
    if (file.endsWith(QLatin1String(".js")))
        return "text/javascript";
    if (file.endsWith(QLatin1String(".html")))
        return "text/html";
    return "application/octet-stream";
}

} // namespace

void prepareWebEngine()
{
    // The program that starts the tracker may switch its own browser's GPU off, and the tracker
    // inherits its environment: without the GPU there is no WebGL2 and no tracking.
    QByteArray flags;
    for (const QByteArray& flag : qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' '))
    {
        // Only the exact flag is dropped; a longer one that begins the same way stays. Repeated
        // spaces yield empty pieces, which are skipped.
        if (!flag.isEmpty() && flag != "--disable-gpu")
            flags += flag + ' ';
    }
    // WebGL2 on a software rasteriser (Xvfb's llvmpipe) is on the browser's block list.
    flags += " --ignore-gpu-blocklist";
    // The browser's sandbox refuses to run as root; only then it goes.
    if (geteuid() == 0)
    {
        flags += " --no-sandbox";
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QWebEngineUrlScheme scheme(Scheme);
    // With host syntax the part after the slashes is a host name, by which SchemeHandler tells
    // app, data and frame apart.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled |
                    QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

TrackerPage::TrackerPage(quint32 id, bool hands, QObject* parent)
    : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), id(id), isHands(hands)
{
    // No view and so no window: the page renders on its own, and counts as shown, so that the
    // browser neither throttles its timers nor holds back its frames.
    setVisible(true);
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this,
            [this]
            {
                // One timer serves both waits. A page that does not start has failed for good,
                // while a frame without a result fails alone and the queue moves on.
                if (state == State::Loading)
                {
                    fail(QStringLiteral("the solution did not start in time"));
                }
                else
                {
                    finish(failed(wire::Status::Failed, this->id, QStringLiteral("no result in time")));
                }
            });
    timeout.start(StartTimeoutMs);
    connect(this, &QWebEnginePage::loadFinished, this,
            [this](bool ok)
            {
                // A successful load does not make the page ready; that takes the script's own
                // message.
                if (!ok)
                {
                    fail(QStringLiteral("the tracker page did not load"));
                }
            });
    QUrl url(QStringLiteral("selvo://app/page.html"));
    url.setQuery(QStringLiteral("kind=%1&id=%2").arg(hands ? "hands" : "face").arg(id));
    load(url);
}

// The failed state is set first, so that next() empties the queue instead of sending another frame
// to a page being destroyed.
TrackerPage::~TrackerPage()
{
    // Whoever still waits hears that the tracker went.
    state = State::Failed;
    failure = QStringLiteral("the tracker was closed");
    if (Answer answer = std::exchange(current, {}))
    {
        answer(failed(wire::Status::Unavailable, id, failure));
    }
    busy = false;
    next();
}

// The answer may be called before this returns, namely when the page has already failed.
void TrackerPage::process(QImage rgba, Answer answer)
{
    queue.push_back({std::move(rgba), std::move(answer)});
    next();
}

QByteArray TrackerPage::takeFrame(quint32 requested)
{
    // Only the current frame is given out, and only once, since it is moved out. A request for an
    // older sequence number gets an empty array.
    return requested == sequence ? std::exchange(frame, {}) : QByteArray();
}

void TrackerPage::next()
{
    if (state == State::Failed)
    {
        while (!queue.empty())
        {
            Answer answer = std::move(queue.front().answer);
            queue.pop_front();
            answer(failed(wire::Status::Unavailable, id, failure));
        }
        return;
    }
    // Called after each event that could let a frame go: a new entry, the ready message and a
    // finished frame. Whichever comes last starts the work.
    if (state != State::Ready || busy || queue.empty())
    {
        return;
    }
    Pending pending = std::move(queue.front());
    queue.pop_front();
    busy = true;
    current = std::move(pending.answer);
    ++sequence;
    // The bytes are copied because the image goes away with `pending`. RGBA rows have no padding,
    // so an 8 x 8 frame is exactly 256 bytes.
    frame = QByteArray(reinterpret_cast<const char*>(pending.rgba.constBits()), pending.rgba.sizeInBytes());
    timeout.start(ProcessTimeoutMs);
    runJavaScript(QStringLiteral("selvoProcess(%1, %2, %3)")
                      .arg(sequence)
                      .arg(pending.rgba.width())
                      .arg(pending.rgba.height()));
}

void TrackerPage::fail(const QString& why)
{
    // Set before finish, whose call to next() then turns the queued frames away too.
    state = State::Failed;
    failure = why;
    timeout.stop();
    if (busy)
    {
        finish(failed(wire::Status::Unavailable, id, failure));
    }
    next();
}

void TrackerPage::finish(const wire::Reply& reply)
{
    timeout.stop();
    // Cleared before the answer is called: if the callback queues another frame, that one can
    // start at once, and the next() below finds the page busy and leaves it alone.
    busy = false;
    frame.clear();
    if (Answer answer = std::exchange(current, {}))
    {
        answer(reply);
    }
    next();
}

wire::Reply TrackerPage::parseResult(const QString& json) const
{
    // Text that is not valid JSON gives an empty object, and so a reply with no face and no hands,
    // not a failure.
    const QJsonObject result = QJsonDocument::fromJson(json.toUtf8()).object();
    wire::Reply reply;
    reply.tracker = id;
    const QJsonArray faces = result.value(QLatin1String("faces")).toArray();
    if (!faces.isEmpty())
    {
        reply.face = landmarks(faces.first().toArray());
    }
    for (const QJsonValue& value : result.value(QLatin1String("hands")).toArray())
    {
        // Hands beyond the wire format's limit are left out.
        if (reply.hands.size() >= std::size_t(wire::MaxHands))
        {
            break;
        }
        const QJsonObject hand = value.toObject();
        wire::Hand entry;
        entry.right = hand.value(QLatin1String("right")).toBool();
        entry.landmarks = landmarks(hand.value(QLatin1String("points")).toArray());
        entry.rect = bounds(entry.landmarks);
        reply.hands.push_back(std::move(entry));
    }
    return reply;
}

// The console is the script's way back to this process; messages without one of these prefixes are
// ignored.
void TrackerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&)
{
    if (message == QLatin1String("selvo-ready"))
    {
        state = State::Ready;
        timeout.stop();
        next();
    }
    else if (message.startsWith(QLatin1String("selvo-failed ")))
    {
        fail(message.mid(13));
    }
    else if (message.startsWith(QLatin1String("selvo-result ")) ||
             message.startsWith(QLatin1String("selvo-error ")))
    {
        const bool result = message.startsWith(QLatin1String("selvo-result "));
        // The prefixes are 13 and 12 characters long. "selvo-result 5 {}" leaves "5 {}": sequence
        // 5, then the JSON after the space.
        const QString rest = message.mid(result ? 13 : 12);
        const qsizetype space = rest.indexOf(u' ');
        // A result that arrives after its frame timed out must not answer the frame now in work.
        if (!busy || rest.left(space).toUInt() != sequence)
        {
            return;
        }
        finish(result ? parseResult(rest.mid(space + 1))
                      : failed(wire::Status::Failed, id, rest.mid(space + 1)));
    }
}

SchemeHandler::SchemeHandler(const QString& dataFolder, std::function<TrackerPage*(quint32)> pages,
                             QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), dataFolder(QDir(dataFolder).canonicalPath()),
      pages(std::move(pages))
{
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    const auto reply = [job](const QByteArray& type, const QByteArray& bytes)
    {
        // The job reads the buffer after this function has returned, so the job owns it.
        auto* buffer = new QBuffer(job);
        buffer->setData(bytes);
        job->reply(type, buffer);
    };
    if (url.host() == QLatin1String("app") &&
        (path == QLatin1String("/page.html") || path == QLatin1String("/page.js")))
    {
        QFile file(QStringLiteral(":/tracker") + path);
        file.open(QIODevice::ReadOnly);
        reply(mimeType(path), file.readAll());
        return;
    }
    if (url.host() == QLatin1String("data"))
    {
        // Only files inside the data folder, whatever the path says.
        const QString file = QFileInfo(dataFolder + path).canonicalFilePath();
        // The real path is compared, with links and dots resolved. The slash keeps a sibling such
        // as /opt/data-old out of /opt/data, and an empty folder name would otherwise let every
        // absolute path match.
        if (!dataFolder.isEmpty() && file.startsWith(dataFolder + u'/') && QFileInfo(file).isFile())
        {
            QFile source(file);
            if (source.open(QIODevice::ReadOnly))
            {
                reply(mimeType(file), source.readAll());
                return;
            }
        }
    }
    if (url.host() == QLatin1String("frame"))
    {
        const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
        // The path /4/12 asks for frame 12 of tracker 4.
        TrackerPage* page = parts.size() == 2 ? pages(parts.at(0).toUInt()) : nullptr;
        const QByteArray frame = page ? page->takeFrame(parts.at(1).toUInt()) : QByteArray();
        if (!frame.isEmpty())
        {
            reply("application/octet-stream", frame);
            return;
        }
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

void OwnSchemeOnly::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString scheme = info.requestUrl().scheme();
    // Here data means inline data: addresses, not the host of that name. These and blobs carry
    // content the page already has, while http and the like are blocked.
    if (scheme != QLatin1String(Scheme) && scheme != QLatin1String("blob") && scheme != QLatin1String("data"))
    {
        info.block(true);
    }
}

TrackerServer::TrackerServer(const QString& dataFolder, QObject* parent) : QObject(parent)
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->setUrlRequestInterceptor(new OwnSchemeOnly(this));
    profile->installUrlSchemeHandler(
        Scheme, new SchemeHandler(
                    dataFolder, [this](quint32 id) { return pages.value(id).data(); }, this));
    connect(&server, &QLocalServer::newConnection, this,
            [this]
            {
                while (QLocalSocket* socket = server.nextPendingConnection())
                {
                    serve(socket);
                }
            });
}

bool TrackerServer::listen(const QString& name)
{
    // Only this user may connect.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (server.listen(name))
    {
        return true;
    }
    // A name left behind by a process that ended without cleaning up answers nobody.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000))
    {
        // Someone answers, so the name is in use, and removing it would cut that process off from
        // new clients.
        return false;
    }
    QLocalServer::removeServer(name);
    return server.listen(name);
}

void TrackerServer::serve(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Shared between calls of the handler below, as a large frame arrives over several readyRead
    // signals.
    auto request = std::make_shared<std::optional<wire::Request>>();
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, request, received]
            {
                received->append(socket->readAll());
                if (!*request && received->size() >= wire::RequestHeaderSize)
                {
                    *request = wire::parseRequestHeader(received->left(wire::RequestHeaderSize));
                    if (!*request)
                    {
                        socket->abort();
                        return;
                    }
                    // From here on `received` holds pixels only. A request without pixels is
                    // complete at once.
                    received->remove(0, wire::RequestHeaderSize);
                }
                if (*request && received->size() >= (*request)->pixels.size())
                {
                    // A connection carries one request, so surplus bytes end it without a reply.
                    if (received->size() > (*request)->pixels.size())
                    {
                        socket->abort();
                        return;
                    }
                    (*request)->pixels = std::exchange(*received, {});
                    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
                    handle(socket, **request);
                }
            });
}

void TrackerServer::handle(QLocalSocket* socket, const wire::Request& request)
{
    // A frame's answer can come long after this returns, when the client may have hung up and its
    // socket been deleted.
    QPointer<QLocalSocket> guarded(socket);
    const auto answer = [guarded](const wire::Reply& reply, bool hands)
    {
        if (guarded)
        {
            guarded->write(wire::encode(reply, hands));
            guarded->disconnectFromServer();
        }
    };
    wire::Reply ok;
    switch (request.kind)
    {
    case wire::Kind::CreateFaceMesh:
    case wire::Kind::CreateHands:
    {
        const bool hands = request.kind == wire::Kind::CreateHands;
        // The reply goes out before the page has loaded; a solution that cannot start shows up in
        // the answer to a later frame.
        ok.tracker = nextId++;
        pages.insert(ok.tracker, new TrackerPage(ok.tracker, hands, this));
        answer(ok, hands);
        return;
    }
    case wire::Kind::Close:
        // Taken out of the map at once, so later requests find no such tracker; the page's
        // destructor then answers the frames still waiting. Closing an unknown id succeeds too.
        if (TrackerPage* page = pages.take(request.tracker))
        {
            page->deleteLater();
        }
        ok.tracker = request.tracker;
        answer(ok, false);
        return;
    case wire::Kind::Process:
        break;
    }
    TrackerPage* page = pages.value(request.tracker);
    if (!page)
    {
        wire::Reply unknown;
        unknown.status = wire::Status::UnknownTracker;
        unknown.tracker = request.tracker;
        answer(unknown, false);
        return;
    }
    // Wraps the request's bytes without a copy. The row length is given because QImage otherwise
    // expects rows padded to four bytes: a width of 5 has 15 bytes here, not 16. The conversion
    // below makes the copy that outlives the request.
    const QImage rgb(reinterpret_cast<const uchar*>(request.pixels.constData()), int(request.width),
                     int(request.height), int(request.width) * 3, QImage::Format_RGB888);
    const bool hands = page->hands();
    page->process(rgb.convertToFormat(QImage::Format_RGBA8888),
                  [answer, hands](const wire::Reply& reply) { answer(reply, hands); });
}

} // namespace mediapipe::tracker
