#pragma once
// Asks the background service whether this version of the application is the latest, still
// supported or expired. One GET per check; the receiver decides what the user sees. GUI thread.

#include "online/development_environment.hpp"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace Tavrin::Selvo::VersionChecker
{

class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        Stable = 0,
        Expired = 1,
        Latest = 2,
        Unknown = 3,
    };
    Q_ENUM(Status)

    // The one process-wide switch that start-up clears.
    static inline bool& devEnv = Online::DevelopmentEnvironment::updateChecker;

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    QString version() const;
    void setVersion(const QString& version);
    QString os() const;
    void setOs(const QString& os);
    QString lang() const;
    void setLang(const QString& lang);

    // Sends the request and returns; an answer that arrives emits infoReceived, a failed request
    // emits nothing.
    void check(QNetworkAccessManager& network);

    static QUrl apiUrl();
    static QString serverUrlString();
    QUrlQuery generateUrlQuery() const;
    // The status an answer's "status" text stands for, in any letter case.
    static Status statusOf(const QString& text);

Q_SIGNALS:
    void infoReceived(Tavrin::Selvo::VersionChecker::UpdateChecker::Status status, const QString& message,
                      const QDateTime& releaseDate);

private:
    void answer(QNetworkReply* reply);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::VersionChecker
