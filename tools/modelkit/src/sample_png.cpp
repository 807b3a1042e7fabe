// PNG writer for the sample character's atlas: RGBA 8-bit, one IDAT, adaptive row filters.
#include "modelkit/sample.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace modelkit
{
namespace
{

// Most significant byte first, the order PNG uses for its integers: 0x01020304 is appended as 01
// 02 03 04.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length field counts the data alone, while the CRC covers the type and the data but not the
// length.
void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    // An index rather than a pointer, because the inserts below may reallocate the vector.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    put32(out, static_cast<uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. With a = 10, b = 20, c = 12 the target is 18, the distances are 8, 2 and
// 6, and b wins. Ties go to a, then b, then c; decoders repeat this order, so it must not change.
uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters every row with the type whose output has the smallest sum of magnitudes, the usual
// heuristic; it roughly halves the compressed size of a painted atlas against no filtering.
std::vector<uint8_t> filtered(const RgbaImage& img)
{
    const size_t stride = static_cast<size_t>(img.width) * 4;
    std::vector<uint8_t> out;
    out.reserve((stride + 1) * img.height);
    std::vector<uint8_t> candidate(stride), best(stride);
    // Stands in for the row above the first one, which PNG defines as zeros.
    const std::vector<uint8_t> zeros(stride, 0);
    for (int y = 0; y < img.height; ++y)
    {
        const uint8_t* row = &img.pixels[y * stride];
        const uint8_t* up = y > 0 ? &img.pixels[(y - 1) * stride] : zeros.data();
        long bestSum = -1;
        uint8_t bestType = 0;
        for (uint8_t type = 0; type <= 4; ++type)
        {
            long sum = 0;
            for (size_t i = 0; i < stride; ++i)
            {
                // Neighbours are the same channel one pixel away, hence the step of 4, and come
                // from the unfiltered image, which is what a decoder will have rebuilt by then.
                const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                uint8_t v = row[i];
                switch (type)
                {
                case 1:
                    // The differences wrap modulo 256: 3 - 5 is stored as 254, and the decoder's
                    // addition wraps back to 3.
                    v = static_cast<uint8_t>(v - a);
                    break;
                case 2:
                    v = static_cast<uint8_t>(v - b);
                    break;
                case 3:
                    v = static_cast<uint8_t>(v - ((a + b) >> 1));
                    break;
                case 4:
                    v = static_cast<uint8_t>(v - paeth(a, b, c));
                    break;
                default:
                    break;
                }
                candidate[i] = v;
                // Reads the byte as a signed difference, so 254 counts as 2 and not as 254.
                sum += v < 128 ? v : 256 - v;
            }
            // The strict comparison keeps the lowest filter type on a tie.
            if (bestSum < 0 || sum < bestSum)
            {
                bestSum = sum;
                bestType = type;
                // The swap leaves old bytes in candidate, which the next type overwrites in full.
                best.swap(candidate);
            }
        }
        // Each row is preceded by its filter type, which makes it stride + 1 bytes long.
        out.push_back(bestType);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

} // namespace

std::vector<uint8_t> encodePng(const RgbaImage& img)
{
    if (img.width <= 0 || img.height <= 0 ||
        img.pixels.size() != static_cast<size_t>(img.width) * img.height * 4)
    {
        throw std::invalid_argument("modelkit: PNG image has no pixels or a wrong pixel count");
    }
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(img.width));
    put32(header, static_cast<uint32_t>(img.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive, no interlace
    chunk(out, "IHDR", header);

    const std::vector<uint8_t> raw = filtered(img);
    // Room for the worst case; compress2 then replaces size with the length really written, and
    // the resize below trims to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    {
        throw std::runtime_error("modelkit: zlib could not compress the PNG data");
    }
    packed.resize(size);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

} // namespace modelkit
