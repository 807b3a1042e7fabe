#pragma once

#include <vtrCore.h>

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

/**
 * A revived moc3 image: the data that every model instance of one model file shares.
 *
 * The moc owns a 64-byte-aligned copy of the file's bytes, which the core revives in place
 * and which its models keep pointing into. Delete every model of a moc (DeleteModel) before
 * the moc itself.
 */
class VantorMoc
{
public:
    /**
     * Copies the file bytes into 64-byte-aligned memory and revives them. With
     * shouldCheckMocConsistency the copy is checked first, and an inconsistent image is
     * refused with an error line. Returns null when the bytes cannot be revived; nothing is
     * kept then.
     */
    static VantorMoc* Create(const vtrByte* mocBytes, vtrUint32 size,
                             vtrBool shouldCheckMocConsistency = false);

    /** Destroys the moc and frees its image; null is ignored. */
    static void Delete(VantorMoc* moc);

    /** The core's consistency check of an unrevived image that is already 64-byte aligned. */
    static vtrBool HasMocConsistency(void* address, vtrUint32 size);

    /** HasMocConsistency on an aligned copy of bytes that may lie anywhere. */
    static vtrBool HasMocConsistencyFromUnrevivedMoc(const vtrByte* data, vtrUint32 size);

    /** The moc3 version of file bytes that may lie anywhere; 0 with an error line on failure. */
    static vtrUint32 GetMocVersionFromBuffer(const vtrByte* mocBytes, vtrUint32 size);

    /** The newest moc3 version the core reads. */
    static vtrUint32 GetLatestMocVersion();

    /** The image's moc3 version, read once when the moc was created. */
    vtrUint32 GetMocVersion() const { return mocVersion; }

    /**
     * Lays out a new model instance in 16-byte-aligned memory and initialises the wrapper
     * over it. Returns null when the core cannot initialise it.
     */
    VantorModel* CreateModel();

    /** Destroys a model created by this moc and frees its instance memory. */
    void DeleteModel(VantorModel* model);

    /** Number of models created and not yet deleted. */
    vtrInt32 GetModelCount() const { return modelCount; }

    virtual ~VantorMoc();

private:
    explicit VantorMoc(vtrMoc* revivedMoc);
    VantorMoc(const VantorMoc&) = delete;
    VantorMoc& operator=(const VantorMoc&) = delete;

    vtrMoc* moc;         // start of the aligned image copy this object frees
    vtrInt32 modelCount; // CreateModel calls minus DeleteModel calls
    vtrUint32 mocVersion;
};

} // namespace Framework
} // namespace Vantor
