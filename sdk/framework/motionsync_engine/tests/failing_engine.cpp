// An engine that fails one way, for the tests of the loader, the controller and the analysis:
// it loads the real engine (MOTIONSYNC_REAL_ENGINE, its path in the build) and hands every
// call on to it, except the one answer that its definition changes:
//   FAILING_ENGINE_MISSING_ENTRY_POINT  vtrMotionSync_ClearContext is not exported
//   FAILING_ENGINE_WRONG_NAME           the engine introduces itself as "OtherMotionSyncEngine"
//   FAILING_ENGINE_FAILING_INITIALIZE   vtrMotionSync_InitializeEngine answers 0
//   FAILING_ENGINE_NO_SAMPLES           vtrMotionSync_GetRequireSampleCount answers 0
//   FAILING_ENGINE_EXTRA_SAMPLES        analyses report more samples than they were given

#include <MotionSync/vtrMotionSyncEngine.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

// Each exported function forwards through a pointer held by g_real, whose constructor opens the
// real engine and looks up its entry points by name while this library is being loaded. A pointer
// that stayed null, because the library or the symbol was missing, becomes a neutral answer in its
// wrapper: 0, null, an empty string or no action. Context handles pass through unchanged, so they
// belong to the real engine. With no FAILING_ENGINE definition set, the library is a plain
// pass-through.
#define FAILING_ENGINE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

struct RealEngine
{
    RealEngine()
    {
        // RTLD_LOCAL keeps the real engine's symbols, which have the same names as the exports
        // below, out of the global scope. RTLD_NOW makes unresolved functions fail here and not at
        // a later call.
        library = dlopen(MOTIONSYNC_REAL_ENGINE, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
        {
            std::fprintf(stderr, "failing engine: cannot load %s: %s\n", MOTIONSYNC_REAL_ENGINE, dlerror());
            // Binding must not go on without a handle: on Linux dlsym takes null as RTLD_DEFAULT
            // and would search the global symbols, where it could find these very wrappers.
            return;
        }
        bind(getEngineVersion, "vtrMotionSync_GetEngineVersion");
        bind(getEngineName, "vtrMotionSync_GetEngineName");
        bind(initializeEngine, "vtrMotionSync_InitializeEngine");
        bind(disposeEngine, "vtrMotionSync_DisposeEngine");
        bind(createContext, "vtrMotionSync_CreateContext");
        bind(clearContext, "vtrMotionSync_ClearContext");
        bind(deleteContext, "vtrMotionSync_DeleteContext");
        bind(getRequireSampleCount, "vtrMotionSync_GetRequireSampleCount");
        bind(analyze, "vtrMotionSync_Analyze");
    }

    ~RealEngine()
    {
        if (library != nullptr)
        {
            dlclose(library);
        }
    }

    // F is deduced from the field, so the cast fits the field's declared type, but nothing checks
    // that the name belongs to it. A missing symbol is reported and leaves that field null while
    // the other lookups continue.
    template <class F> void bind(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
        if (function == nullptr)
        {
            std::fprintf(stderr, "failing engine: the real engine lacks %s\n", name);
        }
    }

    void* library = nullptr;
    // The null defaults are set before the constructor body runs, so its early return leaves every
    // pointer testable by the wrappers.
    vtrMotionSync_GetEngineVersionFunc getEngineVersion = nullptr;
    vtrMotionSync_GetEngineNameFunc getEngineName = nullptr;
    vtrMotionSync_InitializeEngineFunc initializeEngine = nullptr;
    vtrMotionSync_DisposeEngineFunc disposeEngine = nullptr;
    vtrMotionSync_CreateContextFunc createContext = nullptr;
    vtrMotionSync_ClearContextFunc clearContext = nullptr;
    vtrMotionSync_DeleteContextFunc deleteContext = nullptr;
    vtrMotionSync_GetRequireSampleCountFunc getRequireSampleCount = nullptr;
    vtrMotionSync_AnalyzeFunc analyze = nullptr;
};

// Loaded with this library and unloaded with it.
RealEngine g_real;

} // namespace

FAILING_ENGINE_EXPORT uint32_t vtrMotionSync_GetEngineVersion(void)
{
    return g_real.getEngineVersion != nullptr ? g_real.getEngineVersion() : 0;
}

FAILING_ENGINE_EXPORT const char* vtrMotionSync_GetEngineName(void)
{
#ifdef FAILING_ENGINE_WRONG_NAME
    return "OtherMotionSyncEngine";
#else
    // The fallback is an empty string and not null, so a caller can still compare it as text.
    return g_real.getEngineName != nullptr ? g_real.getEngineName() : "";
#endif
}

FAILING_ENGINE_EXPORT int32_t vtrMotionSync_InitializeEngine(const void* configuration)
{
#ifdef FAILING_ENGINE_FAILING_INITIALIZE
    (void)configuration;
    // The real engine is not called at all, so it stays uninitialized behind this answer.
    return 0;
#else
    return g_real.initializeEngine != nullptr ? g_real.initializeEngine(configuration) : 0;
#endif
}

FAILING_ENGINE_EXPORT void vtrMotionSync_DisposeEngine(void)
{
    if (g_real.disposeEngine != nullptr)
    {
        g_real.disposeEngine();
    }
}

FAILING_ENGINE_EXPORT void*
vtrMotionSync_CreateContext(const vtrMotionSync_ContextConfiguration* configuration,
                            const vtrMotionSync_MappingInfo* mappingInfoList, int32_t mappingInfoCount)
{
    return g_real.createContext != nullptr
               ? g_real.createContext(configuration, mappingInfoList, mappingInfoCount)
               : nullptr;
}

#ifndef FAILING_ENGINE_MISSING_ENTRY_POINT
// The guard removes the export alone; g_real still binds the real function.
FAILING_ENGINE_EXPORT void vtrMotionSync_ClearContext(void* context)
{
    if (g_real.clearContext != nullptr)
    {
        g_real.clearContext(context);
    }
}
#endif

FAILING_ENGINE_EXPORT void vtrMotionSync_DeleteContext(void* context)
{
    if (g_real.deleteContext != nullptr)
    {
        g_real.deleteContext(context);
    }
}

FAILING_ENGINE_EXPORT uint32_t vtrMotionSync_GetRequireSampleCount(void* context)
{
#ifdef FAILING_ENGINE_NO_SAMPLES
    (void)context;
    return 0;
#else
    return g_real.getRequireSampleCount != nullptr ? g_real.getRequireSampleCount(context) : 0;
#endif
}

FAILING_ENGINE_EXPORT int32_t vtrMotionSync_Analyze(void* context, const float* samples, uint32_t sampleCount,
                                                    vtrMotionSync_AnalysisResult* result,
                                                    const vtrMotionSync_AnalysisConfiguration* configuration)
{
    if (g_real.analyze == nullptr)
    {
        return 0;
    }
    // The real analysis runs first, so the values and the context's state are genuine and only the
    // reported count is altered below.
    const int32_t answer = g_real.analyze(context, samples, sampleCount, result, configuration);
#ifdef FAILING_ENGINE_EXTRA_SAMPLES
    if (answer == 1 && result != nullptr)
    {
        // Counts from what the caller passed in, not from what was processed: 480 samples are
        // reported as 100480. The cap keeps the sum within int32_t, at most 1073741823 + 100000 =
        // 1073841823.
        result->ProcessedSampleCount =
            static_cast<int32_t>(std::min<uint32_t>(sampleCount, 0x3FFFFFFFu)) + 100000;
    }
#endif
    return answer;
}
