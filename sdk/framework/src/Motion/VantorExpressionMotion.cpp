/*
 * Loads an expression from JSON into a list of parameter entries and brings them to a model by one
 * of two routes. Create allocates the object and Parse fills its fade times and _parameters.
 * DoUpdateParameters writes the entries straight to the model. CalculateExpressionParameters only
 * reads the model and folds the entries into records owned by the caller, which carry the result
 * from one expression to the next. Those calls must therefore run in rising expressionIndex from
 * 0, because index 0 overwrites whatever the records held.
 */
#include "Motion/VantorExpressionMotion.hpp"

#include <cmath>

#include "Id/VantorIdManager.hpp"
#include "Model/VantorModel.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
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

const vtrChar* const ExpressionKeyFadeIn = "FadeInTime";
const vtrChar* const ExpressionKeyFadeOut = "FadeOutTime";
const vtrChar* const ExpressionKeyParameters = "Parameters";
const vtrChar* const ExpressionKeyId = "Id";
const vtrChar* const ExpressionKeyValue = "Value";
const vtrChar* const ExpressionKeyBlend = "Blend";
const vtrChar* const BlendValueAdd = "Add";
const vtrChar* const BlendValueMultiply = "Multiply";
const vtrChar* const BlendValueOverwrite = "Overwrite";

// Anything but the three exact names, or no name at all, adds.
VantorExpressionMotion::ExpressionBlendType BlendTypeOf(Utils::Value& blend)
{
    // Tested before GetString so that the text of a null or error value is never compared.
    if (blend.IsNull() || blend.IsError())
    {
        return VantorExpressionMotion::ExpressionBlendType::Add;
    }
    const vtrString& text = blend.GetString();
    if (text == BlendValueAdd)
    {
        return VantorExpressionMotion::ExpressionBlendType::Add;
    }
    if (text == BlendValueMultiply)
    {
        return VantorExpressionMotion::ExpressionBlendType::Multiply;
    }
    if (text == BlendValueOverwrite)
    {
        return VantorExpressionMotion::ExpressionBlendType::Overwrite;
    }
    return VantorExpressionMotion::ExpressionBlendType::Add;
}

} // namespace

VantorExpressionMotion::VantorExpressionMotion() : _fadeWeight(0.0f) {}

VantorExpressionMotion::~VantorExpressionMotion() {}

// Parse reports no result, so a buffer that is not valid JSON still yields an expression, one
// without parameters. The caller owns the returned object.
VantorExpressionMotion* VantorExpressionMotion::Create(const vtrByte* buffer, vtrUint32 size)
{
    VantorExpressionMotion* expression = VTR_NEW VantorExpressionMotion();
    if (expression == nullptr)
    {
        // Only an exhausted allocator gets here; the containers stop the program then too.
        Internal::OutOfMemory(sizeof(VantorExpressionMotion));
    }
    expression->Parse(buffer, size);
    return expression;
}

void VantorExpressionMotion::Parse(const vtrByte* exp3Json, vtrUint32 size)
{
    Utils::VantorJson* json = Utils::VantorJson::Create(exp3Json, size);
    if (json == nullptr)
    {
        return;
    }
    Utils::Value& root = json->GetRoot();

    SetFadeInTime(root[ExpressionKeyFadeIn].ToFloat(1.0f));
    SetFadeOutTime(root[ExpressionKeyFadeOut].ToFloat(1.0f));

    Utils::Value& list = root[ExpressionKeyParameters];
    // A missing or non-array list counts as empty, so list[i] is never asked of anything but an
    // array.
    const vtrInt32 parameterCount = list.IsArray() ? list.GetSize() : 0;
    // Parse appends, so the capacity is reckoned on top of the entries already held.
    _parameters.PrepareCapacity(_parameters.GetSize() + parameterCount);
    for (vtrInt32 i = 0; i < parameterCount; ++i)
    {
        Utils::Value& param = list[i];
        // The handle comes from the shared id manager, which is what lets
        // CalculateExpressionParameters match entries to records by comparing handles instead of
        // text.
        const VantorIdHandle parameterId = VantorFramework::GetIdManager()->GetId(param[ExpressionKeyId]);
        const vtrFloat32 value = param[ExpressionKeyValue].ToFloat();
        _parameters.PushBack(ExpressionParameter(parameterId, BlendTypeOf(param[ExpressionKeyBlend]), value));
    }

    // root, list and param all refer into the JSON tree, so it can go only after the last entry is
    // read.
    Utils::VantorJson::Delete(json);
}

// Applies the entries in file order, leaving the weighting to the model's own functions. Two
// entries for the same parameter both take effect, the second on top of the first.
void VantorExpressionMotion::DoUpdateParameters(VantorModel* model, vtrFloat32 userTimeSeconds,
                                                vtrFloat32 fadeWeight,
                                                VantorMotionQueueEntry* motionQueueEntry)
{
    (void)userTimeSeconds;
    (void)motionQueueEntry;
    // A NaN weight (only absurd time steps get there) would make every parameter NaN.
    if (model == nullptr || std::isnan(fadeWeight))
    {
        return;
    }
    for (vtrInt32 i = 0; i < _parameters.GetSize(); ++i)
    {
        const ExpressionParameter& parameter = _parameters[i];
        switch (parameter.blendType)
        {
        case ExpressionBlendType::Add:
            model->AddParameterValue(parameter.parameterId, parameter.value, fadeWeight);
            break;
        case ExpressionBlendType::Multiply:
            model->MultiplyParameterValue(parameter.parameterId, parameter.value, fadeWeight);
            break;
        case ExpressionBlendType::Overwrite:
            model->SetParameterValue(parameter.parameterId, parameter.value, fadeWeight);
            break;
        default:
            break;
        }
    }
}

