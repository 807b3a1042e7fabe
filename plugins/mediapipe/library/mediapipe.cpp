/*
 * Creates trackers from the installed backend, or in the tracker process when there is none, and
 * tells both where the data folder is.
 */
#include "library/mediapipe.hpp"

#include "library/tracker_link.hpp"

#include <atomic>

namespace mediapipe
{

namespace
{

std::atomic<Backend*> chosenBackend{nullptr};

} // namespace

void setDataPath(const char* path, int length)
{
    const std::string folder(path, std::size_t(length));
    tracker_link::setDataFolder(folder);
    if (Backend* backend = chosenBackend)
    {
        backend->setDataPath(folder);
    }
}

void setBackend(Backend* backend)
{
    chosenBackend = backend;
}

FaceMesh* FaceMesh::Create()
{
    // Loaded once, so the test and the call use the same pointer even if setBackend() runs
    // meanwhile.
    Backend* backend = chosenBackend;
    return backend ? backend->createFaceMesh() : tracker_link::createFaceMesh();
}

Hands* Hands::Create()
{
    Backend* backend = chosenBackend;
    return backend ? backend->createHands() : tracker_link::createHands();
}

} // namespace mediapipe
