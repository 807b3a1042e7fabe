/*
 * Checks how a camera's neutral pose and ranges are taken from live values and stored. A hand
 * reset collects frames until its hand has kept still, averages the last ten and stores the mean
 * as neutral values, together with the distance between the hands. A face reset takes one raw set
 * at once. An automatic range lets the chosen rows record samples and then sets their ends from
 * them. The storage handle joins settings, plug-in and camera, and ignores writes while its key is
 * not available. Two helpers below build frames and feed them in a circle, so each expectation is
 * a frame count that can be worked out by hand.
 */
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/adjuster_storage.hpp"
#include "qml/camera/camera_calibration.hpp"
#include "stored_settings.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrin::Selvo;
using Framework::FaceParameters;
using Framework::HandsParameters;
using Framework::SourceParameters;
using Vevo::Qml::AdjusterItem;
using Vevo::Qml::AdjusterStorage;
using Vevo::Qml::HandCalibration;

namespace
{

// A raw hands set with one hand found at the given position and angles of 10, 20, 30 degrees.
SourceParameters handAt(bool left, float found, float x, float y = 0.2f, float z = 0.0f)
{
    // The side chooses the prefix of each id, so sets for the two hands can be merged without
    // overwriting each other.
    const QString side = left ? QStringLiteral("HandLeft") : QStringLiteral("HandRight");
    // Angles and openness are the same in each frame, so their mean equals the value itself; only
    // detection and position vary between tests.
    return SourceParameters({{side + "Found", found},
                             {side + "AngleX", 10},
                             {side + "AngleY", 20},
                             {side + "AngleZ", 30},
                             {side + "PositionX", x},
                             {side + "PositionY", y},
                             {side + "PositionZ", z},
                             {side + "Open", 0.5f}});
}

// Frames until the reset completes, or -1 within limit frames.
int framesUntilDone(HandCalibration& hand, const QList<SourceParameters>& frames, int limit = 100)
{
    // The frames repeat from the start when they run out, so one frame stands for a still hand and
    // two for a hand going back and forth. Undetected frames are counted here as well.
    for (int i = 0; i < limit; ++i)
    {
        if (hand.sample(frames.at(i % frames.size())))
        {
            return i + 1;
        }
    }
    return -1;
}

// Numbers start at 1, and the parent owns the rows, so a test does not delete them.
QList<AdjusterItem*> rows(const QStringList& ids, QObject* parent)
{
    QList<AdjusterItem*> result;
    for (const QString& id : ids)
    {
        result.append(new AdjusterItem(int(result.size()) + 1, id, parent));
    }
    return result;
}

} // namespace

