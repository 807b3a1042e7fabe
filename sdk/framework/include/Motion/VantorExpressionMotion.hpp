#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "AVantorMotion.hpp"
#include "VantorExpressionMotionManager.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * An expression read from an exp3.json file: a fixed list of parameter changes, each
 * added, multiplied or overwritten onto the model's current values every frame, scaled
 * by the playback's fade weight. It has no duration: it plays until a later start in its
 * queue fades it out or the queue is stopped.
 */
class VantorExpressionMotion : public AVantorMotion
{
public:
    /** How a parameter's value meets the model's current value. File texts: the same words. */
    enum class ExpressionBlendType : vtrInt32
    {
        Add = 0,       ///< current + value × weight
        Multiply = 1,  ///< current × (1 + (value − 1) × weight)
        Overwrite = 2, ///< current × (1 − weight) + value × weight
    };

    /** One parameter change. */
    struct ExpressionParameter
    {
        ExpressionParameter() : parameterId(nullptr), blendType(ExpressionBlendType::Add), value(0.0f) {}
        ExpressionParameter(VantorIdHandle id, ExpressionBlendType type, vtrFloat32 v)
            : parameterId(id), blendType(type), value(v)
        {
        }

        VantorIdHandle parameterId;
        ExpressionBlendType blendType;
        vtrFloat32 value;
    };

    /** Reads an expression from the bytes. Never null: bytes that do not parse give an expression with no
     * parameters. */
    static VantorExpressionMotion* Create(const vtrByte* buffer, vtrUint32 size);

    /**
     * Reads the file into this expression, appending its parameters. Bytes that do not
     * parse change nothing (the fade times stay unset, -1, so the expression has no effect).
     */
    void Parse(const vtrByte* exp3Json, vtrUint32 size);

    void DoUpdateParameters(VantorModel* model, vtrFloat32 userTimeSeconds, vtrFloat32 fadeWeight,
                            VantorMotionQueueEntry* motionQueueEntry) override;

    /** A copy of the parameter list, in file order. */
    vtrVector<ExpressionParameter> GetExpressionParameters() const { return _parameters; }

    /** source × (1 − fadeWeight) + destination × fadeWeight. */
    vtrFloat32 CalculateValue(vtrFloat32 source, vtrFloat32 destination, vtrFloat32 fadeWeight);

    /**
     * Blends this expression's targets into the caller's per-parameter records: the first
     * expression (expressionIndex 0) sets them, later ones blend over them by fadeWeight.
     * Also stores the playback's fade weight (GetFadeWeight).
     */
    void CalculateExpressionParameters(
        VantorModel* model, vtrFloat32 userTimeSeconds, VantorMotionQueueEntry* motionQueueEntry,
        vtrVector<VantorExpressionMotionManager::ExpressionParameterValue>* expressionParameterValues,
        vtrInt32 expressionIndex, vtrFloat32 fadeWeight);

    /** Deprecated: logs a warning and returns the weight stored by CalculateExpressionParameters. */
    vtrFloat32 GetFadeWeight();

    ~VantorExpressionMotion() override;

protected:
    VantorExpressionMotion();

    vtrVector<ExpressionParameter> _parameters;

private:
    vtrFloat32 _fadeWeight;
};

} // namespace Framework
} // namespace Vantor
