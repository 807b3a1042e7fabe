#include "online/update_checker.hpp"

#include <QCoreApplication>
#include <QMetaObject>

namespace Tavrin::Selvo::VersionChecker
{

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent) {}

void UpdateChecker::check(QNetworkAccessManager& network)
{
    Q_UNUSED(network);
    // This build asks no version service: the machine cannot tell whether a newer version
    // exists, so the answer is that the state is unknown.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            Q_EMIT infoReceived(
                Unknown, QCoreApplication::translate("UpdateChecker", "No version information available."),
                QDateTime());
        },
        Qt::QueuedConnection);
}

} // namespace Tavrin::Selvo::VersionChecker
