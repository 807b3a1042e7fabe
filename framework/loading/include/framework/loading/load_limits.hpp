#pragma once

// How much a load may take from files and archives that we do not control.
//
// Every limit is checked before the memory it guards is allocated, so a hostile archive that
// states a 4 GiB entry, or unpacks a small file into gigabytes, is refused instead of exhausting
// the process.

#include <cstdint>

namespace Tavrin::Selvo::Framework
{

struct LoadLimits
{
    // One file read from disk or one archive entry unpacked into memory.
    std::int64_t fileBytes = std::int64_t(128) << 20;
    // All entries of one archive together, and the archive itself when it is read from a file;
    // also the largest archive the in-memory writer produces.
    std::int64_t archiveBytes = std::int64_t(512) << 20;
    // Headers of one archive, folders and skipped entries included.
    std::int64_t entryCount = 16384;
    // Frames decoded for one image item, and their pixel bytes together.
    std::int64_t frameCount = 4096;
    std::int64_t frameBytes = std::int64_t(512) << 20;
};

// The limits every public load and archive function applies.
const LoadLimits& defaultLoadLimits();

} // namespace Tavrin::Selvo::Framework
