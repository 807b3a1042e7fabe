// moc3_layout.h - the one description of the moc3 image layout.
//
// Every reader of the image in the core (revive, the consistency check, the instance layout,
// the update, the read-out) goes through the constants, tables and accessors of this header;
// nothing else in the core spells out an offset of the image.
//
// Shape of an image (offsets from its first byte; the image sits on a 64-byte boundary):
//
//   0                 header, 64 bytes (magic "MOC3", version, byte order, run-time table address)
//   64                section offset table: int32 per section entry (160 or, version 6, 480)
//   704 / 1984        run-time area, 1408 bytes: revive writes the run-time section table here
//   2112 / 3392       data sections, in the order of their entries
//
// Section entry n of the offset table holds the offset of section n. Most sections are arrays
// with one element per object of a kind; the number of objects comes from the count table
// (section 0). Arrays of one kind are parallel: element i of every part section is part i.
//
// A revived image is little-endian (host order) and its run-time section table holds the absolute
// address of every section its version has. Sections need not be aligned (a writer may pack them
// with no padding after a uint8 section), so the core never dereferences a typed pointer into the
// image: it reads and writes through Load/Store and the Array views at the end of this file, which
// compile to plain loads where the target allows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vtr::moc3
{

// ---- Header -----------------------------------------------------------------------------------

inline constexpr char kMagic[4] = {'M', 'O', 'C', '3'};
inline constexpr std::size_t kMagicOffset = 0;
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kByteOrderOffset = 5;           // 0 little-endian, anything else big-endian
inline constexpr std::size_t kRuntimeTableAddressOffset = 8; // 8-byte address, written by revive
inline constexpr std::size_t kHeaderSize = 64;

inline constexpr uint32_t kLatestVersion = 6;

// Version 0 (right magic, no version) is revived with the sections of version 1.
inline constexpr uint32_t EffectiveVersion(uint32_t version)
{
    return version == 0 ? 1 : version;
}

// ---- Offset table and run-time area -------------------------------------------------------------

inline constexpr std::size_t kOffsetTableOffset = 64;

inline constexpr uint32_t OffsetTableEntries(uint32_t version)
{
    return version >= 6 ? 480 : 160;
}

inline constexpr std::size_t RuntimeAreaOffset(uint32_t version)
{
    return version >= 6 ? 1984 : 704;
}

inline constexpr std::size_t kRuntimeAreaSize = 1408;

// The smallest image revive or the check accepts: the end of the run-time area.
inline constexpr std::size_t MinimumImageSize(uint32_t version)
{
    return RuntimeAreaOffset(version) + kRuntimeAreaSize; // 2112, or 3392 for version 6
}

// The run-time section table: addresses, 8 bytes each, at the start of the run-time area.
// Slots 0-2 hold the image, the offset table and the table itself; slot 3 + n section n.
inline constexpr std::size_t kRuntimeSlotImage = 0;
inline constexpr std::size_t kRuntimeSlotOffsetTable = 1;
inline constexpr std::size_t kRuntimeSlotSelf = 2;
inline constexpr std::size_t kRuntimeSlotFirstSection = 3;
inline constexpr std::size_t kRuntimeTableSlots = 170;
static_assert(kRuntimeTableSlots * 8 <= kRuntimeAreaSize);
static_assert(sizeof(void*) == 8, "the image keeps 8-byte address slots");

// ---- Count table (section 0) --------------------------------------------------------------------

enum CountEntry : int32_t
{
    kNumParts = 0,
    kNumDeformers = 1,
    kNumWarpDeformers = 2,
    kNumRotationDeformers = 3,
    kNumDrawables = 4,
    kNumParameters = 5,
    kNumPartKeyShapes = 6,
    kNumWarpKeyShapes = 7,
    kNumRotationKeyShapes = 8,
    kNumDrawableKeyShapes = 9,
    kNumKeyShapePositionFloats = 10,
    kNumParameterBindingIndices = 11,
    kNumKeyBindings = 12,
    kNumParameterBindings = 13,
    kNumKeyValues = 14,
    kNumUvFloats = 15,
    kNumVertexIndices = 16,
    kNumMaskEntries = 17,
    kNumDrawOrderGroups = 18,
    kNumDrawOrderGroupMembers = 19,
    kNumSeams = 20,
    kNumSeamVertexEntries = 21,
    kNumSeamKeyShapes = 22,
    kNumKeyMultiplyColors = 23, // version 4 on
    kNumKeyScreenColors = 24,   // equal to the multiply colours
    kNumBlendShapeParameterBindings = 25,
    kNumBlendShapeKeyBindings = 26,
    kNumWarpBlendShapes = 27,
    kNumDrawableBlendShapes = 28,
    kNumBlendShapeConstraintIndices = 29,
    kNumBlendShapeConstraints = 30,
    kNumBlendShapeConstraintValues = 31,
    kNumPartBlendShapes = 32, // version 5 on
    kNumRotationBlendShapes = 33,
    kNumSeamBlendShapes = 34,
    kNumOffscreens = 35, // version 6
    kNumOffscreenKeyShapes = 36,
    kNumOffscreenBlendShapes = 37,
    kCountEntryTotal = 38,
    kNoCount = -1, // in the section table: the section is not an array of counted elements
};

// First version whose count table has a meaning for the entry.
inline constexpr uint32_t CountSince(int32_t entry)
{
    return entry >= kNumOffscreens          ? 6
           : entry >= kNumPartBlendShapes   ? 5
           : entry >= kNumKeyMultiplyColors ? 4
                                            : 1;
}

// int32 entries of the count table: 32 in versions 1-4, 64 in 5-6.
inline constexpr uint32_t CountTableEntries(uint32_t version)
{
    return version >= 5 ? 64 : 32;
}
inline constexpr std::size_t CountTableSize(uint32_t version)
{
    return CountTableEntries(version) * 4u;
}

// ---- Canvas information (section 1) --------------------------------------------------------------

inline constexpr std::size_t kCanvasInfoSize = 64;
inline constexpr std::size_t kCanvasPixelsPerUnit = 0; // float32
inline constexpr std::size_t kCanvasOriginX = 4;       // float32, pixels
inline constexpr std::size_t kCanvasOriginY = 8;       // float32, pixels
inline constexpr std::size_t kCanvasWidth = 12;        // float32, pixels
inline constexpr std::size_t kCanvasHeight = 16;       // float32, pixels
inline constexpr std::size_t kCanvasFlags = 20;        // uint8
inline constexpr std::size_t kCanvasFloatCount = 5;    // the floats that byte-order conversion turns
// Bit 0: indices and V are stored as delivered and vertex Y is not negated by the update.
inline constexpr uint8_t kCanvasFlagNoFlip = 0x01;

// ---- Element kinds ------------------------------------------------------------------------------

enum class Element : uint8_t
{
    kCountTable, // section 0 only: CountTableSize(version) bytes
    kCanvas,     // section 1 only: kCanvasInfoSize bytes
    kSlot,       // 8-byte address slot, written by revive (or model initialisation)
    kId,         // 64 bytes: NUL-terminated text of at most 63 bytes
    kI32,
    kF32,
    kU16,
    kU8,
};

inline constexpr std::size_t kIdSize = 64;

// Bytes per element; 0 for the two whole sections (see SectionByteSize).
inline constexpr std::size_t ElementSize(Element e)
{
    switch (e)
    {
    case Element::kSlot:
        return 8;
    case Element::kId:
        return kIdSize;
    case Element::kI32:
        return 4;
    case Element::kF32:
        return 4;
    case Element::kU16:
        return 2;
    case Element::kU8:
        return 1;
    default:
        return 0;
    }
}

// ---- Sections -------------------------------------------------------------------------------------
//
// X(name, since, count entry, element kind). Listed in entry order: the position in this list is
// the entry in the section offset table.
#define VTR_MOC3_SECTIONS(X)                                                                                 \
    X(CountTable, 1, kNoCount, kCountTable)                                                                  \
    X(CanvasInfo, 1, kNoCount, kCanvas)                                                                      \
    /* parts */                                                                                              \
    X(PartIdAddresses, 1, kNumParts, kSlot)                                                                  \
    X(PartIds, 1, kNumParts, kId)                                                                            \
    X(PartKeyBindingIndices, 1, kNumParts, kI32)                                                             \
    X(PartKeyShapeBegins, 1, kNumParts, kI32)                                                                \
    X(PartKeyShapeCounts, 1, kNumParts, kI32)                                                                \
    X(PartVisibleFlags, 1, kNumParts, kI32)                                                                  \
    X(PartEnabledFlags, 1, kNumParts, kI32)                                                                  \
    X(PartParentPartIndices, 1, kNumParts, kI32)                                                             \
    /* deformers */                                                                                          \
    X(DeformerIdAddresses, 1, kNumDeformers, kSlot)                                                          \
    X(DeformerIds, 1, kNumDeformers, kId)                                                                    \
    X(DeformerKeyBindingIndices, 1, kNumDeformers, kI32)                                                     \
    X(DeformerVisibleFlags, 1, kNumDeformers, kI32)                                                          \
    X(DeformerEnabledFlags, 1, kNumDeformers, kI32)                                                          \
    X(DeformerParentPartIndices, 1, kNumDeformers, kI32)                                                     \
    X(DeformerParentDeformerIndices, 1, kNumDeformers, kI32)                                                 \
    X(DeformerTypes, 1, kNumDeformers, kI32)                                                                 \
    X(DeformerSpecificIndices, 1, kNumDeformers, kI32)                                                       \
    /* warp deformers */                                                                                     \
    X(WarpKeyBindingIndices, 1, kNumWarpDeformers, kI32)                                                     \
    X(WarpKeyShapeBegins, 1, kNumWarpDeformers, kI32)                                                        \
    X(WarpKeyShapeCounts, 1, kNumWarpDeformers, kI32)                                                        \
    X(WarpGridPointCounts, 1, kNumWarpDeformers, kI32)                                                       \
    X(WarpRows, 1, kNumWarpDeformers, kI32)                                                                  \
    X(WarpColumns, 1, kNumWarpDeformers, kI32)                                                               \
    /* rotation deformers */                                                                                 \
    X(RotationKeyBindingIndices, 1, kNumRotationDeformers, kI32)                                             \
    X(RotationKeyShapeBegins, 1, kNumRotationDeformers, kI32)                                                \
    X(RotationKeyShapeCounts, 1, kNumRotationDeformers, kI32)                                                \
    X(RotationBaseAngles, 1, kNumRotationDeformers, kF32)                                                    \
    /* drawables */                                                                                          \
    X(DrawableIdAddresses, 1, kNumDrawables, kSlot)                                                          \
    X(DrawableUvAddresses, 1, kNumDrawables, kSlot)                                                          \
    X(DrawableVertexIndexAddresses, 1, kNumDrawables, kSlot)                                                 \
    X(DrawableMaskAddresses, 1, kNumDrawables, kSlot)                                                        \
    X(DrawableIds, 1, kNumDrawables, kId)                                                                    \
    X(DrawableKeyBindingIndices, 1, kNumDrawables, kI32)                                                     \
    X(DrawableKeyShapeBegins, 1, kNumDrawables, kI32)                                                        \
    X(DrawableKeyShapeCounts, 1, kNumDrawables, kI32)                                                        \
    X(DrawableVisibleFlags, 1, kNumDrawables, kI32)                                                          \
    X(DrawableEnabledFlags, 1, kNumDrawables, kI32)                                                          \
    X(DrawableParentPartIndices, 1, kNumDrawables, kI32)                                                     \
    X(DrawableParentDeformerIndices, 1, kNumDrawables, kI32)                                                 \
    X(DrawableTextureIndices, 1, kNumDrawables, kI32)                                                        \
    X(DrawableConstantFlags, 1, kNumDrawables, kU8)                                                          \
    X(DrawableVertexCounts, 1, kNumDrawables, kI32)                                                          \
    X(DrawableUvBegins, 1, kNumDrawables, kI32)                                                              \
    X(DrawableVertexIndexBegins, 1, kNumDrawables, kI32)                                                     \
    X(DrawableVertexIndexCounts, 1, kNumDrawables, kI32)                                                     \
    X(DrawableMaskBegins, 1, kNumDrawables, kI32)                                                            \
    X(DrawableMaskCounts, 1, kNumDrawables, kI32)                                                            \
    /* parameters */                                                                                         \
    X(ParameterIdAddresses, 1, kNumParameters, kSlot)                                                        \
    X(ParameterIds, 1, kNumParameters, kId)                                                                  \
    X(ParameterMaximumValues, 1, kNumParameters, kF32)                                                       \
    X(ParameterMinimumValues, 1, kNumParameters, kF32)                                                       \
    X(ParameterDefaultValues, 1, kNumParameters, kF32)                                                       \
    X(ParameterRepeats, 1, kNumParameters, kI32)                                                             \
    X(ParameterDecimalPlaces, 1, kNumParameters, kI32)                                                       \
    X(ParameterBindingBegins, 1, kNumParameters, kI32)                                                       \
    X(ParameterBindingCounts, 1, kNumParameters, kI32)                                                       \
    /* key shapes */                                                                                         \
    X(PartKeyShapeDrawOrders, 1, kNumPartKeyShapes, kF32)                                                    \
    X(WarpKeyShapeOpacities, 1, kNumWarpKeyShapes, kF32)                                                     \
    X(WarpKeyShapePositionBegins, 1, kNumWarpKeyShapes, kI32)                                                \
    X(RotationKeyShapeOpacities, 1, kNumRotationKeyShapes, kF32)                                             \
    X(RotationKeyShapeAngles, 1, kNumRotationKeyShapes, kF32)                                                \
    X(RotationKeyShapeOriginsX, 1, kNumRotationKeyShapes, kF32)                                              \
    X(RotationKeyShapeOriginsY, 1, kNumRotationKeyShapes, kF32)                                              \
    X(RotationKeyShapeScales, 1, kNumRotationKeyShapes, kF32)                                                \
    X(RotationKeyShapeReflectX, 1, kNumRotationKeyShapes, kI32)                                              \
    X(RotationKeyShapeReflectY, 1, kNumRotationKeyShapes, kI32)                                              \
    X(DrawableKeyShapeOpacities, 1, kNumDrawableKeyShapes, kF32)                                             \
    X(DrawableKeyShapeDrawOrders, 1, kNumDrawableKeyShapes, kF32)                                            \
    X(DrawableKeyShapePositionBegins, 1, kNumDrawableKeyShapes, kI32)                                        \
    X(KeyShapePositions, 1, kNumKeyShapePositionFloats, kF32)                                                \
    /* bindings */                                                                                           \
    X(ParameterBindingIndices, 1, kNumParameterBindingIndices, kI32)                                         \
    X(KeyBindingListBegins, 1, kNumKeyBindings, kI32)                                                        \
    X(KeyBindingListCounts, 1, kNumKeyBindings, kI32)                                                        \
    X(ParameterBindingKeyBegins, 1, kNumParameterBindings, kI32)                                             \
    X(ParameterBindingKeyCounts, 1, kNumParameterBindings, kI32)                                             \
    X(KeyValues, 1, kNumKeyValues, kF32)                                                                     \
    /* geometry and masks */                                                                                 \
    X(Uvs, 1, kNumUvFloats, kF32)                                                                            \
    X(VertexIndices, 1, kNumVertexIndices, kU16)                                                             \
    X(Masks, 1, kNumMaskEntries, kI32)                                                                       \
    /* draw order groups */                                                                                  \
    X(DrawOrderGroupMemberBegins, 1, kNumDrawOrderGroups, kI32)                                              \
    X(DrawOrderGroupMemberCounts, 1, kNumDrawOrderGroups, kI32)                                              \
    X(DrawOrderGroupRenderPositions, 1, kNumDrawOrderGroups, kI32)                                           \
    X(DrawOrderGroupMaximumDrawOrders, 1, kNumDrawOrderGroups, kI32)                                         \
    X(DrawOrderGroupMinimumDrawOrders, 1, kNumDrawOrderGroups, kI32)                                         \
    X(DrawOrderGroupMemberKinds, 1, kNumDrawOrderGroupMembers, kI32)                                         \
    X(DrawOrderGroupMemberIndices, 1, kNumDrawOrderGroupMembers, kI32)                                       \
    X(DrawOrderGroupMemberGroupIndices, 1, kNumDrawOrderGroupMembers, kI32)                                  \
    /* seams */                                                                                              \
    X(SeamIdAddresses, 1, kNumSeams, kSlot)                                                                  \
    X(SeamIds, 1, kNumSeams, kId)                                                                            \
    X(SeamKeyBindingIndices, 1, kNumSeams, kI32)                                                             \
    X(SeamKeyShapeBegins, 1, kNumSeams, kI32)                                                                \
    X(SeamKeyShapeCounts, 1, kNumSeams, kI32)                                                                \
    X(SeamFirstDrawableIndices, 1, kNumSeams, kI32)                                                          \
    X(SeamSecondDrawableIndices, 1, kNumSeams, kI32)                                                         \
    X(SeamVertexEntryBegins, 1, kNumSeams, kI32)                                                             \
    X(SeamVertexEntryCounts, 1, kNumSeams, kI32)                                                             \
    X(SeamVertexEntryWeights, 1, kNumSeamVertexEntries, kF32)                                                \
    X(SeamVertexEntryVertexIndices, 1, kNumSeamVertexEntries, kU16)                                          \
    X(SeamKeyShapeIntensities, 1, kNumSeamKeyShapes, kF32)                                                   \
    /* version 2 */                                                                                          \
    X(WarpQuadFlags, 2, kNumWarpDeformers, kI32)                                                             \
    /* version 4 */                                                                                          \
    X(ParameterKeyValueAddresses, 4, kNumParameters, kSlot)                                                  \
    X(ParameterKeyBegins, 4, kNumParameters, kI32)                                                           \
    X(ParameterKeyCounts, 4, kNumParameters, kI32)                                                           \
    X(WarpKeyColorBegins, 4, kNumWarpDeformers, kI32)                                                        \
    X(RotationKeyColorBegins, 4, kNumRotationDeformers, kI32)                                                \
    X(DrawableKeyColorBegins, 4, kNumDrawables, kI32)                                                        \
    X(KeyMultiplyColorsRed, 4, kNumKeyMultiplyColors, kF32)                                                  \
    X(KeyMultiplyColorsGreen, 4, kNumKeyMultiplyColors, kF32)                                                \
    X(KeyMultiplyColorsBlue, 4, kNumKeyMultiplyColors, kF32)                                                 \
    X(KeyScreenColorsRed, 4, kNumKeyScreenColors, kF32)                                                      \
    X(KeyScreenColorsGreen, 4, kNumKeyScreenColors, kF32)                                                    \
    X(KeyScreenColorsBlue, 4, kNumKeyScreenColors, kF32)                                                     \
    X(ParameterTypes, 4, kNumParameters, kI32)                                                               \
    X(ParameterBlendShapeBindingBegins, 4, kNumParameters, kI32)                                             \
    X(ParameterBlendShapeBindingCounts, 4, kNumParameters, kI32)                                             \
    X(BlendShapeParameterBindingKeyBegins, 4, kNumBlendShapeParameterBindings, kI32)                         \
    X(BlendShapeParameterBindingKeyCounts, 4, kNumBlendShapeParameterBindings, kI32)                         \
    X(BlendShapeParameterBindingBaseKeyIndices, 4, kNumBlendShapeParameterBindings, kI32)                    \
    X(BlendShapeKeyBindingParameterBindingIndices, 4, kNumBlendShapeKeyBindings, kI32)                       \
    X(BlendShapeKeyBindingKeyShapeBegins, 4, kNumBlendShapeKeyBindings, kI32)                                \
    X(BlendShapeKeyBindingKeyShapeCounts, 4, kNumBlendShapeKeyBindings, kI32)                                \
    X(BlendShapeKeyBindingConstraintBegins, 4, kNumBlendShapeKeyBindings, kI32)                              \
    X(BlendShapeKeyBindingConstraintCounts, 4, kNumBlendShapeKeyBindings, kI32)                              \
    X(WarpBlendShapeTargetIndices, 4, kNumWarpBlendShapes, kI32)                                             \
    X(WarpBlendShapeBindingBegins, 4, kNumWarpBlendShapes, kI32)                                             \
    X(WarpBlendShapeBindingCounts, 4, kNumWarpBlendShapes, kI32)                                             \
    X(DrawableBlendShapeTargetIndices, 4, kNumDrawableBlendShapes, kI32)                                     \
    X(DrawableBlendShapeBindingBegins, 4, kNumDrawableBlendShapes, kI32)                                     \
    X(DrawableBlendShapeBindingCounts, 4, kNumDrawableBlendShapes, kI32)                                     \
    X(BlendShapeConstraintIndices, 4, kNumBlendShapeConstraintIndices, kI32)                                 \
    X(BlendShapeConstraintParameterIndices, 4, kNumBlendShapeConstraints, kI32)                              \
    X(BlendShapeConstraintValueBegins, 4, kNumBlendShapeConstraints, kI32)                                   \
    X(BlendShapeConstraintValueCounts, 4, kNumBlendShapeConstraints, kI32)                                   \
    X(BlendShapeConstraintKeys, 4, kNumBlendShapeConstraintValues, kF32)                                     \
    X(BlendShapeConstraintWeights, 4, kNumBlendShapeConstraintValues, kF32)                                  \
    /* version 5 */                                                                                          \
    X(WarpKeyShapeMultiplyColorIndices, 5, kNumWarpKeyShapes, kI32)                                          \
    X(WarpKeyShapeScreenColorIndices, 5, kNumWarpKeyShapes, kI32)                                            \
    X(RotationKeyShapeMultiplyColorIndices, 5, kNumRotationKeyShapes, kI32)                                  \
    X(RotationKeyShapeScreenColorIndices, 5, kNumRotationKeyShapes, kI32)                                    \
    X(DrawableKeyShapeMultiplyColorIndices, 5, kNumDrawableKeyShapes, kI32)                                  \
    X(DrawableKeyShapeScreenColorIndices, 5, kNumDrawableKeyShapes, kI32)                                    \
    X(PartBlendShapeTargetIndices, 5, kNumPartBlendShapes, kI32)                                             \
    X(PartBlendShapeBindingBegins, 5, kNumPartBlendShapes, kI32)                                             \
    X(PartBlendShapeBindingCounts, 5, kNumPartBlendShapes, kI32)                                             \
    X(RotationBlendShapeTargetIndices, 5, kNumRotationBlendShapes, kI32)                                     \
    X(RotationBlendShapeBindingBegins, 5, kNumRotationBlendShapes, kI32)                                     \
    X(RotationBlendShapeBindingCounts, 5, kNumRotationBlendShapes, kI32)                                     \
    X(SeamBlendShapeTargetIndices, 5, kNumSeamBlendShapes, kI32)                                             \
    X(SeamBlendShapeBindingBegins, 5, kNumSeamBlendShapes, kI32)                                             \
    X(SeamBlendShapeBindingCounts, 5, kNumSeamBlendShapes, kI32)                                             \
    /* version 6 */                                                                                          \
    X(PartOffscreenIndices, 6, kNumParts, kI32)                                                              \
    X(DrawableBlendModes, 6, kNumDrawables, kI32)                                                            \
    X(OffscreenMaskAddresses, 6, kNumOffscreens, kSlot)                                                      \
    X(OffscreenOwnerIndices, 6, kNumOffscreens, kI32)                                                        \
    X(OffscreenConstantFlags, 6, kNumOffscreens, kU8)                                                        \
    X(OffscreenBlendModes, 6, kNumOffscreens, kI32)                                                          \
    X(OffscreenMaskBegins, 6, kNumOffscreens, kI32)                                                          \
    X(OffscreenMaskCounts, 6, kNumOffscreens, kI32)                                                          \
    X(PartKeyShapeOffscreenKeyShapeIndices, 6, kNumPartKeyShapes, kI32)                                      \
    X(OffscreenKeyShapeOpacities, 6, kNumOffscreenKeyShapes, kF32)                                           \
    X(OffscreenKeyShapeMultiplyColorIndices, 6, kNumOffscreenKeyShapes, kI32)                                \
    X(OffscreenKeyShapeScreenColorIndices, 6, kNumOffscreenKeyShapes, kI32)                                  \
    X(OffscreenBlendShapeTargetIndices, 6, kNumOffscreenBlendShapes, kI32)                                   \
    X(OffscreenBlendShapeBindingBegins, 6, kNumOffscreenBlendShapes, kI32)                                   \
    X(OffscreenBlendShapeBindingCounts, 6, kNumOffscreenBlendShapes, kI32)

// Entries of the section offset table (and the slot of each section in the run-time table).
enum SectionEntry : int32_t
{
#define VTR_MOC3_SECTION_ENUM(name, since, count, element) k##name,
    VTR_MOC3_SECTIONS(VTR_MOC3_SECTION_ENUM)
#undef VTR_MOC3_SECTION_ENUM
        kSectionTotal, // 167
};
static_assert(kSectionTotal == 167);
static_assert(kRuntimeSlotFirstSection + kSectionTotal == kRuntimeTableSlots);

struct SectionInfo
{
    uint8_t since; // first version that has the section
    int8_t count;  // count-table entry giving the element count, or kNoCount
    Element element;
};

inline constexpr SectionInfo kSectionInfo[kSectionTotal] = {
#define VTR_MOC3_SECTION_INFO(name, since, count, element) {since, count, Element::element},
    VTR_MOC3_SECTIONS(VTR_MOC3_SECTION_INFO)
#undef VTR_MOC3_SECTION_INFO
};

// Last section entry a version has: 100 (v1), 101 (v2-3), 136 (v4), 151 (v5), 166 (v6).
inline constexpr int32_t LastSection(uint32_t version)
{
    version = EffectiveVersion(version);
    return version >= 6   ? kOffscreenBlendShapeBindingCounts
           : version == 5 ? kSeamBlendShapeBindingCounts
           : version == 4 ? kBlendShapeConstraintWeights
           : version >= 2 ? kWarpQuadFlags
                          : kSeamKeyShapeIntensities;
}
static_assert(LastSection(1) == 100 && LastSection(2) == 101 && LastSection(4) == 136 &&
              LastSection(5) == 151 && LastSection(6) == 166);

inline constexpr bool HasSection(uint32_t version, int32_t section)
{
    return section >= 0 && section <= LastSection(version);
}

inline constexpr bool HasCount(uint32_t version, int32_t entry)
{
    return entry >= 0 && entry < kCountEntryTotal && CountSince(entry) <= EffectiveVersion(version);
}

// Bytes of a section of `elements` elements (the two fixed sections ignore `elements`). 64-bit so
// that a hostile count cannot wrap.
inline constexpr uint64_t SectionByteSize(uint32_t version, int32_t section, uint64_t elements)
{
    const Element e = kSectionInfo[section].element;
    if (e == Element::kCountTable)
        return CountTableSize(EffectiveVersion(version));
    if (e == Element::kCanvas)
        return kCanvasInfoSize;
    return elements * ElementSize(e);
}

// ---- Blend modes (version 6) ----------------------------------------------------------------

inline constexpr uint32_t kBlendModeColorMask = 0xFFu;
inline constexpr uint32_t kBlendModeAlphaShift = 8;
inline constexpr uint32_t kBlendModeAlphaMask = 0xFFu;
inline constexpr uint32_t kColorBlendTypeMax = 17;
inline constexpr uint32_t kAlphaBlendTypeMax = 4;

// ---- Raw reads -------------------------------------------------------------------------------------
// Loads and stores at any alignment; the only way the core touches the image's bytes.

template <class T> inline T Load(const void* base, std::size_t byteOffset = 0)
{
    T value;
    std::memcpy(&value, static_cast<const uint8_t*>(base) + byteOffset, sizeof(T));
    return value;
}

template <class T> inline void Store(void* base, std::size_t byteOffset, T value)
{
    std::memcpy(static_cast<uint8_t*>(base) + byteOffset, &value, sizeof(T));
}

// base + byteOffset as an address, without C++ pointer arithmetic: the result may lie outside the
// image (an unexamined begin of an empty run) and is then never read.
inline uint8_t* AddressAt(const void* base, int64_t byteOffset)
{
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(base) + static_cast<uintptr_t>(byteOffset));
}

