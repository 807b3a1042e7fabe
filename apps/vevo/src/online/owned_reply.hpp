#pragma once
// A network reply that goes with the object that asked for it. The program's network manager
// outlives the hub and everything in it: a reply left to the manager would run on, on the
// manager's thread, after its asker went. Parented to the asker, it is deleted (and so aborted)
// with it, and only a reply that finishes while its asker lives is heard (connect its signals with
// the asker as receiver). GUI thread.

#include <QNetworkReply>
#include <QObject>

namespace Tavrin::Selvo::Online
{

inline QNetworkReply* ownedBy(QObject* asker, QNetworkReply* reply)
{
    if (reply)
        reply->setParent(asker);
    return reply;
}

} // namespace Tavrin::Selvo::Online
