// moc3_check.cpp - proves an unrevived moc3 image safe to revive, initialise and update.
//
// Two stages, one message each. The header stage proves that every section of the version lies
// after the run-time area, inside the image, in entry order and without overlap; from then on
// every read goes to a proven section. The data stage proves the indices, runs and flags inside
// the sections, each rule reading only what earlier rules have proved.
//
// Besides the format's own rules the data stage proves what model initialisation and the update
// index with, so that a checked image never sends them outside the image or the instance: the key
// shape grid of every keyed object, the key shapes a blend shape can pick, vertex index values,
// that part parents form no cycle, the parent order of deformers, the draw order group tree and
// its render positions, the offscreen key shape runs, and that every count the instance keeps in
// 32 bits fits.
//
// Runs may be shared: several objects may name the same or overlapping elements of a table.
// The rules that walk every object's run (and the update, the renderer and revive, which walk
// them too) then do more than one pass over the table, so each such kind's runs may add up to
// at most their table plus a fixed allowance: the check stays linear in the size of the image
// and allocates nothing.
//
// All arithmetic on offsets, counts and begins is done in 64 bits.
#include "moc3_check.h"

#include <cstring>

#include "moc3_layout.h"
#include "moc3_revive.h"
#include "report.h"

namespace vtr
{
namespace
{

using namespace moc3;

constexpr const char kMessageSize[] = "[VTR] [E]vtrHasMocConsistency: This moc3 size is invalid.\n";
constexpr const char kMessageFileType[] = "[VTR] [E]vtrHasMocConsistency: FileType is invalid.\n";
constexpr const char kMessageVersion[] =
    "[VTR] [E]vtrHasMocConsistency: This moc3 ver is invalid [ver:%d].\n";
constexpr const char kMessageLaterVersion[] =
    "[VTR] [E]vtrHasMocConsistency: The Core unsupport later than moc3 ver:[%d]. This moc3 ver is [%d].\n";
constexpr const char kMessageHeader[] = "[VTR] [E]vtrHasMocConsistency: Header section is invalid.\n";
constexpr const char kMessageData[] = "[VTR] [E]vtrHasMocConsistency: Data section is invalid.\n";

// The largest number of parameter bindings one object may be keyed on: its 2^n combinations are
// counted in int32 by the instance.
constexpr int32_t kMaxKeyBindingListCount = 30;
constexpr int64_t kInt32Max = 0x7FFFFFFF;

// How many elements the runs of one kind may add up to beyond their table when they are shared.
constexpr int64_t kSharedRunAllowance = int64_t{1} << 24;
constexpr int64_t kUint32Max = 0xFFFFFFFF;

// Generous per-element allowances of the instance, used to prove that vtrGetSizeofModel fits in
// 32 bits: bytes per object of any kind, per key-shape combination, per list entry.
constexpr int64_t kInstanceBytesPerObject = 256;
constexpr int64_t kInstanceBytesPerCombination = 64;
constexpr int64_t kInstanceBytesPerListEntry = 8;
constexpr int64_t kInstanceFixedBytes = 8192;

// Adds without passing a ceiling far above every bound the check compares with.
constexpr int64_t kSaturation = int64_t{1} << 60;
inline int64_t SatAdd(int64_t a, int64_t b)
{
    return a + b > kSaturation ? kSaturation : a + b;
}
inline int64_t SatMul(int64_t a, int64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > kSaturation / b ? kSaturation : a * b;
}

class Checker
{
public:
    Checker(uint8_t* image, uint32_t size) : image_(image), size_(size) {}

    int Run();

private:
    // ---- reading proven sections ----
    int32_t I32(int32_t section, int64_t i) const { return Load<int32_t>(image_, Offset(section, 4 * i)); }
    void SetI32(int32_t section, int64_t i, int32_t value)
    {
        Store<int32_t>(image_, Offset(section, 4 * i), value);
    }
    float F32(int32_t section, int64_t i) const { return Load<float>(image_, Offset(section, 4 * i)); }
    uint16_t U16(int32_t section, int64_t i) const { return Load<uint16_t>(image_, Offset(section, 2 * i)); }
    std::size_t Offset(int32_t section, int64_t byteOffset) const
    {
        return static_cast<std::size_t>(offsets_[section] + byteOffset);
    }
    int32_t C(int32_t entry) const { return counts_[entry]; }
    bool Has(uint32_t since) const { return version_ >= since; }

    // ---- rule shapes ----
    static bool Range(int64_t begin, int64_t count, int64_t total)
    {
        if (count == 0)
            return true;
        return count > 0 && count <= total && begin >= 0 && begin < total && begin + count <= total;
    }
    static bool Below(int64_t value, int64_t total) { return value >= 0 && value < total; }
    static bool BelowOrNone(int64_t value, int64_t total) { return value == -1 || Below(value, total); }
    static bool Flag(int32_t value) { return value == 0 || value == 1; }
    bool IdValid(int32_t section, int64_t i) const
    {
        return std::memchr(image_ + Offset(section, kIdSize * i), 0, kIdSize) != nullptr;
    }
    bool FlagsValid(int32_t section, int32_t countEntry) const;
    bool IndicesBelow(int32_t section, int32_t countEntry, int64_t total, bool noneAllowed) const;
    bool RunsValid(int32_t beginSection, int32_t countSection, int32_t countEntry, int64_t total) const;
    static bool Walkable(int64_t runSum, int64_t total) { return runSum <= total + kSharedRunAllowance; }
    bool RunsWalkable(int32_t countSection, int32_t countEntry, int64_t total) const;
    static bool BlendModeValid(int32_t mode);

    // ---- stages ----
    bool Preliminary();
    bool HeaderStage();
    bool DataStage();
    bool Rules();

