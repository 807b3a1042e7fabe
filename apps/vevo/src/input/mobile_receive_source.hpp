#pragma once
// The phone tracker app as a model's face-level tracking source: the phone's address, or a wait
// for the first phone that connects. Only the state and the signals a model listens to; the
// phone link delivers the values. GUI thread only.

#include "tracking/tracking_source.hpp"

#include <QKeyCombination>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class MobileReceiveSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    explicit MobileReceiveSource(QObject* parent = nullptr);

    Type type() const override { return MobileNetwork; }

    // Empty while waiting for a phone.
    QString address() const { return m_address; }
    void setAddress(const QString& address);
    bool isWaiting() const { return m_waiting; }
    void setWaiting(bool waiting);
    // A phone reached a waiting source: its address is taken and connected() follows. Ignored
    // when the source does not wait.
    void acceptPhone(const QString& address);

Q_SIGNALS:
    void connected();
    // The phone app's buttons, as the key combinations the user bound to them.
    void keyClicked(QKeyCombination combination);
    void keyPressed(QKeyCombination combination);
    void keyReleased(QKeyCombination combination);

private:
    QString m_address;
    bool m_waiting = false;
};

} // namespace Tavrin::Selvo::Vevo
