#pragma once
// One registered plug-in of the plug-in API: what the user decided about it, what the program
// said about itself, its program file and, at run time only, its connection and subscriptions.

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

// The events a plug-in subscribed to; in memory only, kept across its reconnections in one run.
struct EventFlags
{
    bool currentSceneChanged = false;
    bool currentModelChanged = false;
    bool frameUpdated = false;
    bool scenesChanged = false;
    bool modelsChanged = false;
    bool itemsChanged = false;
};

// The plug-in's own program on this computer.
struct ProgramData
{
    bool autoStart = false;
    QString path;    // absolute, as the plug-in reported it
    QByteArray hash; // SHA-256 (32 raw bytes) taken when the path was registered
};

struct ApiPluginData
{
    QString token; // 64 characters from A–Z, a–z, 0–9; the key of the list
    QString name;
    QString developer;
    QString version;
    QString apiVersion; // filled at registration and each connection; never stored
    QImage icon;
    QString iconId; // published to the image provider under this id; never stored
    bool approved = false;
    bool enabled = false;
    bool connected = false;
    EventFlags eventFlags;
    ProgramData programData;
};

// The digest of a whole file; empty when it is missing or cannot be read.
QByteArray fileHash(const QString& path, QCryptographicHash::Algorithm algorithm);

} // namespace Tavrin::Selvo::Vevo