    // ---- the format's data rules, in their order ----
    bool Parts() const;
    bool Deformers() const;
    bool WarpDeformers() const;
    bool RotationDeformers() const;
    bool Drawables() const;
    bool Parameters() const;
    bool KeyShapePositions(int32_t ownerCount, int32_t beginSection, int32_t countSection,
                           int32_t pointSection, int32_t positionBeginSection) const;
    bool Seams() const;
    bool KeyColorBegins(int32_t ownerCount, int32_t colorBeginSection, int32_t keyShapeCountSection) const;
    bool BlendShapeParameterBindings() const;
    bool BlendShapeKeyBindings() const;
    bool BlendShapes(int32_t blendShapeCount, int32_t targetSection, int32_t targetTotal,
                     int32_t keyShapeTotal, int32_t pointSection, int32_t positionBeginSection) const;
    bool Constraints() const;
    bool ColorIndices(int32_t keyShapeCount, int32_t multiplySection, int32_t screenSection) const;
    bool Offscreens() const;

    // ---- rules the instance and the update need ----
    bool KeyBindingLists() const;
    int64_t GridSize(int32_t keyBinding) const;
    bool KeyShapeGrids(int32_t objectCount, int32_t keyBindingSection, int32_t keyShapeCountSection) const;
    bool PartParentsAcyclic();
    bool DeformerParentsEarlier() const;
    bool DeformerTable() const;
    bool VertexIndexValues() const;
    bool DrawOrderGroups() const;
    bool OffscreenKeyShapeRuns() const;
    bool InstanceFits() const;
    int64_t Combinations(int32_t objectCount, int32_t keyBindingSection) const;

