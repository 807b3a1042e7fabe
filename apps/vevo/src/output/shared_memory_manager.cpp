/*
 * Publishes a window's frames to other processes through two kinds of shared memory: one directory
 * with a slot per window, and a picture segment per window. The constructor claims a slot and
 * opens the picture; sendImage moves to a larger segment when a frame needs one and copies the
 * pixels in; the destructor frees the slot. Directory and picture have separate locks, taken one
 * after the other and not nested. A manager without a slot ignores names and frames.
 */
#include "shared_memory_manager.hpp"

#include "window_data.hpp"

#include <QByteArray>
#include <QDebug>

#include <algorithm>
#include <cstring>

namespace Tavrin::Selvo::Vevo
{

namespace
{

QString& keyBase()
{
    static QString base = QString::fromLatin1(SharedMemoryKeys::productBase);
    return base;
}

// One directory object per process, shared by every manager; the first manager attaches it.
QSharedMemory& directory()
{
    static QSharedMemory segment(SharedMemoryKeys::directoryKey());
    return segment;
}

// The result is null while the directory is not attached, so callers first check that their lock
// was taken.
WindowData* windowData()
{
    return static_cast<WindowData*>(directory().data());
}

enum class OpenResult
{
    Attached,
    Created,
    InitFailed,
    CreateFailed,
    AttachFailed,
};

// Creates the segment with `size` bytes, or attaches to the one that exists under its key. An
// existing segment may have been made by someone else with fewer bytes than the key stands for;
// writing our layout into it would run past its end, so a short one counts as not attached.
OpenResult openSegment(QSharedMemory& segment, int size)
{
    if (segment.create(size, QSharedMemory::ReadWrite))
    {
        SharedMemoryLocker lock(&segment);
        if (!lock.isLocked())
            return OpenResult::InitFailed;
        static_cast<WindowData*>(segment.data())->reset();
        return OpenResult::Created;
    }
    // An existing segment is the one failure to go on from: it is attached as it is, without a
    // reset, because others may be using its contents.
    if (segment.error() != QSharedMemory::AlreadyExists)
        return OpenResult::CreateFailed;
    if (!segment.attach(QSharedMemory::ReadWrite))
        return OpenResult::AttachFailed;
    if (segment.size() < size)
    {
        segment.detach();
        return OpenResult::AttachFailed;
    }
    return OpenResult::Attached;
}

void logOpen(OpenResult result, const char* label)
{
    switch (result)
    {
    case OpenResult::Attached:
        qInfo().noquote() << "Attach to Shared memory." << label;
        break;
    case OpenResult::Created:
        qInfo().noquote() << "Create shared memory successfully." << label;
        break;
    case OpenResult::InitFailed:
        qWarning().noquote() << "Failed to initialize shared memory!" << label;
        break;
    case OpenResult::CreateFailed:
        qWarning().noquote() << "Failed to create shared memory!" << label;
        break;
    case OpenResult::AttachFailed:
        qWarning().noquote() << "Failed to attach to shared memory!" << label;
        break;
    }
}

} // namespace

namespace SharedMemoryKeys
{

QString directoryKey()
{
    return keyBase();
}

QString pictureKey(int windowId, int level)
{
    // The level is part of the key, so a larger picture gets a new segment: base "demo", window 3
    // and level 2 give "demo 3x2".
    return QStringLiteral("%1 %2x%3").arg(keyBase()).arg(windowId).arg(level);
}

// Call this before the first manager is made: a slot number belongs to the directory it was
// claimed in. The base changes first because directoryKey() reads it.
void setBase(const QString& base)
{
    keyBase() = base;
    directory().detach();
    directory().setKey(directoryKey());
}

} // namespace SharedMemoryKeys

// A segment that is not attached is not locked, so ask isLocked() before touching the data. The
// destructor releases only a lock that was taken.
SharedMemoryLocker::SharedMemoryLocker(QSharedMemory* segment) : m_segment(segment)
{
    if (m_segment->isAttached())
        m_locked = m_segment->lock();
}

SharedMemoryLocker::~SharedMemoryLocker()
{
    if (m_locked)
        m_segment->unlock();
}

SharedMemoryManager::SharedMemoryManager(int windowId, QObject* parent)
    : QObject(parent), m_windowId(windowId)
{
    QSharedMemory& dir = directory();
    if (!dir.isAttached())
        logOpen(openSegment(dir, sizeof(WindowData)), "WindowData");
    {
        SharedMemoryLocker lock(&dir);
        // The lock test must come first, since windowData() may be null without it. A positive
        // hold leaves the slot table untouched.
        if (lock.isLocked() && windowData()->hold <= 0)
        {
            WindowData* data = windowData();
            // An id of -1 marks a free slot. When none is left, the manager stays without one.
            const auto free = std::find(std::begin(data->windowIds), std::end(data->windowIds), -1);
            if (free != std::end(data->windowIds))
            {
                m_slot = int(free - std::begin(data->windowIds));
                data->windowIds[m_slot] = m_windowId;
                data->levels[m_slot] = m_level;
            }
        }
    }
    // The scope above has released the directory by now, so other processes do not wait while the
    // picture is opened.
    if (m_slot >= 0)
        openPicture();
}

SharedMemoryManager::~SharedMemoryManager()
{
    if (m_slot < 0)
        return;
    SharedMemoryLocker lock(&directory());
    if (lock.isLocked() && windowData()->hold <= 0)
    {
        windowData()->names[m_slot][0] = '\0';
        // Writing -1 makes the slot free for the next manager's search.
        windowData()->windowIds[m_slot] = -1;
    }
}

void SharedMemoryManager::openPicture()
{
    m_picture.setKey(SharedMemoryKeys::pictureKey(m_windowId, m_level));
    logOpen(openSegment(m_picture, WindowData::levelToSize(m_level)), "ImageData");
}

void SharedMemoryManager::setName(const QString& name)
{
    if (m_slot < 0)
        return;
    SharedMemoryLocker lock(&directory());
    if (!lock.isLocked() || windowData()->hold > 0)
        return;
    // The id goes in front of the name, so window 7 called "Main" is listed as "7 Main".
    const QByteArray text = (QString::number(m_windowId) + QLatin1Char(' ') + name).toUtf8();
    // The limit counts UTF-8 bytes, not characters, and leaves one byte for the terminating null.
    const qsizetype length = std::min<qsizetype>(text.size(), WindowData::nameSize - 1);
    char* block = windowData()->names[m_slot];
    std::memcpy(block, text.constData(), size_t(length));
    block[length] = '\0';
}

void SharedMemoryManager::sendImage(QImage image)
{
    if (m_slot < 0)
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);

