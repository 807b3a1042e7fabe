#pragma once
// The best-region search's bookkeeping: the round-trip times each region server has answered
// with, and the region with the smallest average once every region has answered often enough.

#include "relay/common/JString.h"
#include "relay/common/JVector.h"

namespace Relay::LoadBalancing::Internal
{

class RegionPings
{
public:
    // One empty time list per region server; earlier times are dropped.
    void start(const Common::JVector<Common::JString>& regionServers, unsigned int pingsPerRegion);
    // Adds the time to every region whose server has that address; true once every region has
    // its pings (a region that never answers keeps the search waiting).
    bool add(const Common::JString& address, unsigned int roundTripTime);
    // The index of the smallest average of the first pings of each region, the first of equal
    // ones; -1 before the search is complete. Clears the times.
    int takeBest();
    // The same over the regions that answered at least once, for a search that ran out of time;
    // -1 when none did. Clears the times.
    int takeBestAnswered();
    bool running() const { return mTimes.getSize() > 0; }
    // The region code as the search result names it: cut at its first '/', then "/*".
    static Common::JString bestRegionCode(const Common::JString& regionCode);

private:
    bool complete() const;

    Common::JVector<Common::JString> mServers;
    Common::JVector<Common::JVector<unsigned int>> mTimes;
    unsigned int mPingsPerRegion = 0;
};

} // namespace Relay::LoadBalancing::Internal