    uint8_t* image_;
    uint32_t size_;
    uint32_t version_ = 0;
    bool foreignOrder_ = false;
    int64_t offsets_[kSectionTotal] = {};
    int32_t counts_[kCountEntryTotal] = {};
};

// ---- Stages ------------------------------------------------------------------------------------

int Checker::Run()
{
    if (!Preliminary())
        return 0;

    WriteRuntimeHead(image_, version_);
    foreignOrder_ = image_[kByteOrderOffset] != 0;
    if (foreignOrder_)
        ReverseOffsetTable(image_, version_);
    for (int32_t s = 0; s <= LastSection(version_); ++s)
        offsets_[s] = SectionOffset(image_, s);

    if (!HeaderStage())
    {
        Report(kMessageHeader);
        if (foreignOrder_)
            ReverseOffsetTable(image_, version_);
        return 0;
    }

    if (foreignOrder_)
    {
        ConvertSectionsToHostOrder(image_, version_);
        image_[kByteOrderOffset] = 0;
    }
    for (int32_t e = 0; e < kCountEntryTotal; ++e)
    {
        counts_[e] = HasCount(version_, e) ? I32(kCountTable, e) : 0;
    }

    if (!DataStage())
    {
        Report(kMessageData);
        return 0;
    }
    return 1;
}

bool Checker::Preliminary()
{
    if (size_ <= 63)
    {
        Report(kMessageSize);
        return false;
    }
    if (!HasMagic(image_))
    {
        Report(kMessageFileType);
        return false;
    }
    version_ = RawVersion(image_);
    if (version_ == 0)
    {
        Report(kMessageVersion, 0);
        return false;
    }
    if (version_ > kLatestVersion)
    {
        Report(kMessageLaterVersion, static_cast<int>(kLatestVersion), static_cast<int>(version_));
        return false;
    }
    if (size_ < MinimumImageSize(version_))
    {
        Report(kMessageSize);
        return false;
    }
    return true;
}

bool Checker::HeaderStage()
{
    const auto lower = static_cast<int64_t>(MinimumImageSize(version_));
    const auto upper = static_cast<int64_t>(size_);
    auto countOf = [&](int32_t entry)
    {
        uint32_t raw = Load<uint32_t>(image_, static_cast<std::size_t>(offsets_[kCountTable] + 4 * entry));
        if (foreignOrder_)
            raw = __builtin_bswap32(raw);
        return static_cast<int32_t>(raw);
    };

    int64_t previousEnd = lower;
    for (int32_t s = 0; s <= LastSection(version_); ++s)
    {
        const SectionInfo& info = kSectionInfo[s];
        int64_t elements = 0;
        if (info.count != kNoCount)
        {
            elements = countOf(info.count);
            if (elements < 0)
                return false;
        }
        const int64_t start = offsets_[s];
        const int64_t end =
            start + static_cast<int64_t>(SectionByteSize(version_, s, static_cast<uint64_t>(elements)));
        if (start < previousEnd || end > upper)
            return false;
        previousEnd = end;
    }
    return true;
}

bool Checker::DataStage()
{
    return Rules() && PartParentsAcyclic();
}

bool Checker::Rules()
{
    const bool formatRules =
        Parts() && Deformers() && WarpDeformers() && RotationDeformers() && Drawables() && Parameters() &&
        RunsWalkable(kWarpKeyShapeCounts, kNumWarpDeformers, C(kNumWarpKeyShapes)) &&
        KeyShapePositions(C(kNumWarpDeformers), kWarpKeyShapeBegins, kWarpKeyShapeCounts,
                          kWarpGridPointCounts, kWarpKeyShapePositionBegins) &&
        FlagsValid(kRotationKeyShapeReflectX, kNumRotationKeyShapes) &&
        FlagsValid(kRotationKeyShapeReflectY, kNumRotationKeyShapes) &&
        RunsWalkable(kDrawableKeyShapeCounts, kNumDrawables, C(kNumDrawableKeyShapes)) &&
        KeyShapePositions(C(kNumDrawables), kDrawableKeyShapeBegins, kDrawableKeyShapeCounts,
                          kDrawableVertexCounts, kDrawableKeyShapePositionBegins) &&
        IndicesBelow(kParameterBindingIndices, kNumParameterBindingIndices, C(kNumParameterBindings),
                     false) &&
        RunsValid(kKeyBindingListBegins, kKeyBindingListCounts, kNumKeyBindings,
                  C(kNumParameterBindingIndices)) &&
        RunsValid(kParameterBindingKeyBegins, kParameterBindingKeyCounts, kNumParameterBindings,
                  C(kNumKeyValues)) &&
        IndicesBelow(kMasks, kNumMaskEntries, C(kNumDrawables), true) &&
        RunsValid(kDrawOrderGroupMemberBegins, kDrawOrderGroupMemberCounts, kNumDrawOrderGroups,
                  C(kNumDrawOrderGroupMembers)) &&
        [&]
    {
        for (int64_t m = 0; m < C(kNumDrawOrderGroupMembers); ++m)
        {
            const int32_t kind = I32(kDrawOrderGroupMemberKinds, m);
            const int32_t index = I32(kDrawOrderGroupMemberIndices, m);
            if (kind != 0 && kind != 1)
                return false;
            if (!Below(index, kind == 0 ? C(kNumDrawables) : C(kNumParts)))
                return false;
            if (!BelowOrNone(I32(kDrawOrderGroupMemberGroupIndices, m), C(kNumDrawOrderGroups)))
                return false;
        }
        return true;
    }() &&
        Seams();
    if (!formatRules)
        return false;

    if (Has(2) && !FlagsValid(kWarpQuadFlags, kNumWarpDeformers))
        return false;

    if (Has(4))
    {
        const bool v4 =
            RunsValid(kParameterKeyBegins, kParameterKeyCounts, kNumParameters, C(kNumKeyValues)) &&
            C(kNumKeyMultiplyColors) == C(kNumKeyScreenColors) &&
            KeyColorBegins(C(kNumWarpDeformers), kWarpKeyColorBegins, kWarpKeyShapeCounts) &&
            KeyColorBegins(C(kNumRotationDeformers), kRotationKeyColorBegins, kRotationKeyShapeCounts) &&
            KeyColorBegins(C(kNumDrawables), kDrawableKeyColorBegins, kDrawableKeyShapeCounts) &&
            FlagsValid(kParameterTypes, kNumParameters) &&
            RunsValid(kParameterBlendShapeBindingBegins, kParameterBlendShapeBindingCounts, kNumParameters,
                      C(kNumBlendShapeParameterBindings)) &&
            BlendShapeParameterBindings() && BlendShapeKeyBindings() &&
            BlendShapes(C(kNumWarpBlendShapes), kWarpBlendShapeTargetIndices, C(kNumWarpDeformers),
                        C(kNumWarpKeyShapes), kWarpGridPointCounts, kWarpKeyShapePositionBegins) &&
            BlendShapes(C(kNumDrawableBlendShapes), kDrawableBlendShapeTargetIndices, C(kNumDrawables),
                        C(kNumDrawableKeyShapes), kDrawableVertexCounts, kDrawableKeyShapePositionBegins) &&
            IndicesBelow(kBlendShapeConstraintIndices, kNumBlendShapeConstraintIndices,
                         C(kNumBlendShapeConstraints), false) &&
            Constraints();
        if (!v4)
            return false;
    }

    if (Has(5))
    {
        const bool v5 = ColorIndices(C(kNumWarpKeyShapes), kWarpKeyShapeMultiplyColorIndices,
                                     kWarpKeyShapeScreenColorIndices) &&
                        ColorIndices(C(kNumRotationKeyShapes), kRotationKeyShapeMultiplyColorIndices,
                                     kRotationKeyShapeScreenColorIndices) &&
                        ColorIndices(C(kNumDrawableKeyShapes), kDrawableKeyShapeMultiplyColorIndices,
                                     kDrawableKeyShapeScreenColorIndices) &&
                        BlendShapes(C(kNumPartBlendShapes), kPartBlendShapeTargetIndices, C(kNumParts),
                                    C(kNumPartKeyShapes), -1, -1) &&
                        BlendShapes(C(kNumRotationBlendShapes), kRotationBlendShapeTargetIndices,
                                    C(kNumRotationDeformers), C(kNumRotationKeyShapes), -1, -1) &&
                        BlendShapes(C(kNumSeamBlendShapes), kSeamBlendShapeTargetIndices, C(kNumSeams),
                                    C(kNumSeamKeyShapes), -1, -1);
        if (!v5)
            return false;
    }

    if (Has(6) && !Offscreens())
        return false;

    // What initialisation and the update index with, beyond the format's rules.
    return KeyBindingLists() && KeyShapeGrids(C(kNumParts), kPartKeyBindingIndices, kPartKeyShapeCounts) &&
           KeyShapeGrids(C(kNumWarpDeformers), kWarpKeyBindingIndices, kWarpKeyShapeCounts) &&
           KeyShapeGrids(C(kNumRotationDeformers), kRotationKeyBindingIndices, kRotationKeyShapeCounts) &&
           KeyShapeGrids(C(kNumDrawables), kDrawableKeyBindingIndices, kDrawableKeyShapeCounts) &&
           KeyShapeGrids(C(kNumSeams), kSeamKeyBindingIndices, kSeamKeyShapeCounts) &&
           DeformerParentsEarlier() && DeformerTable() && VertexIndexValues() && DrawOrderGroups() &&
           (!Has(6) || OffscreenKeyShapeRuns()) && InstanceFits();
}

// ---- Rule shapes ---------------------------------------------------------------------------------

bool Checker::FlagsValid(int32_t section, int32_t countEntry) const
{
    for (int64_t i = 0; i < C(countEntry); ++i)
    {
        if (!Flag(I32(section, i)))
            return false;
    }
    return true;
}

bool Checker::IndicesBelow(int32_t section, int32_t countEntry, int64_t total, bool noneAllowed) const
{
    for (int64_t i = 0; i < C(countEntry); ++i)
    {
        const int32_t value = I32(section, i);
        if (!(noneAllowed ? BelowOrNone(value, total) : Below(value, total)))
            return false;
    }
    return true;
}

bool Checker::RunsValid(int32_t beginSection, int32_t countSection, int32_t countEntry, int64_t total) const
{
    for (int64_t i = 0; i < C(countEntry); ++i)
    {
        if (!Range(I32(beginSection, i), I32(countSection, i), total))
            return false;
    }
    return true;
}

// The runs (already proved valid) of all objects of a kind, each walked once per object, add up
// to at most their table plus the sharing allowance.
bool Checker::RunsWalkable(int32_t countSection, int32_t countEntry, int64_t total) const
{
    int64_t sum = 0;
    for (int64_t i = 0; i < C(countEntry); ++i)
        sum += I32(countSection, i);
    return Walkable(sum, total);
}

bool Checker::BlendModeValid(int32_t mode)
{
    const auto bits = static_cast<uint32_t>(mode);
    return (bits & kBlendModeColorMask) <= kColorBlendTypeMax &&
           ((bits >> kBlendModeAlphaShift) & kBlendModeAlphaMask) <= kAlphaBlendTypeMax;
}

// ---- The format's rules --------------------------------------------------------------------------

bool Checker::Parts() const
{
    for (int64_t i = 0; i < C(kNumParts); ++i)
    {
        if (!IdValid(kPartIds, i))
            return false;
        if (!Below(I32(kPartKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Range(I32(kPartKeyShapeBegins, i), I32(kPartKeyShapeCounts, i), C(kNumPartKeyShapes)))
            return false;
        if (!Flag(I32(kPartVisibleFlags, i)) || !Flag(I32(kPartEnabledFlags, i)))
            return false;
        if (!BelowOrNone(I32(kPartParentPartIndices, i), C(kNumParts)))
            return false;
    }
    return true;
}

bool Checker::Deformers() const
{
    for (int64_t i = 0; i < C(kNumDeformers); ++i)
    {
        if (!IdValid(kDeformerIds, i))
            return false;
        if (!Below(I32(kDeformerKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Flag(I32(kDeformerVisibleFlags, i)) || !Flag(I32(kDeformerEnabledFlags, i)))
            return false;
        if (!BelowOrNone(I32(kDeformerParentPartIndices, i), C(kNumParts)))
            return false;
        if (!BelowOrNone(I32(kDeformerParentDeformerIndices, i), C(kNumDeformers)))
            return false;
        const int32_t type = I32(kDeformerTypes, i);
        if (type != 0 && type != 1)
            return false;
        const int32_t within = type == 0 ? C(kNumWarpDeformers) : C(kNumRotationDeformers);
        if (!Below(I32(kDeformerSpecificIndices, i), within))
            return false;
    }
    return true;
}

bool Checker::WarpDeformers() const
{
    for (int64_t i = 0; i < C(kNumWarpDeformers); ++i)
    {
        if (!Below(I32(kWarpKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Range(I32(kWarpKeyShapeBegins, i), I32(kWarpKeyShapeCounts, i), C(kNumWarpKeyShapes)))
            return false;
    }
    for (int64_t i = 0; i < C(kNumWarpDeformers); ++i)
    {
        const int64_t rows = I32(kWarpRows, i);
        const int64_t columns = I32(kWarpColumns, i);
        const int64_t points = I32(kWarpGridPointCounts, i);
        if (rows <= 0 || columns <= 0 || points <= 0)
            return false;
        if (points != (rows + 1) * (columns + 1))
            return false;
    }
    return true;
}

bool Checker::RotationDeformers() const
{
    for (int64_t i = 0; i < C(kNumRotationDeformers); ++i)
    {
        if (!Below(I32(kRotationKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Range(I32(kRotationKeyShapeBegins, i), I32(kRotationKeyShapeCounts, i),
                   C(kNumRotationKeyShapes)))
        {
            return false;
        }
    }
    return true;
}

bool Checker::Drawables() const
{
    for (int64_t i = 0; i < C(kNumDrawables); ++i)
    {
        if (!IdValid(kDrawableIds, i))
            return false;
        if (!Below(I32(kDrawableKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Range(I32(kDrawableKeyShapeBegins, i), I32(kDrawableKeyShapeCounts, i),
                   C(kNumDrawableKeyShapes)))
        {
            return false;
        }
        if (!Flag(I32(kDrawableVisibleFlags, i)) || !Flag(I32(kDrawableEnabledFlags, i)))
            return false;
        if (!BelowOrNone(I32(kDrawableParentPartIndices, i), C(kNumParts)))
            return false;
        if (!BelowOrNone(I32(kDrawableParentDeformerIndices, i), C(kNumDeformers)))
            return false;
        if (I32(kDrawableTextureIndices, i) < 0)
            return false;
        const int64_t vertices = I32(kDrawableVertexCounts, i);
        if (vertices < 0)
            return false;
        const int64_t uvBegin = I32(kDrawableUvBegins, i);
        if (uvBegin < 0 || uvBegin + 2 * vertices > C(kNumUvFloats))
            return false;
        if (!Range(I32(kDrawableVertexIndexBegins, i), I32(kDrawableVertexIndexCounts, i),
                   C(kNumVertexIndices)))
        {
            return false;
        }
        if (!Range(I32(kDrawableMaskBegins, i), I32(kDrawableMaskCounts, i), C(kNumMaskEntries)))
            return false;
    }
    return true;
}

bool Checker::Parameters() const
{
    for (int64_t i = 0; i < C(kNumParameters); ++i)
    {
        if (!IdValid(kParameterIds, i))
            return false;
        if (!Flag(I32(kParameterRepeats, i)))
            return false;
        if (I32(kParameterDecimalPlaces, i) < 0)
            return false;
        if (!Range(I32(kParameterBindingBegins, i), I32(kParameterBindingCounts, i),
                   C(kNumParameterBindings)))
        {
            return false;
        }
    }
    // The update evaluates, and the instance (versions 1-3) gathers keys over, each parameter's run.
    return RunsWalkable(kParameterBindingCounts, kNumParameters, C(kNumParameterBindings));
}

// Every key shape of every owner has room for 2 x its owner's point count floats of positions.
bool Checker::KeyShapePositions(int32_t ownerCount, int32_t beginSection, int32_t countSection,
                                int32_t pointSection, int32_t positionBeginSection) const
{
    for (int64_t i = 0; i < ownerCount; ++i)
    {
        const int64_t begin = I32(beginSection, i);
        const int64_t count = I32(countSection, i);
        const int64_t floats = 2 * static_cast<int64_t>(I32(pointSection, i));
        for (int64_t k = 0; k < count; ++k)
        {
            const int64_t position = I32(positionBeginSection, begin + k);
            if (position < 0 || position + floats > C(kNumKeyShapePositionFloats))
                return false;
        }
    }
    return true;
}

bool Checker::Seams() const
{
    for (int64_t i = 0; i < C(kNumSeams); ++i)
    {
        if (!IdValid(kSeamIds, i))
            return false;
        if (!Below(I32(kSeamKeyBindingIndices, i), C(kNumKeyBindings)))
            return false;
        if (!Range(I32(kSeamKeyShapeBegins, i), I32(kSeamKeyShapeCounts, i), C(kNumSeamKeyShapes)))
            return false;
        if (!Below(I32(kSeamFirstDrawableIndices, i), C(kNumDrawables)))
            return false;
        if (!Below(I32(kSeamSecondDrawableIndices, i), C(kNumDrawables)))
            return false;
        if (!Range(I32(kSeamVertexEntryBegins, i), I32(kSeamVertexEntryCounts, i), C(kNumSeamVertexEntries)))
        {
            return false;
        }
    }
    if (!RunsWalkable(kSeamVertexEntryCounts, kNumSeams, C(kNumSeamVertexEntries)))
        return false;
    for (int64_t i = 0; i < C(kNumSeams); ++i)
    {
        const int64_t firstVertices = I32(kDrawableVertexCounts, I32(kSeamFirstDrawableIndices, i));
        const int64_t secondVertices = I32(kDrawableVertexCounts, I32(kSeamSecondDrawableIndices, i));
        const int64_t begin = I32(kSeamVertexEntryBegins, i);
        const int64_t entries = I32(kSeamVertexEntryCounts, i);
        // Even entries name a vertex of the first drawable, odd ones of the second. An odd count's last
        // entry has no partner and is never used; it is still held to the first drawable.
        for (int64_t j = 0; j < entries; ++j)
        {
            const int64_t vertices = (j % 2 == 0) ? firstVertices : secondVertices;
            if (U16(kSeamVertexEntryVertexIndices, begin + j) >= vertices)
                return false;
        }
    }
    return true;
}

bool Checker::KeyColorBegins(int32_t ownerCount, int32_t colorBeginSection,
                             int32_t keyShapeCountSection) const
{
    for (int64_t i = 0; i < ownerCount; ++i)
    {
        if (!Range(I32(colorBeginSection, i), I32(keyShapeCountSection, i), C(kNumKeyMultiplyColors)))
            return false;
    }
    return true;
}

bool Checker::BlendShapeParameterBindings() const
{
    for (int64_t i = 0; i < C(kNumBlendShapeParameterBindings); ++i)
    {
        const int64_t keys = I32(kBlendShapeParameterBindingKeyCounts, i);
        if (!Range(I32(kBlendShapeParameterBindingKeyBegins, i), keys, C(kNumKeyValues)))
            return false;
        const int64_t base = I32(kBlendShapeParameterBindingBaseKeyIndices, i);
        if (base < 0 || base >= keys)
            return false;
    }
    return true;
}

bool Checker::BlendShapeKeyBindings() const
{
    for (int64_t i = 0; i < C(kNumBlendShapeKeyBindings); ++i)
    {
        if (!Below(I32(kBlendShapeKeyBindingParameterBindingIndices, i), C(kNumBlendShapeParameterBindings)))
        {
            return false;
        }
        if (!Range(I32(kBlendShapeKeyBindingConstraintBegins, i),
                   I32(kBlendShapeKeyBindingConstraintCounts, i), C(kNumBlendShapeConstraintIndices)))
        {
            return false;
        }
    }
    return true;
}

// Blend shapes of one target kind. The three sections of a kind follow one another (target
// index, binding begin, binding count). `pointSection` and `positionBeginSection` are given for
// kinds whose key shapes carry positions (warps, drawables), else -1.
bool Checker::BlendShapes(int32_t blendShapeCount, int32_t targetSection, int32_t targetTotal,
                          int32_t keyShapeTotal, int32_t pointSection, int32_t positionBeginSection) const
{
    const int32_t beginSection = targetSection + 1;
    const int32_t countSection = targetSection + 2;
    int64_t bindingSum = 0;
    for (int64_t i = 0; i < blendShapeCount; ++i)
    {
        if (!Below(I32(targetSection, i), targetTotal))
            return false;
        const int64_t begin = I32(beginSection, i);
        const int64_t count = I32(countSection, i);
        if (!Range(begin, count, C(kNumBlendShapeKeyBindings)))
            return false;
        for (int64_t b = begin; b < begin + count; ++b)
        {
            if (!Range(I32(kBlendShapeKeyBindingKeyShapeBegins, b),
                       I32(kBlendShapeKeyBindingKeyShapeCounts, b), keyShapeTotal))
            {
                return false;
            }
        }
        bindingSum += count;
        if (!Walkable(bindingSum, C(kNumBlendShapeKeyBindings)))
            return false;
    }

    // A binding picks key shape begin + k for keys k up to the last key of its blend shape parameter
    // binding, so it holds one key shape per key (or none). Their positions fit the target's point
    // count.
    int64_t keyShapeSum = 0;
    for (int64_t i = 0; i < blendShapeCount; ++i)
    {
        const int64_t target = I32(targetSection, i);
        const int64_t floats = pointSection >= 0 ? 2 * static_cast<int64_t>(I32(pointSection, target)) : 0;
        const int64_t begin = I32(beginSection, i);
        for (int64_t b = begin; b < begin + I32(countSection, i); ++b)
        {
            const int64_t keyShapeBegin = I32(kBlendShapeKeyBindingKeyShapeBegins, b);
            const int64_t keyShapes = I32(kBlendShapeKeyBindingKeyShapeCounts, b);
            const int32_t parameterBinding = I32(kBlendShapeKeyBindingParameterBindingIndices, b);
            if (keyShapes != 0 && keyShapes < I32(kBlendShapeParameterBindingKeyCounts, parameterBinding))
                return false;
            keyShapeSum += keyShapes;
            if (!Walkable(keyShapeSum, keyShapeTotal))
                return false;
            if (positionBeginSection < 0)
                continue;
            for (int64_t k = keyShapeBegin; k < keyShapeBegin + keyShapes; ++k)
            {
                const int64_t position = I32(positionBeginSection, k);
                if (position < 0 || position + floats > C(kNumKeyShapePositionFloats))
                    return false;
            }
        }
    }
    return true;
}

bool Checker::Constraints() const
{
    for (int64_t i = 0; i < C(kNumBlendShapeConstraints); ++i)
    {
        if (!BelowOrNone(I32(kBlendShapeConstraintParameterIndices, i), C(kNumParameters)))
            return false;
        if (!Range(I32(kBlendShapeConstraintValueBegins, i), I32(kBlendShapeConstraintValueCounts, i),
                   C(kNumBlendShapeConstraintValues)))
        {
            return false;
        }
    }
    return true;
}

bool Checker::ColorIndices(int32_t keyShapeCount, int32_t multiplySection, int32_t screenSection) const
{
    for (int64_t i = 0; i < keyShapeCount; ++i)
    {
        if (!Below(I32(multiplySection, i), C(kNumKeyMultiplyColors)))
            return false;
        if (!Below(I32(screenSection, i), C(kNumKeyMultiplyColors)))
            return false;
    }
    return true;
}

bool Checker::Offscreens() const
{
    const int64_t offscreens = C(kNumOffscreens);
    if (!IndicesBelow(kPartOffscreenIndices, kNumParts, offscreens, true))
        return false;
    for (int64_t i = 0; i < C(kNumDrawables); ++i)
    {
        if (!BlendModeValid(I32(kDrawableBlendModes, i)))
            return false;
    }
    for (int64_t o = 0; o < offscreens; ++o)
    {
        const int32_t owner = I32(kOffscreenOwnerIndices, o);
        if (!Below(owner, C(kNumParts)) || I32(kPartOffscreenIndices, owner) != o)
            return false;
    }
    for (int64_t o = 0; o < offscreens; ++o)
    {
        if (!BlendModeValid(I32(kOffscreenBlendModes, o)))
            return false;
    }
    if (!RunsValid(kOffscreenMaskBegins, kOffscreenMaskCounts, kNumOffscreens, C(kNumMaskEntries)))
        return false;
    if (!IndicesBelow(kPartKeyShapeOffscreenKeyShapeIndices, kNumPartKeyShapes, C(kNumOffscreenKeyShapes),
                      true))
    {
        return false;
    }
    if (!ColorIndices(C(kNumOffscreenKeyShapes), kOffscreenKeyShapeMultiplyColorIndices,
                      kOffscreenKeyShapeScreenColorIndices))
    {
        return false;
    }
    return BlendShapes(C(kNumOffscreenBlendShapes), kOffscreenBlendShapeTargetIndices, C(kNumOffscreens),
                       C(kNumOffscreenKeyShapes), -1, -1);
}

// ---- What initialisation and the update index with -------------------------------------------

// An object keyed on n parameter bindings has 2^n combinations, kept in int32.
bool Checker::KeyBindingLists() const
{
    for (int64_t i = 0; i < C(kNumKeyBindings); ++i)
    {
        if (I32(kKeyBindingListCounts, i) > kMaxKeyBindingListCount)
            return false;
    }
    return true;
}

// Key shapes an object keyed on this binding has: the grid over its parameter bindings' keys (a
// binding without keys spans one). The update reads key shape begin + offset for offsets up to
// this size - 1. Saturates past int32. An object without key shapes (its begin never examined)
// gathers nothing.
int64_t Checker::GridSize(int32_t keyBinding) const
{
    const int64_t begin = I32(kKeyBindingListBegins, keyBinding);
    const int64_t count = I32(kKeyBindingListCounts, keyBinding);
    int64_t grid = 1;
    for (int64_t j = 0; j < count; ++j)
    {
        const int64_t keys = I32(kParameterBindingKeyCounts, I32(kParameterBindingIndices, begin + j));
        grid *= keys > 1 ? keys : 1;
        if (grid > kInt32Max)
            return kInt32Max + 1;
    }
    return grid;
}

bool Checker::KeyShapeGrids(int32_t objectCount, int32_t keyBindingSection,
                            int32_t keyShapeCountSection) const
{
    for (int64_t i = 0; i < objectCount; ++i)
    {
        const int64_t keyShapes = I32(keyShapeCountSection, i);
        if (keyShapes != 0 && keyShapes != GridSize(I32(keyBindingSection, i)))
            return false;
    }
    return true;
}

// Deformers are updated in index order, each moving its geometry into canvas space through its
// parent: a child maps through its direct parent only, so the parent must be done first. A parent
// at a later index (and with it every cycle) is refused.
bool Checker::DeformerParentsEarlier() const
{
    for (int64_t i = 0; i < C(kNumDeformers); ++i)
    {
        if (I32(kDeformerParentDeformerIndices, i) >= i)
            return false;
    }
    return true;
}

// A part may name a parent at any index (the update reads a later parent's flags of the update
// before), but walking up from any part must reach a root. Each walk marks the parts it passes in
// the parent section itself, so that every part is passed once: a part on the current walk holds
// -2 - parent, a part proved to reach a root -2 - n - parent (n parts, below 2^26 as each has a
// 64-byte id, so neither mark meets a real index or leaves int32). The marks are undone before
// the check returns.
bool Checker::PartParentsAcyclic()
{
    const int64_t n = C(kNumParts);
    const auto onWalk = [&](int64_t raw) { return raw <= -2 && raw >= -1 - n; };
    const auto proved = [&](int64_t raw) { return raw < -1 - n; };
    bool acyclic = true;
    for (int64_t i = 0; i < n && acyclic; ++i)
    {
        int64_t at = i;
        for (int64_t raw = I32(kPartParentPartIndices, at); raw != -1 && !proved(raw);
             raw = I32(kPartParentPartIndices, at))
        {
            if (onWalk(raw))
            {
                acyclic = false;
                break;
            }
            SetI32(kPartParentPartIndices, at, static_cast<int32_t>(-2 - raw));
            at = raw;
        }
        for (int64_t raw = I32(kPartParentPartIndices, i), at = i; onWalk(raw);
             raw = I32(kPartParentPartIndices, at))
        {
            SetI32(kPartParentPartIndices, at, static_cast<int32_t>(-2 - n - (-2 - raw)));
            at = -2 - raw;
        }
    }
    for (int64_t i = 0; i < n; ++i)
    {
        const int64_t raw = I32(kPartParentPartIndices, i);
        SetI32(kPartParentPartIndices, i,
               static_cast<int32_t>(raw >= -1 ? raw : (onWalk(raw) ? -2 - raw : -2 - n - raw)));
    }
    return acyclic;
}

// Every warp and rotation deformer is one deformer: the instance maps each back to its deformer.
bool Checker::DeformerTable() const
{
    return static_cast<int64_t>(C(kNumDeformers)) ==
           static_cast<int64_t>(C(kNumWarpDeformers)) + C(kNumRotationDeformers);
}

// Triangles index the drawable's own vertices (the renderer reads its positions and UVs by them).
// Revive swaps indices only inside the runs that hold both (so each run keeps its values), and
// cleans the mask runs in place (a shared run once); the renderer walks every drawable's indices
// and masks each frame.
bool Checker::VertexIndexValues() const
{
    if (!RunsWalkable(kDrawableVertexIndexCounts, kNumDrawables, C(kNumVertexIndices)))
        return false;
    if (!RunsWalkable(kDrawableMaskCounts, kNumDrawables, C(kNumMaskEntries)))
        return false;
    for (int64_t d = 0; d < C(kNumDrawables); ++d)
    {
        const int64_t vertices = I32(kDrawableVertexCounts, d);
        const int64_t begin = I32(kDrawableVertexIndexBegins, d);
        const int64_t count = I32(kDrawableVertexIndexCounts, d);
        for (int64_t j = 0; j < count; ++j)
        {
            if (U16(kVertexIndices, begin + j) >= vertices)
                return false;
        }
    }
    return true;
}

// The draw order groups form a tree whose render positions add up, so that every render order the
// update hands out lies below drawables + offscreens (the renderer indexes with them):
// - every group's draw order range is not empty and fits int32;
// - every part member names the group holding the part's members, at a higher index than its own
//   group (groups are processed in index order; a nested group gets its start from its holder);
// - each group's render positions are its drawable members, plus per part member 1 for the part's
//   offscreen (version 6) and the nested group's render positions;
// - no group takes more positions than there are drawables and offscreens, the root exactly as
//   many. Member runs may be shared: every group's render orders still lie inside its holder's.
bool Checker::DrawOrderGroups() const
{
    const int64_t groups = C(kNumDrawOrderGroups);
    const int64_t renderTotal = static_cast<int64_t>(C(kNumDrawables)) + (Has(6) ? C(kNumOffscreens) : 0);
    if (groups == 0)
        return renderTotal == 0;
    if (!RunsWalkable(kDrawOrderGroupMemberCounts, kNumDrawOrderGroups, C(kNumDrawOrderGroupMembers)))
        return false;

    for (int64_t g = 0; g < groups; ++g)
    {
        const int64_t maximum = I32(kDrawOrderGroupMaximumDrawOrders, g);
        const int64_t minimum = I32(kDrawOrderGroupMinimumDrawOrders, g);
        if (minimum > maximum || maximum - minimum + 1 > kInt32Max)
            return false;
        const int64_t positions = I32(kDrawOrderGroupRenderPositions, g);
        if (positions < 0 || positions > renderTotal)
            return false;

        const int64_t begin = I32(kDrawOrderGroupMemberBegins, g);
        const int64_t count = I32(kDrawOrderGroupMemberCounts, g);
        int64_t needed = 0;
        for (int64_t m = begin; m < begin + count; ++m)
        {
            if (I32(kDrawOrderGroupMemberKinds, m) == 0)
            {
                needed += 1;
                continue;
            }
            const int64_t nested = I32(kDrawOrderGroupMemberGroupIndices, m);
            if (nested <= g)
                return false;
            const int32_t part = I32(kDrawOrderGroupMemberIndices, m);
            if (Has(6) && I32(kPartOffscreenIndices, part) != -1)
                needed += 1;
            needed += I32(kDrawOrderGroupRenderPositions, nested);
        }
        if (needed != positions)
            return false;
    }
    return I32(kDrawOrderGroupRenderPositions, 0) == renderTotal;
}

// An offscreen gathers the offscreen key shapes e + offset, e being the index stored with its
// owner part's first key shape and offset running over the owner's key shape grid. A part naming
// an offscreen is that offscreen's owner.
bool Checker::OffscreenKeyShapeRuns() const
{
    for (int64_t p = 0; p < C(kNumParts); ++p)
    {
        const int32_t offscreen = I32(kPartOffscreenIndices, p);
        if (offscreen != -1 && I32(kOffscreenOwnerIndices, offscreen) != p)
            return false;
    }
    for (int64_t o = 0; o < C(kNumOffscreens); ++o)
    {
        const int32_t owner = I32(kOffscreenOwnerIndices, o);
        const int64_t keyShapes = I32(kPartKeyShapeCounts, owner);
        if (keyShapes == 0)
            continue;
        const int64_t first = I32(kPartKeyShapeOffscreenKeyShapeIndices, I32(kPartKeyShapeBegins, owner));
        if (first != -1 && first + keyShapes > C(kNumOffscreenKeyShapes))
            return false;
    }
    return true;
}

int64_t Checker::Combinations(int32_t objectCount, int32_t keyBindingSection) const
{
    int64_t sum = 0;
    for (int64_t i = 0; i < objectCount; ++i)
    {
        sum += int64_t{1} << I32(kKeyBindingListCounts, I32(keyBindingSection, i));
    }
    return sum;
}

// The instance keeps each kind's total of combinations in int32 and its own size in uint32. Bound
// the size from above with generous allowances per object, combination and list entry.
bool Checker::InstanceFits() const
{
    const int64_t totals[] = {
        Combinations(C(kNumParts), kPartKeyBindingIndices),
        Combinations(C(kNumWarpDeformers), kWarpKeyBindingIndices),
        Combinations(C(kNumRotationDeformers), kRotationKeyBindingIndices),
        Combinations(C(kNumDrawables), kDrawableKeyBindingIndices),
        Combinations(C(kNumSeams), kSeamKeyBindingIndices),
        [&]
        {
            int64_t sum = 0;
            for (int64_t o = 0; o < C(kNumOffscreens); ++o)
            {
                const int32_t owner = I32(kOffscreenOwnerIndices, o);
                sum += int64_t{1} << I32(kKeyBindingListCounts, I32(kPartKeyBindingIndices, owner));
            }
            return sum;
        }(),
        [&]
        {
            int64_t sum = 0;
            for (int64_t k = 0; k < C(kNumKeyBindings); ++k)
                sum += int64_t{1} << I32(kKeyBindingListCounts, k);
            return sum;
        }(),
    };
    int64_t combinations = 0;
    for (const int64_t total : totals)
    {
        if (total > kInt32Max)
            return false;
        combinations += total;
    }

    static constexpr int32_t kObjectCounts[] = {kNumParts,
                                                kNumDeformers,
                                                kNumWarpDeformers,
                                                kNumRotationDeformers,
                                                kNumDrawables,
                                                kNumParameters,
                                                kNumKeyBindings,
                                                kNumParameterBindings,
                                                kNumDrawOrderGroups,
                                                kNumDrawOrderGroupMembers,
                                                kNumSeams,
                                                kNumBlendShapeParameterBindings,
                                                kNumBlendShapeKeyBindings,
                                                kNumWarpBlendShapes,
                                                kNumDrawableBlendShapes,
                                                kNumBlendShapeConstraints,
                                                kNumPartBlendShapes,
                                                kNumRotationBlendShapes,
                                                kNumSeamBlendShapes,
                                                kNumOffscreens,
                                                kNumOffscreenBlendShapes};
    int64_t bytes = kInstanceFixedBytes;
    for (const int32_t entry : kObjectCounts)
        bytes += kInstanceBytesPerObject * C(entry);
    bytes += kInstanceBytesPerCombination * combinations;

    int64_t listEntries = 0;
    for (int64_t k = 0; k < C(kNumKeyBindings); ++k)
        listEntries += I32(kKeyBindingListCounts, k);
    for (int64_t b = 0; b < C(kNumBlendShapeKeyBindings); ++b)
    {
        listEntries += I32(kBlendShapeKeyBindingConstraintCounts, b);
    }
    bytes += kInstanceBytesPerListEntry * listEntries;

    // Per-object arrays, each rounded up to 16 bytes.
    for (int64_t w = 0; w < C(kNumWarpDeformers); ++w)
        bytes += 8 * static_cast<int64_t>(I32(kWarpGridPointCounts, w)) + 16;
    for (int64_t d = 0; d < C(kNumDrawables); ++d)
        bytes += 8 * static_cast<int64_t>(I32(kDrawableVertexCounts, d)) + 16;

    // Render-order scratch: bucket heads and tails over the widest range, links over the largest group.
    int64_t widest = 0;
    int64_t largest = 0;
    for (int64_t g = 0; g < C(kNumDrawOrderGroups); ++g)
    {
        const int64_t range = static_cast<int64_t>(I32(kDrawOrderGroupMaximumDrawOrders, g)) -
                              I32(kDrawOrderGroupMinimumDrawOrders, g) + 1;
        if (range > widest)
            widest = range;
        if (I32(kDrawOrderGroupMemberCounts, g) > largest)
            largest = I32(kDrawOrderGroupMemberCounts, g);
    }
    bytes += 8 * widest + 4 * largest + 64;

    // Versions 1-3 collect each parameter's keys into the instance.
    if (!Has(4))
    {
        int64_t keys = 0;
        for (int64_t p = 0; p < C(kNumParameters); ++p)
        {
            const int64_t begin = I32(kParameterBindingBegins, p);
            for (int64_t b = begin; b < begin + I32(kParameterBindingCounts, p); ++b)
            {
                keys = SatAdd(keys, I32(kParameterBindingKeyCounts, b));
            }
        }
        bytes = SatAdd(bytes, SatMul(keys, 4));
    }
    return bytes <= kUint32Max;
}

} // namespace

int CheckMocConsistency(void* address, uint32_t size)
{
    return Checker(static_cast<uint8_t*>(address), size).Run();
}

} // namespace vtr
