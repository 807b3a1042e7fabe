#include "library/tracker_link.hpp"

#include <QDebug>

#include <mutex>
#include <stdexcept>

namespace mediapipe::tracker_link
{

namespace
{

std::mutex folderMutex;
std::string dataFolder;

class Unavailable : public FaceMesh, public Hands
{
public:
    bool process(const unsigned char*, int, int) override { return false; }
    bool landmarks(const Landmark**, std::uint64_t*) override { return false; }
    Rect rightRect() override { return {}; }
    Rect leftRect() override { return {}; }
    bool rightLandmarks(const Landmark**, std::uint64_t*) override { return false; }
    bool leftLandmarks(const Landmark**, std::uint64_t*) override { return false; }
};

} // namespace

void setDataFolder(const std::string& folder)
{
    std::lock_guard lock(folderMutex);
    dataFolder = folder;
}

FaceMesh* createFaceMesh()
{
    return new Unavailable;
}

Hands* createHands()
{
    return new Unavailable;
}

} // namespace mediapipe::tracker_link
