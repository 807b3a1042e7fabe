/*
 * Makes the parameter list of an expression motion readable and editable after parsing. Create
 * builds the object and parses a buffer into it; the accessors then work on the inherited
 * _parameters array, by index or by id text. Text lookups are turned into an id handle, then an
 * index, and end in the indexed overloads, where checkIndex guards the array access.
 * AppendParameter and RemoveParameter change the list and keep its ids unique among what they add.
 */
#include "vantor_expression.hpp"

#include <cstring>
#include <new>
#include <stdexcept>

#include "Id/VantorIdManager.hpp"
#include "VantorAllocation.hpp"
#include "VantorFramework.hpp"
#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

namespace
{

// The view need not end in a null character, but GetId is given a plain C string, hence the copy.
const VantorId* intern(std::string_view id)
{
    const std::string text(id);
    return VantorFramework::GetIdManager()->GetId(text.c_str());
}

// A null handle counts as having empty text, so it matches only an empty view.
bool hasText(const VantorId* id, std::string_view text)
{
    if (id == nullptr)
        return text.empty();
    const vtrString& own = id->GetString();
    return std::string_view(own.GetRawString(), static_cast<std::size_t>(own.GetLength())) == text;
}

} // namespace

VantorExpressionMotionEx::VantorExpressionMotionEx() = default;

VantorExpressionMotionEx::~VantorExpressionMotionEx() = default;

VantorExpressionMotionEx* VantorExpressionMotionEx::Create(const vtrByte* buffer, vtrUint32 size)
{
    void* memory = ::operator new (sizeof(VantorExpressionMotionEx), VantorAllocationTag{});
    if (memory == nullptr)
        Internal::OutOfMemory(sizeof(VantorExpressionMotionEx));
    std::memset(memory, 0, sizeof(VantorExpressionMotionEx));
    auto* expression = new (memory) VantorExpressionMotionEx();
    // Null or empty input skips parsing and still yields an expression object, not a null pointer.
    if (buffer != nullptr && size > 0)
        expression->Parse(buffer, size);
    return expression;
}

MotionManagerEx& VantorExpressionMotionEx::motionManager()
{
    return m_motionManager;
}

// GetIndex answers -1 for an unknown id, and that value fails this check ahead of the array access
// in the accessors.
void VantorExpressionMotionEx::checkIndex(vtrInt32 index) const
{
    // Spelled out rather than through VTR_EX_ASSERT: the message keeps the
    // condition's usual wording while the comparison avoids mixing signedness.
    if (!(index >= 0 && static_cast<vtrUint32>(index) < static_cast<vtrUint32>(_parameters.GetSize())))
        Detail::assertionFailed("index >= 0 && (vtrUint32) index < _parameters.GetSize()",
                                "vantor_expression", __func__);
}

vtrInt32 VantorExpressionMotionEx::GetParameterCount() const
{
    return _parameters.GetSize();
}

std::string VantorExpressionMotionEx::GetIdString(vtrInt32 index) const
{
    checkIndex(index);
    const VantorId* id = _parameters[index].parameterId;
    return id != nullptr ? toStdString(*id) : std::string();
}

vtrFloat32 VantorExpressionMotionEx::GetValue(vtrInt32 index) const
{
    checkIndex(index);
    return _parameters[index].value;
}

void VantorExpressionMotionEx::SetValue(vtrInt32 index, vtrFloat32 value)
{
    checkIndex(index);
    _parameters[index].value = value;
}

VantorExpressionMotionEx::BlendType VantorExpressionMotionEx::GetBlendType(vtrInt32 index) const
{
    checkIndex(index);
    return _parameters[index].blendType;
}

void VantorExpressionMotionEx::SetBlendType(vtrInt32 index, BlendType type)
{
    checkIndex(index);
    _parameters[index].blendType = type;
}

// Compares handles, not text, so it relies on the id manager giving the same pointer for equal
// ids.
vtrInt32 VantorExpressionMotionEx::GetIndex(const VantorId* id) const
{
    for (vtrInt32 i = 0; i < _parameters.GetSize(); ++i)
    {
        if (_parameters[i].parameterId == id)
            return i;
    }
    return -1;
}

vtrInt32 VantorExpressionMotionEx::GetIndex(std::string_view id) const
{
    return GetIndex(intern(id));
}

vtrFloat32 VantorExpressionMotionEx::GetValue(std::string_view id) const
{
    return GetValue(GetIndex(id));
}

void VantorExpressionMotionEx::SetValue(std::string_view id, vtrFloat32 value)
{
    SetValue(GetIndex(id), value);
}

VantorExpressionMotionEx::BlendType VantorExpressionMotionEx::GetBlendType(std::string_view id) const
{
    return GetBlendType(GetIndex(id));
}

void VantorExpressionMotionEx::SetBlendType(std::string_view id, BlendType type)
{
    SetBlendType(GetIndex(id), type);
}

// Compares the text itself, so a membership test never goes through the id manager.
bool VantorExpressionMotionEx::Contains(const std::string& id) const
{
    for (vtrInt32 i = 0; i < _parameters.GetSize(); ++i)
    {
        if (hasText(_parameters[i].parameterId, id))
            return true;
    }
    return false;
}

// A duplicate id throws before the list is touched, since GetIndex would only ever find the first
// of two equal entries.
void VantorExpressionMotionEx::AppendParameter(const std::string& id, vtrFloat32 value, BlendType type)
{
    if (Contains(id))
        throw std::runtime_error("Failed to add expression parameter!!");
    _parameters.PushBack(ExpressionParameter(intern(id), type, value));
}

// Contains runs first so that an unknown id raises this exception and not the index check's
// failure. Indices obtained before a removal may no longer name the same parameter.
void VantorExpressionMotionEx::RemoveParameter(const std::string& id)
{
    if (!Contains(id))
        throw std::runtime_error("Failed to remove expression parameter!!");
    const vtrInt32 index = GetIndex(id);
    checkIndex(index);
    _parameters.Remove(index);
}

// Parses a document with an empty parameter list, ready for AppendParameter. The size is
// sizeof(json) - 1 to keep the literal's closing null character out of the parsed bytes.
VantorPointer<VantorExpressionMotionEx, AVantorMotion> createDefaultExpression()
{
    static constexpr char json[] = R"({"Type": "Tavrin Expression","Parameters": []})";
    return VantorPointer<VantorExpressionMotionEx, AVantorMotion>(
        VantorExpressionMotionEx::Create(reinterpret_cast<const vtrByte*>(json), sizeof(json) - 1));
}

} // namespace Vantor::Framework::Ex
