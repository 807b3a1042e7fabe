// A microphone that refuses: holds as many record streams of one source as the sound server lets
// a source have, so that the next one is refused ("Too large"), as a device that is busy refuses.
// Prints "busy <streams>" once it holds them all and keeps them until it is ended; exits 1 when the
// server cannot be reached or takes no stream at all.
//
//   vevo_busy_microphone SOURCE        (the server of PULSE_SERVER, as every client of the tests)

#include <pulse/pulseaudio.h>

#include <cstdio>

namespace
{

// Far more than any server lets one source have.
constexpr int mostStreams = 4096;

struct Streams
{
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    const char* source = nullptr;
    int ready = 0;
    bool refused = false;
    bool failed = false;
};

void openOne(Streams& streams);

void streamState(pa_stream* stream, void* userdata)
{
    auto& streams = *static_cast<Streams*>(userdata);
    switch (pa_stream_get_state(stream))
    {
    case PA_STREAM_READY:
        ++streams.ready;
        if (streams.ready < mostStreams)
            openOne(streams);
        break;
    case PA_STREAM_FAILED:
        streams.refused = true;
        break;
    default:
        break;
    }
}

void openOne(Streams& streams)
{
    const pa_sample_spec spec{PA_SAMPLE_S16NE, 8000, 1};
    pa_stream* stream = pa_stream_new(streams.context, "held", &spec, nullptr);
    if (!stream)
    {
        streams.failed = true;
        return;
    }
    pa_stream_set_state_callback(stream, &streamState, &streams);
    // Corked, the streams cost the server nothing while they are held.
    if (pa_stream_connect_record(stream, streams.source, nullptr,
                                 pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_DONT_MOVE)) < 0)
        streams.failed = true;
}

void contextState(pa_context* context, void* userdata)
{
    auto& streams = *static_cast<Streams*>(userdata);
    switch (pa_context_get_state(context))
    {
    case PA_CONTEXT_READY:
        openOne(streams);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // A server that went takes the held streams with it.
        streams.failed = true;
        pa_mainloop_quit(streams.loop, 1);
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s SOURCE\n", argv[0]);
        return 2;
    }
    Streams streams;
    streams.source = argv[1];
    streams.loop = pa_mainloop_new();
    streams.context = pa_context_new(pa_mainloop_get_api(streams.loop), "busy microphone");
    pa_context_set_state_callback(streams.context, &contextState, &streams);
    if (pa_context_connect(streams.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return 1;
    while (!streams.refused && !streams.failed && streams.ready < mostStreams)
    {
        if (pa_mainloop_iterate(streams.loop, 1, nullptr) < 0)
            return 1;
    }
    if (streams.failed || streams.ready == 0)
        return 1;
    std::printf("busy %d\n", streams.ready);
    std::fflush(stdout);
    // Held until the process is ended.
    pa_mainloop_run(streams.loop, nullptr);
    return 0;
}
