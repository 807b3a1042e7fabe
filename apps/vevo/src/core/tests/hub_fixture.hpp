#pragma once
// A hub with the in-memory keychain, a private home and a started framework, and the generated
// sample character.

#include "core/vevo_core.hpp"

#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "scene/scene.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/tests/plugin_folder.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <vevo/testsupport/thrown_text.hpp>

#include <memory>
#include <string>

namespace Tavrin::Selvo::Vevo::Testing
{

using namespace Tavrin::Selvo::Testing;
using vevo::testsupport::thrownText;

inline QUrl sampleUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HubTest : public ::testing::Test
{
protected:
    HubTest()
    {
        qRegisterMetaType<Scene*>();
        qRegisterMetaType<Model*>();
        qRegisterMetaType<Item*>();
        EXPECT_TRUE(Framework::SelvoFramework::startUp());
        auto store = std::make_unique<MemorySecretStore>();
        secretEntries = store->storage;
        hub = std::make_unique<VevoCore>(&network, std::move(store));
    }
    ~HubTest() override
    {
        hub.reset();
        if (!trackers.root().isEmpty() && QDir(trackers.root()).exists())
            EXPECT_TRUE(AnalyzerThreads::quitAndWait(10000));
        flushDeletes();
        Framework::SelvoFramework::cleanUp();
    }

    // A new hub whose face and hands trackers are the test plug-ins (they track nothing).
    void useTestTrackers()
    {
        trackers.add(QStringLiteral("vevo_test_face_mesh"));
        trackers.add(QStringLiteral("vevo_test_hands"));
        hub.reset();
        flushDeletes();
        auto store = std::make_unique<MemorySecretStore>();
        secretEntries = store->storage;
        hub = std::make_unique<VevoCore>(&network, std::move(store), trackers.root());
    }

    AppEnvironment environment;
    Tavrin::Selvo::Testing::PluginFolder trackers;
    QNetworkAccessManager network;
    // The keychain's entries outlive the hub, for a second settings object to read.
    std::shared_ptr<QHash<QString, QString>> secretEntries;
    std::unique_ptr<VevoCore> hub;
};

} // namespace Tavrin::Selvo::Vevo::Testing
