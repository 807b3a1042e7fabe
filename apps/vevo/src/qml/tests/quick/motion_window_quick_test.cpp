// The expression and motion window under Qt Quick Test, over the real motion and expression
// contexts of a copy of the sample character in a real hub (private HOME) whose frames run on a
// timer: the QML finds the scene window's main context as "mainContext" and the test's files and
// drops as "fixture". Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' main does).
#include "core/vevo_core.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/motion_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

// The application-wide option the cards' background buttons follow.
class OptionStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool backgroundHotkeyEnabled MEMBER m_background NOTIFY backgroundHotkeyEnabledChanged)

Q_SIGNALS:
    void backgroundHotkeyEnabledChanged();

private:
    bool m_background = false;
};

class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* optionContext READ optionContext CONSTANT)

public:
    QObject* optionContext() { return &m_option; }

private:
    OptionStandIn m_option;
};

// The four contexts of a main context that the window reads.
class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* motionContext READ motionContext CONSTANT)
    Q_PROPERTY(QObject* expressionContext READ expressionContext CONSTANT)
    Q_PROPERTY(QObject* itemMotionContext READ itemMotionContext CONSTANT)
    Q_PROPERTY(QObject* itemExpressionContext READ itemExpressionContext CONSTANT)

public:
    MainContextStandIn(Vevo::Scene* scene, Vevo::Model* model)
        : m_motions(scene, model, this), m_expressions(scene, model, this)
    {
    }
    QObject* motionContext() { return &m_motions; }
    QObject* expressionContext() { return &m_expressions; }
    QObject* itemMotionContext() { return nullptr; }
    QObject* itemExpressionContext() { return nullptr; }

private:
    Vevo::Qml::MotionContext m_motions;
    Vevo::Qml::ExpressionContext m_expressions;
};

// Files for the tests and drops delivered as the platform delivers them: enter, move, drop.
class Fixture : public QObject
{
    Q_OBJECT

public:
    Fixture(Vevo::Model* model, MainContextStandIn* main) : m_model(model), m_main(main) {}

    // A copy of a file of the model folder under another name in the private HOME.
    Q_INVOKABLE QString outsideCopy(const QString& relative, const QString& name) const
    {
        const QString path = QDir::home().filePath(name);
        if (!QFile::exists(path))
            QFile::copy(QDir(m_model->homeDir()).filePath(relative), path);
        return path;
    }
    // A text file outside the model folder.
    Q_INVOKABLE QString textFile() const
    {
        const QString path = QDir::home().filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("notes");
        return path;
    }
    Q_INVOKABLE QString modelFolder() const { return QDir(m_model->homeDir()).absolutePath(); }
    Q_INVOKABLE bool exists(const QString& path) const { return QFile::exists(path); }
    Q_INVOKABLE float parameterValue(const QString& id) const
    {
        const Vevo::ControlParameter* parameter =
            m_model->controlParameter(id, Vevo::ControlParameter::ModelParameter);
        return parameter ? parameter->value() : -1.0f;
    }
    // Whether the window took the drop of the files at pos.
    Q_INVOKABLE bool drop(QQuickWindow* window, QPointF pos, const QStringList& paths) const
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        if (!move.isAccepted())
        {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window, &leave);
            return false;
        }
        QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted();
    }

    // Keys to the focused item of window: the test's own key clicks reach only the test's window.
    Q_INVOKABLE void type(QQuickWindow* window, const QString& text) const
    {
        for (const QChar c : text)
            press(window, Qt::Key(QKeySequence(QString(c))[0].key()), QString(c));
    }
    Q_INVOKABLE void pressKey(QQuickWindow* window, int key) const { press(window, Qt::Key(key), QString()); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
        engine->rootContext()->setContextProperty("fixture", this);
    }

private:
    static void press(QQuickWindow* window, Qt::Key key, const QString& text)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &up);
    }

    Vevo::Model* m_model;
    MainContextStandIn* m_main;
};

} // namespace

int main(int argc, char** argv)
{
    // The contexts' warning boxes are widgets.
    QApplication app(argc, argv);
    int result = 1;
    {
        // The tests write expression files: into a copy of the character.
        quicktest::SampleHub sample(true);
        if (sample.model == nullptr)
            return 1;
        auto main = std::make_unique<MainContextStandIn>(sample.scene, sample.model);
        Fixture fixture(sample.model, main.get());
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        // The model frames, as the application's frame timer runs them.
        QTimer frames;
        QObject::connect(&frames, &QTimer::timeout, sample.hub.get(),
                         [&] { sample.hub->update(std::chrono::steady_clock::now()); });
        frames.start(16);
        result = quicktest::runQuickTests(argc, argv, "motion_window", &fixture);
        frames.stop();
        main.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "motion_window_quick_test.moc"