    // Sizes are worked out in 64 bits: 40000 by 20000 pixels take 3,200,000,000 bytes, more than
    // an int holds.
    const qint64 rowLength = 4 * qint64(image.width());
    const qint64 frameLength = rowLength * image.height();
    const qint64 needed = frameLength + qint64(sizeof(PictureHeader));
    const int level = WindowData::levelFor(needed, m_level);
    if (level < 0)
        return; // larger than the largest segment a 32-bit size describes
    // The segment is replaced only for growth; a smaller frame reuses the present one.
    if (level > m_level)
    {
        {
            // The new level is announced in the directory before the switch. If the lock fails,
            // m_level stays as it was and the next large frame tries again.
            SharedMemoryLocker lock(&directory());
            if (!lock.isLocked())
                return;
            windowData()->levels[m_slot] = level;
        }
        m_level = level;
        m_picture.detach();
        openPicture();
    }

    SharedMemoryLocker lock(&m_picture);
    // openPicture only logs a failure, so this is where it takes effect: the frame is dropped and
    // nothing is written past the segment's end.
    if (!lock.isLocked() || m_picture.size() < needed)
        return;
    auto* target = static_cast<char*>(m_picture.data());
    const PictureHeader header{image.width(), image.height()};
    std::memcpy(target, &header, sizeof header);
    target += sizeof header;
    // An empty image still delivers its header; its pixel pointer may be null and must not reach
    // memcpy.
    if (frameLength == 0)
        return;
    // Rows of an image over someone else's buffer may be padded; the segment's rows are not.
    if (image.bytesPerLine() == rowLength)
    {
        std::memcpy(target, image.constBits(), size_t(frameLength));
        return;
    }
    // Rows are packed without gaps: at 1920 pixels a row takes 7680 bytes, so row 2 starts 15360
    // bytes after the header.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(target + y * rowLength, image.constScanLine(y), size_t(rowLength));
}

} // namespace Tavrin::Selvo::Vevo
