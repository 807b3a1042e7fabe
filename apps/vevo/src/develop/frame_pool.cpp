#include "develop/frame_pool.hpp"

#include <QColorSpace>

#include <algorithm>
#include <cstring>

#include <sys/mman.h>

namespace Tavrin::Selvo::QtEx
{

namespace
{

struct Mapping
{
    void* address;
    std::size_t size;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->address, mapping->size);
    delete mapping;
}

// A frame of the size and format over a mapping of its own, unmapped with the frame's last copy.
QImage mappedFrame(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // QImage's own row alignment: whole 32-bit words.
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    void* address = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    auto* mapping = new Mapping{address, bytes};
    QImage frame(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine, format, &unmap,
                 mapping);
    if (frame.isNull())
        unmap(mapping);
    return frame;
}

bool sameKind(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format();
}

} // namespace

FramePool::FramePool(int capacity) : m_capacity(capacity) {}

QImage FramePool::copy(const QImage& image)
{
    if (image.isNull())
        return {};
    if (!m_frames.empty() && !sameKind(m_frames.front(), image))
        m_frames.clear();
    // A frame that only the pool holds: no reader can take a copy of it any more, and it is written
    // in place (held twice, bits() would copy it first).
    auto free = std::find_if(m_frames.begin(), m_frames.end(),
                             [](const QImage& frame) { return frame.isDetached(); });
    QImage* frame = nullptr;
    if (free != m_frames.end())
        frame = &*free;
    else if (int(m_frames.size()) < m_capacity)
    {
        QImage made = mappedFrame(image.size(), image.format());
        if (made.isNull())
            return image.copy();
        m_frames.push_back(std::move(made));
        frame = &m_frames.back();
    }
    else
        return image.copy();
    frame->setColorSpace(image.colorSpace());
    frame->setDevicePixelRatio(image.devicePixelRatio());
    // Each write is a new picture for a cache that keys on the frame (QImage::cacheKey).
    uchar* pixels = frame->bits();
    const qsizetype row = std::min(frame->bytesPerLine(), image.bytesPerLine());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + y * frame->bytesPerLine(), image.constScanLine(y), std::size_t(row));
    return *frame;
}

} // namespace Tavrin::Selvo::QtEx
