// The other side of the shared-memory output, for the tests: reads a segment back the way the
// capture plug-in does (by key, under the segment's lock), or publishes a window of its own from a
// second process.
//
//   segment_peer directory <key>   prints size, hold and per slot: index, window id, level, name (hex)
//   segment_peer picture <key>     prints size, width, height, the MD5 of the pixel rows and the
//                                  first pixels as 0xAARRGGBB words
//   segment_peer manager <base> <window id> <name>
//                                  keeps a manager with that name until its standard input closes
// Exit code 2: the segment could not be attached.
#include "output/shared_memory_manager.hpp"
#include "output/window_data.hpp"

#include <QCryptographicHash>
#include <QSharedMemory>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Tavrin::Selvo::Vevo;

namespace
{

int printDirectory(QSharedMemory& segment)
{
    std::printf("size %lld\n", static_cast<long long>(segment.size()));
    if (segment.size() < qsizetype(sizeof(WindowData)))
        return 0;
    const auto* data = static_cast<const WindowData*>(segment.constData());
    std::printf("hold %d\n", data->hold);
    for (int i = 0; i < WindowData::slotCount; ++i)
    {
        const char* name = data->names[i];
        const QByteArray text(name, qsizetype(strnlen(name, WindowData::nameSize)));
        std::printf("slot %d %d %d %s\n", i, data->windowIds[i], data->levels[i], text.toHex().constData());
    }
    return 0;
}

int printPicture(QSharedMemory& segment)
{
    const qsizetype size = segment.size();
    std::printf("size %lld\n", static_cast<long long>(size));
    if (size < qsizetype(sizeof(PictureHeader)))
        return 0;
    PictureHeader header;
    std::memcpy(&header, segment.constData(), sizeof header);
    std::printf("width %d\nheight %d\n", header.width, header.height);
    const qint64 length = 4 * qint64(header.width) * header.height;
    if (header.width >= 0 && header.height >= 0 && length + qint64(sizeof header) <= size)
    {
        const char* pixels = static_cast<const char*>(segment.constData()) + sizeof header;
        const QByteArray md5 =
            QCryptographicHash::hash(QByteArrayView(pixels, qsizetype(length)), QCryptographicHash::Md5);
        std::printf("md5 %s\nfirst", md5.toHex().constData());
        for (qint64 i = 0; i < std::min<qint64>(length / 4, 8); ++i)
        {
            quint32 word;
            std::memcpy(&word, pixels + 4 * i, sizeof word);
            std::printf(" %08x", word);
        }
        std::printf("\n");
    }
    return 0;
}

int runManager(const char* base, int windowId, const char* name)
{
    SharedMemoryKeys::setBase(QString::fromUtf8(base));
    SharedMemoryManager manager(windowId, nullptr);
    manager.setName(QString::fromUtf8(name));
    std::printf("ready\n");
    std::fflush(stdout);
    while (std::getchar() != EOF)
    {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "manager") == 0)
        return runManager(argv[2], std::atoi(argv[3]), argv[4]);
    if (argc != 3)
        return 1;
    const bool directory = std::strcmp(argv[1], "directory") == 0;
    QSharedMemory segment(QString::fromUtf8(argv[2]));
    if (!segment.attach(QSharedMemory::ReadOnly))
    {
        std::printf("attach failed\n");
        return 2;
    }
    if (!segment.lock())
        return 3;
    const int result = directory ? printDirectory(segment) : printPicture(segment);
    segment.unlock();
    return result;
}
