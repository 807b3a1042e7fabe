// The sample character's design, shared by the painter (sample_art.cpp), the rig
// (sample_character.cpp) and the JSON files (sample_files.cpp): the atlas pieces, the shapes
// both the texture and the meshes follow, and the parameter table.
//
// A piece is one rectangle of model space painted into one rectangle of the atlas at a uniform
// scale; a drawable's mesh covers its piece's model rectangle, so the texture lands exactly
// where the shapes were designed.
#pragma once

#include "sample_raster.h"

#include <string>
#include <vector>

namespace modelkit::sample
{

struct Rect
{
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

struct Piece
{
    std::string name;
    Rect model;      // model units
    float scale = 0; // atlas pixels per model unit
    int atlasX = 0;  // top-left corner in the atlas, filled by the packer
    int atlasY = 0;
    int columns = 2; // mesh vertices across
    int rows = 2;    // mesh vertices down

    int pixelWidth() const;
    int pixelHeight() const;
    Vec2 uv(Vec2 model) const; // texture coordinates, v 0 at the top row
};

// Every piece, packed into the kSampleTextureSize atlas (computed once).
const std::vector<Piece>& pieces();
const Piece& piece(const std::string& name); // throws std::out_of_range

// ---- Shapes ---------------------------------------------------------------------------------

// Eye centres; the left eye is the one on the left of the picture.
Vec2 eyeCentre(bool right);
// The eyes are drawn from one template whose outer corner points to +x; `side` turns model
// x into template x (and back, it is its own inverse) for one eye.
float templateX(bool right, float modelX);

Polygon faceOutline();
Polygon eyeWhite(bool right);
Polyline lashLine(bool right);
float lashWidth(float along);
float lashCentreY(bool right, float modelX); // y of the lash line above model x
float closedLidY(bool right, float modelX);  // where the lash sits with the eye closed
float smilingLidY(bool right, float modelX); // closed and smiling (an arch)
Polyline browLine(bool right);
float browWidth(float along);
Polyline mouthLine();
Polygon mouthInner();
inline constexpr float kMouthTop = -0.0185f;

Polygon hairFront();
std::vector<Vec2> hairFrontNotches(); // where the strands part, for strand lines and shadow
std::vector<Vec2> hairFrontTips();
Polygon hairSide(bool right);
Polygon hairBack();
Polygon neck();
Polygon torso();
Polygon sailorCollar();
Polygon armSleeve(bool right);
Polygon armCuff(bool right);
Polygon hand(bool right);
Vec2 shoulder(bool right); // pivot of the arm
Vec2 wrist(bool right);
inline constexpr float kRaisedArmAngle = -142.0f; // degrees, the waving arm of pose B
inline constexpr float kForearmWaveAngle = 60.0f; // degrees, pose A's forearm at an end of its B parameter

// ---- Parameters -----------------------------------------------------------------------------

struct SampleParameter
{
    std::string id;
    std::string name;  // display name
    std::string group; // display group id
    float minimum = 0, defaultValue = 0, maximum = 0;
    std::vector<float> keys;
    int decimalPlaces = 1;
};
const std::vector<SampleParameter>& sampleParameters();

struct SampleGroup
{
    std::string id;
    std::string name;
};
const std::vector<SampleGroup>& sampleParameterGroups();

struct SamplePart
{
    std::string id;
    std::string name;
};
const std::vector<SamplePart>& sampleParts();

} // namespace modelkit::sample
