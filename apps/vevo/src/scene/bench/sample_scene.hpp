#pragma once
// The scene benchmarks' set-up: a started framework in a temporary home, and a scene where the
// application core would put it, holding sample characters.

#include "memory_secret_store.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "settings/settings.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace scenebench
{

using namespace Tavrin::Selvo;

// Starts the framework, loads count sample characters into one scene and runs body with the
// scene and its models; tears everything down afterwards.
template <typename Body> void withSampleCharacters(benchmark::State& state, int count, Body body)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        // Where the application core stands: settings as its child, scenes under its scene
        // manager.
        QObject owner;
        auto* manager = new Vevo::SceneManager(&owner);
        auto* settings = new Vevo::Settings(&owner, std::make_unique<Testing::MemorySecretStore>());
        settings->setPhysicsFps(60);
        Vevo::Model::setLoadManager(new Framework::ModelLoadManager(&owner));
        auto* scene = new Vevo::Scene(manager);
        const QUrl sample =
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
        QList<Vevo::Model*> models;
        for (int i = 0; i < count; ++i)
        {
            const Vevo::Scene::ModelResult added = scene->addModel(sample);
            if (!added)
            {
                state.SkipWithError("the sample character did not load");
                return;
            }
            models.append(added.value());
        }
        body(scene, models);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
}

} // namespace scenebench
