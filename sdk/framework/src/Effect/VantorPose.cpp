/*
 * Shows one part out of each group of alternatives, such as different arm poses, and cross-fades
 * when the choice changes. Create reads the groups and the fade time from JSON; UpdateParameters
 * resolves ids to indices whenever the model changes, then fades each group. The part whose
 * parameter is above a small threshold is the chosen one. Its opacity rises with time while the
 * others are held under a falling limit, and finally each part's opacity is copied to the parts
 * linked to it.
 */
#include "Effect/VantorPose.hpp"

#include "Id/VantorIdManager.hpp"
#include "Model/VantorModel.hpp"
#include "Utils/VantorDebug.hpp"
#include "Utils/VantorJson.hpp"
#include "VantorAllocation.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const FadeIn = "FadeInTime";
const vtrChar* const Groups = "Groups";
const vtrChar* const Id = "Id";
const vtrChar* const Link = "Link";

const vtrFloat32 DefaultFadeInSeconds = 0.5f;
const vtrFloat32 Epsilon = 0.001f; // a selecting parameter above this chooses its part

// The other parts may fade out faster than the chosen one fades in, but never so fast
// that more than this share of the background shows through the pair.
const vtrFloat32 BackOpacityThreshold = 0.15f;
const vtrFloat32 Phi = 0.5f;

} // namespace

// Indices belong to one model, so they must be looked up again for another. The parameter starts
// at 1, which Reset then overwrites for the group's own parts but not for linked ones.
void VantorPose::PartData::Initialize(VantorModel* model)
{
    parameterIndex = model->GetParameterIndex(partId);
    partIndex = model->GetPartIndex(partId);
    model->SetParameterValue(parameterIndex, 1.0f);
}

VantorPose::VantorPose() : fadeTimeSeconds(DefaultFadeInSeconds), lastModel(nullptr) {}

VantorPose* VantorPose::Create(const vtrByte* pose3json, vtrUint32 size)
{
    Utils::VantorJson* json = Utils::VantorJson::Create(pose3json, size);
    if (json == nullptr)
    {
        VTR_LOG_ERROR("[VantorPose] The pose file is not a valid JSON document.");
        return nullptr;
    }

    VantorPose* pose = VTR_NEW VantorPose();
    Utils::Value& root = json->GetRoot();

    Utils::Value& fadeIn = root[FadeIn];
    if (!fadeIn.IsNull())
    {
        pose->fadeTimeSeconds = fadeIn.ToFloat(DefaultFadeInSeconds);
        // NaN would make every fade NaN: it is no more usable than a negative time.
        if (!(pose->fadeTimeSeconds >= 0.0f))
        {
            pose->fadeTimeSeconds = DefaultFadeInSeconds;
        }
    }

    VantorIdManager* ids = VantorFramework::GetIdManager();
    Utils::Value& groups = root[Groups];
    const vtrInt32 groupCount = groups.GetSize();
    for (vtrInt32 g = 0; g < groupCount; ++g)
    {
        Utils::Value& group = groups[g];
        const vtrInt32 partCount = group.GetSize();
        for (vtrInt32 i = 0; i < partCount; ++i)
        {
            Utils::Value& entry = group[i];
            PartData part;
            part.partId = ids->GetId(entry[Id]);

            Utils::Value& links = entry[Link];
            const vtrInt32 linkCount = links.IsArray() ? links.GetSize() : 0;
            for (vtrInt32 k = 0; k < linkCount; ++k)
            {
                PartData linked;
                linked.partId = ids->GetId(links[k]);
                part.link.PushBack(linked);
            }
            pose->partGroups.PushBack(part);
        }
        // Parts of all groups lie end to end in partGroups, and this count marks the borders.
        // Groups of 2 and 3 parts give counts 2 and 3, so the second group begins at index 2.
        // Empty groups are kept with a count of 0.
        pose->partGroupCounts.PushBack(partCount);
    }

    Utils::VantorJson::Delete(json);
    return pose;
}

void VantorPose::Delete(VantorPose* pose)
{
    VtrDelete(pose);
}

void VantorPose::Reset(VantorModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    vtrInt32 beginIndex = 0;
    for (vtrInt32 g = 0; g < partGroupCounts.GetSize(); ++g)
    {
        const vtrInt32 partCount = partGroupCounts[g];
        for (vtrInt32 j = beginIndex; j < beginIndex + partCount; ++j)
        {
            PartData& part = partGroups[j];
            part.Initialize(model);
            if (part.partIndex < 0)
            {
                continue;
            }

            // The first part of each group starts visible and selected, the rest hidden and
            // unselected.
            const vtrFloat32 value = j == beginIndex ? 1.0f : 0.0f;
            model->SetPartOpacity(part.partIndex, value);
            model->SetParameterValue(part.parameterIndex, value);

            for (vtrInt32 k = 0; k < part.link.GetSize(); ++k)
            {
                part.link[k].Initialize(model);
            }
        }
        beginIndex += partCount;
    }
}

