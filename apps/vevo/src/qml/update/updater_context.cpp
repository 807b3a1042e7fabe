/*
 * Supplies the update window with the latest version, whether it is newer, and the change history
 * cut out of a web page. Version news is passed on from the maintenance tool's signals. The
 * history is fetched at construction and again whenever the language changes, and each new request
 * first drops the one under way, so at most one reply is listened to. When a reply finishes, the
 * part between two markers is cut out, stored and signalled.
 */
#include "qml/update/updater_context.hpp"

#include "core/vevo_core.hpp"
#include "online/deployment.hpp"
#include "online/maintenance_tool.hpp"
#include "settings/settings.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace Tavrin::Selvo::Vevo::Qml
{

UpdaterContext::UpdaterContext(VevoCore* core, QObject* parent)
    : UpdaterContext(core ? core->settings() : nullptr, core ? core->maintenanceTool() : nullptr, parent)
{
}

// The network manager is taken from the tool once, here. Without a tool the version stays empty
// and no history is fetched.
UpdaterContext::UpdaterContext(Settings* settings, MaintenanceTool* tool, QObject* parent)
    : QObject(parent), m_settings(settings), m_tool(tool), m_network(tool ? tool->networkManager() : nullptr)
{
    if (tool)
    {
        connect(tool, &MaintenanceTool::latestVersionChanged, this, &UpdaterContext::latestVersionChanged);
        connect(tool, &MaintenanceTool::latestVersionAvailableChanged, this,
                [this](bool available)
                {
                    // Stored before the signal, because the getter a listener then calls reads
                    // this member.
                    m_latestVersionAvailable = available;
                    emit latestVersionAvailableChanged();
                });
    }
    if (settings)
    {
        connect(settings, &Settings::languageChanged, this, &UpdaterContext::fetchLatestChangeHistory);
    }
    fetchLatestChangeHistory();
}

// A page still on its way goes with the context: nobody is left to hear it.
UpdaterContext::~UpdaterContext()
{
    dropHistoryReply();
}

QString UpdaterContext::latestVersion() const
{
    return m_tool ? m_tool->latestVersion() : QString();
}

QString UpdaterContext::historyUrl(const QString& docsBase, const QString& language)
{
    // For a base "docs/", "ja" gives "docs/manual/history/" and any other language, even an empty
    // one, "docs/en/manual/history/". The base has to bring its own closing slash.
    return docsBase + (language == QLatin1String("ja") ? QStringLiteral("manual/history/")
                                                       : QStringLiteral("en/manual/history/"));
}

QString UpdaterContext::historyFragment(const QString& body, const QString& language)
{
    const QString end =
        language == QLatin1String("ja") ? QStringLiteral("<p>過去の更新情報は") : QStringLiteral("<p>Click");
    // The lazy group stops at the first end marker, and the dot has to match line breaks because
    // the section may span lines. In English, "macOS</h2><ul>A</ul><p>Click" yields "<ul>A</ul>".
    const QRegularExpression pattern(QStringLiteral("macOS</h2>(.*?)") + QRegularExpression::escape(end),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(body);
    if (!match.hasMatch())
    {
        return {};
    }
    qDebug() << "match update history";
    return match.captured(1);
}

void UpdaterContext::fetchLatestChangeHistory()
{
    if (!m_network)
    {
        qWarning() << "NetworkManager is not available";
        return;
    }
    const QString language = m_settings ? m_settings->language() : QString();
    QNetworkRequest request(
        QUrl(historyUrl(Online::Deployment::current().endpoint(Online::Endpoint::Docs), language)));
    // The page of the language asked for before is no longer wanted.
    dropHistoryReply();
    QNetworkReply* reply = m_network->get(request);
    if (!reply)
    {
        return;
    }
    m_historyReply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply]
            {
                // Forgotten before the update is signalled, so a fetch started by a listener
                // neither drops this reply nor has its own pointer cleared.
                m_historyReply.clear();
                updateLatestChangeHistory(reply);
                reply->deleteLater();
            });
}

void UpdaterContext::dropHistoryReply()
{
    QNetworkReply* reply = m_historyReply.data();
    m_historyReply.clear();
    if (!reply)
    {
        return;
    }
    // Disconnected before the abort, since abort() emits finished and the handler would then
    // overwrite the history with an empty one.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void UpdaterContext::updateLatestChangeHistory(QNetworkReply* response)
{
    const QString body = response ? QString::fromUtf8(response->readAll()) : QString();
    // A page without both markers empties the history, and that is signalled too.
    m_latestChangeHistory = historyFragment(body, m_settings ? m_settings->language() : QString());
    emit latestChangeHistoryChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
