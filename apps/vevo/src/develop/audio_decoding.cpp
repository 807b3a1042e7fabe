#include "develop/audio_decoding.hpp"

#include <QAudioDecoder>

#include <dlfcn.h>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// GStreamer is loaded by Qt's multimedia plug-in, privately, so it is reached through the
// library already in memory; without it (another back end) there is nothing to do.
void demoteQtVideoSinkElement()
{
    void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
    {
        return;
    }
    using Find = void* (*)(const char*);
    using SetRank = void (*)(void*, unsigned);
    using Unref = void (*)(void*);
    auto* find = reinterpret_cast<Find>(dlsym(library, "gst_element_factory_find"));
    auto* setRank = reinterpret_cast<SetRank>(dlsym(library, "gst_plugin_feature_set_rank"));
    auto* unref = reinterpret_cast<Unref>(dlsym(library, "gst_object_unref"));
    if (find && setRank && unref)
    {
        if (void* factory = find("qtvideosink"))
        {
            constexpr unsigned noRank = 0;
            setRank(factory, noRank);
            unref(factory);
        }
    }
    dlclose(library);
}

} // namespace

void startAudioDecoder(QAudioDecoder& decoder)
{
    demoteQtVideoSinkElement();
    decoder.start();
}

} // namespace Tavrin::Selvo::QtEx
