#include "framework/loading/model_files.hpp"
#include "framework/loading/model_load_progress.hpp"
#include "framework/loading/model_load_request.hpp"
#include "framework/loading/url_paths.hpp"
#include "test_files.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;

TEST(ModelLoadRequest, LoadTypeIsTheFirstFilledFieldInValueOrder)
{
    ModelLoadRequest request;
    EXPECT_EQ(request.loadType(), ModelLoadRequest::Invalid);
    request.setModelJsonPath("home", "");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::Dir);
    request.setZipPath("a.zip");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::ZipPath);
    request.setZip("PK");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::Zip);
    request.setModelJsonPath("home", "a.model3.json");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::ModelJsonPath);
    request.setModelJson("{}");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::ModelJson);
    request.setMocPath("a.moc3");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::MocAndTexturePath);
    request.setMoc("moc");
    EXPECT_EQ(request.loadType(), ModelLoadRequest::MocAndTexture);
    EXPECT_TRUE(request.autoFindVevoJson());
}

TEST(ModelLoadRequest, UrlsOfLocalFilesAndResourcesLoseOnlyTheirScheme)
{
    ModelLoadRequest local;
    local.setModelJsonUrl(QUrl::fromLocalFile("/models/a/a.model3.json"));
    EXPECT_EQ(local.home(), "/models/a");
    EXPECT_EQ(local.modelJsonPath(), "a.model3.json");

    ModelLoadRequest resource;
    resource.setModelJsonUrl(QUrl("qrc:/models/a/a.model3.json"));
    EXPECT_EQ(resource.home(), ":/models/a");
    EXPECT_EQ(resource.modelJsonPath(), "a.model3.json");

    // A folder whose name holds the scheme's letters keeps them.
    ModelLoadRequest qrcodes;
    qrcodes.setModelJsonUrl(QUrl("qrc:/qrcodes/a/a.model3.json"));
    EXPECT_EQ(qrcodes.home(), ":/qrcodes/a");

    ModelLoadRequest other;
    other.setModelJsonUrl(QUrl("https://example.org/a/a.model3.json"));
    EXPECT_EQ(other.loadType(), ModelLoadRequest::Invalid);

    EXPECT_EQ(toLocalFileOrQrc(QUrl("qrc:/qrcodes/a%20b.png")), ":/qrcodes/a b.png");
    EXPECT_EQ(toLocalFileOrQrc(QUrl::fromLocalFile("/tmp/a.png")), "/tmp/a.png");
    EXPECT_EQ(toLocalFileOrQrc(QUrl("https://example.org/a.png")), "");
}

TEST(ModelLoadProgress, CountsBeforeAnyLaterReceiverAndTotalsTheNamedFiles)
{
    ModelLoadProgress progress;
    EXPECT_FLOAT_EQ(progress.progressValue(), 1.0f);

    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    testfiles::write(home + "m.moc3", QByteArray(100, 'm'));
    testfiles::write(home + "t.png", QByteArray(50, 't'));
    testfiles::write(home + "idle.motion3.json", QByteArray(30, 'i'));
    testfiles::write(home + "ico.png", QByteArray(20, 'c'));
    Vantor::Framework::Ex::ModelSetting setting;
    setting.moc = "m.moc3";
    setting.textures = {"t.png", "missing.png"};
    Vantor::Framework::Ex::ModelSetting::Motion idle;
    idle.file = "idle.motion3.json";
    setting.motions.push_back(idle);
    setting.physics = "none.physics3.json";

    QList<float> values;
    QObject::connect(&progress, &ModelLoadProgress::progressValueChanged, [&](float v) { values.append(v); });
    progress.setupModelSettings(home, setting);
    EXPECT_EQ(progress.totalSize(), 180u);

    VevoSettingsDocument document;
    for (const char* key : {"idle.motion3.json", "Clear"})
    {
        MotionProperty motion;
        motion.fileKey = key;
        document.motions.append(motion);
    }
    document.model.icon = "ico.png";
    progress.setupVevoSettings(home, document);
    EXPECT_EQ(progress.totalSize(), 230u);

    std::size_t seenInReceiver = 0;
    QObject::connect(&progress, &ModelLoadProgress::mocLoaded,
                     [&](const QString&, std::size_t) { seenInReceiver = progress.loadedSize(); });
    int fileLoaded = 0;
    QObject::connect(&progress, &ModelLoadProgress::fileLoaded,
                     [&](const QString&, std::size_t) { ++fileLoaded; });
    emit progress.mocLoaded("m.moc3", 100);
    EXPECT_EQ(seenInReceiver, 100u);
    EXPECT_EQ(fileLoaded, 1);
    ASSERT_EQ(values.size(), 3);
    EXPECT_FLOAT_EQ(values.back(), 100.0f / 230.0f);

    QStringList failed;
    QObject::connect(&progress, &ModelLoadProgress::optionFileLoadFailed,
                     [&](const QString& p) { failed.append(p); });
    progress.addWarning("a.physics3.json", Vantor::Framework::Ex::FileError::FailedToOpen,
                        Vantor::Framework::Ex::FileType::Physics);
    ASSERT_EQ(progress.warnings().size(), 1u);
    EXPECT_EQ(progress.warnings()[0].path, "a.physics3.json");
    EXPECT_EQ(progress.warnings()[0].detail, "");
    EXPECT_EQ(failed, QStringList{"a.physics3.json"});
}

TEST(ModelFiles, FindEntryTriesEachNormalisationForm)
{
    ModelFiles files;
    const QString composed = QString::fromUtf8("tex/\xC3\xA4.png");
    const QString decomposed = QString::fromUtf8("tex/a\xCC\x88.png");
    files.entries.insert(decomposed, "d");
    files.entries.insert("plain.png", "p");
    EXPECT_EQ(files.findEntry(composed), "d");
    EXPECT_EQ(files.findEntry(decomposed), "d");
    EXPECT_EQ(files.findEntry("plain.png"), "p");
    EXPECT_TRUE(files.findEntry("none.png").isEmpty());

    ModelFiles other;
    other.entries.insert(composed, "c");
    EXPECT_EQ(other.findEntry(decomposed), "c");
}
