/*
 * Feeds camera images to one hands tracker per index and keeps the latest results for the getters.
 * Each process call updates the wrapper, converts its output into a parameter block and blends the
 * found flags into a slow presence value per hand. The state getters judge by that presence, while
 * the parameters and overlays come straight from the last frame. The public methods that touch the
 * trackers or the path take the same mutex, so a getter waits while a frame is analysed.
 */
#include "palmtrace/media_pipe_hands.hpp"

#include "hands.hpp"
#include "tracking_plugin.hpp"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

Q_LOGGING_CATEGORY(CMediaPipeHands, "selvo.plugin.palmtrace", QtInfoMsg)

namespace Tavrin::Selvo::Plugin::MediaPipe
{

namespace
{

using P = Framework::HandsParameters;

// What is kept for one index between frames. The parameters describe the last frame alone; the
// presences carry history, running from 0 to 1.
struct HandsTracker
{
    Selvo::MediaPipe::Hands hands;
    QSizeF imageSize;
    Framework::HandsParameters parameters;
    float presenceLeft = 0.0f;
    float presenceRight = 0.0f;

    bool leftLost() const { return presenceLeft < 0.5f; }
    bool rightLost() const { return presenceRight < 0.5f; }
    // Needs the hand in the last frame too, so found drops at the first miss while lost waits for
    // the presence to sink below one half.
    bool leftFound() const { return presenceLeft > 0.5f && parameters.values[P::HandLeftFound] != 0.0f; }
    bool rightFound() const { return presenceRight > 0.5f && parameters.values[P::HandRightFound] != 0.0f; }
};

// The wrapper's accessors of one hand.
struct Side
{
    // Pointers to members let setHand and overlay serve both hands with the same code. The entries
    // of leftSide and rightSide must stay in the same order, since angles and fingers are picked
    // by position.
    bool (Selvo::MediaPipe::Hands::*detected)() const;
    float (Selvo::MediaPipe::Hands::*angles[3])() const;
    float (Selvo::MediaPipe::Hands::*open)() const;
    float (Selvo::MediaPipe::Hands::*fingers[5])() const;
    std::uint64_t (Selvo::MediaPipe::Hands::*landmarkSize)() const;
    QVector3D (Selvo::MediaPipe::Hands::*landmark)(int) const;
    int first; // the index of the hand's found value
};

using H = Selvo::MediaPipe::Hands;
const Side leftSide{
    &H::leftDetected,
    {&H::leftAngleX, &H::leftAngleY, &H::leftAngleZ},
    &H::leftOpen,
    {&H::leftThumb, &H::leftIndexFinger, &H::leftMiddleFinger, &H::leftRingFinger, &H::leftPinkyFinger},
    &H::leftLandmarkSize,
    &H::leftLandmark,
    P::HandLeftFound};
const Side rightSide{
    &H::rightDetected,
    {&H::rightAngleX, &H::rightAngleY, &H::rightAngleZ},
    &H::rightOpen,
    {&H::rightThumb, &H::rightIndexFinger, &H::rightMiddleFinger, &H::rightRingFinger, &H::rightPinkyFinger},
    &H::rightLandmarkSize,
    &H::rightLandmark,
    P::HandRightFound};

// Found flag, angles in degrees, the position vector, openness and fingers of one hand.
void setHand(P& parameters, const H& hands, const Side& side, const QVector3D& position)
{
    // Each hand fills 13 values in a row from its found flag: the flag, 3 angles, 3 coordinates,
    // openness and 5 fingers. The indices in HandsParameters must keep this layout for both hands.
    float* values = parameters.values.data() + side.first;
    values[0] = (hands.*side.detected)() ? 1.0f : 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const auto angle = side.angles[i];
        values[1 + i] = degrees((hands.*angle)());
    }
    values[4] = position.x();
    values[5] = position.y();
    values[6] = position.z();
    values[7] = (hands.*side.open)();
    for (int i = 0; i < 5; ++i)
    {
        const auto finger = side.fingers[i];
        values[8 + i] = (hands.*finger)();
    }
}

P toParameters(const H& hands)
{
    // Maps a position from 0..1 to 1..-1, flipping both axes: 0 becomes 1, 0.25 becomes 0.5 and 1
    // becomes -1.
    const QVector3D vL(1.0f - 2.0f * hands.leftPositionX(), 1.0f - 2.0f * hands.leftPositionY(),
                       1.5f - 0.5f * hands.leftPositionZ());
    const QVector3D vR(1.0f - 2.0f * hands.rightPositionX(), 1.0f - 2.0f * hands.rightPositionY(),
                       1.5f - 0.5f * hands.rightPositionZ());
    P parameters;
    // The left X is negated, so both hands' X grow as the hands move apart in the mirror image.
    setHand(parameters, hands, leftSide, QVector3D(-vL.x(), vL.y(), vL.z()));
    setHand(parameters, hands, rightSide, vR);
    const bool both = hands.leftDetected() && hands.rightDetected();
    parameters.values[P::HandBothFound] = both ? 1.0f : 0.0f;
    // Measured between the vectors before the left X is negated, so both hands share one
    // coordinate system. With a hand missing the distance is a fixed 1.
    parameters.values[P::HandDistance] = both ? vL.distanceToPoint(vR) : 1.0f;
    return parameters;
}

// The skeleton: each finger from its tip down, then the palm's outline.
const int skeleton[21][2] = {{4, 3},   {3, 2},  {2, 1},   {8, 7},   {7, 6},   {6, 5},   {12, 11},
                             {11, 10}, {10, 9}, {16, 15}, {15, 14}, {14, 13}, {20, 19}, {19, 18},
                             {18, 17}, {1, 0},  {0, 17},  {17, 13}, {13, 9},  {9, 5},   {5, 2}};

Vevo::AnalyzerDisplayInfo overlay(const HandsTracker& tracker, const Side& side)
{
    Vevo::AnalyzerDisplayInfo info;
    info.imageSize = tracker.imageSize;
    // An undetected hand gives no points or lines, but the image size is still filled in.
    if (!(tracker.hands.*side.detected)())
    {
        return info;
    }
    const std::uint64_t count = (tracker.hands.*side.landmarkSize)();
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const QVector3D landmark = (tracker.hands.*side.landmark)(int(i));
        // Landmarks are fractions of the image: x = 0.5 in a picture 640 wide lands at 320.
        info.points.append(QPointF(double(landmark.x()) * info.imageSize.width(),
                                   double(landmark.y()) * info.imageSize.height()));
    }
    // The skeleton refers to points 0 to 20, so lines are drawn only when all of these exist.
    if (info.points.size() >= 21)
    {
        for (const auto& line : skeleton)
        {
            info.lines.append(QLineF(info.points.at(line[0]), info.points.at(line[1])));
        }
    }
    return info;
}

} // namespace

