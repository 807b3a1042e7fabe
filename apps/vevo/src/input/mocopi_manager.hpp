#pragma once
// The motion-capture sensor input. It follows the settings by itself: the stored switch turns
// listening on and off, and a change of listening is stored back. GUI thread.

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class Settings;

class MocopiManager : public QObject
{
    Q_OBJECT

public:
    // The settings are not owned; they must outlive the connections (both are the hub's).
    MocopiManager(Settings* settings, QObject* parent = nullptr);

    bool isListening() const;
    // Nothing when unchanged; otherwise starts or stops the receiver and emits listeningChanged.
    void setListening(bool listening);

    // The receiver's port, as the settings hold it.
    int port() const;

Q_SIGNALS:
    void listeningChanged(bool listening);
    void portChanged(int port);

private:
    QPointer<Settings> m_settings;
    bool m_listening = false;
};

} // namespace Tavrin::Selvo::Vevo
