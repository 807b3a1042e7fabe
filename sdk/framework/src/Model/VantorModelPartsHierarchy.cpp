// The parts hierarchy of models that draw through offscreens or extended blend modes: for
// each part its direct children and, built once, everything drawable beneath it.

#include "Model/VantorModel.hpp"

#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// States of a part while the child draw objects are built.
constexpr vtrByte PartUntouched = 0;
constexpr vtrByte PartOnWalk = 1;
constexpr vtrByte PartBuilt = 2;

} // namespace

void VantorModel::SetupPartsHierarchy()
{
    const vtrInt32 partCount = GetPartCount();
    const vtrInt32 drawableCount = GetDrawableCount();

    partsHierarchy.Clear();
    partsHierarchy.PrepareCapacity(partCount);
    for (vtrInt32 i = 0; i < partCount; ++i)
    {
        partsHierarchy.PushBack(VantorModelPartInfo());
    }

    const vtrInt32* partParents = vtrGetPartParentPartIndices(model);
    for (vtrInt32 p = 0; p < partCount; ++p)
    {
        const vtrInt32 parent = partParents[p];
        if (parent != -1 && parent >= 0 && parent < partCount)
        {
            partsHierarchy[parent].objects.PushBack(
                VantorModelObjectInfo(VantorModelObjectInfo::ObjectType_Parts, p));
        }
    }

    const vtrInt32* drawableParents = vtrGetDrawableParentPartIndices(model);
    for (vtrInt32 d = 0; d < drawableCount; ++d)
    {
        const vtrInt32 parent = drawableParents[d];
        if (parent != -1 && parent >= 0 && parent < partCount)
        {
            partsHierarchy[parent].objects.PushBack(
                VantorModelObjectInfo(VantorModelObjectInfo::ObjectType_Drawable, d));
        }
    }

    // One state table for the whole pass: a part built for its parent is not walked again.
    vtrVector<vtrByte> partStates;
    partStates.Resize(partCount, PartUntouched);
    for (vtrInt32 p = 0; p < partCount; ++p)
    {
        BuildPartChildDrawObjects(p, partStates);
    }
}

void VantorModel::GetPartChildDrawObjects(vtrInt32 partIndex)
{
    // The hierarchy is empty for models without offscreens and extended blend modes.
    if (partIndex < 0 || partIndex >= partsHierarchy.GetSize())
    {
        Utils::VantorDebug::Print(
            VantorFramework::Option::LogLevel_Warning,
            "[VTR][W]GetPartChildDrawObjects(): part %d is not in the parts hierarchy.\n", partIndex);
        return;
    }
    vtrVector<vtrByte> partStates;
    partStates.Resize(partsHierarchy.GetSize(), PartUntouched);
    BuildPartChildDrawObjects(partIndex, partStates);
}

void VantorModel::BuildPartChildDrawObjects(vtrInt32 partIndex, vtrVector<vtrByte>& partStates)
{
    // A part is built when it has children and both its lists are still empty; the lists are
    // filled once and kept.
    auto needsBuilding = [this, &partStates](vtrInt32 part)
    {
        const VantorModelPartInfo& info = partsHierarchy[part];
        return partStates[part] == PartUntouched && info.objects.GetSize() > 0 &&
               info.childDrawObjects.drawableIndices.GetSize() == 0 &&
               info.childDrawObjects.offscreenIndices.GetSize() == 0;
    };
    if (!needsBuilding(partIndex))
    {
        return;
    }

    const vtrInt32* partOffscreens = vtrGetPartOffscreenIndices(model);
    const vtrInt32 offscreenCount = GetOffscreenCount();

    // Depth first with a stack of its own rather than recursion: a deep part chain in a
    // large model cannot exhaust the call stack, and a part met again while it is still
    // on the walk (a parent loop, which the moc check does not rule out) is skipped.
    vtrVector<vtrInt32> walkParts;
    vtrVector<vtrInt32> walkPositions;
    walkParts.PushBack(partIndex);
    walkPositions.PushBack(0);
    partStates[partIndex] = PartOnWalk;

    while (walkParts.GetSize() > 0)
    {
        const vtrInt32 top = walkParts.GetSize() - 1;
        const vtrInt32 part = walkParts[top];
        VantorModelPartInfo& info = partsHierarchy[part];
        const vtrInt32 position = walkPositions[top];

        if (position >= info.objects.GetSize())
        {
            partStates[part] = PartBuilt;
            walkParts.Remove(top);
            walkPositions.Remove(top);
            continue;
        }

        const VantorModelObjectInfo child = info.objects[position];
        if (child.objectType == VantorModelObjectInfo::ObjectType_Drawable)
        {
            info.childDrawObjects.drawableIndices.PushBack(static_cast<vtrUint32>(child.objectIndex));
            ++walkPositions[top];
            continue;
        }

        const vtrInt32 childPart = child.objectIndex;
        if (partStates[childPart] == PartOnWalk)
        {
            Utils::VantorDebug::Print(
                VantorFramework::Option::LogLevel_Warning,
                "[VTR][W]The parts hierarchy loops at part %d; the link to its parent %d is ignored.\n",
                childPart, part);
            ++walkPositions[top];
            continue;
        }
        if (needsBuilding(childPart))
        {
            // Build the child first; this part resumes at the same child afterwards.
            partStates[childPart] = PartOnWalk;
            walkParts.PushBack(childPart);
            walkPositions.PushBack(0);
            continue;
        }

        const PartChildDrawObjects& beneath = partsHierarchy[childPart].childDrawObjects;
        for (vtrInt32 i = 0; i < beneath.drawableIndices.GetSize(); ++i)
        {
            info.childDrawObjects.drawableIndices.PushBack(beneath.drawableIndices[i]);
        }
        for (vtrInt32 i = 0; i < beneath.offscreenIndices.GetSize(); ++i)
        {
            info.childDrawObjects.offscreenIndices.PushBack(beneath.offscreenIndices[i]);
        }
        const vtrInt32 childOffscreen = partOffscreens[childPart];
        if (childOffscreen != -1 && childOffscreen >= 0 && childOffscreen < offscreenCount)
        {
            info.childDrawObjects.offscreenIndices.PushBack(static_cast<vtrUint32>(childOffscreen));
        }
        ++walkPositions[top];
    }
}

} // namespace Framework
} // namespace Vantor