inline bool HasMagic(const void* image)
{
    return std::memcmp(static_cast<const uint8_t*>(image) + kMagicOffset, kMagic, sizeof kMagic) == 0;
}

inline uint32_t RawVersion(const void* image)
{
    return static_cast<const uint8_t*>(image)[kVersionOffset];
}

// Offset of section n as stored in the offset table (host order only after conversion).
inline int32_t SectionOffset(const void* image, int32_t section)
{
    return Load<int32_t>(image, kOffsetTableOffset + 4u * static_cast<std::size_t>(section));
}

// ---- Revived image -------------------------------------------------------------------------
// These accessors assume a revived image (host order, run-time table written). For sections the
// version lacks they give null views, for counts it lacks 0: those places of the image are
// reserved and hold whatever the writer left there.

inline uint8_t* RuntimeTableAddress(const void* moc)
{
    return Load<uint8_t*>(moc, kRuntimeTableAddressOffset);
}

inline uint32_t Version(const void* moc)
{
    return EffectiveVersion(RawVersion(moc));
}

inline uint8_t* SectionAddress(const void* moc, int32_t section)
{
    if (!HasSection(Version(moc), section))
        return nullptr;
    return Load<uint8_t*>(RuntimeTableAddress(moc),
                          8u * (kRuntimeSlotFirstSection + static_cast<std::size_t>(section)));
}

