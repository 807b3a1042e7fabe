#include "window_data.hpp"

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

int WindowData::levelToSize(int level)
{
    return int(quint32(1) << (level + 20));
}

int WindowData::levelFor(qint64 bytes, int from)
{
    for (int level = std::max(from, 0); level <= maxLevel; ++level)
    {
        if (levelToSize(level) >= bytes)
            return level;
    }
    return -1;
}

void WindowData::reset()
{
    hold = 0;
    std::fill(std::begin(windowIds), std::end(windowIds), -1);
    std::fill(std::begin(levels), std::end(levels), -1);
}

} // namespace Tavrin::Selvo::Vevo
