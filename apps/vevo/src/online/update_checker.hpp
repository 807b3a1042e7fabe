#pragma once
// Tells whether this version of the application is still supported. GUI thread.

#include <QDateTime>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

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

    explicit UpdateChecker(QObject* parent = nullptr);

    // Answers through infoReceived, from the event loop, never inside the call.
    void check(QNetworkAccessManager& network);

Q_SIGNALS:
    void infoReceived(Tavrin::Selvo::VersionChecker::UpdateChecker::Status status, const QString& message,
                      const QDateTime& releaseDate);
};

} // namespace Tavrin::Selvo::VersionChecker
