#pragma once
// One datagram of the motion-capture sensors, read box by box: a head (format text and version),
// a sender definition, and then either a skeleton definition or one frame of bone transforms.
// Entries are handed to the handler the moment each is complete, in box order, so what came before
// a format error stays applied. Format errors are std::runtime_error with a short text; unknown
// boxes are skipped with a debug line. Nothing is kept between datagrams.

#include <QByteArrayView>
#include <QDateTime>
#include <QMatrix4x4>

namespace Tavrin::Selvo::Mocopi
{

class DatagramHandler
{
public:
    virtual ~DatagramHandler() = default;

    // A skeleton definition follows; false drops the rest of the datagram without a word.
    virtual bool beginSkeleton() = 0;
    // Bone ids are 0 to 26; the parent id may be anything (outside 0 to 26: no parent).
    virtual void boneDefinition(int boneId, int parentId, const QMatrix4x4& matrix) = 0;
    virtual void endSkeleton() = 0;

    // A frame follows; false (the sender has no skeleton yet) drops the rest of the datagram.
    virtual bool beginFrame() = 0;
    virtual void boneTransform(int boneId, const QMatrix4x4& matrix) = 0;
    virtual void endFrame(int frameNumber, float timestamp, const QDateTime& utcTime) = 0;
};

// Throws std::runtime_error on a format error.
void parseDatagram(QByteArrayView datagram, DatagramHandler& handler);

// The sender's UTC seconds as a date-time in UTC, rounded to the nearest millisecond (halves away
// from zero).
QDateTime utcTimeFromSeconds(double seconds);

} // namespace Tavrin::Selvo::Mocopi
