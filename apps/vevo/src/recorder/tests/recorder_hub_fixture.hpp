#pragma once
// A hub whose sample scene's face is tracked by the stand-in face-mesh plug-in, and the motion
// recorder's context on that scene, with the hub's frames ticking as the program's do: what the
// recorder tests that play a video file through the whole program start from.
#include "core/vevo_core.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include "app_environment.hpp"
#include "hub_fixture.hpp"
#include "memory_secret_store.hpp"
#include "plugin_folder.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QNetworkAccessManager>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <tuple>

namespace Tavrin::Selvo::Vevo::Testing
{

class RecorderHubTest : public ::testing::Test
{
protected:
    // Starts the framework, the hub with its scene and the recorder's context, and the frames.
    void startHub()
    {
        ASSERT_TRUE(Framework::SelvoFramework::startUp());
        plugins.add(QStringLiteral("vevo_test_face_mesh"));
        hub = std::make_unique<VevoCore>(&network, std::make_unique<MemorySecretStore>(), plugins.root());
        std::tie(scene, model) = hub->addScene(sampleUrl());
        ASSERT_TRUE(model);
        context = std::make_unique<Qml::MotionRecorderContext>(hub.get(), scene->id(), nullptr);
        context->setClock([] { return std::chrono::steady_clock::now(); });
        QObject::connect(&frames, &QTimer::timeout, hub.get(), [this] { Q_EMIT hub->updated(); });
        frames.start(16);
    }

    void stopHub()
    {
        frames.stop();
        context.reset();
        hub.reset();
        flushDeletes();
        Framework::SelvoFramework::cleanUp();
    }

    AppEnvironment environment;
    QNetworkAccessManager network;
    PluginFolder plugins;
    std::unique_ptr<VevoCore> hub;
    Scene* scene = nullptr;
    Model* model = nullptr;
    std::unique_ptr<Qml::MotionRecorderContext> context;
    QTimer frames;
};

} // namespace Tavrin::Selvo::Vevo::Testing
