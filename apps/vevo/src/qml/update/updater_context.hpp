#pragma once
// The update window's context: the latest version and whether it is newer, from the maintenance
// tool manager, and the current release's change history from the documentation site in the
// user's language, as an HTML fragment. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace Tavrin::Selvo::Vevo
{
class MaintenanceTool;
class Settings;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class UpdaterContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(QString latestChangeHistory READ latestChangeHistory NOTIFY latestChangeHistoryChanged)
    Q_PROPERTY(bool latestVersionAvailable READ latestVersionAvailable NOTIFY latestVersionAvailableChanged)

public:
    explicit UpdaterContext(VevoCore* core, QObject* parent = nullptr);
    UpdaterContext(Settings* settings, MaintenanceTool* tool, QObject* parent = nullptr);
    ~UpdaterContext() override;

    QString latestVersion() const;
    QString latestChangeHistory() const { return m_latestChangeHistory; }
    bool latestVersionAvailable() const { return m_latestVersionAvailable; }

    // The change-history page of a language under the documentation's base address.
    static QString historyUrl(const QString& docsBase, const QString& language);
    // The current release's part of a change-history page, empty when the page has another form.
    static QString historyFragment(const QString& body, const QString& language);

signals:
    void latestVersionChanged();
    void latestChangeHistoryChanged();
    void latestVersionAvailableChanged();

private slots:
    void fetchLatestChangeHistory();
    void updateLatestChangeHistory(QNetworkReply* response);

private:
    // Aborts the change-history request under way, unheard.
    void dropHistoryReply();

    QPointer<Settings> m_settings;
    QPointer<MaintenanceTool> m_tool;
    QPointer<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_historyReply;
    QString m_latestChangeHistory;
    bool m_latestVersionAvailable = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
