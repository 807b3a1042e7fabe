#pragma once
// Camera frames written again in place: a few frames of one size and format, each taken for a new
// frame again once nobody holds it any more (every reader has let its copy go), so that a stream of
// frames allocates nothing after its first few. The pixels of each frame are a mapping of their
// own, given back to the system once the pool and every reader have let the frame go: a camera
// opened and closed again and again (a scene applied by its key) leaves nothing of its frames in the
// heap. One thread at a time; the frames it hands out may be read and let go on any thread.

#include <QImage>

#include <vector>

namespace Tavrin::Selvo::QtEx
{

class FramePool
{
public:
    // At most capacity frames are kept for reuse.
    explicit FramePool(int capacity = 6);

    // A frame of the image's size and format holding a copy of its pixels (its bytes per line are
    // the format's own, whatever the image's): one of the pool's frames that nobody else holds, or
    // a new one while the pool has room, else a copy of its own; a null image for a null image or
    // when no memory can be had. A frame of another size or format than the last lets the pool's
    // frames go.
    QImage copy(const QImage& image);

    // The frames the pool keeps.
    int size() const { return int(m_frames.size()); }

private:
    std::vector<QImage> m_frames;
    int m_capacity;
};

} // namespace Tavrin::Selvo::QtEx
