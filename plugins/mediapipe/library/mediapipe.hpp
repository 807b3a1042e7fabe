#pragma once
// The tracker library the wrapper runs on: face-mesh and hands trackers with landmark arrays that
// the library owns. The trackers run MediaPipe's own web solutions in a tracker process of ours
// (selvo-vevo-mediapipe); a backend of the caller's choice can stand in for that process.

#include <cstdint>
#include <string>

namespace mediapipe
{

// A landmark in normalised image coordinates (0 to 1 across width and height, origin top left,
// y downwards) and a relative depth on the scale of x.
struct Landmark
{
    float x;
    float y;
    float z;
};
static_assert(sizeof(Landmark) == 12);

// A hand's rectangle as the library reports it.
struct Rect
{
    float x;
    float y;
    float width;
    float height;
    float angle;
};

// The folder that holds the library's data: the tracker program and the solutions' files.
void setDataPath(const char* path, int length);

class FaceMesh
{
public:
    virtual ~FaceMesh() = default;
    // One frame of packed RGB888 rows; true when the frame was processed.
    virtual bool process(const unsigned char* rgb, int width, int height) = 0;
    // The landmarks of the last processed frame; true when a face was found. The array stays
    // valid until the next process.
    virtual bool landmarks(const Landmark** list, std::uint64_t* count) = 0;

    static FaceMesh* Create();
};

class Hands
{
public:
    virtual ~Hands() = default;
    // One frame of packed RGB888 rows; true when the frame was processed. Throws
    // std::runtime_error when the library cannot run at all.
    virtual bool process(const unsigned char* rgb, int width, int height) = 0;
    virtual Rect rightRect() = 0;
    virtual Rect leftRect() = 0;
    virtual bool rightLandmarks(const Landmark** list, std::uint64_t* count) = 0;
    virtual bool leftLandmarks(const Landmark** list, std::uint64_t* count) = 0;

    static Hands* Create();
};

// Where Create gets its trackers from. The default runs them in the tracker process.
class Backend
{
public:
    virtual ~Backend() = default;
    virtual void setDataPath(const std::string& path) { (void)path; }
    virtual FaceMesh* createFaceMesh() = 0;
    virtual Hands* createHands() = 0;
};

// Installs `backend` for the trackers created from now on (null: the tracker process again).
// The caller keeps ownership and keeps it alive while those trackers exist.
void setBackend(Backend* backend);

} // namespace mediapipe
