#pragma once

// An expression that plays in a queue of its own and can be edited parameter
// by parameter (the expression editor works on it), and the empty expression
// that fades the others out.

#include <string>
#include <string_view>

#include "Motion/VantorExpressionMotion.hpp"
#include "vantor_motion.hpp"
#include "vantor_pointer.hpp"

namespace Vantor::Framework::Ex
{

class VantorExpressionMotionEx : public VantorExpressionMotion
{
public:
    using BlendType = VantorExpressionMotion::ExpressionBlendType;

    // From the framework allocator; delete through AVantorMotion::Delete. Never
    // null: bytes that are not JSON give an expression without parameters.
    static VantorExpressionMotionEx* Create(const vtrByte* buffer, vtrUint32 size);

    MotionManagerEx& motionManager();

    // Index forms: 0 <= index < GetParameterCount(), else the program stops.
    vtrInt32 GetParameterCount() const;
    std::string GetIdString(vtrInt32 index) const;
    vtrFloat32 GetValue(vtrInt32 index) const;
    void SetValue(vtrInt32 index, vtrFloat32 value);
    BlendType GetBlendType(vtrInt32 index) const;
    void SetBlendType(vtrInt32 index, BlendType type);

    // -1 when no parameter has the id. The text form interns the text first.
    vtrInt32 GetIndex(const VantorId* id) const;
    vtrInt32 GetIndex(std::string_view id) const;

    // The index forms at GetIndex(id): callers check Contains first.
    vtrFloat32 GetValue(std::string_view id) const;
    void SetValue(std::string_view id, vtrFloat32 value);
    BlendType GetBlendType(std::string_view id) const;
    void SetBlendType(std::string_view id, BlendType type);

    // Compares texts; registers no id.
    bool Contains(const std::string& id) const;

    // Throw std::runtime_error, changing nothing, when the id is already there
    // (append) or is not there (remove). Removing keeps the others' order.
    void AppendParameter(const std::string& id, vtrFloat32 value, BlendType type);
    void RemoveParameter(const std::string& id);

    ~VantorExpressionMotionEx() override;

protected:
    VantorExpressionMotionEx();

private:
    void checkIndex(vtrInt32 index) const;

    MotionManagerEx m_motionManager;
};

// A new expression without parameters, fading in and out over 1 s: started in
// an expression's own queue, it fades that expression out.
VantorPointer<VantorExpressionMotionEx, AVantorMotion> createDefaultExpression();

} // namespace Vantor::Framework::Ex