TEST(HandCalibration, CompletesOnTenStillDetectedFramesWithAWideningTolerance)
{
    struct Case
    {
        const char* name;
        QList<SourceParameters> frames;
        int frames_until_done; // -1: not within 100 frames
    };
    // Ten detected frames are the least a reset needs. When each second frame lacks the hand, the
    // tenth detected one is frame 20. Detection must be above 0.5, so a hand at exactly 0.5 waits
    // forever.
    const Case cases[] = {
        {"still", {handAt(true, 1, 0.3f)}, 10},
        {"found at 0.5 exactly is ignored", {handAt(true, 0.5f, 0.3f)}, -1},
        {"undetected frames do not count", {handAt(true, 0, 0.3f), handAt(true, 1, 0.3f)}, 20},
        // A spread of 0.125 passes once 13 detected frames give the tolerance 0.13.
        {"moving", {handAt(true, 1, 0.0f), handAt(true, 1, 0.125f)}, 13},
        {"moving in depth", {handAt(true, 1, 0.3f, 0.2f, 0.0f), handAt(true, 1, 0.3f, 0.2f, 0.125f)}, 13},
        {"only the other hand", {handAt(false, 1, 0.3f)}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HandCalibration left(true);
        ASSERT_TRUE(left.setCalibrating(true));
        EXPECT_EQ(framesUntilDone(left, c.frames), c.frames_until_done);
        // Completing ends the reset by itself; a caller need not switch it off.
        EXPECT_EQ(left.calibrating(), c.frames_until_done < 0);
    }

    // A hand that never stands still keeps the reset waiting until it is cancelled.
    HandCalibration right(false);
    // The offset is the place of the hand's first value in the full set, which tells the two hands
    // apart.
    EXPECT_EQ(right.offset(), HandsParameters::HandRightFound);
    // The result says whether the state changed, which lets a caller announce real changes only.
    EXPECT_FALSE(right.setCalibrating(false)) << "cancelling an idle reset changes nothing";
    ASSERT_TRUE(right.setCalibrating(true));
    EXPECT_FALSE(right.setCalibrating(true)) << "a running reset does not restart";
    QList<SourceParameters> wandering;
    for (int i = 0; i < 200; ++i)
    {
        // The swing grows by 0.011 a frame, faster than the tolerance at 0.01 a frame, so the
        // tolerance does not catch up: after 10 frames 0.199 stands against 0.10, after 200 frames
        // 2.289 against 2.00.
        wandering.append(handAt(false, 1, (i % 2) * (0.1f + 0.011f * float(i))));
    }
    EXPECT_EQ(framesUntilDone(right, wandering, 200), -1);
    EXPECT_TRUE(right.calibrating());
    // Cancelling drops the collected frames; if they stayed, the next reset could complete early
    // with an old pose.
    ASSERT_TRUE(right.setCalibrating(false));
    EXPECT_EQ(right.count(), 0);
    EXPECT_TRUE(right.samples().isEmpty());
    // Starting again needs 10 new detected frames.
    ASSERT_TRUE(right.setCalibrating(true));
    EXPECT_EQ(framesUntilDone(right, {handAt(false, 1, 0.4f)}), 10);
}

TEST(HandCalibration, AveragesTheLastTenFramesOfItsOwnHand)
{
    HandCalibration left(true);
    left.setCalibrating(true);
    // The right hand is put into the frames at 0.9 to show that it does not leak into the left
    // hand's mean.
    SourceParameters both = handAt(true, 1, 0.30f);
    both.insert(handAt(false, 1, 0.9f));
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_FALSE(left.sample(both));
    }
    // The tenth frame differs, so the mean shows that all ten are used: detection (9 * 1 + 0.8) /
    // 10 = 0.98 and position (9 * 0.30 + 0.32) / 10 = 0.302.
    SourceParameters last = handAt(true, 0.8f, 0.32f);
    EXPECT_TRUE(left.sample(last));
    // The frames are still there after completion, unlike after a cancel, so the mean can be read
    // now.
    const HandsParameters mean = left.average();
    EXPECT_FLOAT_EQ(mean.value(HandsParameters::HandLeftFound), 0.98f);
    EXPECT_FLOAT_EQ(mean.value(HandsParameters::HandLeftPositionX), 0.302f);
    EXPECT_FLOAT_EQ(mean.value(HandsParameters::HandLeftAngleY), 20.0f);
    EXPECT_FLOAT_EQ(mean.value(HandsParameters::HandLeftOpen), 0.5f);
    EXPECT_EQ(mean.value(HandsParameters::HandRightPositionX), 0.0f) << "the other hand's values are 0";
    EXPECT_EQ(mean.value(HandsParameters::HandDistance), 0.0f);
}

