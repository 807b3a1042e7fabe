#include "relay/loadbalancing/RegionPings.h"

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
    if (!complete())
        return -1;
    int best = -1;
    unsigned int bestAverage = 0;
    for (unsigned int i = 0; i < mTimes.getSize(); ++i)
    {
        unsigned int sum = 0;
        for (unsigned int ping = 0; ping < mPingsPerRegion; ++ping)
            sum += mTimes[i][ping];
        const unsigned int average = mPingsPerRegion ? sum / mPingsPerRegion : 0;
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
