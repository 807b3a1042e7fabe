// The plug-in window and the editor link windows under Qt Quick Test over the real plug-in and
// link contexts of a hub in a private HOME (the QML reaches them as VevoGui.apiPluginContext and
// VevoGui.vantorContext); "plugins" adds registered plug-ins and catalogue rows, runs the sample
// plug-in, fetches the online stand-in's catalogue and tells the folders the desktop was asked to
// open (none opens). The hub starts with the stand-in's plug-in installed and an older catalogue
// cached, so that the fetched entry is an update. Any QML warning fails the run.
//
// The application lives in main, so that under the leak checker leaks are checked while the
// OpenGL driver is still loaded (as the other quick tests' mains do).
#include "online/download_manager.hpp"
#include "opened_folders.hpp"
#include "pluginapi/api_plugin_data.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "qml/plugin/api_plugin_context.hpp"
#include "qml/vantor/vantor_context.hpp"
#include "quick_online_standin.hpp"
#include "quick_test_runner.hpp"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlPropertyMap>
#include <QStandardPaths>

#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Plugins : public QObject
{
    Q_OBJECT

public:
    explicit Plugins(Vevo::VevoCore* hub) : m_hub(hub) {}

    // A plug-in never approved, with a program path whose file does not match the digest.
    Q_INVOKABLE void add(const QString& name, bool approved)
    {
        Vevo::ApiPluginData data;
        data.token = name;
        data.name = name;
        data.developer = QStringLiteral("Tester");
        data.approved = approved;
        data.programData = {false, QStringLiteral("/nonexistent/") + name, QByteArray("digest")};
        m_hub->apiPluginManager()->append(data);
    }
    // An approved, enabled plug-in whose program (it ends at once) matches its digest.
    Q_INVOKABLE void addProgram(const QString& name)
    {
        const QString path = QDir::home().filePath(name + QStringLiteral(".sh"));
        QFile program(path);
        if (!program.open(QIODevice::WriteOnly))
            return;
        program.write("#!/bin/sh\nexit 0\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Vevo::ApiPluginData data;
        data.token = name;
        data.name = name;
        data.approved = true;
        data.enabled = true;
        data.programData = {false, path, Vevo::fileHash(path, QCryptographicHash::Sha256)};
        m_hub->apiPluginManager()->append(data);
    }
    Q_INVOKABLE void setConnected(const QString& name, bool connected)
    {
        m_hub->apiPluginManager()->pluginList()->setConnected(name, connected);
    }
    // One catalogue row, new.
    Q_INVOKABLE bool catalogue()
    {
        const QJsonArray plugins{
            QJsonObject{{"name", "Official"}, {"file", "official.zip"}, {"program", "bin/run"}}};
        return m_hub->downloadManager()->setUpdateInfoJson(
            QJsonDocument(QJsonObject{{"plugins", plugins}}).toJson());
    }

    // The sample plug-in against the plug-in server on port.
    Q_INVOKABLE void startSample(int port)
    {
        m_sample.setProgram(QStringLiteral(VEVO_PYTHON));
        m_sample.setArguments({QStringLiteral(VEVO_SAMPLE_PLUGIN), QStringLiteral("-l"), QStringLiteral("-p"),
                               QString::number(port)});
        m_sample.start();
    }
    // Whether the sample plug-in printed a line that is word or starts with it.
    Q_INVOKABLE bool sampleSaid(const QString& word)
    {
        m_sampleOutput += QString::fromUtf8(m_sample.readAllStandardOutput());
        for (const QString& line : m_sampleOutput.split(u'\n', Qt::SkipEmptyParts))
        {
            if (line == word || line.startsWith(word + u' '))
                return true;
        }
        return false;
    }
    // The sample plug-in as a registered, approved and enabled program that, launched, connects
    // again with the token kept for it.
    Q_INVOKABLE void addSampleProgram()
    {
        const QString token(64, u'7');
        const QDir home = QDir::home();
        QFile tokenFile(m_sampleToken);
        QFile program(home.filePath(QStringLiteral("sample.sh")));
        if (!tokenFile.open(QIODevice::WriteOnly) || !program.open(QIODevice::WriteOnly))
            return;
        tokenFile.write(token.toUtf8());
        program.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec '%2' '%3' --token-file '%4' \"$@\"\n")
                          .arg(m_launchedPid, QStringLiteral(VEVO_PYTHON), QStringLiteral(VEVO_SAMPLE_PLUGIN),
                               tokenFile.fileName())
                          .toUtf8());
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Vevo::ApiPluginData data;
        data.token = token;
        data.name = QStringLiteral("Sample plug-in");
        data.approved = true;
        data.enabled = true;
        data.programData = {false, program.fileName(),
                            Vevo::fileHash(program.fileName(), QCryptographicHash::Sha256)};
        m_hub->apiPluginManager()->append(data);
    }
    // Ends the sample plug-in, the one started here and the one the window launched.
    Q_INVOKABLE void stopSample()
    {
        if (m_sample.state() != QProcess::NotRunning)
        {
            m_sample.kill();
            m_sample.waitForFinished(30000);
        }
        QFile pid(m_launchedPid);
        if (pid.open(QIODevice::ReadOnly))
        {
            // Only while that number is still the plug-in: one that ended long ago may have left
            // its number to another program of the test run (a stand-in of another test).
            const pid_t launched = pid_t(pid.readAll().trimmed().toInt());
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(launched));
            if (launched > 0 && command.open(QIODevice::ReadOnly) &&
                command.readAll().contains(m_sampleToken.toUtf8()))
                ::kill(launched, SIGKILL);
            pid.remove();
        }
    }
    // The online stand-in's catalogue, as the application fetches it at sign-in.
    Q_INVOKABLE void fetchCatalogue() { m_hub->downloadManager()->downloadInfoJson(); }
    Q_INVOKABLE QStringList openedFolders() const
    {
        QStringList folders;
        for (const QUrl& url : m_opened.urls)
            folders.append(url.toLocalFile());
        return folders;
    }
    Q_INVOKABLE void clearOpenedFolders() { m_opened.urls.clear(); }
    Q_INVOKABLE QString homeFolder() const { return QDir::homePath(); }

    ~Plugins() override { stopSample(); }

