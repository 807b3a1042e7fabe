/*
 * Holds a bone's parent link and its two local transforms, and works out world transforms from
 * them on demand. Each setter signals only a real change, and only after storing it, so a slot
 * already reads the new value.
 */
#include "input/mocopi_bone.hpp"

namespace Tavrin::Selvo::Mocopi
{
Bone::Bone(Id id, QObject* parent) : QObject(parent), m_id(id) {}

void Bone::setParentBone(Bone* parentBone)
{
    if (m_parentBone == parentBone)
    {
        return;
    }
    m_parentBone = parentBone;
    Q_EMIT parentBoneChanged(parentBone);
}

void Bone::setDefaultMatrix(const QMatrix4x4& matrix)
{
    // QMatrix4x4 compares its 16 elements exactly.
    if (m_defaultMatrix == matrix)
    {
        return;
    }
    m_defaultMatrix = matrix;
    Q_EMIT defaultMatrixChanged(matrix);
}

void Bone::setMatrix(const QMatrix4x4& matrix)
{
    if (m_matrix == matrix)
    {
        return;
    }
    m_matrix = matrix;
    Q_EMIT matrixChanged(matrix);
}

QMatrix4x4 Bone::defaultWorldMatrix() const
{
    QMatrix4x4 world = m_defaultMatrix;
    for (const Bone* bone = m_parentBone; bone; bone = bone->m_parentBone)
    {
        // Each ancestor multiplies from the left: for a chain of root, spine and hand the product
        // grows from hand to spine × hand to root × spine × hand.
        world = bone->m_defaultMatrix * world;
    }
    return world;
}

QMatrix4x4 Bone::worldMatrix() const
{
    QMatrix4x4 world = m_matrix;
    for (const Bone* bone = m_parentBone; bone; bone = bone->m_parentBone)
    {
        world = bone->m_matrix * world;
    }
    return world;
}

} // namespace Tavrin::Selvo::Mocopi
