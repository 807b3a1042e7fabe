#pragma once
// A real hub for the window benchmarks: a private HOME, the framework started, a hub over a memory
// secret store; the framework is cleaned up after the body, also when the body skips the run.
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace Tavrin::Selvo::Testing
{

// Calls body(hub, home) with the hub and the private HOME's path.
template <typename Body> void withBenchHub(benchmark::State& state, Body body)
{
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        QNetworkAccessManager network;
        Vevo::VevoCore hub(&network, std::make_unique<MemorySecretStore>());
        body(hub, home.path());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
}

} // namespace Tavrin::Selvo::Testing
