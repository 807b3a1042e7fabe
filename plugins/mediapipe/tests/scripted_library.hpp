#pragma once
// A tracker library whose answers the test writes: landmark arrays, rectangles, whether a frame
// is processed, and an exception to throw. It keeps the last frame it was handed.

#include "library/mediapipe.hpp"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Testing
{

struct TrackerScript
{
    bool processes = true;
    std::string throws; // thrown by process when not empty
    std::vector<mediapipe::Landmark> face;
    bool faceFound = true;
    std::vector<mediapipe::Landmark> left;
    std::vector<mediapipe::Landmark> right;
    mediapipe::Rect leftRect{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    mediapipe::Rect rightRect{0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

    std::vector<unsigned char> lastFrame;
    // Where the caller's pixels of the last frame were.
    const unsigned char* lastPixels = nullptr;
    int lastWidth = -1;
    int lastHeight = -1;
    int processCalls = 0;
    int created = 0;
};

class ScriptedLibrary : public mediapipe::Backend
{
public:
    ScriptedLibrary() { mediapipe::setBackend(this); }
    ~ScriptedLibrary() override { mediapipe::setBackend(nullptr); }
    ScriptedLibrary(const ScriptedLibrary&) = delete;
    ScriptedLibrary& operator=(const ScriptedLibrary&) = delete;

    void setDataPath(const std::string& path) override { dataPath = path; }
    mediapipe::FaceMesh* createFaceMesh() override
    {
        ++script.created;
        return new Tracker(script);
    }
    mediapipe::Hands* createHands() override
    {
        ++script.created;
        return new Tracker(script);
    }

    TrackerScript script;
    std::string dataPath;

private:
    class Tracker : public mediapipe::FaceMesh, public mediapipe::Hands
    {
    public:
        explicit Tracker(TrackerScript& script) : script(script) {}

        bool process(const unsigned char* rgb, int width, int height) override
        {
            ++script.processCalls;
            if (!script.throws.empty())
            {
                throw std::runtime_error(script.throws);
            }
            script.lastWidth = width;
            script.lastHeight = height;
            script.lastPixels = rgb;
            script.lastFrame.assign(rgb, rgb + std::size_t(width) * std::size_t(height) * 3);
            face = script.face;
            left = script.left;
            right = script.right;
            return script.processes;
        }
        bool landmarks(const mediapipe::Landmark** list, std::uint64_t* count) override
        {
            return answer(face, script.faceFound && !face.empty(), list, count);
        }
        mediapipe::Rect rightRect() override { return script.rightRect; }
        mediapipe::Rect leftRect() override { return script.leftRect; }
        bool rightLandmarks(const mediapipe::Landmark** list, std::uint64_t* count) override
        {
            return answer(right, !right.empty(), list, count);
        }
        bool leftLandmarks(const mediapipe::Landmark** list, std::uint64_t* count) override
        {
            return answer(left, !left.empty(), list, count);
        }

    private:
        static bool answer(const std::vector<mediapipe::Landmark>& points, bool found,
                           const mediapipe::Landmark** list, std::uint64_t* count)
        {
            *list = points.data();
            *count = points.size();
            return found;
        }

        TrackerScript& script;
        // Copies taken at process, so the arrays stay valid until the next frame.
        std::vector<mediapipe::Landmark> face;
        std::vector<mediapipe::Landmark> left;
        std::vector<mediapipe::Landmark> right;
    };
};

// 478 face landmarks of an upright face looking into the camera; the points no measure reads sit
// at the image centre.
inline std::vector<mediapipe::Landmark> uprightFace()
{
    std::vector<mediapipe::Landmark> face(478, mediapipe::Landmark{0.5f, 0.5f, 0.0f});
    const auto set = [&face](int i, float x, float y, float z = 0.0f) { face[std::size_t(i)] = {x, y, z}; };
    set(1, 0.5f, 0.5f, -0.05f); // nose tip
    set(10, 0.5f, 0.3f);        // forehead
    set(152, 0.5f, 0.7f);       // chin
    set(21, 0.4f, 0.35f);       // upper edge of the face
    set(251, 0.6f, 0.35f);
    set(172, 0.4f, 0.65f); // jaw
    set(397, 0.6f, 0.65f);
    // Eyes 0.08 wide with lids 0.032 apart: a ratio of 0.4, the samplers' open eye.
    set(33, 0.62f, 0.45f);
    set(133, 0.54f, 0.45f);
    set(159, 0.58f, 0.434f);
    set(145, 0.58f, 0.466f);
    set(263, 0.38f, 0.45f);
    set(362, 0.46f, 0.45f);
    set(386, 0.42f, 0.434f);
    set(374, 0.42f, 0.466f);
    // Brows 0.08 above the eye centres: 2 × 0.08 / 0.08 = 2.
    set(52, 0.59f, 0.37f);
    set(65, 0.57f, 0.37f);
    set(282, 0.41f, 0.37f);
    set(295, 0.43f, 0.37f);
    set(468, 0.58f, 0.45f); // irises in the eye centres
    set(473, 0.42f, 0.45f);
    // Mouth: nose sides 0.1 apart; lips 0.02 apart; inner corners 0.06 apart.
    set(48, 0.55f, 0.55f);
    set(278, 0.45f, 0.55f);
    set(13, 0.5f, 0.6f);
    set(14, 0.5f, 0.62f);
    set(78, 0.53f, 0.61f);
    set(308, 0.47f, 0.61f);
    set(57, 0.535f, 0.61f);
    set(287, 0.465f, 0.61f);
    return face;
}

} // namespace Tavrin::Selvo::Testing
