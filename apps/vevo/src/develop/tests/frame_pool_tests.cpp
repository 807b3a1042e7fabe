// The frame pool a camera's frames are copied into: a stream whose readers let each frame go in
// time is written into a few frames again and again, a frame a reader still holds is never written,
// and the frames' memory goes back to the system with their last holder.
#include "develop/frame_pool.hpp"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using Tavrin::Selvo::QtEx::FramePool;

namespace
{

// A decoder's frame, as the sink maps it: a view of the decoder's buffer, whose rows are wider than
// the pixels; the number in every pixel's red.
class Decoded
{
public:
    explicit Decoded(int number, QSize size = QSize(64, 48))
        : m_buffer(size.width() + 8, size.height(), QImage::Format_RGB32)
    {
        m_buffer.fill(QColor(number, 255 - number, 7));
        m_view = QImage(m_buffer.constBits(), size.width(), size.height(), m_buffer.bytesPerLine(),
                        QImage::Format_RGB32);
    }
    const QImage& view() const { return m_view; }

private:
    QImage m_buffer;
    QImage m_view;
};

int numberOf(const QImage& frame)
{
    return qRed(frame.pixel(frame.width() - 1, frame.height() - 1));
}

// Whether the page at the address is mapped in this process.
bool mapped(const uchar* address)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    unsigned char resident = 0;
    void* start = reinterpret_cast<void*>(reinterpret_cast<quintptr>(address) & ~quintptr(page - 1));
    return ::mincore(start, std::size_t(page), &resident) == 0;
}

} // namespace

TEST(FramePool, AStreamWhoseReadersLetEachFrameGoIsWrittenIntoAFewFrames)
{
    FramePool pool;
    std::set<const uchar*> storage;
    // The newest frame and a reader's copy of the one before, as the camera and a tracker hold them.
    QImage newest;
    QImage reader;
    for (int number = 0; number < 100; ++number)
    {
        const Decoded decoded(number);
        const QImage& view = decoded.view();
        QImage frame = pool.copy(view);
        ASSERT_EQ(frame.size(), view.size());
        ASSERT_EQ(frame.format(), QImage::Format_RGB32);
        ASSERT_EQ(numberOf(frame), number);
        EXPECT_EQ(frame, view.copy()) << "frame " << number;
        storage.insert(frame.constBits());
        reader = std::exchange(newest, std::move(frame));
    }
    EXPECT_LE(storage.size(), 3u);
    EXPECT_EQ(pool.size(), int(storage.size()));
}

TEST(FramePool, AFrameAReaderHoldsIsNeverWrittenAndAFullPoolCopiesApart)
{
    FramePool pool(2);
    std::vector<QImage> held;
    for (int number = 0; number < 4; ++number)
        held.push_back(pool.copy(Decoded(number).view()));
    for (int number = 0; number < 4; ++number)
        EXPECT_EQ(numberOf(held[std::size_t(number)]), number);
    EXPECT_EQ(pool.size(), 2);
    // Let go, the pool's own frames serve again.
    const std::set<const uchar*> own{held[0].constBits(), held[1].constBits()};
    held.clear();
    const QImage next = pool.copy(Decoded(9).view());
    EXPECT_EQ(numberOf(next), 9);
    EXPECT_EQ(own.count(next.constBits()), 1u);
    EXPECT_EQ(pool.size(), 2);
}

TEST(FramePool, AnotherSizeLetsThePoolsFramesGoAndTheirMemoryLeavesWithTheLastHolder)
{
    FramePool pool;
    QImage small = pool.copy(Decoded(1).view());
    const uchar* smallPixels = small.constBits();
    ASSERT_TRUE(mapped(smallPixels));
    const QImage large = pool.copy(Decoded(2, QSize(640, 480)).view());
    EXPECT_EQ(large.size(), QSize(640, 480));
    EXPECT_EQ(numberOf(large), 2);
    EXPECT_EQ(pool.size(), 1);
    // The reader still holds the small frame: it stays as it was until the reader lets it go.
    EXPECT_EQ(numberOf(small), 1);
    small = QImage();
    EXPECT_FALSE(mapped(smallPixels));
    EXPECT_TRUE(pool.copy(QImage()).isNull());
}
