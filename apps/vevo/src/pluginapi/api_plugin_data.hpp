#pragma once
// One registered plug-in of the plug-in API: what the user approved, and its run-time state.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

struct ApiPluginData
{
    QString token;
    QString name;
    QString developer;
    QString version;
    QString apiVersion;
    QImage icon;
    QString iconText; // the icon as the plug-in sent it
    bool approved = false;
    bool enabled = false;
    bool autoStart = false;
    QString programPath;
    QByteArray programHash;

    // Run time only; never stored.
    bool connected = false;
    bool waitingApproval = false;
};

} // namespace Tavrin::Selvo::Vevo
