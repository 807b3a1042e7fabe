#pragma once
// The two segment layouts of the shared-memory output, written down once: the directory record
// that lists the published windows, the header of a picture segment, and the keys both are found
// under. The reader (a streaming program's capture plug-in) relies on every offset and key here.

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace Tavrin::Selvo::Vevo
{

// The directory segment, mapped as it lies in memory. All integers are 32-bit in host order.
struct WindowData
{
    static constexpr int slotCount = 32;
    static constexpr int nameSize = 1024;
    static constexpr int maxLevel = 10;

    qint32 hold;                     // slots and names change only while this is 0 or less
    qint32 windowIds[slotCount];     // -1 marks a free slot
    qint32 levels[slotCount];        // picture segment level of each slot, -1 until first taken
    char names[slotCount][nameSize]; // "<window id> <name>", UTF-8, NUL-terminated

    // Bytes of a picture segment of this level: 1 MiB at level 0, doubling per level. Only levels 0
    // to maxLevel fit a 32-bit size.
    static int levelToSize(int level);

    // The smallest level, not below `from`, whose picture segment holds `bytes`; -1 when even the
    // largest level is too small.
    static int levelFor(qint64 bytes, int from);

    // Frees every slot and clears `hold`; the names stay as they are.
    void reset();
};

static_assert(sizeof(WindowData) == 33028);
static_assert(offsetof(WindowData, windowIds) == 4);
static_assert(offsetof(WindowData, levels) == 132);
static_assert(offsetof(WindowData, names) == 260);

// A picture segment starts with this header; the pixel rows follow it without padding, each pixel
// one 0xAARRGGBB word (straight alpha).
struct PictureHeader
{
    qint32 width;
    qint32 height;
};

static_assert(sizeof(PictureHeader) == 8);

namespace SharedMemoryKeys
{
// The base every key starts with; the reader opens the same keys.
inline constexpr char productBase[] = "selvo VEVO OBS Plugin";

QString directoryKey();
QString pictureKey(int windowId, int level);

// Moves every key under another base and detaches this process's directory. The keys are
// machine-wide, so tests use a base of their own instead of the one the reader watches; call it
// only while no manager exists.
void setBase(const QString& base);
} // namespace SharedMemoryKeys

} // namespace Tavrin::Selvo::Vevo
