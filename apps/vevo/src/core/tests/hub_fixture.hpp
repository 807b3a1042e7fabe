#pragma once
// A hub with the in-memory keychain, a private home and a started framework, and the generated
// sample character.

#include "core/vevo_core.hpp"

#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// A copy of the whole sample character folder at folder; false when a file did not copy.
inline bool copySampleModel(const QString& folder)
{
    const QDir sample(QStringLiteral(VEVO_SAMPLE_MODEL_DIR));
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString target = folder + u'/' + sample.relativeFilePath(files.next());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(files.filePath(), target))
        {
            return false;
        }
    }
    return true;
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
        flushDeletes();
        Framework::SelvoFramework::cleanUp();
    }

    AppEnvironment environment;
    QNetworkAccessManager network;
    // The keychain's entries outlive the hub, for a second settings object to read.
    std::shared_ptr<QHash<QString, QString>> secretEntries;
    std::unique_ptr<VevoCore> hub;
};

} // namespace Tavrin::Selvo::Vevo::Testing