vtrFloat32 VantorExpressionMotion::CalculateValue(vtrFloat32 source, vtrFloat32 destination,
                                                  vtrFloat32 fadeWeight)
{
    return source * (1.0f - fadeWeight) + destination * fadeWeight;
}

// Finds this expression's entry for each record, turns it into an additive, a multiply and an
// overwrite target, and moves the record towards those targets by fadeWeight. Records whose
// parameter the expression lacks are moved too, towards targets that change nothing.
void VantorExpressionMotion::CalculateExpressionParameters(
    VantorModel* model, vtrFloat32 userTimeSeconds, VantorMotionQueueEntry* motionQueueEntry,
    vtrVector<VantorExpressionMotionManager::ExpressionParameterValue>* expressionParameterValues,
    vtrInt32 expressionIndex, vtrFloat32 fadeWeight)
{
    if (model == nullptr || motionQueueEntry == nullptr || expressionParameterValues == nullptr ||
        !motionQueueEntry->IsAvailable())
    {
        return;
    }

    // The member is kept for GetFadeWeight; the blends below use the fadeWeight argument.
    _fadeWeight = UpdateFadeWeight(motionQueueEntry, userTimeSeconds);

    for (vtrInt32 i = 0; i < expressionParameterValues->GetSize(); ++i)
    {
        VantorExpressionMotionManager::ExpressionParameterValue& record = (*expressionParameterValues)[i];
        if (record.parameterId == nullptr)
        {
            continue;
        }

        const vtrFloat32 currentValue = model->GetParameterValue(record.parameterId);
        // Copied before record is changed, so that the blend below starts from the old additive
        // and multiply values. The overwrite part starts from the model's current value instead of
        // the one in the record.
        VantorExpressionMotionManager::ExpressionParameterValue previous = record;
        previous.overwriteValue = currentValue;

        // The first entry with the id wins; later duplicates are ignored here, although
        // DoUpdateParameters would apply each of them.
        vtrInt32 found = -1;
        for (vtrInt32 j = 0; j < _parameters.GetSize(); ++j)
        {
            if (_parameters[j].parameterId == record.parameterId)
            {
                found = j;
                break;
            }
        }

        if (found < 0)
        {
            // Not in this expression: its neutral targets.
            if (expressionIndex == 0)
            {
                record.additiveValue = 0.0f;
                record.multiplyValue = 1.0f;
                record.overwriteValue = currentValue;
            }
            else
            {
                // What earlier expressions left fades out as this one fades in: at weight 0.25 an
                // additive 0.4 becomes 0.3 and a multiply 1.2 becomes 0.9 + 0.25 = 1.15.
                record.additiveValue = CalculateValue(record.additiveValue, 0.0f, fadeWeight);
                record.multiplyValue = CalculateValue(record.multiplyValue, 1.0f, fadeWeight);
                record.overwriteValue = CalculateValue(currentValue, currentValue, fadeWeight);
            }
            continue;
        }

        const ExpressionParameter& parameter = _parameters[found];
        vtrFloat32 additive;
        vtrFloat32 multiply;
        vtrFloat32 overwrite;
        // One of the three targets takes the entry's value; the other two stay neutral: 0 for
        // adding, 1 for multiplying, the current value for overwriting.
        switch (parameter.blendType)
        {
        case ExpressionBlendType::Add:
            additive = parameter.value;
            multiply = 1.0f;
            overwrite = currentValue;
            break;
        case ExpressionBlendType::Multiply:
            additive = 0.0f;
            multiply = parameter.value;
            overwrite = currentValue;
            break;
        case ExpressionBlendType::Overwrite:
            additive = 0.0f;
            multiply = 1.0f;
            overwrite = parameter.value;
            break;
        // Keeps the three locals from being read unset. Parse fills the entries through
        // BlendTypeOf, which yields only the cases above.
        default:
            return;
        }

        // The first expression sets the records without any blending, whatever fadeWeight is, so
        // nothing from an earlier pass leaks into this one.
        if (expressionIndex == 0)
        {
            record.additiveValue = additive;
            record.multiplyValue = multiply;
            record.overwriteValue = overwrite;
        }
        else
        {
            // With a previous additive of 0.2, a target of 0.6 and weight 0.5, the record becomes
            // 0.1 + 0.3 = 0.4.
            record.additiveValue = previous.additiveValue * (1.0f - fadeWeight) + additive * fadeWeight;
            record.multiplyValue = previous.multiplyValue * (1.0f - fadeWeight) + multiply * fadeWeight;
            record.overwriteValue = previous.overwriteValue * (1.0f - fadeWeight) + overwrite * fadeWeight;
        }
    }
}

// Returns the weight stored by the latest CalculateExpressionParameters call that got past its
// checks, or 0 before the first. DoUpdateParameters does not change it.
vtrFloat32 VantorExpressionMotion::GetFadeWeight()
{
    VTR_LOG_WARNING("GetFadeWeight() is a deprecated function. Please use "
                    "VantorExpressionMotionManager.GetFadeWeight(int index).");
    return _fadeWeight;
}

} // namespace Framework
} // namespace Vantor