private:
    Vevo::VevoCore* m_hub;
    QProcess m_sample;
    QString m_sampleOutput;
    QString m_launchedPid = QDir::home().filePath(QStringLiteral("sample.pid"));
    // The token file the launched plug-in is given: its command line names it.
    QString m_sampleToken = QDir::home().filePath(QStringLiteral("sample.token"));
    Testing::OpenedFolders m_opened;
};

// The stand-in's plug-in as a run before this one left it: installed, with its catalogue entry
// and the plug-in kind at an older version than the stand-in offers.
void leaveAnOlderInstall()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString program = Vevo::userPluginDir() + QStringLiteral("/selvo_official_SampleTool/run");
    QDir().mkpath(QFileInfo(program).path());
    QFile installed(program);
    if (installed.open(QIODevice::WriteOnly))
        installed.write("#!/bin/sh\n");
    const QJsonObject versions{{"model", "1.0"},  {"item", "1.0"},   {"background", "1.0"},
                               {"effect", "1.0"}, {"plugin", "0.9"}, {"script", "1.0"}};
    const QJsonObject entry{{"name", "Sample tool"},
                            {"file", "SampleTool.zip"},
                            {"version", "0.9"},
                            {"program", "run"},
                            {"date", QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))}};
    QFile cache(QDir(data).filePath(QLatin1String(Vevo::DownloadManager::cacheFileName)));
    if (QDir().mkpath(data) && cache.open(QIODevice::WriteOnly))
    {
        cache.write(
            QJsonDocument(
                QJsonObject{{"plugins", QJsonArray{entry}}, {"versions", versions}, {"version", "1.0"}})
                .toJson());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The shared window settings are kept in the application's settings file, named as at start-up.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
    int result = 1;
    {
        Testing::QuickOnlineStandin standin;
        if (!standin.start())
            return 1;
        Testing::QuickTestHub quick(leaveAnOlderInstall);
        if (!quick.hub)
            return 1;
        Vevo::Qml::ApiPluginContext context(quick.hub->apiPluginManager());
        Vevo::Qml::VantorContext vantor(quick.hub.get());
        QQmlPropertyMap gui;
        gui.insert(QStringLiteral("apiPluginContext"), QVariant::fromValue<QObject*>(&context));
        gui.insert(QStringLiteral("vantorContext"), QVariant::fromValue<QObject*>(&vantor));
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        Plugins plugins(quick.hub.get());
        result = Testing::runQuickTests(argc, argv, "link_windows", {{QStringLiteral("plugins"), &plugins}});
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "link_windows_quick_test.moc"
