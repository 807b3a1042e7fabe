#pragma once
// A started framework, a private HOME and no online service but a stand-in of the test's own, the
// generated sample character written once per test run, the process-wide model loader, and an
// owner standing where the application core stands (settings as its child, scenes under its scene
// manager).

#include "core/vevo_core.hpp"
#include "online/tests/closed_online_service.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/tests/plugin_folder.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>

#include <modelkit/modelkit.h>
#include <modelkit/sample.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace scenetest
{

using namespace Tavrin::Selvo;

using vevo::testsupport::LogCapture;
using vevo::testsupport::zipFolder;

// The settings never reach the system keychain here.
using NoSecrets = Tavrin::Selvo::Testing::MemorySecretStore;

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of one colour, its folder made first.
inline QString writePicture(const QString& path, QSize size, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}

// Deleted-later objects go now.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SceneTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sampleRoot = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(sampleRoot->isValid());
        // The character's own moc3 and files; a small atlas in place of the painted one, which
        // costs seconds to make and nothing here looks at.
        const QString folder = sampleDir();
        for (const modelkit::SampleFile& f : modelkit::sampleJsonFiles())
            writeBytes(folder + u'/' + QString::fromStdString(f.path), bytesOf(f.bytes));
        const std::string stem = modelkit::kSampleModelName;
        writeBytes(folder + u'/' + QString::fromStdString(stem + ".moc3"),
                   bytesOf(modelkit::writeMoc3(modelkit::sampleCharacter(), {.version = 6})));
        QImage atlas(64, 64, QImage::Format_ARGB32);
        atlas.fill(QColor(200, 160, 140));
        const QString texture = folder + QStringLiteral("/%1.%2/texture_00.png")
                                             .arg(QString::fromStdString(stem))
                                             .arg(modelkit::kSampleTextureSize);
        QDir().mkpath(QFileInfo(texture).path());
        ASSERT_TRUE(atlas.save(texture));
    }
    static void TearDownTestSuite() { sampleRoot.reset(); }

    static QString sampleDir() { return sampleRoot->filePath(QStringLiteral("vevo_sample")); }
    static QString sampleJson()
    {
        return sampleDir() + QStringLiteral("/") + QLatin1String(modelkit::kSampleModelName) +
               QStringLiteral(".model3.json");
    }
    static QUrl sampleUrl() { return QUrl::fromLocalFile(sampleJson()); }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        vevo::testsupport::pointHomeAt(home.path());
        ASSERT_TRUE(Framework::SelvoFramework::startUp());
        // A test that ran an application core in this process left its pushed values behind.
        Framework::AutoBlinker::frequency = 0.5f;
        Framework::AutoBlinker::enableIfNoTracking = false;
        owner = std::make_unique<QObject>();
        sceneManager = new Vevo::SceneManager(owner.get());
        settings = new Vevo::Settings(owner.get(), std::make_unique<NoSecrets>());
        settings->setPhysicsFps(60);
        loader = new Framework::ModelLoadManager(owner.get());
        Vevo::Model::setLoadManager(loader);
    }

    void TearDown() override
    {
        flushDeletes();
        if (trackerCore != nullptr)
        {
            trackerCore.reset();
            EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
        }
        owner.reset();
        flushDeletes();
        Framework::SelvoFramework::cleanUp();
    }

    Vevo::Scene* newScene() { return new Vevo::Scene(sceneManager); }
    // A scene of an application core whose face and hands trackers are the test plug-ins, which
    // track nothing: the sources' values come from the test.
    Vevo::Scene* newTrackerScene()
    {
        if (trackerCore == nullptr)
        {
            trackerPlugins.add(QStringLiteral("vevo_test_face_mesh"));
            trackerPlugins.add(QStringLiteral("vevo_test_hands"));
            trackerCore = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<NoSecrets>(),
                                                           trackerPlugins.root());
        }
        return trackerCore->addScene();
    }

    // One frame every 1/30 s from a fixed start.
    void runFrames(Vevo::Scene* scene, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            clock += std::chrono::milliseconds(33);
            scene->update(clock);
        }
    }

    static inline std::unique_ptr<QTemporaryDir> sampleRoot;
    QTemporaryDir home;
    Testing::ClosedOnlineService closedService;
    std::unique_ptr<QObject> owner;
    Vevo::SceneManager* sceneManager = nullptr;
    Vevo::Settings* settings = nullptr;
    Framework::ModelLoadManager* loader = nullptr;
    Testing::PluginFolder trackerPlugins;
    QNetworkAccessManager network;
    std::unique_ptr<Vevo::VevoCore> trackerCore;
    std::chrono::steady_clock::time_point clock{std::chrono::seconds(1000)};
};

// A scene holding one sample character.
class SampleModelTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene = newScene();
        model = scene->addModel(sampleUrl()).value();
        ASSERT_NE(model, nullptr);
    }

    Vevo::Scene* scene = nullptr;
    Vevo::Model* model = nullptr;
};

} // namespace scenetest
