// The moc3 section table as the writer and the image patch helpers see it, and the helpers
// that read or change one field of a finished image in its own byte order.
#include "modelkit/modelkit.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace modelkit
{
namespace
{

using K = ElementKind;

constexpr int kEntries = 167;

// One row per section entry: first version, count table entry, element kind. Written out
// row by row from the format's table so that a wrong row stands out against it.
struct Row
{
    int since;
    int count;
    K kind;
};

constexpr std::array<Row, kEntries> kRows = {{
    {1, -1, K::CountTable}, // 0 count table
    {1, -1, K::Canvas},     // 1 canvas information
    // parts
    {1, 0, K::AddressSlot}, // 2 id addresses
    {1, 0, K::Id},          // 3 ids
    {1, 0, K::Int32},       // 4 key binding index
    {1, 0, K::Int32},       // 5 key shape begin
    {1, 0, K::Int32},       // 6 key shape count
    {1, 0, K::Int32},       // 7 visible
    {1, 0, K::Int32},       // 8 enabled
    {1, 0, K::Int32},       // 9 parent part
    // deformers
    {1, 1, K::AddressSlot}, // 10
    {1, 1, K::Id},          // 11
    {1, 1, K::Int32},       // 12 key binding index
    {1, 1, K::Int32},       // 13 visible
    {1, 1, K::Int32},       // 14 enabled
    {1, 1, K::Int32},       // 15 parent part
    {1, 1, K::Int32},       // 16 parent deformer
    {1, 1, K::Int32},       // 17 type
    {1, 1, K::Int32},       // 18 index within type
    // warp deformers
    {1, 2, K::Int32}, // 19 key binding index
    {1, 2, K::Int32}, // 20 key shape begin
    {1, 2, K::Int32}, // 21 key shape count
    {1, 2, K::Int32}, // 22 grid point count
    {1, 2, K::Int32}, // 23 rows
    {1, 2, K::Int32}, // 24 columns
    // rotation deformers
    {1, 3, K::Int32},   // 25 key binding index
    {1, 3, K::Int32},   // 26 key shape begin
    {1, 3, K::Int32},   // 27 key shape count
    {1, 3, K::Float32}, // 28 base angle
    // drawables
    {1, 4, K::AddressSlot}, // 29 id addresses
    {1, 4, K::AddressSlot}, // 30 UV addresses
    {1, 4, K::AddressSlot}, // 31 vertex index addresses
    {1, 4, K::AddressSlot}, // 32 mask addresses
    {1, 4, K::Id},          // 33 ids
    {1, 4, K::Int32},       // 34 key binding index
    {1, 4, K::Int32},       // 35 key shape begin
    {1, 4, K::Int32},       // 36 key shape count
    {1, 4, K::Int32},       // 37 visible
    {1, 4, K::Int32},       // 38 enabled
    {1, 4, K::Int32},       // 39 parent part
    {1, 4, K::Int32},       // 40 parent deformer
    {1, 4, K::Int32},       // 41 texture
    {1, 4, K::Uint8},       // 42 constant flags
    {1, 4, K::Int32},       // 43 vertex count
    {1, 4, K::Int32},       // 44 UV begin
    {1, 4, K::Int32},       // 45 vertex index begin
    {1, 4, K::Int32},       // 46 vertex index count
    {1, 4, K::Int32},       // 47 mask begin
    {1, 4, K::Int32},       // 48 mask count
    // parameters
    {1, 5, K::AddressSlot}, // 49
    {1, 5, K::Id},          // 50
    {1, 5, K::Float32},     // 51 maximum
    {1, 5, K::Float32},     // 52 minimum
    {1, 5, K::Float32},     // 53 default
    {1, 5, K::Int32},       // 54 repeat
    {1, 5, K::Int32},       // 55 decimal places
    {1, 5, K::Int32},       // 56 parameter binding begin
    {1, 5, K::Int32},       // 57 parameter binding count
    // key shapes
    {1, 6, K::Float32},  // 58 part draw order
    {1, 7, K::Float32},  // 59 warp opacity
    {1, 7, K::Int32},    // 60 warp position begin
    {1, 8, K::Float32},  // 61 rotation opacity
    {1, 8, K::Float32},  // 62 angle
    {1, 8, K::Float32},  // 63 origin x
    {1, 8, K::Float32},  // 64 origin y
    {1, 8, K::Float32},  // 65 scale
    {1, 8, K::Int32},    // 66 reflect x
    {1, 8, K::Int32},    // 67 reflect y
    {1, 9, K::Float32},  // 68 drawable opacity
    {1, 9, K::Float32},  // 69 drawable draw order
    {1, 9, K::Int32},    // 70 drawable position begin
    {1, 10, K::Float32}, // 71 key shape positions
    {1, 11, K::Int32},   // 72 parameter binding index list
    {1, 12, K::Int32},   // 73 key binding list begin
    {1, 12, K::Int32},   // 74 key binding list count
    {1, 13, K::Int32},   // 75 parameter binding key begin
    {1, 13, K::Int32},   // 76 parameter binding key count
    {1, 14, K::Float32}, // 77 key values
    {1, 15, K::Float32}, // 78 UVs
    {1, 16, K::Uint16},  // 79 vertex indices
    {1, 17, K::Int32},   // 80 masks
    {1, 18, K::Int32},   // 81 group member begin
    {1, 18, K::Int32},   // 82 group member count
    {1, 18, K::Int32},   // 83 group render positions
    {1, 18, K::Int32},   // 84 group maximum draw order
    {1, 18, K::Int32},   // 85 group minimum draw order
    {1, 19, K::Int32},   // 86 member kind
    {1, 19, K::Int32},   // 87 member index
    {1, 19, K::Int32},   // 88 member group
    // seams
    {1, 20, K::AddressSlot}, // 89
    {1, 20, K::Id},          // 90
    {1, 20, K::Int32},       // 91 key binding index
    {1, 20, K::Int32},       // 92 key shape begin
    {1, 20, K::Int32},       // 93 key shape count
    {1, 20, K::Int32},       // 94 first drawable
    {1, 20, K::Int32},       // 95 second drawable
    {1, 20, K::Int32},       // 96 vertex entry begin
    {1, 20, K::Int32},       // 97 vertex entry count
    {1, 21, K::Float32},     // 98 vertex entry weight
    {1, 21, K::Uint16},      // 99 vertex entry vertex index
    {1, 22, K::Float32},     // 100 seam key shape intensity
    // version 2
    {2, 2, K::Int32}, // 101 warp quad flag
    // version 4
    {4, 5, K::AddressSlot}, // 102 parameter key value addresses
    {4, 5, K::Int32},       // 103 parameter key begin
    {4, 5, K::Int32},       // 104 parameter key count
    {4, 2, K::Int32},       // 105 warp key colour begin
    {4, 3, K::Int32},       // 106 rotation key colour begin
    {4, 4, K::Int32},       // 107 drawable key colour begin
    {4, 23, K::Float32},    // 108 multiply red
    {4, 23, K::Float32},    // 109 multiply green
    {4, 23, K::Float32},    // 110 multiply blue
    {4, 24, K::Float32},    // 111 screen red
    {4, 24, K::Float32},    // 112 screen green
    {4, 24, K::Float32},    // 113 screen blue
    {4, 5, K::Int32},       // 114 parameter type
    {4, 5, K::Int32},       // 115 blend shape parameter binding begin
    {4, 5, K::Int32},       // 116 blend shape parameter binding count
    {4, 25, K::Int32},      // 117 bs parameter binding key begin
    {4, 25, K::Int32},      // 118 bs parameter binding key count
    {4, 25, K::Int32},      // 119 bs parameter binding base key
    {4, 26, K::Int32},      // 120 bs key binding: parameter binding
    {4, 26, K::Int32},      // 121 key shape begin
    {4, 26, K::Int32},      // 122 key shape count
    {4, 26, K::Int32},      // 123 constraint list begin
    {4, 26, K::Int32},      // 124 constraint list count
    {4, 27, K::Int32},      // 125 warp blend shape: warp index
    {4, 27, K::Int32},      // 126 binding begin
    {4, 27, K::Int32},      // 127 binding count
    {4, 28, K::Int32},      // 128 drawable blend shape: drawable index
    {4, 28, K::Int32},      // 129
    {4, 28, K::Int32},      // 130
    {4, 29, K::Int32},      // 131 constraint index list
    {4, 30, K::Int32},      // 132 constraint parameter
    {4, 30, K::Int32},      // 133 constraint value begin
    {4, 30, K::Int32},      // 134 constraint value count
    {4, 31, K::Float32},    // 135 constraint keys
    {4, 31, K::Float32},    // 136 constraint weights
    // version 5
    {5, 7, K::Int32},  // 137 warp key shape multiply colour index
    {5, 7, K::Int32},  // 138 warp key shape screen colour index
    {5, 8, K::Int32},  // 139 rotation key shape multiply colour index
    {5, 8, K::Int32},  // 140 rotation key shape screen colour index
    {5, 9, K::Int32},  // 141 drawable key shape multiply colour index
    {5, 9, K::Int32},  // 142 drawable key shape screen colour index
    {5, 32, K::Int32}, // 143 part blend shape: part index
    {5, 32, K::Int32}, // 144
    {5, 32, K::Int32}, // 145
    {5, 33, K::Int32}, // 146 rotation blend shape: rotation index
    {5, 33, K::Int32}, // 147
    {5, 33, K::Int32}, // 148
    {5, 34, K::Int32}, // 149 seam blend shape: seam index
    {5, 34, K::Int32}, // 150
    {5, 34, K::Int32}, // 151
    // version 6
    {6, 0, K::Int32},        // 152 part offscreen index
    {6, 4, K::Int32},        // 153 drawable blend mode
    {6, 35, K::AddressSlot}, // 154 offscreen mask addresses
    {6, 35, K::Int32},       // 155 owner part
    {6, 35, K::Uint8},       // 156 constant flags
    {6, 35, K::Int32},       // 157 blend mode
    {6, 35, K::Int32},       // 158 mask begin
    {6, 35, K::Int32},       // 159 mask count
    {6, 6, K::Int32},        // 160 part key shape offscreen key shape index
    {6, 36, K::Float32},     // 161 offscreen key shape opacity
    {6, 36, K::Int32},       // 162 multiply colour index
    {6, 36, K::Int32},       // 163 screen colour index
    {6, 37, K::Int32},       // 164 offscreen blend shape: offscreen index
    {6, 37, K::Int32},       // 165
    {6, 37, K::Int32},       // 166
}};

int sizeOf(K kind)
{
    switch (kind)
    {
    case K::CountTable:
        return 0; // depends on the version
    case K::Canvas:
        return 64;
    case K::AddressSlot:
        return 8;
    case K::Id:
        return 64;
    case K::Int32:
    case K::Float32:
        return 4;
    case K::Uint16:
        return 2;
    case K::Uint8:
        return 1;
    }
    return 0;
}

const std::array<SectionInfo, kEntries>& infos()
{
    static const std::array<SectionInfo, kEntries> table = []
    {
        std::array<SectionInfo, kEntries> t{};
        for (int e = 0; e < kEntries; ++e)
        {
            t[e] = SectionInfo{e, kRows[e].since, kRows[e].count, kRows[e].kind, sizeOf(kRows[e].kind)};
        }
        return t;
    }();
    return table;
}

void checkVersion(int version)
{
    if (version < 1 || version > 6)
    {
        throw std::out_of_range("modelkit: moc3 version " + std::to_string(version) + " is not 1 to 6");
    }
}

// The header fields the patch helpers rely on.
struct ImageHeader
{
    int version;
    bool bigEndian;
};

ImageHeader headerOf(const std::vector<uint8_t>& image)
{
    if (image.size() < 64 || std::memcmp(image.data(), "MOC3", 4) != 0)
    {
        throw std::out_of_range("modelkit: not a moc3 image");
    }
    ImageHeader h{image[4], image[5] != 0};
    checkVersion(h.version);
    return h;
}

uint32_t load(const std::vector<uint8_t>& image, size_t at, int width, bool bigEndian)
{
    if (at > image.size() || image.size() - at < static_cast<size_t>(width))
    {
        throw std::out_of_range("modelkit: read past the end of the image at " + std::to_string(at));
    }
    uint32_t v = 0;
    for (int b = 0; b < width; ++b)
    {
        const uint32_t byte = image[at + b];
        v |= byte << (8 * (bigEndian ? width - 1 - b : b));
    }
    return v;
}

void store(std::vector<uint8_t>& image, size_t at, int width, bool bigEndian, uint32_t v)
{
    if (at > image.size() || image.size() - at < static_cast<size_t>(width))
    {
        throw std::out_of_range("modelkit: write past the end of the image at " + std::to_string(at));
    }
    for (int b = 0; b < width; ++b)
    {
        image[at + b] = static_cast<uint8_t>(v >> (8 * (bigEndian ? width - 1 - b : b)));
    }
}

size_t elementAddress(const std::vector<uint8_t>& image, int entry, size_t i, int& width, bool& bigEndian)
{
    const ImageHeader h = headerOf(image);
    const SectionInfo& info = sectionInfo(entry);
    if (info.kind != K::Int32 && info.kind != K::Float32 && info.kind != K::Uint16 && info.kind != K::Uint8)
    {
        throw std::out_of_range("modelkit: section " + std::to_string(entry) + " has no numeric elements");
    }
    width = info.elementSize;
    bigEndian = h.bigEndian && width > 1;
    return static_cast<size_t>(sectionOffset(image, entry)) + i * static_cast<size_t>(width);
}

} // namespace

const SectionInfo& sectionInfo(int entry)
{
    if (entry < 0 || entry >= kEntries)
    {
        throw std::out_of_range("modelkit: no section entry " + std::to_string(entry));
    }
    return infos()[entry];
}

int sectionEntryCount(int version)
{
    checkVersion(version);
    static constexpr int kByVersion[] = {0, 101, 102, 102, 137, 152, 167};
    return kByVersion[version];
}

int offsetTableEntries(int version)
{
    checkVersion(version);
    return version >= 6 ? 480 : 160;
}

size_t runtimeAreaEnd(int version)
{
    checkVersion(version);
    return version >= 6 ? 3392 : 2112;
}

int countTableEntries(int version)
{
    checkVersion(version);
    return version >= 5 ? 64 : 32;
}

uint32_t sectionOffset(const std::vector<uint8_t>& image, int entry)
{
    const ImageHeader h = headerOf(image);
    if (entry < 0 || entry >= sectionEntryCount(h.version))
    {
        throw std::out_of_range("modelkit: version " + std::to_string(h.version) + " has no section entry " +
                                std::to_string(entry));
    }
    return load(image, 64 + 4 * static_cast<size_t>(entry), 4, h.bigEndian);
}

void setSectionOffset(std::vector<uint8_t>& image, int entry, uint32_t offset)
{
    const ImageHeader h = headerOf(image);
    if (entry < 0 || entry >= offsetTableEntries(h.version))
    {
        throw std::out_of_range("modelkit: no offset table entry " + std::to_string(entry));
    }
    store(image, 64 + 4 * static_cast<size_t>(entry), 4, h.bigEndian, offset);
}

int32_t count(const std::vector<uint8_t>& image, int countEntry)
{
    const ImageHeader h = headerOf(image);
    if (countEntry < 0 || countEntry >= countTableEntries(h.version))
    {
        throw std::out_of_range("modelkit: no count table entry " + std::to_string(countEntry));
    }
    return static_cast<int32_t>(
        load(image, sectionOffset(image, 0) + 4 * static_cast<size_t>(countEntry), 4, h.bigEndian));
}

void setCount(std::vector<uint8_t>& image, int countEntry, int32_t value)
{
    const ImageHeader h = headerOf(image);
    if (countEntry < 0 || countEntry >= countTableEntries(h.version))
    {
        throw std::out_of_range("modelkit: no count table entry " + std::to_string(countEntry));
    }
    store(image, sectionOffset(image, 0) + 4 * static_cast<size_t>(countEntry), 4, h.bigEndian,
          static_cast<uint32_t>(value));
}

uint32_t element(const std::vector<uint8_t>& image, int entry, size_t i)
{
    int width = 0;
    bool bigEndian = false;
    const size_t at = elementAddress(image, entry, i, width, bigEndian);
    return load(image, at, width, bigEndian);
}

void setElement(std::vector<uint8_t>& image, int entry, size_t i, uint32_t value)
{
    int width = 0;
    bool bigEndian = false;
    const size_t at = elementAddress(image, entry, i, width, bigEndian);
    store(image, at, width, bigEndian, value);
}

int32_t int32At(const std::vector<uint8_t>& image, int entry, size_t i)
{
    return static_cast<int32_t>(element(image, entry, i));
}

float floatAt(const std::vector<uint8_t>& image, int entry, size_t i)
{
    return std::bit_cast<float>(element(image, entry, i));
}

void setInt32(std::vector<uint8_t>& image, int entry, size_t i, int32_t value)
{
    setElement(image, entry, i, static_cast<uint32_t>(value));
}

void setFloat(std::vector<uint8_t>& image, int entry, size_t i, float value)
{
    setElement(image, entry, i, std::bit_cast<uint32_t>(value));
}

} // namespace modelkit