// Element view of one section, safe for any alignment. `T` must match the section's element
// kind: int32_t, float, uint16_t, uint8_t, or a pointer type for address slots.
template <class T> class Array
{
public:
    Array() = default;
    explicit Array(uint8_t* bytes) : bytes_(bytes) {}

    T operator[](std::size_t i) const { return Load<T>(at(i), 0); }
    void set(std::size_t i, T value) const { Store<T>(at(i), 0, value); }
    // Address of element i (for handing out runs); nothing is read.
    uint8_t* at(std::size_t i) const
    {
        return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(bytes_) + i * sizeof(T));
    }
    uint8_t* bytes() const { return bytes_; }
    explicit operator bool() const { return bytes_ != nullptr; }

private:
    uint8_t* bytes_ = nullptr;
};

template <class T> inline Array<T> Section(const void* moc, int32_t section)
{
    return Array<T>(SectionAddress(moc, section));
}

// Count-table entry, 0 when the version has no such count.
inline int32_t Count(const void* moc, int32_t entry)
{
    if (!HasCount(Version(moc), entry))
        return 0;
    return Section<int32_t>(moc, kCountTable)[static_cast<std::size_t>(entry)];
}

inline float CanvasFloat(const void* moc, std::size_t field)
{
    return Load<float>(SectionAddress(moc, kCanvasInfo), field);
}

inline uint8_t CanvasFlags(const void* moc)
{
    return SectionAddress(moc, kCanvasInfo)[kCanvasFlags];
}

// Address of id i of an id section (a NUL-terminated text inside its 64 bytes).
inline const char* IdAt(const void* moc, int32_t idSection, std::size_t i)
{
    return reinterpret_cast<const char*>(SectionAddress(moc, idSection) + i * kIdSize);
}

} // namespace vtr::moc3
