// The item list window under Qt Quick Test, over the real item library context of a hub whose
// current scene holds the sample character (private HOME). The QML finds the context as
// "itemContext" and registers small files, counts the scene's items and reads the next file
// dialog through "library". Any QML warning fails the run.
#include "qml/common/library_contexts.hpp"
#include "sample_hub_quick_test.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <gifkit/gif_writer.h>
#include <vevo/testsupport/modal_answer.hpp>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QQmlContext>
#include <QQmlEngine>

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
    Setup(Vevo::VevoCore* hub, QString folder) : m_hub(hub), m_context(hub), m_folder(std::move(folder)) {}

    // Registers a small picture of that name ("x.png" a still item, "x.gif" one of three frames,
    // an animated item); the registered path.
    Q_INVOKABLE QString add(const QString& name)
    {
        const QString path = m_folder + u'/' + name;
        QByteArray bytes = Testing::pngBytes();
        if (name.endsWith(QLatin1String(".gif")))
        {
            const std::vector<std::uint8_t> frames = gifkit::writeGif(gifkit::solidFrames(4, 4, 3, 100));
            bytes = QByteArray(reinterpret_cast<const char*>(frames.data()), qsizetype(frames.size()));
        }
        Testing::writeFile(path, bytes);
        return m_hub->settings()->registerItem(path);
    }
    // The text of the item's settings document, as saved.
    Q_INVOKABLE QString savedDocument(const QString& urlString) const
    {
        const QFileInfo item(QUrl(urlString).toLocalFile());
        QFile file(item.absolutePath() + u'/' + item.completeBaseName() + QStringLiteral(".vevo.json"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The next file dialog is read as it opens (its folder and the file name it offers) and
    // cancelled; "dialogRead" tells when.
    Q_INVOKABLE void readNextDialog()
    {
        m_dialog.clear();
        vevo::testsupport::answerModal<QFileDialog>(
            [this](QFileDialog& dialog)
            {
                const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                m_dialog = {
                    {QStringLiteral("folder"), dialog.directory().absolutePath()},
                    {QStringLiteral("name"), name ? name->text() : QStringLiteral("(no name field)")}};
                dialog.reject();
            });
    }
    Q_INVOKABLE bool dialogRead() const { return !m_dialog.isEmpty(); }
    Q_INVOKABLE QVariantMap dialog() const { return m_dialog; }
    Q_INVOKABLE int sceneItemCount() const
    {
        return m_hub->currentScene() ? int(m_hub->currentScene()->items().size()) : -1;
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("itemContext", &m_context);
        engine->rootContext()->setContextProperty("library", this);
    }

private:
    Vevo::VevoCore* m_hub;
    Vevo::Qml::RegisteredItemContext m_context;
    QString m_folder;
    QVariantMap m_dialog;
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
        if (!sample.hub || !sample.scene)
            return 1;
        Setup setup(sample.hub.get(), sample.environment.home.filePath(QStringLiteral("source")));
        result = quicktest::runQuickTests(argc, argv, "item_list_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "item_list_window_quick_test.moc"
