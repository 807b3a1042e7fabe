#pragma once

#include "../Type/vtrType.hpp"

/**
 * One native library opened through the platform's dynamic loader (dlopen with every
 * symbol bound at once). Not copyable; the destructor closes what is still open.
 */
class LibraryLoader
{
public:
    LibraryLoader() : _handle(nullptr) {}
    ~LibraryLoader() { Unload(); }
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    /**
     * Opens the library at path, closing any library opened before. Returns false, with an
     * error line carrying the loader's reason, when it cannot be opened.
     */
    vtrBool Load(const vtrChar* path);

    /** Closes the library; nothing happens when none is open. */
    void Unload();

    vtrBool isValid() const { return _handle != nullptr; }

    /** The exported symbol name as a function pointer of type T, or null. */
    template <class T> T GetFuncPtr(const vtrChar* name) const
    {
        return reinterpret_cast<T>(GetFuncPtrInternal(name));
    }

    /** The address of the exported symbol name, or null (also when no library is open). */
    void* GetFuncPtrInternal(const vtrChar* name) const;

private:
    void* _handle;
};
