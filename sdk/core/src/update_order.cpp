// Render orders from the draw order groups, and the drawables' dynamic flags.

#include <cstring>

#include "update.h"

namespace vtr
{

namespace
{

// These bits make up a drawable's dynamic flags byte. Bit 0 is a state that updateDynamicFlags
// rewrites on every call; the other six record changes and stay set until a rebuild replaces the
// byte. Together they fill 0x7F.
constexpr uint8_t kIsVisible = 0x01;
constexpr uint8_t kVisibilityDidChange = 0x02;
constexpr uint8_t kOpacityDidChange = 0x04;
constexpr uint8_t kDrawOrderDidChange = 0x08;
constexpr uint8_t kRenderOrderDidChange = 0x10;
constexpr uint8_t kVertexPositionsDidChange = 0x20;
constexpr uint8_t kBlendColorDidChange = 0x40;

// The comparison is exact, so a NaN channel differs even from itself and reports a change.
inline bool differ4(const float* a, const float* b)
{
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || a[3] != b[3];
}

} // namespace

// Saves the values that updateDynamicFlags later compares with, so it has to run before an update
// overwrites them. Only the drawables' render orders are kept, not the offscreen entries stored
// behind them.
void snapshotDrawables(ModelHeader& m, const MocView& moc)
{
    const std::size_t n = static_cast<std::size_t>(m.drawableCount);
    std::memcpy(m.previousRenderOrders, m.renderOrders, n * sizeof(int32_t));
    std::memcpy(m.previousDrawOrders, m.drawableDrawOrders, n * sizeof(int32_t));
    std::memcpy(m.previousOpacities, m.drawableOpacities, n * sizeof(float));
    if (moc.version >= 4)
    {
        // Colours take four floats per drawable. Below version 4 the previous colours stay
        // untouched, and updateDynamicFlags skips their comparison under the same condition.
        std::memcpy(m.previousMultiplyColors, m.drawableMultiplyColors, 4 * n * sizeof(float));
        std::memcpy(m.previousScreenColors, m.drawableScreenColors, 4 * n * sizeof(float));
    }
}

// Works in two passes: first the members of all groups get their current draw order, then each
// group hands out consecutive render orders from its startRenderOrder. Placing a nested group's
// member sets that group's start, so a nested group must come after its parent in the array to use
// it in the same call.
void updateRenderOrders(ModelHeader& m, const MocView& moc)
{
    const bool offscreens = moc.version >= 6;
    for (int32_t g = 0; g < m.drawOrderGroupCount; ++g)
    {
        DrawOrderGroupRecord& group = m.drawOrderGroups[g];
        for (int32_t k = 0; k < group.memberCount; ++k)
        {
            DrawOrderGroupMemberRecord& member = group.members[k];
            if (member.kind == 1)
            {
                // A disabled member is not dropped: it sorts at the group's minimum and still uses
                // up its render position.
                member.currentDrawOrder = m.partEnabled[member.index] != 0 ? m.partDrawOrders[member.index]
                                                                           : group.minimumDrawOrder;
            }
            else
            {
                member.currentDrawOrder = m.drawableEnabled[member.index] != 0
                                              ? m.drawableDrawOrders[member.index]
                                              : group.minimumDrawOrder;
            }
        }
    }

    int32_t* heads = m.bucketHeads;
    int32_t* tails = m.bucketTails;
    int32_t* next = m.nextLinks;
    for (int32_t g = 0; g < m.drawOrderGroupCount; ++g)
    {
        DrawOrderGroupRecord& group = m.drawOrderGroups[g];
        int32_t position = group.startRenderOrder;
        const auto place = [&](const DrawOrderGroupMemberRecord& member)
        {
            if (member.kind != 1)
            {
                m.renderOrders[member.index] = position++;
                return;
            }
            if (offscreens)
            {
                const int32_t offscreen = loadAt(m.partOffscreenIndices, member.index);
                if (offscreen >= 0 && offscreen < m.offscreenCount)
                {
                    // Offscreen render orders follow the drawables' in the same array. The
                    // offscreen takes its position before the part's own group is placed.
                    m.renderOrders[m.drawableCount + offscreen] = position++;
                }
            }
            if (member.groupIndex >= 0 && member.groupIndex < m.drawOrderGroupCount)
            {
                DrawOrderGroupRecord& nested = m.drawOrderGroups[member.groupIndex];
                // Reserves a block for the nested group: with position 5 and renderPositions 3 it
                // fills 5 to 7, and this group goes on at 8.
                nested.startRenderOrder = position;
                position += nested.renderPositions;
            }
        };

        const int32_t count = group.memberCount;
        const int32_t range = group.range;
        if (range <= 0)
        {
            // No draw order range (maximum below minimum): member order.
            for (int32_t k = 0; k < count; ++k)
            {
                place(group.members[k]);
            }
            continue;
        }
        // Stable bucket sort by draw order. A draw order outside the group's range (blend
        // shapes move draw orders up to 1000) goes to the nearest end bucket.
        const auto bucketOf = [&](int32_t k)
        {
            // The difference of two 32-bit values may not fit in 32 bits, hence the wider type.
            // With minimum 200 and range 5, draw order 1000 gives offset 800 and bucket 4, and 150
            // gives bucket 0.
            const int64_t offset =
                static_cast<int64_t>(group.members[k].currentDrawOrder) - group.minimumDrawOrder;
            return offset < 0 ? 0 : (offset >= range ? range - 1 : static_cast<int32_t>(offset));
        };
        int32_t low = range - 1;
        int32_t high = 0;
        for (int32_t k = 0; k < count; ++k)
        {
            const int32_t b = bucketOf(k);
            low = b < low ? b : low;
            high = b > high ? b : high;
        }
        // The bucket arrays are shared by all groups, so heads left by an earlier group must be
        // cleared. Only the buckets from low to high are used, so only these are reset and walked.
        for (int32_t b = low; b <= high; ++b)
        {
            heads[b] = -1;
        }
        for (int32_t k = 0; k < count; ++k)
        {
            const int32_t b = bucketOf(k);
            next[k] = -1;
            if (heads[b] < 0)
            {
                heads[b] = k;
            }
            else
            {
                // Appending at the tail keeps equal draw orders in member order: buckets 2, 0, 2
                // place members 1, 0, 2. A tail is read only once its head is set, so tails need
                // no clearing.
                next[tails[b]] = k;
            }
            tails[b] = k;
        }
        for (int32_t b = low; b <= high; ++b)
        {
            for (int32_t k = heads[b]; k >= 0; k = next[k])
            {
                place(group.members[k]);
            }
        }
    }
}

// Has three modes: the first update sets every change bit, a requested reset recomputes the byte
// from the snapshot, and otherwise only the visible bit is refreshed.
void updateDynamicFlags(ModelHeader& m, const MocView& moc)
{
    const bool first = m.firstUpdate != 0;
    const bool rebuild = !first && m.dynamicFlagResetRequest != 0;
    const bool colored = moc.version >= 4;
    for (int32_t i = 0; i < m.drawableCount; ++i)
    {
        const bool enabled = m.drawableEnabled[i] != 0;
        // A NaN opacity is not 0, so it counts as visible.
        const bool visible = enabled && m.drawableOpacities[i] != 0.0f;
        uint8_t& flags = m.drawableDynamicFlags[i];
        if (first)
        {
            flags = visible ? 0x7F : 0x7E;
        }
        else if (rebuild)
        {
            uint8_t f = visible ? kIsVisible : 0;
            // The old visible bit is still needed here, which is why the new byte is built in f
            // and stored last.
            if (visible != ((flags & kIsVisible) != 0))
            {
                f |= kVisibilityDidChange;
            }
            if (m.drawableOpacities[i] != m.previousOpacities[i])
            {
                f |= kOpacityDidChange;
            }
            if (m.drawableDrawOrders[i] != m.previousDrawOrders[i])
            {
                f |= kDrawOrderDidChange;
            }
            if (m.renderOrders[i] != m.previousRenderOrders[i])
            {
                f |= kRenderOrderDidChange;
            }
            // Positions are not compared with earlier ones; being enabled is enough to report them
            // as changed.
            if (enabled)
            {
                f |= kVertexPositionsDidChange;
            }
            if (colored && (differ4(m.drawableMultiplyColors + 4 * i, m.previousMultiplyColors + 4 * i) ||
                            differ4(m.drawableScreenColors + 4 * i, m.previousScreenColors + 4 * i)))
            {
                f |= kBlendColorDidChange;
            }
            flags = f;
        }
        else
        {
            flags = static_cast<uint8_t>((flags & ~kIsVisible) | (visible ? kIsVisible : 0));
        }
    }
    if (first || rebuild)
    {
        // The request is used up once the flags have been rebuilt. Without this, later calls would
        // keep discarding the collected change bits.
        m.dynamicFlagResetRequest = 0;
    }
}

void hideInvisibleOffscreens(ModelHeader& m)
{
    for (int32_t o = 0; o < m.offscreenCount; ++o)
    {
        if (m.offscreenVisible[o] == 0)
        {
            m.offscreenOpacities[o] = 0.0f;
        }
    }
}

} // namespace vtr
