#include "MotionSync/LibraryLoader.hpp"

#include <dlfcn.h>

#include "Utils/VantorDebug.hpp"

vtrBool LibraryLoader::Load(const vtrChar* path)
{
    Unload();
    if (path == nullptr)
    {
        return false;
    }
    // Immediate binding: a library with an unresolved symbol is refused here, not at the
    // first analysis call in the middle of a frame.
    _handle = dlopen(path, RTLD_NOW);
    if (_handle == nullptr)
    {
        const char* reason = dlerror();
        VTR_LOG_ERROR("Failed to load the library %s: %s", path,
                      reason != nullptr ? reason : "unknown reason");
        return false;
    }
    return true;
}

void LibraryLoader::Unload()
{
    if (_handle == nullptr)
    {
        return;
    }
    dlclose(_handle);
    _handle = nullptr;
}

void* LibraryLoader::GetFuncPtrInternal(const vtrChar* name) const
{
    if (_handle == nullptr || name == nullptr)
    {
        return nullptr;
    }
    return dlsym(_handle, name);
}