TEST(HandCalibration, StoresTheNeutralPoseAndRecomputesTheHandDistance)
{
    Testing::StoredSettings stored;
    const QString plugin = QStringLiteral("hands plug-in");
    const QString camera = QStringLiteral("camera 1");
    const AdjusterStorage hands(stored.settings.get(), plugin, camera);
    // The right hand was reset before.
    hands.storeDefaultValue(QStringLiteral("HandRightPositionX"), 0.5f);
    hands.storeDefaultValue(QStringLiteral("HandRightPositionY"), 0.2f);

    HandCalibration left(true);
    left.setCalibrating(true);
    ASSERT_EQ(framesUntilDone(left, {handAt(true, 1, -0.25f, 0.2f, 0.0f)}), 10);
    // Storing is a separate step after completion: it writes the mean of this hand and then works
    // out the distance from the stored positions of both.
    Vevo::Qml::storeHandReset(left, hands);

    auto storedDefault = [&](const char* id)
    { return stored.settings->adjusterParameter(plugin, camera, QString::fromLatin1(id)).defaultValue; };
    EXPECT_FLOAT_EQ(storedDefault("HandLeftAngleX"), 10.0f);
    EXPECT_FLOAT_EQ(storedDefault("HandLeftAngleZ"), 30.0f);
    // The position keeps its sign in the settings, but enters the distance as 0.25. What is stored
    // for the distance is its difference from 1, so 0.25 becomes -0.75.
    EXPECT_FLOAT_EQ(storedDefault("HandLeftPositionX"), -0.25f);
    EXPECT_FLOAT_EQ(storedDefault("HandLeftPositionY"), 0.2f);
    // Points (0.25, 0.2, 0) and (0.5, 0.2, 0): 0.25 apart.
    EXPECT_FLOAT_EQ(storedDefault("HandDistance"), 0.25f - 1.0f);
    const QStringList ids = stored.settings->adjusterParameterIds(plugin, camera);
    // Detection and openness are averaged with the rest but have no place in a neutral pose, so
    // they are left out.
    EXPECT_FALSE(ids.contains(QStringLiteral("HandLeftFound")));
    EXPECT_FALSE(ids.contains(QStringLiteral("HandLeftOpen")));
    // The scales of a stored parameter stay as they were.
    Ini::Adjuster::Parameter scaled =
        stored.settings->adjusterParameter(plugin, camera, QStringLiteral("HandLeftAngleX"));
    EXPECT_EQ(scaled.lowerScale, 1.0f);

    // Without a key, a completed reset stores nothing.
    const AdjusterStorage unavailable(stored.settings.get(), plugin, QStringLiteral("camera 2"), false);
    // The last argument above marks the key as not available, and the write is dropped without an
    // error.
    Vevo::Qml::storeHandReset(left, unavailable);
    EXPECT_TRUE(stored.settings->adjusterParameterIds(plugin, QStringLiteral("camera 2")).isEmpty());
    // A handle without settings must be accepted as well; the call only has to return.
    Vevo::Qml::storeHandReset(left, AdjusterStorage());
}

TEST(AdjusterStorage, StoresRowsOnlyUnderAnAvailableKeyAndPushesBackById)
{
    Testing::StoredSettings stored;
    QObject parent;
    AdjusterItem roll(4, QStringLiteral("Roll"), &parent);
    roll.setDefaultValue(3.0f);
    // Gives the lower scale 30 / 15 = 2, so the stored row differs from a fresh one in two of its
    // three numbers.
    roll.setMin(-15.0f);

    // The same key as below, but not available: the list of ids must stay empty, so not even a
    // default entry is made.
    AdjusterStorage(stored.settings.get(), QStringLiteral("face"), QStringLiteral("cam"), false)
        .storeRow(roll);
    EXPECT_TRUE(
        stored.settings->adjusterParameterIds(QStringLiteral("face"), QStringLiteral("cam")).isEmpty());
    const AdjusterStorage face(stored.settings.get(), QStringLiteral("face"), QStringLiteral("cam"));
    EXPECT_EQ(AdjusterStorage().parameter(QStringLiteral("Roll")).id, QString());
    face.storeRow(roll);
    const Ini::Adjuster::Parameter written = face.parameter(QStringLiteral("Roll"));
    EXPECT_EQ(written.id, QStringLiteral("Roll"));
    EXPECT_EQ(written.defaultValue, 3.0f);
    EXPECT_FLOAT_EQ(written.lowerScale, 2.0f);
    EXPECT_EQ(written.upperScale, 1.0f);

    AdjusterItem other(4, QStringLiteral("Roll"), &parent);
    QSignalSpy writes(&other, &AdjusterItem::defaultValueChanged);
    // Three calls that must leave the row alone: a parameter that was not stored, an empty one,
    // and no row at all.
    Vevo::Qml::updateAdjusterItem(&other, face.parameter(QStringLiteral("Yaw")));
    Vevo::Qml::updateAdjusterItem(&other, Ini::Adjuster::Parameter());
    Vevo::Qml::updateAdjusterItem(nullptr, written);
    EXPECT_EQ(writes.count(), 0);
    // Only a parameter with the row's own id is taken over, and the end follows from the scale:
    // -30 / 2 = -15.
    Vevo::Qml::updateAdjusterItem(&other, written);
    EXPECT_EQ(other.defaultValue(), 3.0f);
    EXPECT_FLOAT_EQ(other.min(), -15.0f);
    // The settings send a row's own edit back to it. Staying silent for equal values is what ends
    // that circle.
    Vevo::Qml::updateAdjusterItem(&other, written);
    EXPECT_EQ(writes.count(), 1) << "an echo of the same values emits nothing";
}

