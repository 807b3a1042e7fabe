#pragma once

// Stand-ins for the renderer's delegates: matrices, visibility and the frame index are whatever
// the test sets, and every call that the renderer would act on is recorded.

#include "framework/scene/image.hpp"

#include <QStringList>

namespace scenetest
{

struct FakeImageState
{
    QMatrix4x4 world;
    QMatrix4x4 mvp;
    bool visible = false;
    int index = 0;
    QStringList calls;
};

class FakeImageDelegate : public Tavrin::Selvo::Framework::ImageRendererDelegate
{
public:
    explicit FakeImageDelegate(FakeImageState& state) : s(state) {}
    QMatrix4x4 projectionMatrix() const override { return {}; }
    QMatrix4x4 viewMatrix() const override { return {}; }
    QMatrix4x4 worldMatrix() const override { return s.world; }
    QMatrix4x4 mvpMatrix() const override { return s.mvp; }
    void setParentModelEntity(Tavrin::Selvo::Framework::ModelId id) override
    {
        s.calls << QString("parent %1").arg(id.toInt());
    }
    void clearParentEntity() override { s.calls << "clear"; }
    bool isVisible() const override { return s.visible; }
    void setVisible(bool visible) override { s.visible = visible; }
    int animationIndex() const override { return s.index; }
    void setAnimationIndex(int index) override { s.index = index; }

private:
    FakeImageState& s;
};

} // namespace scenetest
