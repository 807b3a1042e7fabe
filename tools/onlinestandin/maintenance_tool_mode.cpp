#include "maintenance_tool_mode.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVersionNumber>

#include <optional>

#include <cstdio>
#include <cstring>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

constexpr auto option = "--maintenance-tool";
constexpr auto configName = "maintenancetool.json";
constexpr auto rootPackage = "com.tavrin.selvo.vevo";
const QString logArgument = QStringLiteral("LogFileName=NotExistDir/InstallationLog.txt");

void print(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString escaped(QString text)
{
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'"', QLatin1String("&quot;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

QString xmlAttributes(const QList<QPair<QString, QString>>& attributes)
{
    QString text;
    for (const auto& [name, value] : attributes)
    {
        text += QStringLiteral(" %1=\"%2\"").arg(name, escaped(value));
    }
    return text;
}

class Tool
{
public:
    Tool() : m_dir(QCoreApplication::applicationDirPath())
    {
        QFile file(m_dir.filePath(QLatin1String(configName)));
        if (file.open(QIODevice::ReadOnly))
        {
            m_config = QJsonDocument::fromJson(file.readAll()).object();
        }
        if (!m_config.contains(QStringLiteral("installed")))
        {
            m_config.insert(
                QStringLiteral("installed"),
                QJsonArray{QJsonObject{{QStringLiteral("name"), QLatin1String(rootPackage)},
                                       {QStringLiteral("displayname"), QStringLiteral("selvo VEVO")},
                                       {QStringLiteral("version"), QStringLiteral(VEVO_STANDIN_VERSION)},
                                       {QStringLiteral("size"), 183500800}}});
        }
    }

    int run(QStringList arguments)
    {
        log(arguments);
        if (arguments.isEmpty())
        {
            std::fprintf(stderr, "maintenancetool: no command\n");
            return 2;
        }
        const QString command = arguments.first();
        if (command == u"--version")
        {
            return version();
        }
        if ((command == u"list" || command == u"search") &&
            arguments ==
                QStringList{command, QStringLiteral("--verbose"), QStringLiteral("--show-virtual-components"),
                            QStringLiteral("--set-temp-repository"), arguments.value(4), logArgument})
        {
            m_temporaryRepository = arguments.value(4);
            return finish(command, command == u"list" ? list() : search());
        }
        if (command == u"check-updates" && arguments == QStringList{command, QStringLiteral("--verbose"),
                                                                    QStringLiteral("--set-temp-repository"),
                                                                    arguments.value(3), logArgument})
        {
            m_temporaryRepository = arguments.value(3);
            return finish(command, checkUpdates());
        }
        if ((command == u"install" || command == u"update") &&
            arguments == QStringList{command, arguments.value(1), QStringLiteral("--verbose"),
                                     QStringLiteral("--accept-licenses"), QStringLiteral("--default-answer"),
                                     QStringLiteral("--confirm-command"),
                                     QStringLiteral("--set-temp-repository"), arguments.value(7)})
        {
            m_temporaryRepository = arguments.value(7);
            return finish(command, change(command, arguments.at(1)));
        }
        std::fprintf(stderr, "maintenancetool: unexpected arguments\n");
        return 2;
    }

private:
    void log(const QStringList& arguments) const
    {
        QFile file(m_dir.filePath(QStringLiteral("maintenancetool.log")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        {
            file.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) +
                       '\n');
        }
    }
    bool save() const
    {
        QSaveFile file(m_dir.filePath(QLatin1String(configName)));
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(m_config).toJson()) >= 0 &&
               file.commit();
    }
    int exitCode(const QString& command) const
    {
        return m_config.value(QStringLiteral("exitCodes")).toObject().value(command).toInt(0);
    }
    // The code the configuration gives the command, once its output is written; a failure
    // prints its own reason instead.
    int finish(const QString& command, int result)
    {
        if (result != 0)
        {
            return result;
        }
        return exitCode(command);
    }
    int version()
    {
        // A tool that hangs: it answers only once the named file lies beside it (a tool left
        // behind by a test that ended gives up after five minutes).
        const QString hold = m_config.value(QStringLiteral("holdProbesUntil")).toString();
        QElapsedTimer held;
        held.start();
        while (!hold.isEmpty() && !m_dir.exists(hold))
        {
            if (held.hasExpired(300000))
            {
                return 1;
            }
            QThread::msleep(20);
        }
        const int silent = m_config.value(QStringLiteral("silentProbes")).toInt();
        if (silent > 0)
        {
            m_config.insert(QStringLiteral("silentProbes"), silent - 1);
            save();
            return 0;
        }
        print(QStringLiteral("maintenance tool stand-in %1\n").arg(QStringLiteral(VEVO_STANDIN_VERSION)));
        return exitCode(QStringLiteral("--version"));
    }

    QJsonArray installed() const { return m_config.value(QStringLiteral("installed")).toArray(); }
    QJsonObject installedPackage(const QString& name) const
    {
        for (const QJsonValue& value : installed())
        {
            if (value.toObject().value(QStringLiteral("name")).toString() == name)
            {
                return value.toObject();
            }
        }
        return {};
    }

    // The repository the command line names, else the configured one, else the one of the
    // install tree's services.
    QString repositoryUrl() const
    {
        if (!m_temporaryRepository.isEmpty())
        {
            return m_temporaryRepository;
        }
        if (m_config.contains(QStringLiteral("repository")))
        {
            return m_config.value(QStringLiteral("repository")).toString();
        }
        const QSettings deployment(m_dir.filePath(QStringLiteral("../share/selvo-vevo/deployment.ini")),
                                   QSettings::IniFormat);
        QString base =
            deployment.value(QStringLiteral("onlineServiceUrl"), QStringLiteral("http://127.0.0.1:47470"))
                .toString();
        while (base.endsWith(u'/'))
        {
            base.chop(1);
        }
        return base + QStringLiteral("/repository");
    }
    // The offered packages, or nothing with a message when the repository cannot be read.
    std::optional<QJsonArray> repository() const
    {
        QNetworkAccessManager network;
        QNetworkRequest request{QUrl(repositoryUrl())};
        request.setTransferTimeout(20000);
        QNetworkReply* reply = network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
        {
            print(QStringLiteral("[1] Cannot retrieve remote tree %1\n").arg(reply->errorString()));
            return std::nullopt;
        }
        return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("packages")).toArray();
    }

    int list()
    {
        print(
            QStringLiteral("[0] Arguments: list\n[1] Operations sanity check succeeded.\n<localpackages>\n"));
        for (const QJsonValue& value : installed())
        {
            const QJsonObject p = value.toObject();
            QList<QPair<QString, QString>> attributes{
                {QStringLiteral("name"), p.value(QStringLiteral("name")).toString()},
                {QStringLiteral("displayname"), p.value(QStringLiteral("displayname")).toString()},
                {QStringLiteral("version"), p.value(QStringLiteral("version")).toString()},
                {QStringLiteral("installDate"), QStringLiteral("2026-01-01")},
                {QStringLiteral("uncompressedsize"),
                 QString::number(p.value(QStringLiteral("size")).toInteger())}};
            if (p.contains(QStringLiteral("dependencies")))
            {
                attributes.append(
                    {QStringLiteral("dependencies"), p.value(QStringLiteral("dependencies")).toString()});
            }
            print(QStringLiteral("    <package%1/>\n").arg(xmlAttributes(attributes)));
        }
        print(QStringLiteral("</localpackages>\n"));
        return 0;
    }
    int search()
    {
        print(QStringLiteral("[0] Arguments: search\n[2] Fetching latest update information...\n"));
        const auto offered = repository();
        if (!offered)
        {
            return 1;
        }
        print(QStringLiteral("<availablepackages>\n"));
        for (const QJsonValue& value : *offered)
        {
            const QJsonObject p = value.toObject();
            const QString name = p.value(QStringLiteral("name")).toString();
            QList<QPair<QString, QString>> attributes{
                {QStringLiteral("name"), name},
                {QStringLiteral("displayname"), p.value(QStringLiteral("displayname")).toString()},
                {QStringLiteral("version"), p.value(QStringLiteral("version")).toString()}};
            const QJsonObject local = installedPackage(name);
            if (!local.isEmpty())
            {
                attributes.append(
                    {QStringLiteral("installedVersion"), local.value(QStringLiteral("version")).toString()});
            }
            const QString size = QString::number(p.value(QStringLiteral("size")).toInteger());
            attributes.append({QStringLiteral("compressedsize"), size});
            attributes.append({QStringLiteral("uncompressedsize"), size});
            attributes.append({QStringLiteral("releaseDate"), QStringLiteral("2026-12-01")});
            if (p.contains(QStringLiteral("dependencies")))
            {
                attributes.append(
                    {QStringLiteral("dependencies"), p.value(QStringLiteral("dependencies")).toString()});
            }
            print(QStringLiteral("    <package%1/>\n").arg(xmlAttributes(attributes)));
        }
        print(QStringLiteral("</availablepackages>\n"));
        return 0;
    }
    int checkUpdates()
    {
        print(QStringLiteral("[0] Arguments: check-updates\n[2] Fetching latest update information...\n"));
        const auto offered = repository();
        if (!offered)
        {
            return 1;
        }
        QString updates;
        for (const QJsonValue& value : *offered)
        {
            const QJsonObject p = value.toObject();
            const QJsonObject local = installedPackage(p.value(QStringLiteral("name")).toString());
            if (local.isEmpty() ||
                QVersionNumber::fromString(p.value(QStringLiteral("version")).toString()) <=
                    QVersionNumber::fromString(local.value(QStringLiteral("version")).toString()))
            {
                continue;
            }
            updates += QStringLiteral("    <update%1/>\n")
                           .arg(xmlAttributes(
                               {{QStringLiteral("name"), p.value(QStringLiteral("displayname")).toString()},
                                {QStringLiteral("version"), p.value(QStringLiteral("version")).toString()},
                                {QStringLiteral("size"),
                                 QString::number(p.value(QStringLiteral("size")).toInteger())},
                                {QStringLiteral("id"), p.value(QStringLiteral("name")).toString()}}));
        }
        if (updates.isEmpty())
        {
            print(QStringLiteral("[3] There are currently no updates available.\n"));
            return 0;
        }
        print(QStringLiteral("<updates>\n") + updates + QStringLiteral("</updates>\n"));
        return 0;
    }
    int change(const QString& command, const QString& name)
    {
        print(QStringLiteral("[0] Arguments: %1 %2\n").arg(command, name));
        if (exitCode(command) != 0)
        {
            return exitCode(command);
        }
        const auto offered = repository();
        if (!offered)
        {
            return 1;
        }
        QJsonObject chosen;
        for (const QJsonValue& value : *offered)
        {
            if (value.toObject().value(QStringLiteral("name")).toString() == name)
            {
                chosen = value.toObject();
            }
        }
        if (chosen.isEmpty())
        {
            print(QStringLiteral("[1] Cannot find component %1\n").arg(name));
            return 1;
        }
        QJsonArray packages;
        for (const QJsonValue& value : installed())
        {
            if (value.toObject().value(QStringLiteral("name")).toString() != name)
            {
                packages.append(value);
            }
        }
        packages.append(chosen);
        m_config.insert(QStringLiteral("installed"), packages);
        if (command == u"update")
        {
            m_config.insert(QStringLiteral("silentProbes"),
                            m_config.value(QStringLiteral("silentProbesAfterUpdate")).toInt());
        }
        if (!save())
        {
            print(QStringLiteral("[1] Cannot write the installed packages\n"));
            return 1;
        }
        print(QStringLiteral("[4] Components updated successfully.\n"));
        return 0;
    }

    QDir m_dir;
    QJsonObject m_config;
    QString m_temporaryRepository;
};

} // namespace

bool isMaintenanceToolCall(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], option) == 0)
    {
        return true;
    }
    return argc > 0 &&
           QFileInfo(QString::fromLocal8Bit(argv[0])).baseName() == QLatin1String("maintenancetool");
}

int runMaintenanceTool(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == QLatin1String(option))
    {
        arguments.removeFirst();
    }
    return Tool().run(arguments);
}

} // namespace Tavrin::Selvo::OnlineStandin
