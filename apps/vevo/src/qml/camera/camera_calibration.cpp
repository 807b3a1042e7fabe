/*
 * Turns live tracking values into the neutral values and input ranges that the adjuster rows work
 * with. For a hand, HandReset::step() feeds raw sets to HandCalibration::sample(); once a window
 * holds still, storeHandReset() writes its mean as defaults and resetHandDistance() derives the
 * distance from the stored positions. The face path copies the last raw record into the rows at
 * once, without waiting for stillness. The sampling functions hold no running state here: they
 * pass the request on to the rows they are given.
 */
#include "qml/camera/camera_calibration.hpp"

#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/adjuster_storage.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <QDebug>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo::Qml
{

using Framework::FaceParameters;
using Framework::HandsParameters;
using Framework::SourceParameters;

namespace
{

// Relative hands types, offset() added.
constexpr int relativeFound = 0;
// Angles take 1 to 3 and positions 4 to 6, without a gap, so a loop from relativeAngleX to
// relativePositionZ covers the whole pose.
constexpr int relativeAngleX = 1;
constexpr int relativePositionX = 4;
constexpr int relativePositionZ = 6;
constexpr int valuesPerHand = 13;

QString handsId(int type)
{
    return HandsParameters::toString(HandsParameters::Type(type));
}

} // namespace

HandCalibration::HandCalibration(bool left)
    : m_left(left), m_offset(left ? HandsParameters::HandLeftFound : HandsParameters::HandRightFound)
{
}

// Both starting and cancelling empty the window and the count, so a new run begins again with the
// tight tolerance. Completion does not come through here.
bool HandCalibration::setCalibrating(bool on)
{
    if (on == m_calibrating)
    {
        return false;
    }
    m_count = 0;
    m_samples.clear();
    m_calibrating = on;
    return true;
}

bool HandCalibration::sample(const SourceParameters& hands)
{
    // The negated comparison also turns away a NaN, which a plain "<= 0.5f" would let through.
    if (!m_calibrating || !(hands.value(handsId(m_offset + relativeFound)) > 0.5f))
    {
        return false;
    }
    m_samples.append(hands);
    ++m_count;
    if (m_samples.size() < windowSize)
    {
        return false;
    }
    while (m_samples.size() > windowSize)
    {
        m_samples.removeFirst();
    }
    // The count runs on since the start while the window stays at 10, so the demand for stillness
    // loosens: a spread of 0.1 passes at frame 10, 0.5 at frame 50.
    const float tolerance = float(m_count) * 0.01f;
    for (int type = relativePositionX; type <= relativePositionZ; ++type)
    {
        const QString id = handsId(m_offset + type);
        float lo = std::numeric_limits<float>::max();
        // The lowest float is -max(); min() would be the smallest positive one and would hide
        // negative positions.
        float hi = -std::numeric_limits<float>::max();
        for (const SourceParameters& set : m_samples)
        {
            lo = std::min(lo, set.value(id));
            hi = std::max(hi, set.value(id));
        }
        if (hi - lo > tolerance)
        {
            // One restless axis is enough to go on. The window is kept, so the next detected frame
            // replaces just the oldest one.
            return false;
        }
    }
    // Set directly, because setCalibrating(false) would clear the samples that average() needs
    // afterwards.
    m_calibrating = false;
    return true;
}

HandsParameters HandCalibration::average() const
{
    HandsParameters result;
    for (int i = 0; i < result.size(); ++i)
    {
        result.setValue(i, 0.0f);
    }
    for (int k = 0; k < valuesPerHand; ++k)
    {
        const QString id = handsId(m_offset + k);
        float sum = 0.0f;
        for (const SourceParameters& set : m_samples)
        {
            sum += set.value(id);
        }
        // With no samples the mean is 0 instead of a division by zero.
        result.setValue(m_offset + k, m_samples.isEmpty() ? 0.0f : sum / float(m_samples.size()));
    }
    return result;
}

HandReset::HandReset(QObject* parent) : QObject(parent) {}

void HandReset::calibrateLeftHand(bool on)
{
    calibrate(m_left, on);
}

void HandReset::calibrateRightHand(bool on)
{
    calibrate(m_right, on);
}

void HandReset::calibrate(HandCalibration& hand, bool on)
{
    if (on == hand.calibrating())
    {
        return;
    }
    qInfo() << (hand.left() ? "Calibrate left hand" : "Calibrate right hand");
    hand.setCalibrating(on);
    announce(hand);
}

void HandReset::step(const SourceParameters& raw, const AdjusterStorage& hands)
{
    if (!m_left.calibrating() && !m_right.calibrating())
    {
        return;
    }
    step(m_left, raw, hands);
    step(m_right, raw, hands);
}

void HandReset::step(HandCalibration& hand, const SourceParameters& raw, const AdjusterStorage& hands)
{
    // sample() ends the calibration when it returns true, so this runs once per reset. Storing
    // comes before announcing, so listeners already find the new defaults.
    if (hand.sample(raw))
    {
        storeHandReset(hand, hands);
        announce(hand);
    }
}

void HandReset::announce(const HandCalibration& hand)
{
    if (hand.left())
    {
        Q_EMIT calibratingLeftHandChanged(hand.calibrating());
    }
    else
    {
        Q_EMIT calibratingRightHandChanged(hand.calibrating());
    }
}

void storeHandReset(const HandCalibration& hand, const AdjusterStorage& hands)
{
    const HandsParameters mean = hand.average();
    for (int type = relativeAngleX; type <= relativePositionZ; ++type)
    {
        const QString id = handsId(hand.offset() + type);
        if (!hands.parameter(id).id.isEmpty())
        {
            hands.storeDefaultValue(id, mean.value(hand.offset() + type));
        }
    }
    // Has to follow the loop, since it reads the positions back from the storage. The other hand
    // contributes whatever default it has stored.
    resetHandDistance(hands);
}

void resetHandDistance(const AdjusterStorage& hands)
{
    const QString distanceId = handsId(HandsParameters::HandDistance);
    if (hands.parameter(distanceId).id.isEmpty())
    {
        return;
    }
    auto stored = [&hands](HandsParameters::Type type)
    { return hands.parameter(handsId(type)).defaultValue; };
    // Left X is mirrored, so the X gap is a sum. Right X 3, left X 3, equal Y and a Z gap of 8
    // give dx 6, a distance of 10 and a default of 9.
    const float dx = stored(HandsParameters::HandRightPositionX) + stored(HandsParameters::HandLeftPositionX);
    const float dy = stored(HandsParameters::HandRightPositionY) - stored(HandsParameters::HandLeftPositionY);
    const float dz = stored(HandsParameters::HandRightPositionZ) - stored(HandsParameters::HandLeftPositionZ);
    hands.storeDefaultValue(distanceId, std::sqrt(dx * dx + dy * dy + dz * dz) - 1.0f);
}

void takeFaceDefaults(const QList<AdjusterItem*>& faceRows, const FaceParameters& raw)
{
    // The type doubles as the row index, so the rows must be in type order; a shorter list ends
    // the loop early.
    for (int type = FaceParameters::Yaw; type <= FaceParameters::MouthSpread && type < faceRows.size();
         ++type)
    {
        faceRows.at(type)->setDefaultValue(raw.value(type));
    }
}

bool resetFaceFromCamera(FaceAnalyzerSource& source, const QList<AdjusterItem*>& faceRows)
{
    if (!source.isValid())
    {
        return false;
    }
    source.calibrate();
    takeFaceDefaults(faceRows, source.rawParameters());
    return true;
}

void startSampling(const QList<AdjusterItem*>& rows, const QString& category)
{
    qDebug() << "startSampling";
    static const QHash<QString, QStringList> categories = {
        {QStringLiteral("Yaw"), {QStringLiteral("Yaw")}},
        {QStringLiteral("Pitch"), {QStringLiteral("Pitch")}},
        {QStringLiteral("Roll"), {QStringLiteral("Roll")}},
        {QStringLiteral("Brow"), {QStringLiteral("BrowYLeft"), QStringLiteral("BrowYRight")}},
        {QStringLiteral("Look"), {QStringLiteral("EyeLookX"), QStringLiteral("EyeLookY")}},
    };
    const auto found = categories.constFind(category);
    // Leaves before touching a row, so an unknown category does not interrupt sampling that is
    // under way.
    if (found == categories.constEnd())
    {
        return;
    }
    for (AdjusterItem* row : rows)
    {
        // Rows outside the category are switched off in the same pass, so changing category needs
        // no stopSampling() first.
        row->setSampling(found->contains(row->id()));
    }
}

void stopSampling(const QList<AdjusterItem*>& rows)
{
    qDebug() << "stopSampling";
    for (AdjusterItem* row : rows)
    {
        row->setSampling(false);
    }
}

void resetSamples(const QList<AdjusterItem*>& rows)
{
    qDebug() << "resetSamples";
    for (AdjusterItem* row : rows)
    {
        row->clearSamples();
    }
}

void applySamples(const QList<AdjusterItem*>& rows)
{
    qDebug() << "applySamples";
    for (AdjusterItem* row : rows)
    {
        row->applySamples();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
