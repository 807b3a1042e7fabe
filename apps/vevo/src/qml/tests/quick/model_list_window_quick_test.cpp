// The model list window under Qt Quick Test, over the real model library context of a hub with
// one registered copy of the sample character (private HOME). The QML finds the context as
// "modelContext", and the real options context as VevoGui.optionContext; the folders it asks the
// desktop to open are recorded ("openedFolders"); copies of the character to register wait in a
// folder of their own ("sampleCopy"), and the next file dialog is answered with a path
// ("answerOpenDialog"); the texts of the message boxes it shows are kept ("messages"). Any QML
// warning fails the run.
#include "../message_boxes.hpp"
#include "../opened_urls.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/option/option_context.hpp"
#include "sample_hub_quick_test.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QTemporaryDir>

#include <vevo/testsupport/modal_answer.hpp>

#include <QFileDialog>
#include <QLineEdit>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(Vevo::VevoCore* hub) : m_context(hub), m_option(hub)
    {
        m_gui.insert(QStringLiteral("optionContext"), QVariant::fromValue<QObject*>(&m_option));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &m_gui);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }
    ~Setup() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    Q_INVOKABLE QStringList openedFolders() const
    {
        QStringList urls;
        for (const QUrl& url : m_opened.urls)
            urls.append(url.toString());
        return urls;
    }

    // A copy of the character whose model file is name + ".model3.json", in a folder of that name.
    Q_INVOKABLE QString sampleCopy(const QString& name) const
    {
        return Testing::AppEnvironment::copySampleAs(m_sources.filePath(name), name);
    }
    // A copy as sampleCopy makes it, without the moc file that its model file names.
    Q_INVOKABLE QString sampleCopyWithoutMoc(const QString& name) const
    {
        const QString json = sampleCopy(name);
        QDirIterator mocs(QFileInfo(json).path(), {QStringLiteral("*.moc3")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (mocs.hasNext())
            QFile::remove(mocs.next());
        return json;
    }
    Q_INVOKABLE QStringList messages() const { return m_boxes.texts; }

    // The next file dialog gets the path typed and accepted, as a person choosing that file; a
    // dialog that does not take it is cancelled, so that the test fails instead of waiting.
    Q_INVOKABLE void answerOpenDialog(const QString& path) const
    {
        vevo::testsupport::answerModal<QFileDialog>(
            [path](QFileDialog& dialog)
            {
                if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                static_cast<QDialog&>(dialog).accept();
                if (dialog.isVisible())
                    dialog.reject();
            });
    }

    bool registerSample(const QString& folder)
    {
        return !m_context.registerModel(Testing::AppEnvironment::copySampleAs(folder, QStringLiteral("fox")))
                    .isEmpty();
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("modelContext", &m_context);
        engine->rootContext()->setContextProperty("desktop", this);
    }

private:
    Vevo::Qml::RegisteredModelContext m_context;
    Vevo::Qml::OptionContext m_option;
    // What the window reads of the application singleton.
    QQmlPropertyMap m_gui;
    Vevo::OpenedUrls m_opened;
    QTemporaryDir m_sources;
    Vevo::Testing::MessageBoxes m_boxes;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window's own settings group needs the application's identity.
    QCoreApplication::setOrganizationName(QStringLiteral("selvo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("selvo.example"));
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.hub)
            return 1;
        Setup setup(sample.hub.get());
        if (!setup.registerSample(sample.environment.home.filePath(QStringLiteral("source"))))
            return 1;
        result = quicktest::runQuickTests(argc, argv, "model_list_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "model_list_window_quick_test.moc"