TEST(FaceReset, TakesTheRawValuesAsDefaultsExceptFoundAndTheNeverShiftedRows)
{
    QObject parent;
    QStringList ids;
    // The rows are made in the order of the parameter type, so row i belongs to raw value i.
    for (int i = 0; i < 15; ++i)
    {
        ids.append(FaceParameters::toString(FaceParameters::Type(i)));
    }
    const QList<AdjusterItem*> face = rows(ids, &parent);
    FaceParameters raw;
    for (int i = 0; i < raw.size(); ++i)
    {
        // The values 1.5, 3, 4.5 and so on are all different and not 0, so a skipped row or a
        // mixed-up index would show.
        raw.setValue(i, 1.5f * float(i + 1));
    }
    Vevo::Qml::takeFaceDefaults(face, raw);
    for (int i = 0; i < face.size(); ++i)
    {
        SCOPED_TRACE(ids.at(i).toStdString());
        // Detection is a flag without a neutral value, and the eye and mouth openings and the
        // mouth spread keep theirs at 0.
        const bool untouched = i == FaceParameters::FaceFound || i == FaceParameters::EyeOpenLeft ||
                               i == FaceParameters::EyeOpenRight || i == FaceParameters::MouthOpen ||
                               i == FaceParameters::MouthSpread;
        EXPECT_EQ(face.at(i)->defaultValue(), untouched ? 0.0f : raw.value(i));
    }
}

TEST(AutomaticRange, CategoriesChooseTheSamplingRowsAndApplySetsTheirRanges)
{
    QObject parent;
    // The second Yaw at the end stands for the same parameter from another source. Later checks go
    // by position: 3 is BrowYLeft, 5 is EyeLookX and 6 is EyeLookY.
    const QList<AdjusterItem*> shown =
        rows({"Yaw", "Pitch", "Roll", "BrowYLeft", "BrowYRight", "EyeLookX", "EyeLookY", "MouthOpen", "Yaw"},
             &parent);
    auto samplingIds = [&shown]
    {
        QStringList result;
        for (const AdjusterItem* row : shown)
        {
            if (row->sampling())
            {
                result.append(row->id());
            }
        }
        return result;
    };
    // A category can be the id of a single parameter or a group name such as "Brow" or "Look".
    Vevo::Qml::startSampling(shown, QStringLiteral("Yaw"));
    EXPECT_EQ(samplingIds(), QStringList({"Yaw", "Yaw"})) << "every row of the id, of every source";
    // Choosing a category also stops the rows of the previous one: both Yaw rows are off now.
    Vevo::Qml::startSampling(shown, QStringLiteral("Brow"));
    EXPECT_EQ(samplingIds(), QStringList({"BrowYLeft", "BrowYRight"}));
    Vevo::Qml::startSampling(shown, QStringLiteral("Mouth"));
    EXPECT_EQ(samplingIds(), QStringList({"BrowYLeft", "BrowYRight"}))
        << "an unknown category changes nothing";
    Vevo::Qml::startSampling(shown, QStringLiteral("Look"));
    EXPECT_EQ(samplingIds(), QStringList({"EyeLookX", "EyeLookY"}));

    // All rows get the same values, but only the two Look rows record them, so the others show
    // that applying skips rows without samples.
    for (float v : {-0.5f, 0.25f})
    {
        for (AdjusterItem* row : shown)
        {
            row->setValue(v);
        }
    }
    // Stopping comes before applying and keeps the samples; they go only with the explicit reset
    // further down.
    Vevo::Qml::stopSampling(shown);
    EXPECT_TRUE(samplingIds().isEmpty());
    Vevo::Qml::applySamples(shown);
    // The lowest sample, -0.5, becomes the minimum of one row and the highest, 0.25, the maximum
    // of the other; both rows saw both values.
    EXPECT_FLOAT_EQ(shown.at(5)->min(), -0.5f);
    EXPECT_FLOAT_EQ(shown.at(6)->max(), 0.25f);
    EXPECT_EQ(shown.at(3)->lowerScale(), 1.0f) << "rows that did not sample keep their range";
    Vevo::Qml::resetSamples(shown);
    EXPECT_TRUE(shown.at(5)->samples().isEmpty());
    // An empty list of rows is allowed.
    Vevo::Qml::applySamples({});
}

