// The bundled sample character: a small, complete model folder made entirely by our own code.
//
// The application shows it on a machine that has no model yet, and tests use it as a realistic
// model. Everything is generated: the moc3 description (sampleCharacter), the texture atlas
// painted by a small anti-aliased rasteriser and written by our own PNG encoder, and every
// JSON file of the folder (settings, motions, expressions, physics, pose, display information,
// user data, motion sync). The build runs vevo_make_sample to lay the folder out under
// ${CMAKE_BINARY_DIR}/sample/vevo_sample/.
//
// Model space: units, the canvas spans x -0.5..0.5 and y -0.6..0.6 with y pointing down (the
// core turns it up when it evaluates). Texture coordinates have v 0 at the top row of the atlas.
#pragma once

#include "modelkit/modelkit.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modelkit
{

// The folder and file stem of the sample model.
inline constexpr const char* kSampleModelName = "vevo_sample";
inline constexpr int kSampleTextureSize = 2048;

// The character's moc3 description (write it with version 6).
ModelDesc sampleCharacter();

// Where each drawable of sampleCharacter() lies at the default pose, in canvas units (y down),
// one list per drawable in drawable order. The core must report these positions (y negated)
// after initialisation; tests hold the rig to that.
std::vector<std::vector<Vec2>> sampleRestPositions();

// An 8-bit RGBA image, rows top to bottom, straight (not premultiplied) alpha.
struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4

    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The texture atlas of sampleCharacter(), kSampleTextureSize square.
RgbaImage sampleTexture();

// PNG bytes of an image (colour type 6, 8 bits per channel, zlib-compressed IDAT).
// Throws std::invalid_argument for an empty or inconsistent image.
std::vector<uint8_t> encodePng(const RgbaImage& image);

// One file of the model folder: its path relative to the folder, with '/' separators.
struct SampleFile
{
    std::string path;
    std::vector<uint8_t> bytes;
};

// Every file of the folder, model3.json first.
std::vector<SampleFile> sampleModelFiles();

// The folder's JSON files alone (all but the moc3 and the atlas), model3.json first; cheap to
// make, unlike the painted atlas.
std::vector<SampleFile> sampleJsonFiles();

// Writes sampleModelFiles() into `folder` (created with its sub-folders when missing).
// Throws std::runtime_error naming the file that could not be written.
void writeSampleModel(const std::filesystem::path& folder);

} // namespace modelkit