void VantorPose::UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    // Without a model there is nothing to fade, and the pose still belongs to the last one.
    if (model == nullptr)
    {
        return;
    }
    // Must come before the fades, which use the indices Reset looks up. The comparison is by
    // pointer, and a change of model also puts every group back to its first part.
    if (model != lastModel)
    {
        Reset(model);
    }
    lastModel = model;

    // The negated test also turns a NaN step into 0, so it cannot reach the opacities.
    if (!(deltaTimeSeconds > 0.0f))
    {
        deltaTimeSeconds = 0.0f;
    }

    vtrInt32 beginIndex = 0;
    for (vtrInt32 g = 0; g < partGroupCounts.GetSize(); ++g)
    {
        const vtrInt32 partCount = partGroupCounts[g];
        DoFade(model, deltaTimeSeconds, beginIndex, partCount);
        beginIndex += partCount;
    }

    // Runs after all the fades so that linked parts receive this frame's final opacities.
    CopyPartOpacities(model);
}

void VantorPose::DoFade(VantorModel* model, vtrFloat32 deltaTimeSeconds, vtrInt32 beginIndex,
                        vtrInt32 partCount)
{
    if (partCount <= 0)
    {
        return;
    }

    vtrInt32 visiblePartIndex = -1;
    vtrFloat32 newOpacity = 1.0f;

    for (vtrInt32 i = beginIndex; i < beginIndex + partCount; ++i)
    {
        const PartData& part = partGroups[i];
        // Written as a negation so that a NaN parameter counts as not selected.
        if (!(model->GetParameterValue(part.parameterIndex) > Epsilon))
        {
            continue;
        }
        if (visiblePartIndex >= 0)
        {
            break; // the earlier chosen part wins
        }

        visiblePartIndex = i;
        // A zero fade time switches at once and must not reach the division below.
        if (fadeTimeSeconds == 0.0f)
        {
            newOpacity = 1.0f;
            continue;
        }
        newOpacity = part.partIndex >= 0 ? model->GetPartOpacity(part.partIndex) : 0.0f;
        // With a fade time of 0.5 and a step of 0.1 seconds, the opacity grows by 0.2 per call.
        newOpacity += deltaTimeSeconds / fadeTimeSeconds;
        // Also catches a NaN opacity written by someone else, which would never fade.
        if (!(newOpacity < 1.0f))
        {
            newOpacity = 1.0f;
        }
    }

    // With no part selected, the group falls back to its first part at full opacity, without a
    // fade.
    if (visiblePartIndex < 0)
    {
        visiblePartIndex = beginIndex;
        newOpacity = 1.0f;
    }

    for (vtrInt32 i = beginIndex; i < beginIndex + partCount; ++i)
    {
        const PartData& part = partGroups[i];
        if (part.partIndex < 0)
        {
            continue;
        }
        if (i == visiblePartIndex)
        {
            model->SetPartOpacity(part.partIndex, newOpacity);
            continue;
        }

        vtrFloat32 opacity = model->GetPartOpacity(part.partIndex);
        vtrFloat32 a1;
        // Two straight lines that meet at (Phi, Phi), falling from 1 to 0 as the new part appears.
        // With Phi at 0.5 both reduce to 1 - newOpacity.
        if (newOpacity < Phi)
        {
            a1 = newOpacity * (Phi - 1.0f) / Phi + 1.0f;
        }
        else
        {
            a1 = (1.0f - newOpacity) * Phi / (1.0f - Phi);
        }

        const vtrFloat32 backOpacity = (1.0f - a1) * (1.0f - newOpacity);
        // At newOpacity 0.5, a1 is 0.5 and the background share 0.25, so a1 is raised to 1 - 0.15
        // / 0.5 = 0.7, which brings the share back to 0.15. A newOpacity of 1 gives a share of 0
        // and never reaches the division.
        if (backOpacity > BackOpacityThreshold)
        {
            a1 = 1.0f - BackOpacityThreshold / (1.0f - newOpacity);
        }
        // The limit only lowers an opacity: 1 drops to 0.7, but a part already at 0.2 stays there.
        if (opacity > a1)
        {
            opacity = a1;
        }
        model->SetPartOpacity(part.partIndex, opacity);
    }
}

// Linked parts take no part in the selection; they follow their owner's opacity. Owners or links
// that the model lacks are skipped.
void VantorPose::CopyPartOpacities(VantorModel* model)
{
    for (vtrInt32 i = 0; i < partGroups.GetSize(); ++i)
    {
        const PartData& part = partGroups[i];
        if (part.link.GetSize() == 0 || part.partIndex < 0)
        {
            continue;
        }
        const vtrFloat32 opacity = model->GetPartOpacity(part.partIndex);
        for (vtrInt32 k = 0; k < part.link.GetSize(); ++k)
        {
            const PartData& linked = part.link[k];
            if (linked.partIndex < 0)
            {
                continue;
            }
            model->SetPartOpacity(linked.partIndex, opacity);
        }
    }
}

} // namespace Framework
} // namespace Vantor