TEST(HandReset, AnnouncesStartsCancelsAndCompletionsAndStoresBothHands)
{
    Testing::StoredSettings stored;
    const AdjusterStorage hands(stored.settings.get(), QStringLiteral("palm"), QStringLiteral("cam"));
    Vevo::Qml::HandReset reset;
    QStringList events;
    QObject::connect(&reset, &Vevo::Qml::HandReset::calibratingLeftHandChanged,
                     [&events](bool on) { events.append(on ? "left on" : "left off"); });
    QObject::connect(&reset, &Vevo::Qml::HandReset::calibratingRightHandChanged,
                     [&events](bool on) { events.append(on ? "right on" : "right off"); });

    // Cancelling an idle hand and starting a running one are both silent, so four calls give two
    // events.
    reset.calibrateLeftHand(false);
    reset.calibrateLeftHand(true);
    reset.calibrateLeftHand(true);
    reset.calibrateRightHand(true);
    EXPECT_EQ(events, QStringList({"left on", "right on"}));

    SourceParameters both = handAt(true, 1, -0.1f);
    both.insert(handAt(false, 1, 0.4f));
    // Both hands keep still and take the same frames, but nine are one short of the ten needed.
    for (int i = 0; i < 9; ++i)
    {
        reset.step(both, hands);
    }
    EXPECT_TRUE(
        stored.settings->adjusterParameterIds(QStringLiteral("palm"), QStringLiteral("cam")).isEmpty())
        << "nothing is stored before a reset completes";
    // The tenth frame completes both hands in one step, left before right. The distance must come
    // from both new poses, so it has to be worked out again after the second hand is stored.
    reset.step(both, hands);
    EXPECT_EQ(events, QStringList({"left on", "right on", "left off", "right off"}));
    EXPECT_FALSE(reset.calibratingLeftHand());
    EXPECT_FALSE(reset.calibratingRightHand());
    EXPECT_FLOAT_EQ(hands.parameter(QStringLiteral("HandLeftPositionX")).defaultValue, -0.1f);
    EXPECT_FLOAT_EQ(hands.parameter(QStringLiteral("HandRightPositionX")).defaultValue, 0.4f);
    // (0.1, 0.2, 0) to (0.4, 0.2, 0), after both hands.
    EXPECT_NEAR(hands.parameter(QStringLiteral("HandDistance")).defaultValue, 0.3f - 1.0f, 1e-6f);

    // Steps without a running reset change nothing; a cancelled one announces its end once.
    reset.step(handAt(true, 1, 0.9f), hands);
    // The step fed a new position, 0.9, but no reset was running, so the stored one stays.
    EXPECT_FLOAT_EQ(hands.parameter(QStringLiteral("HandLeftPositionX")).defaultValue, -0.1f);
    // The second cancel finds the hand idle and says nothing. The check skips the four events from
    // above and expects one start and one end.
    reset.calibrateRightHand(true);
    reset.calibrateRightHand(false);
    reset.calibrateRightHand(false);
    EXPECT_EQ(events.mid(4), QStringList({"right on", "right off"}));
}
