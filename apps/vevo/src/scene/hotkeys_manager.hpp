#pragma once
// The hotkey registry and the switch for global key capture (keys pressed while another
// application has the focus). This platform has no global key capture service: the manager
// keeps what was asked and whether capture would run. GUI thread only.

#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class HotkeysManager : public QObject
{
    Q_OBJECT

public:
    explicit HotkeysManager(QObject* parent);

    // Records whether global capture is wanted; unless capture is suspended, starts or stops it.
    void setNativeEventEnabled(bool enabled);
    bool nativeEventEnabled() const { return m_wanted; }
    // While suspended (a key is being recorded), capture stays as it is.
    void setNativeEventSuspended(bool suspended);
    bool isNativeEventSuspended() const { return m_suspended; }
    bool isCapturing() const { return m_capturing; }

private:
    bool m_wanted = false;
    bool m_suspended = false;
    bool m_capturing = false;
};

} // namespace Tavrin::Selvo::Vevo
