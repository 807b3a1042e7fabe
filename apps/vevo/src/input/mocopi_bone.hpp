#pragma once
// One bone of a motion-capture skeleton: its parent, its rest transform from the skeleton
// definition and its transform in the latest frame, both relative to the parent. World matrices
// are walked along the parent chain on each call (the receiver keeps the chains finite). GUI
// thread only.

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Mocopi
{

class Bone : public QObject
{
    Q_OBJECT

public:
    using Id = int; // 0 to 26

    explicit Bone(Id id, QObject* parent = nullptr);

    Id id() const { return m_id; }

    // Null for a root (and again when the parent object is destroyed).
    Bone* parentBone() const { return m_parentBone; }
    void setParentBone(Bone* parentBone);

    QMatrix4x4 defaultMatrix() const { return m_defaultMatrix; }
    void setDefaultMatrix(const QMatrix4x4& matrix);
    QMatrix4x4 matrix() const { return m_matrix; }
    void setMatrix(const QMatrix4x4& matrix);

    // The parent's world matrix × this bone's matrix, root first.
    QMatrix4x4 defaultWorldMatrix() const;
    QMatrix4x4 worldMatrix() const;

Q_SIGNALS:
    void parentBoneChanged(Tavrin::Selvo::Mocopi::Bone* parentBone);
    void defaultMatrixChanged(const QMatrix4x4& matrix);
    void matrixChanged(const QMatrix4x4& matrix);

private:
    const Id m_id;
    QPointer<Bone> m_parentBone;
    QMatrix4x4 m_defaultMatrix;
    QMatrix4x4 m_matrix;
};

} // namespace Tavrin::Selvo::Mocopi
