#pragma once
// The motion-capture sensors as one of a model's tracking sources: the sender's address, or a
// wait for the first sender that reports. Only the state and the signals a model listens to; the
// motion-capture receiver delivers the values. GUI thread only.

#include "tracking/tracking_source.hpp"

#include <QString>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class MocopiSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    // The core is not owned and may be null.
    explicit MocopiSource(VevoCore* core, QObject* parent = nullptr);

    Type type() const override { return Mocopi; }

    // Empty while no sender is chosen; an empty address stops the source.
    QString address() const { return m_address; }
    // Leaves waiting; emits addressChanged() when the address changes.
    void setAddress(const QString& address);
    bool waiting() const { return m_waiting; }
    // Waiting clears the address (emitting addressChanged() when there was one).
    void setWaiting(bool waiting);

Q_SIGNALS:
    void addressChanged();

private:
    VevoCore* m_core = nullptr;
    QString m_address;
    bool m_waiting = false;
};

} // namespace Tavrin::Selvo::Vevo
