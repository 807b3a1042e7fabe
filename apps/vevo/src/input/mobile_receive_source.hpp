#pragma once
// The phone tracker app as a model's face-level tracking source: it follows one phone, by its
// connection id, or waits for whichever phone delivers values first. The phone link pushes every
// converted frame and key action in through the static entry points; the source keeps the
// latest value of every id (raw, shifted and adjusted by the user's "mobile" adjuster for the
// phone's user name) and passes its whole adjusted set on. GUI thread only.

#include "framework/pipeline/source_parameters.hpp"
#include "tracking/tracking_source.hpp"

#include <QKeyCombination>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class MobileReceiveSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    // The core (not owned, may be null) is remembered by the first source for the adjusters.
    explicit MobileReceiveSource(VevoCore* core, QObject* parent = nullptr);
    ~MobileReceiveSource() override;

    Type type() const override { return MobileNetwork; }

    // Empty while waiting for a phone.
    QString address() const { return m_address; }
    // Ends waiting.
    void setAddress(const QString& address);
    bool isWaiting() const { return m_waiting; }
    // Clears the address either way.
    void setWaiting(bool waiting);
    // A phone reached a waiting source: its address is taken and connected() follows. Ignored
    // when the source does not wait.
    void acceptPhone(const QString& address);

    Framework::SourceParameters rawParameters() const { return m_raw; }
    Framework::SourceParameters shiftedParameters() const { return m_shifted; }
    Framework::SourceParameters adjustedParameters() const { return m_adjusted; }

    // Remembers the hub (once, while it lives) and follows its stored "mobile" adjusters.
    static void init(VevoCore* core);
    // One frame of a phone's values: waiting sources bind to `address`, the sources bound to it
    // merge the values and emit parametersChanged with their whole adjusted set.
    static void setTrackingData(const QString& address, const QString& adjusterId,
                                const Framework::SourceParameters& parameters);
    // The phone at `address` went (it fell silent, was detached or its link stopped): the sources
    // bound to it forget the phone's values and, for as long as the tracking pipeline remembers a
    // silent input, keep emitting every id they had at its rest value (the face found no more),
    // so the model comes to rest; they stay bound, and the phone resumes where it comes back.
    static void releasePhone(const QString& address);
    static void pressKey(const QString& address, QKeyCombination key);
    static void releaseKey(const QString& address, QKeyCombination key);
    static void clickKey(const QString& address, QKeyCombination key);

Q_SIGNALS:
    void connected();
    // The phone app's buttons, as the key combinations the user bound to them.
    void keyClicked(QKeyCombination combination);
    void keyPressed(QKeyCombination combination);
    void keyReleased(QKeyCombination combination);

private:
    QString m_address;
    bool m_waiting = false;
    Framework::SourceParameters m_raw;
    Framework::SourceParameters m_shifted;
    Framework::SourceParameters m_adjusted;

    // Unbound from its phone, resting from the phone's values.
    void endInput() override;
    // Forgets the phone's values and rests from them.
    void restFromPhone();
};

} // namespace Tavrin::Selvo::Vevo
