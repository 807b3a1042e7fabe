#pragma once
// The tracker process's server: one web page per tracker, each running a MediaPipe solution,
// reached over a local server by the tracker library (wire: library/tracker_wire.hpp). The pages
// have no view, so that the process shows no window, and reach nothing but the process's own
// "selvo" scheme. Lives on the GUI thread.

#include "library/tracker_wire.hpp"

#include <QHash>
#include <QImage>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

#include <deque>
#include <functional>
#include <memory>

class QLocalSocket;

namespace mediapipe::tracker
{

class TrackerPage;

// Replies to one request; the connection closes after it.
using Answer = std::function<void(const wire::Reply&)>;

class TrackerPage : public QWebEnginePage
{
    Q_OBJECT

public:
    TrackerPage(quint32 id, bool hands, QObject* parent);
    ~TrackerPage() override;

    bool hands() const { return isHands; }
    // Runs the solution on one frame, after the solution started; answers once.
    void process(QImage rgba, Answer answer);
    // The frame the page asks for, once.
    QByteArray takeFrame(quint32 sequence);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    struct Pending
    {
        QImage rgba;
        Answer answer;
    };
    void next();
    void fail(const QString& why);
    void finish(const wire::Reply& reply);
    wire::Reply parseResult(const QString& json) const;

    quint32 id;
    bool isHands;
    enum class State
    {
        Loading,
        Ready,
        Failed
    } state = State::Loading;
    QString failure;
    std::deque<Pending> queue;
    bool busy = false;
    quint32 sequence = 0;
    QByteArray frame;
    Answer current;
    QTimer timeout;
};

// Serves the page, the solutions' files of the data folder and each page's pending frame.
class SchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    SchemeHandler(const QString& dataFolder, std::function<TrackerPage*(quint32)> pages, QObject* parent);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QString dataFolder;
    std::function<TrackerPage*(quint32)> pages;
};

// Lets the pages reach the process's scheme and in-page data only.
class OwnSchemeOnly : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

class TrackerServer : public QObject
{
    Q_OBJECT

public:
    TrackerServer(const QString& dataFolder, QObject* parent = nullptr);
    bool listen(const QString& name);

private:
    void serve(QLocalSocket* socket);
    void handle(QLocalSocket* socket, const wire::Request& request);

    QLocalServer server;
    QHash<quint32, QPointer<TrackerPage>> pages;
    quint32 nextId = 1;
};

// Registers the "selvo" scheme and sets the browser flags; before the application exists.
void prepareWebEngine();

} // namespace mediapipe::tracker
