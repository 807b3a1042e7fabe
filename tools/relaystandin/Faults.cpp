#include "Faults.h"

#include <algorithm>
#include <chrono>

namespace RelayStandin
{

namespace
{
// A reorder window that does not fill lets its datagrams go after this long.
constexpr int64_t WINDOW_FLUSH_MS = 5;
} // namespace

int64_t monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool FaultyLink::chance(double percent)
{
    if (percent <= 0)
        return false;
    return std::uniform_real_distribution<double>(0, 100)(mRandom) < percent;
}

void FaultyLink::push(Packet datagram, int64_t nowMs)
{
    const bool spared = mFaults.lostTriesAtMost > 0 && datagram.tries > mFaults.lostTriesAtMost;
    if (!spared && chance(mFaults.dropPercent))
        return;
    const bool twice = chance(mFaults.duplicatePercent);
    if (mFaults.reorderWindow > 1)
    {
        if (mWindow.empty())
            mWindowOpened = nowMs;
        if (twice)
            mWindow.push_back(datagram);
        mWindow.push_back(std::move(datagram));
        if (int(mWindow.size()) >= mFaults.reorderWindow)
            releaseWindow(nowMs);
        return;
    }
    if (twice)
        schedule(datagram, nowMs);
    schedule(std::move(datagram), nowMs);
}

void FaultyLink::schedule(Packet datagram, int64_t nowMs)
{
    int64_t delay = mFaults.delayMs;
    if (mFaults.jitterMs > 0)
        delay += std::uniform_int_distribution<int>(0, mFaults.jitterMs)(mRandom);
    datagram.due = nowMs + delay;
    // Stable by due time: datagrams of equal time leave in the order they came.
    auto it = std::upper_bound(mScheduled.begin(), mScheduled.end(), datagram.due,
                               [](int64_t due, const Packet& d) { return due < d.due; });
    mScheduled.insert(it, std::move(datagram));
}

void FaultyLink::releaseWindow(int64_t nowMs)
{
    std::shuffle(mWindow.begin(), mWindow.end(), mRandom);
    for (Packet& d : mWindow)
        schedule(std::move(d), nowMs);
    mWindow.clear();
}

std::vector<Packet> FaultyLink::takeDue(int64_t nowMs)
{
    if (!mWindow.empty() && nowMs - mWindowOpened >= WINDOW_FLUSH_MS)
        releaseWindow(nowMs);
    std::vector<Packet> due;
    auto end = mScheduled.begin();
    while (end != mScheduled.end() && end->due <= nowMs)
        ++end;
    due.assign(std::make_move_iterator(mScheduled.begin()), std::make_move_iterator(end));
    mScheduled.erase(mScheduled.begin(), end);
    return due;
}

int64_t FaultyLink::nextDue() const
{
    int64_t next = mScheduled.empty() ? -1 : mScheduled.front().due;
    if (!mWindow.empty())
    {
        const int64_t flush = mWindowOpened + WINDOW_FLUSH_MS;
        next = next < 0 ? flush : std::min(next, flush);
    }
    return next;
}

} // namespace RelayStandin
