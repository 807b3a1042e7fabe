#include "relay/loadbalancing/RegionPings.h"

#include <algorithm>

namespace Relay::LoadBalancing::Internal
{

using Common::JString;
using Common::JVector;

void RegionPings::start(const JVector<JString>& regionServers, unsigned int pingsPerRegion)
{
    mServers = regionServers;
    mTimes.removeAllElements();
    for (unsigned int i = 0; i < mServers.getSize(); ++i)
        mTimes.addElement(JVector<unsigned int>());
    mPingsPerRegion = pingsPerRegion;
}

bool RegionPings::add(const JString& address, unsigned int roundTripTime)
{
    // The pings of a decided search keep answering; their times have no list left to go to.
    if (!running())
        return false;
    for (unsigned int i = 0; i < mServers.getSize(); ++i)
        if (mServers[i] == address)
            mTimes[i].addElement(roundTripTime);
    return complete();
}

bool RegionPings::complete() const
{
    if (!mTimes.getSize())
        return false;
    for (unsigned int i = 0; i < mTimes.getSize(); ++i)
        if (mTimes[i].getSize() < mPingsPerRegion)
            return false;
    return true;
}

int RegionPings::takeBest()
{
    return complete() ? takeBestAnswered() : -1;
}

int RegionPings::takeBestAnswered()
{
    int best = -1;
    unsigned int bestAverage = 0;
    for (unsigned int i = 0; i < mTimes.getSize(); ++i)
    {
        const unsigned int count = std::min(mTimes[i].getSize(), mPingsPerRegion);
        if (!count)
            continue;
        unsigned int sum = 0;
        for (unsigned int ping = 0; ping < count; ++ping)
            sum += mTimes[i][ping];
        const unsigned int average = sum / count;
        if (best < 0 || average < bestAverage)
        {
            best = static_cast<int>(i);
            bestAverage = average;
        }
    }
    mTimes.removeAllElements();
    return best;
}

JString RegionPings::bestRegionCode(const JString& regionCode)
{
    const int slash = regionCode.indexOf(L'/');
    return (slash < 0 ? regionCode : regionCode.substring(0, static_cast<unsigned int>(slash))) + L"/*";
}

} // namespace Relay::LoadBalancing::Internal
