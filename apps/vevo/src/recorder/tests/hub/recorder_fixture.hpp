#pragma once
// A hub with a scene holding the sample character and the recorder context of that scene's
// window, on a clock the test moves.

#include "hub_fixture.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/model/parameter.hpp>

#include <chrono>
#include <memory>

namespace Tavrin::Selvo::Vevo::Testing
{

class RecorderTest : public HubTest
{
protected:
    RecorderTest()
    {
        std::tie(scene, model) = hub->addScene(sampleUrl());
        context = std::make_unique<Qml::MotionRecorderContext>(hub.get(), scene->id(), nullptr);
        context->setClock([this] { return now; });
    }
    ~RecorderTest() override { context.reset(); }

    Framework::Parameter* parameter(const char* id) const
    {
        return model->parameter(QString::fromLatin1(id));
    }
    // One frame's sample at the test's clock, after it moved on by `step`.
    void frame(std::chrono::milliseconds step = std::chrono::milliseconds(16))
    {
        now += step;
        Q_EMIT hub->updated();
    }
    const Qml::Curve* curve(const char* id) const
    {
        for (const Qml::Curve& c : context->data()->curves)
        {
            if (c.id == QLatin1String(id))
                return &c;
        }
        return nullptr;
    }

    Scene* scene = nullptr;
    Model* model = nullptr;
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    std::unique_ptr<Qml::MotionRecorderContext> context;
};

} // namespace Tavrin::Selvo::Vevo::Testing
