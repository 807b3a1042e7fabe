// The motion recorder window under Qt Quick Test, over the real recorder context of a hub scene
// with the sample character in a private HOME. The QML finds the context as "recorderContext" and
// a helper as "driver", which moves the character frame by frame (the hub's frame signal) and
// answers the next save dialog with a path or types a name into it. Any QML warning fails the run.
#include "recorder/motion_recorder_context.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"

#include <framework/model/parameter.hpp>

#include <vevo/testsupport/modal_answer.hpp>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Driver : public QObject
{
    Q_OBJECT

public:
    Driver(quicktest::SampleHub& sample) : m_sample(sample)
    {
        // The folder the export opens is kept here instead of reaching a file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "opened");
    }
    ~Driver() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // n frames of the head turning, each sampled by a running recording.
    Q_INVOKABLE void frames(int n)
    {
        Framework::Parameter* angle = m_sample.model->parameter(QStringLiteral("ParamAngleX"));
        for (int i = 0; i < n; ++i, ++m_frame)
        {
            angle->setValue(static_cast<float>(20.0 * std::sin(m_frame * 0.2)));
            Q_EMIT m_sample.hub->updated();
        }
    }
    // Types the path into the next save dialog and accepts it.
    Q_INVOKABLE QString answerSaveDialog(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        vevo::testsupport::answerModal<QFileDialog>(
            [path](QFileDialog& dialog)
            {
                if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    field->setText(path);
                static_cast<QDialog&>(dialog).accept();
            });
        return path;
    }
    // Types the name into the next save dialog, key by key, and presses Enter, as a person does;
    // the dialog opens in the home folder. The path of the name there.
    Q_INVOKABLE QString typeIntoSaveDialog(const QString& name)
    {
        vevo::testsupport::answerModal<QFileDialog>(
            [name](QFileDialog& dialog)
            {
                auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!field)
                {
                    dialog.reject();
                    return;
                }
                field->setFocus();
                QTest::keyClicks(field, name);
                QTest::keyClick(field, Qt::Key_Return);
            });
        return QDir::home().filePath(name);
    }
    Q_INVOKABLE QString fileText(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE int openedFolders() const { return m_opened; }

public Q_SLOTS:
    void opened(const QUrl&) { ++m_opened; }

private:
    quicktest::SampleHub& m_sample;
    QTemporaryDir m_dir;
    int m_frame = 0;
    int m_opened = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup(QObject* context, Driver* driver) : m_context(context), m_driver(driver) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("recorderContext", m_context);
        engine->rootContext()->setContextProperty("driver", m_driver);
    }

private:
    QObject* m_context;
    Driver* m_driver;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.model)
            return 1;
        Vevo::Qml::MotionRecorderContext context(sample.hub.get(), sample.scene->id(), nullptr);
        Driver driver(sample);
        Setup setup(&context, &driver);
        result = quicktest::runQuickTests(argc, argv, "motion_recorder_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "motion_recorder_quick_test.moc"
