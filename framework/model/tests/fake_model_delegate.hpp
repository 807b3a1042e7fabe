#pragma once

// A stand-in for the renderer's model node: matrices and visibility are what the test sets, and
// the re-parenting calls are recorded.

#include "framework/model/model.hpp"

#include <QStringList>

namespace fwtest
{

struct FakeNode
{
    QMatrix4x4 world;
    QMatrix4x4 mvp;
    bool visible = false;
    QStringList calls;
};

class FakeModelDelegate : public Tavrin::Selvo::Framework::ModelRendererDelegate
{
public:
    explicit FakeModelDelegate(FakeNode& node) : n(node) {}
    QMatrix4x4 projectionMatrix() const override { return {}; }
    QMatrix4x4 viewMatrix() const override { return {}; }
    QMatrix4x4 worldMatrix() const override { return n.world; }
    QMatrix4x4 mvpMatrix() const override { return n.mvp; }
    void setParentModelEntity(Tavrin::Selvo::Framework::ModelId id) override
    {
        n.calls << QString("parent %1").arg(id.toInt());
    }
    void clearParentEntity() override { n.calls << "clear"; }
    bool isVisible() const override { return n.visible; }
    void setVisible(bool visible) override { n.visible = visible; }

private:
    FakeNode& n;
};

} // namespace fwtest
