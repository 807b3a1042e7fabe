#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

/**
 * Cross-fades alternative versions of a body part, read from the model's pose file.
 *
 * The file lists groups of parts of which one should show at a time. Each part is chosen
 * through the model parameter that carries the part's own id; every frame the chosen part
 * of each group fades in while the others fade out, and each part's opacity is copied to
 * the parts linked to it. Updated once per frame, after motions and expressions.
 */
class VantorPose
{
public:
    /** One part of a group and the parts that follow its opacity. */
    class PartData
    {
    public:
        PartData() : partId(nullptr), parameterIndex(0), partIndex(0) {}

        /** Copies the id and the links; the indices start at 0 again, for Initialize to set. */
        PartData(const PartData& other)
            : partId(other.partId), parameterIndex(0), partIndex(0), link(other.link)
        {
        }
        PartData& operator=(const PartData& other)
        {
            if (this != &other)
            {
                partId = other.partId;
                parameterIndex = 0;
                partIndex = 0;
                link = other.link;
            }
            return *this;
        }

        virtual ~PartData() {}

        /**
         * Looks up the part's parameter and part index in the model and sets the parameter
         * to 1 with weight 1. The model hands out indices even for ids it lacks.
         */
        void Initialize(VantorModel* model);

        VantorIdHandle partId;    // id of the part and of the parameter that selects it
        vtrInt32 parameterIndex;  // 0 until initialised
        vtrInt32 partIndex;       // 0 until initialised; negative: the model has no such part
        vtrVector<PartData> link; // parts that follow this part's opacity
    };

    /**
     * A pose read from the pose file's bytes, from the framework allocator; null when the
     * bytes do not parse as JSON.
     */
    static VantorPose* Create(const vtrByte* pose3json, vtrUint32 size);

    /** Destroys and frees a pose; null is ignored. */
    static void Delete(VantorPose* pose);

    /** Initialises every part and shows the first part of each group at once; null is ignored. */
    void Reset(VantorModel* model);

    /**
     * The per-frame fade by deltaTimeSeconds (negative or NaN counts as 0). A model other
     * than the last one resets the pose first; a null model is ignored.
     */
    void UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    /** Seconds a chosen part takes to fade in fully; 0 switches at once. */
    vtrFloat32 GetFadeTime() const { return fadeTimeSeconds; }

    /** The parts of all groups, group after group, and the number of parts of each group. */
    const vtrVector<PartData>& GetPartGroups() const { return partGroups; }
    const vtrVector<vtrInt32>& GetPartGroupCounts() const { return partGroupCounts; }

    virtual ~VantorPose() {}

private:
    VantorPose();
    VantorPose(const VantorPose&) = delete;
    VantorPose& operator=(const VantorPose&) = delete;

    // Fades the group of partCount parts starting at beginIndex towards its chosen part.
    void DoFade(VantorModel* model, vtrFloat32 deltaTimeSeconds, vtrInt32 beginIndex, vtrInt32 partCount);

    // Gives every linked part the opacity of the part it is linked to.
    void CopyPartOpacities(VantorModel* model);

    vtrVector<PartData> partGroups;
    vtrVector<vtrInt32> partGroupCounts; // a group occupies the next that many partGroups
    vtrFloat32 fadeTimeSeconds;
    VantorModel* lastModel; // not owned; a change of model resets the pose
};

} // namespace Framework
} // namespace Vantor
