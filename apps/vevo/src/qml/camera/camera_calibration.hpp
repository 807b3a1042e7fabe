#pragma once
// The calibrations of the camera window, apart from the context that runs them: the face reset's
// new neutral values, the automatic input range (rows collect live values during guided motions,
// then take their range from them) and the hand reset, which waits until a hand is held still and
// stores its averaged pose as the neutral value. GUI thread only.

#include "framework/pipeline/source_parameters.hpp"
#include "interfaces/face_parameters.hpp"
#include "interfaces/hands_parameters.hpp"

#include <QList>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class FaceAnalyzerSource;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class AdjusterItem;
class AdjusterStorage;

// One hand's reset. Runs until a window of 10 detected frames holds still (no position axis
// spreading more than the tolerance, 0.01 per detected frame since the start) or until cancelled;
// there is no time-out, and nothing is stored before it completes.
class HandCalibration
{
public:
    static constexpr int windowSize = 10;

    explicit HandCalibration(bool left);

    bool left() const { return m_left; }
    // The first hands type of this hand; type offset() + k is the same quantity for either hand.
    int offset() const { return m_offset; }
    bool calibrating() const { return m_calibrating; }
    int count() const { return m_count; }
    const QList<Framework::SourceParameters>& samples() const { return m_samples; }

    // Starts or cancels afresh; false, and nothing changes, when on already is the state.
    bool setCalibrating(bool on);
    // Takes one raw hands set; true when the reset completed with it (calibrating is then false).
    // Frames without the hand found (0.5 or less) are neither kept nor counted.
    bool sample(const Framework::SourceParameters& hands);
    // The mean of this hand's 13 values over the held samples; the other hand's values are 0.
    Framework::HandsParameters average() const;

private:
    bool m_left;
    int m_offset;
    bool m_calibrating = false;
    int m_count = 0;
    QList<Framework::SourceParameters> m_samples;
};

// Both hands' resets of one camera window; either can run alone, and both complete independently
// (the left first within one update).
class HandReset : public QObject
{
    Q_OBJECT

public:
    explicit HandReset(QObject* parent = nullptr);

    bool calibratingLeftHand() const { return m_left.calibrating(); }
    bool calibratingRightHand() const { return m_right.calibrating(); }
    // Start or cancel; asking for the state a hand is in already changes nothing and emits nothing.
    void calibrateLeftHand(bool on);
    void calibrateRightHand(bool on);
    const HandCalibration& left() const { return m_left; }
    const HandCalibration& right() const { return m_right; }

    // After each hands update, with the source's raw set: a reset that completes stores its pose
    // under hands and announces its end.
    void step(const Framework::SourceParameters& raw, const AdjusterStorage& hands);

Q_SIGNALS:
    void calibratingLeftHandChanged(bool calibrating);
    void calibratingRightHandChanged(bool calibrating);

private:
    void calibrate(HandCalibration& hand, bool on);
    void step(HandCalibration& hand, const Framework::SourceParameters& raw, const AdjusterStorage& hands);
    void announce(const HandCalibration& hand);

    HandCalibration m_left{true};
    HandCalibration m_right{false};
};

// Stores a completed reset: the averaged angles and positions as the defaults of this hand (ids the
// key cannot read are skipped), then the hand distance default from both hands' stored positions.
void storeHandReset(const HandCalibration& hand, const AdjusterStorage& hands);
// The neutral distance of the hands: the distance between (-left X, left Y, left Z) and (right X,
// right Y, right Z) of the stored defaults, minus 1. Nothing without a readable "HandDistance".
void resetHandDistance(const AdjusterStorage& hands);

// The face reset's new neutral values: face row i takes raw type i for Yaw to MouthSpread; the
// FaceFound row is left alone and the never-shifted rows keep 0 by themselves.
void takeFaceDefaults(const QList<AdjusterItem*>& faceRows, const Framework::FaceParameters& raw);

// The face reset of a camera source: its plug-in recalibrates on the worker (not awaited) and the
// face rows take the last raw record that has arrived as their defaults. False, and nothing
// changes, for a source that does not analyse.
bool resetFaceFromCamera(FaceAnalyzerSource& source, const QList<AdjusterItem*>& faceRows);

// The automatic input range over the rows shown. The categories "Yaw", "Pitch", "Roll", "Brow"
// (both brows) and "Look" (both eye directions) make their rows sample and stop all others; any
// other text changes no row.
void startSampling(const QList<AdjusterItem*>& rows, const QString& category);
void stopSampling(const QList<AdjusterItem*>& rows);
void resetSamples(const QList<AdjusterItem*>& rows);
void applySamples(const QList<AdjusterItem*>& rows);

} // namespace Tavrin::Selvo::Vevo::Qml