struct MediaPipeHands::Impl
{
    mutable QMutex mutex;
    QHash<int, HandsTracker> trackers;
    std::string path;

    // The caller must hold the mutex for as long as it uses the pointer, because an insertion by
    // process may move the hash's entries.
    const HandsTracker* find(int index) const
    {
        const auto it = trackers.constFind(index);
        return it == trackers.cend() ? nullptr : &*it;
    }
};

MediaPipeHands::MediaPipeHands() : impl(std::make_unique<Impl>())
{
    logPluginStart(CMediaPipeHands(), metaObject());
}

MediaPipeHands::~MediaPipeHands() = default;

Version MediaPipeHands::version() const
{
    return pluginVersion;
}

QString MediaPipeHands::pluginName() const
{
    return QStringLiteral("MediaPipe Hands");
}

bool MediaPipeHands::init()
{
    QMutexLocker lock(&impl->mutex);
    // setPath has to come first. A path set later is only stored and takes effect at the next
    // init.
    if (impl->path.empty())
    {
        qWarning() << "MediaPipe path is empty!!";
        return false;
    }
    setDataFolderAbove(impl->path);
    return true;
}

bool MediaPipeHands::process(const QImage& image, int index)
{
    QMutexLocker lock(&impl->mutex);
    // Creates the tracker on the first frame of an index. If update throws, the entry stays with
    // the new image size and its earlier parameters and presences, and the locker releases the
    // mutex.
    HandsTracker& tracker = impl->trackers[index];
    tracker.imageSize = QSizeF(image.size());
    tracker.hands.update(image);
    tracker.parameters = toParameters(tracker.hands);
    // Moves 15% of the way to the current flag each frame. From 0, a hand seen steadily gives
    // 0.15, 0.28, 0.39, 0.48, 0.56, so it passes one half on the fifth frame; from 1, it likewise
    // takes five misses to be lost.
    tracker.presenceLeft =
        std::lerp(tracker.presenceLeft, tracker.parameters.values[P::HandLeftFound], 0.15f);
    tracker.presenceRight =
        std::lerp(tracker.presenceRight, tracker.parameters.values[P::HandRightFound], 0.15f);
    // Follows the smoothed presence, not this frame: a new tracker returns false for its first
    // four frames even with a hand in view.
    return !(tracker.leftLost() && tracker.rightLost());
}

int MediaPipeHands::getState(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    if (!tracker)
    {
        return 0;
    }
    // 0 means no frame has been processed for this index, 2 that both hands are lost, 3 that at
    // least one is not.
    return tracker->leftLost() && tracker->rightLost() ? 2 : 3;
}

bool MediaPipeHands::calibrate(const QImage& image, int index)
{
    (void)image;
    QMutexLocker lock(&impl->mutex);
    // The image isn't used: this succeeds once process has created the tracker for the index.
    return impl->find(index) != nullptr;
}

void MediaPipeHands::setPath(const std::string& path)
{
    QMutexLocker lock(&impl->mutex);
    impl->path = path;
}

void MediaPipeHands::setProcessingQuality(int quality)
{
    (void)quality;
}

QObject* MediaPipeHands::object()
{
    return this;
}

namespace
{

int handState(bool found, bool lost)
{
    // 1 is the state in between: a hand at presence 1 that misses one frame falls to 0.85, so it
    // is neither found nor lost. An index without a tracker reports 0, the same as a lost hand.
    return found ? 2 : lost ? 0 : 1;
}

} // namespace

int MediaPipeHands::getLeftState(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    return tracker ? handState(tracker->leftFound(), tracker->leftLost()) : 0;
}

int MediaPipeHands::getRightState(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    return tracker ? handState(tracker->rightFound(), tracker->rightLost()) : 0;
}

Framework::HandsParameters MediaPipeHands::getParameters(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    // Returned by value, so the caller's copy stays valid after the lock is released and the next
    // frame arrives.
    return tracker ? tracker->parameters : Framework::HandsParameters{};
}

Vevo::AnalyzerDisplayInfo MediaPipeHands::getLeftDisplayInfo(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    return tracker ? overlay(*tracker, leftSide) : Vevo::AnalyzerDisplayInfo{};
}

Vevo::AnalyzerDisplayInfo MediaPipeHands::getRightDisplayInfo(int index) const
{
    QMutexLocker lock(&impl->mutex);
    const HandsTracker* tracker = impl->find(index);
    return tracker ? overlay(*tracker, rightSide) : Vevo::AnalyzerDisplayInfo{};
}

} // namespace Tavrin::Selvo::Plugin::MediaPipe
