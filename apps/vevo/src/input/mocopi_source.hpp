#pragma once
// The motion-capture sensors as one of a model's tracking sources: it follows one sender's
// address (or waits for the first sender that reports), takes that sender's frames from the
// motion-capture manager and passes them on through the user's stored adjustment for motion
// capture (adjuster "mocopi", any camera id): shifted, and shifted then scaled. When the followed
// sender falls silent for as long as the motion-capture window takes to say it waits again, or
// another sender (or none) is chosen, what it drove comes back to rest. GUI thread only.

#include "framework/pipeline/source_parameters_adjuster.hpp"
#include "tracking/tracking_source.hpp"

#include <QPointer>
#include <QString>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class MocopiSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    // The core is not owned and may be null (the source then receives nothing).
    explicit MocopiSource(VevoCore* core, QObject* parent = nullptr);

    Type type() const override { return Mocopi; }

    // Empty while no sender is chosen; an empty address stops the source.
    QString address() const { return m_address; }
    // Leaves waiting; emits addressChanged() when the address changes, after the values of the
    // sender followed until then have begun to rest.
    void setAddress(const QString& address);
    bool waiting() const { return m_waiting; }
    // While waiting, the next frame of any sender makes the source follow that sender. The
    // address followed until then stays.
    void setWaiting(bool waiting);

Q_SIGNALS:
    void addressChanged();
    // The followed sender's values moved by the stored neutral values, without scaling; the
    // base's parametersChanged follows with the same values scaled as well.
    void shiftedParametersChanged(const Tavrin::Selvo::Framework::SourceParameters& parameters);

private:
    void receive(const QString& address, const Framework::SourceParameters& parameters);
    // Stores the address and announces a change; no rest.
    void follow(const QString& address);
    // Forgets the sender's last values and rests from them.
    void restFromSender();
    // Follows nobody and rests.
    void endInput() override;

    QPointer<VevoCore> m_core;
    Framework::SourceParametersAdjuster m_adjuster;
    QString m_address;
    bool m_waiting = false;
    // The adjusted values last passed on, until they rest.
    Framework::SourceParameters m_last;
    // Restarted by every frame of the followed sender.
    QTimer m_silence;
};

} // namespace Tavrin::Selvo::Vevo
