#pragma once

#include "../Type/vtrType.hpp"
#include "vtrMotionSyncEngine.h"

class LibraryLoader;

/**
 * The nine entry points of a motion-sync engine library, bound together: either all are
 * set or none is.
 */
class VantorMotionSyncEngineLoader
{
public:
    VantorMotionSyncEngineLoader();
    ~VantorMotionSyncEngineLoader();
    VantorMotionSyncEngineLoader(const VantorMotionSyncEngineLoader&) = delete;
    VantorMotionSyncEngineLoader& operator=(const VantorMotionSyncEngineLoader&) = delete;

    /**
     * Opens the library and looks up the nine entry points. True when they are bound (at
     * once when a library is bound already); false, with the library closed again and an
     * error line naming the first missing entry point, otherwise.
     */
    vtrBool LoadLib(const vtrChar* path);

    /** Clears the entry points and closes the library; nothing when none is bound. */
    void UnloadLib();

    /** Clears the nine entry points. */
    void ResetFuncPtr();

    /** Whether the entry points are bound. */
    vtrBool isValid() const;

    vtrMotionSync_GetEngineVersionFunc GetEngineVersion;
    vtrMotionSync_GetEngineNameFunc GetEngineName;
    vtrMotionSync_InitializeEngineFunc InitializeEngine;
    vtrMotionSync_DisposeEngineFunc DisposeEngine;
    vtrMotionSync_CreateContextFunc CreateContext;
    vtrMotionSync_ClearContextFunc ClearContext;
    vtrMotionSync_DeleteContextFunc DeleteContext;
    vtrMotionSync_GetRequireSampleCountFunc GetRequireSampleCount;
    vtrMotionSync_AnalyzeFunc Analyze;

private:
    LibraryLoader* _library;
};
