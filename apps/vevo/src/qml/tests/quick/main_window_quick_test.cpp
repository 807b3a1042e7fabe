// The main window under Qt Quick Test. The QML finds a stand-in of the application-wide singleton
// as VevoGui, whose context table the tests fill with stand-ins of a main context, so that each
// case chooses what the scene has edited. A private HOME keeps the window settings, and a short
// clip made there by ffmpeg serves as a video background (as "testVideo", empty without ffmpeg).
// The cases fail on any warning themselves (QtTest's own message handler sees the warnings first).
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "develop/screens.hpp"
#include "qml/common/vevo_gui.hpp"

#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

// The general shortcuts the main window acts on; the tests emit them.
class ShortcutStandIn : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void screenshotExecuted();
    void recordExecuted();
    void resetModelExecuted();
    void resetSceneExecuted();
    void selectNextModelExecuted();
    void maximizeWindowExecuted();
};

class OptionStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int screenshotTimer MEMBER m_screenshotTimer NOTIFY screenshotTimerChanged)
    Q_PROPERTY(QObject* generalShortcut READ generalShortcut CONSTANT)

public:
    QObject* generalShortcut() { return &m_shortcut; }

Q_SIGNALS:
    void screenshotTimerChanged();

private:
    int m_screenshotTimer = 0;
    ShortcutStandIn m_shortcut;
};

// What the main window reads of the singleton; the other application-wide contexts stay null.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap contexts MEMBER m_contexts NOTIFY contextsChanged)
    Q_PROPERTY(bool crashDetected MEMBER m_crashDetected CONSTANT)
    Q_PROPERTY(QObject* optionContext READ optionContext CONSTANT)
    Q_PROPERTY(QObject* account READ none CONSTANT)
    Q_PROPERTY(QObject* aboutContext READ none CONSTANT)
    Q_PROPERTY(int updateStatus MEMBER m_updateStatus CONSTANT)

public:
    QObject* none() const { return nullptr; }
    QObject* optionContext() { return &m_options; }
    Q_INVOKABLE void keepOnScreen(QWindow* window) const { Tavrin::Selvo::QtEx::keepOnScreen(window); }
    // The background video's players end as the program's do.
    Q_INVOKABLE void endPlayer(QObject* player) const { Tavrin::Selvo::Vevo::Qml::endWindowPlayer(player); }

Q_SIGNALS:
    void contextsChanged();

private:
    QVariantMap m_contexts;
    OptionStandIn m_options;
    bool m_crashDetected = false;
    int m_updateStatus = -1;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(QUrl video) : m_video(std::move(video)) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testVideo"), m_video);
    }

private:
    QUrl m_video;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
    QCoreApplication::setApplicationName(QStringLiteral("selvo VEVO"));
    const QString video = home.filePath(QStringLiteral("background.webm"));
    int result = 1;
    {
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Setup setup(vevo::testsupport::makePatternVideo(video, 1.0) ? QUrl::fromLocalFile(video) : QUrl());
        result = quick_test_main_with_setup(argc, argv, "main_window", nullptr, &setup);
        // The windows the last cases destroyed go before the leak check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "main_window_quick_test.moc"
