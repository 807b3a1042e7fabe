#include "archive_fixtures.hpp"
#include "signal_recorder.hpp"
#include "test_files.hpp"

#include "framework/loading/model_load_manager.hpp"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;
namespace Ex = Vantor::Framework::Ex;

using vevo::testsupport::LogCapture;

namespace
{

QByteArray modelJson(const QString& moc, const QStringList& textures, const QString& extra = {})
{
    return QString(R"({"Version": 3, "FileReferences": {"Moc": "%1", "Textures": ["%2"]%3}})")
        .arg(moc, textures.join("\", \""), extra)
        .toUtf8();
}

const QString fullReferences = R"(, "Physics": "m.physics3.json", "Pose": "m.pose3.json",
    "Motions": {"Idle": [{"File": "motions/idle.motion3.json"}]},
    "Expressions": [{"Name": "smile", "File": "exp/smile.exp3.json"}])";

const char* vevoJson = R"({"major": 3, "minor": 0,
    "motions": [{"fileKey": "motions/idle.motion3.json"}, {"fileKey": "Clear"}, {"fileKey": "Stop"},
                {"fileKey": "motions/wave.motion3.json"}],
    "expressions": [{"fileKey": "exp/smile.exp3.json"}, {"fileKey": "exp/angry.exp3.json"}]})";

struct ModelFolderOnDisk
{
    QTemporaryDir dir;
    QString root;
    ModelFolderOnDisk()
    {
        root = dir.filePath("m");
        testfiles::write(root + "/m.model3.json", modelJson("m.moc3", {"tex/t.png"}, fullReferences));
        testfiles::write(root + "/m.moc3", "moc");
        testfiles::write(root + "/tex/t.png", testfiles::png());
        testfiles::write(root + "/m.pose3.json", "{}");
        testfiles::write(root + "/motions/idle.motion3.json", "idle");
        testfiles::write(root + "/motions/wave.motion3.json", "wave");
        testfiles::write(root + "/exp/smile.exp3.json", "smile");
        testfiles::write(root + "/m.vevo.json", vevoJson);
        testfiles::write(root + "/ico_m.png", testfiles::png());
        testfiles::write(root + "/scripts/a.js", "");
        testfiles::write(root + "/scripts/b.js", "b()");
        testfiles::write(root + "/scripts/sub/c.js", "c()");
    }
    QString path(const QString& relative) const { return root + "/" + relative; }
};

Ex::FileInfo onlyError(const ModelLoadResult& result)
{
    EXPECT_FALSE(result.has_value());
    if (result.has_value() || result.error().infos().size() != 1)
        return {};
    return result.error().infos().front();
}

void expectError(const ModelLoadResult& result, Ex::FileError error, Ex::FileType type, const QString& path,
                 const std::string& detail = {})
{
    const Ex::FileInfo info = onlyError(result);
    EXPECT_EQ(info.error, error);
    EXPECT_EQ(info.type, type);
    EXPECT_EQ(info.path, path.toStdString());
    EXPECT_EQ(info.detail, detail);
}

} // namespace

TEST(ModelLoad, FolderLoadSendsEverySignalInItsOrder)
{
    ModelFolderOnDisk model;
    ModelLoadManager manager;
    ModelLoadProgress progress;
    SignalRecorder recorder(manager, &progress);
    const auto result = manager.load(model.path("m.model3.json"), &progress);
    ASSERT_TRUE(result.has_value());
    const ModelFiles& files = result.value();
    const QString url = model.path("m.model3.json");
    const QString vevo = model.path("m.vevo.json");
    EXPECT_EQ(recorder.withoutProgress(),
              (QStringList{
                  "loadingBegan", "modelJsonLoaded " + url + " 0", "vevoJsonLoaded " + vevo + " 0",
                  "mocLoaded m.moc3 3", "textureLoaded tex/t.png " + QString::number(testfiles::png().size()),
                  "optionFileLoadFailed m.physics3.json", "poseJsonLoaded m.pose3.json 2",
                  "motionJsonLoaded motions/idle.motion3.json 4",
                  "vevoMotionJsonLoaded motions/wave.motion3.json 4",
                  "expressionJsonLoaded exp/smile.exp3.json 5", "optionFileLoadFailed exp/angry.exp3.json",
                  "iconLoaded ico_m.png " + QString::number(testfiles::png().size()),
                  "scriptLoaded scripts/a.js 0", "scriptLoaded scripts/b.js 3", "completed"}));
    // Each per-file signal is followed by one progress notice; two come from the set-up steps.
    EXPECT_EQ(recorder.lines.count("progress"), 2 + 11);

    EXPECT_EQ(files.home, model.root + "/");
    EXPECT_EQ(files.modelJsonUrl, QUrl::fromLocalFile(url));
    EXPECT_EQ(files.vevoJsonUrl, QUrl::fromLocalFile(vevo));
    EXPECT_EQ(files.vevoSettings.scripts, (QStringList{"scripts/a.js", "scripts/b.js"}));
    EXPECT_EQ(files.vevoSettings.model.icon, "ico_m.png");
    EXPECT_EQ(files.entries.keys(), (QStringList{"exp/smile.exp3.json", "ico_m.png", "m.moc3", "m.pose3.json",
                                                 "motions/idle.motion3.json", "motions/wave.motion3.json",
                                                 "scripts/a.js", "scripts/b.js", "tex/t.png"}));
    ASSERT_EQ(progress.warnings().size(), 2u);
    EXPECT_EQ(progress.warnings()[0].error, Ex::FileError::FailedToOpen);
    EXPECT_EQ(progress.warnings()[0].type, Ex::FileType::Physics);
    EXPECT_EQ(progress.warnings()[1].type, Ex::FileType::Expression);
    // The motion named twice counts twice but is read once.
    EXPECT_LT(progress.progressValue(), 1.0f);
}

TEST(ModelLoad, VevoJsonChoiceAndItsFailures)
{
    {
        ModelFolderOnDisk model;
        testfiles::write(model.path("z.vevo.json"), "{}");
        LogCapture log;
        ModelLoadManager manager;
        ASSERT_TRUE(manager.load(model.path("m.model3.json"), nullptr).has_value());
        EXPECT_TRUE(log.hasWarning("Too many vevo.json!"));
        EXPECT_TRUE(log.hasWarning("Use: "));
    }
    struct Case
    {
        QByteArray text;
        Ex::FileError error;
    };
    for (const Case& c : {Case{"", Ex::FileError::Empty}, Case{"{ broken", Ex::FileError::LoadFailed},
                          Case{R"({"major": 2, "minor": 0})", Ex::FileError::LoadFailed}})
    {
        ModelFolderOnDisk model;
        testfiles::write(model.path("m.vevo.json"), c.text);
        ModelLoadManager manager;
        ModelLoadProgress progress;
        const auto result = manager.load(model.path("m.model3.json"), &progress);
        ASSERT_TRUE(result.has_value()) << c.text.constData();
        ASSERT_GE(progress.warnings().size(), 1u);
        EXPECT_EQ(progress.warnings()[0].error, c.error);
        EXPECT_EQ(progress.warnings()[0].type, Ex::FileType::VevoJson);
        EXPECT_EQ(progress.warnings()[0].path, model.path("m.vevo.json").toStdString());
        EXPECT_TRUE(result.value().vevoSettings.motions.isEmpty());
        EXPECT_EQ(result.value().vevoSettings.model.icon, "ico_m.png");
    }
    {
        ModelFolderOnDisk model;
        QFile::remove(model.path("m.vevo.json"));
        ASSERT_TRUE(testfiles::fifo(model.path("m.vevo.json")));
        ModelLoadManager manager;
        ModelLoadProgress progress;
        // A FIFO under the document's name is no document: the listing leaves special files out,
        // and nothing blocks on it.
        QElapsedTimer timer;
        timer.start();
        const auto result = manager.load(model.path("m.model3.json"), &progress);
        EXPECT_LT(timer.elapsed(), 5000);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result.value().vevoJsonUrl.isEmpty());
        EXPECT_EQ(result.value().vevoSettings.model.icon, "ico_m.png");
    }
}

TEST(ModelLoad, RequiredFilesFailTheLoad)
{
    ModelFolderOnDisk model;
    ModelLoadManager manager;
    const QString json = model.path("m.model3.json");
    {
        testfiles::write(json, modelJson("m.moc3", {"tex/missing.png"}));
        ModelLoadProgress progress;
        SignalRecorder recorder(manager, &progress);
        expectError(manager.load(json, &progress), Ex::FileError::FailedToOpen, Ex::FileType::Texture,
                    "tex/missing.png");
        EXPECT_TRUE(recorder.lines.contains("mocLoaded m.moc3 3"));
        EXPECT_FALSE(recorder.lines.contains("completed"));
    }
    testfiles::write(model.path("empty.moc3"), {});
    testfiles::write(json, modelJson("empty.moc3", {"tex/t.png"}));
    expectError(manager.load(json, nullptr), Ex::FileError::Empty, Ex::FileType::Moc, "empty.moc3");
    testfiles::write(json, modelJson("none.moc3", {"tex/t.png"}));
    expectError(manager.load(json, nullptr), Ex::FileError::FailedToOpen, Ex::FileType::ModelJson,
                "none.moc3");
    testfiles::write(model.path("tex/empty.png"), {});
    testfiles::write(json, modelJson("m.moc3", {"tex/empty.png"}));
    expectError(manager.load(json, nullptr), Ex::FileError::Empty, Ex::FileType::Texture, "tex/empty.png");

    testfiles::write(json, "{]");
    expectError(manager.load(json, nullptr), Ex::FileError::InvalidJson, Ex::FileType::ModelJson,
                "m.model3.json", "InvalidJson");
    LogCapture log;
    expectError(manager.load(model.path("none.model3.json"), nullptr), Ex::FileError::FailedToOpen,
                Ex::FileType::ModelJson, "none.model3.json");
    EXPECT_TRUE(log.hasWarning("Failed"));
}

TEST(ModelLoad, NamedPathsAreOpenedOnlyInsideTheFolderAsRegularFilesUnderTheLimit)
{
    ModelFolderOnDisk model;
    ModelLoadManager manager;
    const QString json = model.path("m.model3.json");
    testfiles::write(model.dir.filePath("secret.json"), "secret");
    testfiles::fifo(model.path("pipe.json"));
    testfiles::sparse(model.path("huge.json"), qint64(200) << 20);
    testfiles::link(model.dir.filePath("secret.json"), model.path("leak.json"));
    const QString optional = QString(R"(, "Physics": "../secret.json", "Pose": "%1",
        "DisplayInfo": "pipe.json", "UserData": "huge.json",
        "Motions": {"Idle": [{"File": "leak.json"}]})")
                                 .arg(model.dir.filePath("secret.json"));
    testfiles::write(json, modelJson("m.moc3", {"tex/t.png"}, optional));

    QElapsedTimer timer;
    timer.start();
    ModelLoadProgress progress;
    const auto result = manager.load(json, &progress);
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_TRUE(result.has_value());
    QStringList warned;
    for (const auto& w : progress.warnings())
    {
        EXPECT_EQ(w.error, Ex::FileError::FailedToOpen) << w.path;
        warned.append(QString::fromStdString(w.path));
    }
    EXPECT_EQ(warned, (QStringList{"../secret.json", model.dir.filePath("secret.json"), "pipe.json",
                                   "huge.json", "leak.json", "exp/angry.exp3.json"}));
    for (const QByteArray& bytes : result.value().entries)
        EXPECT_NE(bytes, QByteArray("secret"));

    for (const QString& moc : {QString("../secret.json"), QString("pipe.json")})
    {
        testfiles::write(json, modelJson(moc, {"tex/t.png"}));
        expectError(manager.load(json, nullptr), Ex::FileError::FailedToOpen, Ex::FileType::ModelJson, moc);
    }
    // The model3.json itself follows the same rules.
    ASSERT_TRUE(testfiles::fifo(model.path("fifo.model3.json")));
    expectError(manager.load(model.path("fifo.model3.json"), nullptr), Ex::FileError::FailedToOpen,
                Ex::FileType::ModelJson, "fifo.model3.json");
}

TEST(ModelLoad, NamesFoundInAnotherCaseOrUnicodeForm)
{
    ModelFolderOnDisk model;
    const QString decomposed = QString::fromUtf8("a\xCC\x88.png");
    const QString composed = QString::fromUtf8("\xC3\xA4.png");
    testfiles::write(model.path("Img/" + decomposed), testfiles::png());
    testfiles::write(model.path("m.model3.json"), modelJson("M.MOC3", {"img/" + composed}));
    ModelLoadManager manager;
    const auto result = manager.load(model.path("m.model3.json"), nullptr);
    ASSERT_TRUE(result.has_value()) << result.error().errorString();
    EXPECT_EQ(result.value().entries.value("M.MOC3"), "moc");
    EXPECT_EQ(result.value().entries.value("img/" + composed), testfiles::png());
}

TEST(ModelLoad, FolderRequestsHomeDotAndTheInvalidTypes)
{
    ModelFolderOnDisk model;
    ModelLoadManager manager;
    ModelLoadRequest folder;
    folder.setModelJsonPath(model.root, "");
    const auto fromFolder = manager.load(folder, nullptr);
    ASSERT_TRUE(fromFolder.has_value());
    EXPECT_EQ(fromFolder.value().entries.value("m.moc3"), "moc");

    ModelLoadRequest empty;
    empty.setModelJsonPath(model.path("exp"), "");
    expectError(manager.load(empty, nullptr), Ex::FileError::FailedToFound, Ex::FileType::ModelJson,
                model.path("exp"));

    const QString before = QDir::currentPath();
    QDir::setCurrent(model.root);
    ModelLoadRequest dot;
    dot.setModelJsonPath(".", "m.model3.json");
    const auto fromDot = manager.load(dot, nullptr);
    QDir::setCurrent(before);
    ASSERT_TRUE(fromDot.has_value());
    EXPECT_EQ(fromDot.value().home, "");
    EXPECT_EQ(fromDot.value().entries.value("m.moc3"), "moc");

    ModelLoadRequest invalid;
    expectError(manager.load(invalid, nullptr), Ex::FileError::NotImpl, Ex::FileType::ModelJson, "");
    ModelLoadRequest json;
    json.setModelJson("{}");
    expectError(manager.load(json, nullptr), Ex::FileError::NotImpl, Ex::FileType::ModelJson, "");

    ModelLoadRequest paths;
    paths.setModelJsonPath(model.root, "");
    paths.setMocPath("m.moc3");
    paths.setTexturePaths({"tex/t.png"});
    paths.setAutoFindVevoJson(false);
    const auto fromPaths = manager.load(paths, nullptr);
    ASSERT_TRUE(fromPaths.has_value());
    EXPECT_TRUE(fromPaths.value().vevoJsonUrl.isEmpty());
    EXPECT_EQ(fromPaths.value().entries.keys(),
              (QStringList{"m.moc3", "scripts/a.js", "scripts/b.js", "tex/t.png"}));
}

TEST(ModelLoad, ArchivesLoadFromTheModelJsonFolder)
{
    using fixtures::file;
    const QByteArray zip = fixtures::writeArchive(
        fixtures::Format::Zip, fixtures::Filter::None,
        {file("readme.txt", "r"), file("m/m.model3.json", modelJson("m.moc3", {"t.png"})),
         file("m/m.moc3", "moc"), file("m/t.png", "png"), file("other/x.vevo.json", "{ broken"),
         file("m/m.vevo.json", R"({"major": 3, "minor": 0, "model": {"name": "zipped"}})"),
         file("m/m.moc3", "second"), file("m/scripts/s.js", "s()")});
    ModelLoadManager manager;
    ModelLoadProgress progress;
    SignalRecorder recorder(manager, &progress);
    const auto result = manager.load(zip, &progress);
    ASSERT_TRUE(result.has_value());
    const ModelFiles& files = result.value();
    EXPECT_EQ(files.home, "m/");
    EXPECT_EQ(files.entries.keys(),
              (QStringList{"m.moc3", "m.model3.json", "m.vevo.json", "scripts/s.js", "t.png"}));
    EXPECT_EQ(files.entries.value("m.moc3"), "moc");
    EXPECT_EQ(files.vevoSettings.model.name, "zipped");
    EXPECT_EQ(files.setting.moc, "m.moc3");
    EXPECT_EQ(recorder.lines, (QStringList{"loadingBegan", "optionFileLoadFailed other/x.vevo.json"}));
    ASSERT_EQ(progress.warnings().size(), 1u);
    EXPECT_EQ(progress.warnings()[0].error, Ex::FileError::LoadFailed);

    // On disk, under a name in upper case; and an archive without any model3.json.
    QTemporaryDir dir;
    testfiles::write(
        dir.filePath("A.ZIP"),
        fixtures::writeArchive(fixtures::Format::Pax, fixtures::Filter::Gzip, {file("x.txt", "x")}));
    const auto bare = manager.load(dir.filePath("A.ZIP"), nullptr);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare.value().home, "");
    EXPECT_TRUE(bare.value().setting.moc.empty());
    EXPECT_EQ(bare.value().entries.keys(), QStringList{"x.txt"});

    expectError(manager.load(dir.filePath("none.zip"), nullptr), Ex::FileError::FailedToOpen,
                Ex::FileType::ModelJson, dir.filePath("none.zip"));
    const QByteArray badJson =
        fixtures::writeArchive(fixtures::Format::Zip, fixtures::Filter::None, {file("a/a.model3.json", "]")});
    expectError(manager.load(badJson, nullptr), Ex::FileError::InvalidJson, Ex::FileType::ModelJson,
                "a/a.model3.json", "InvalidJson");
    EXPECT_THROW(manager.load(QByteArray("not an archive"), nullptr), std::runtime_error);
}

TEST(ModelLoad, WithoutProgressTheSameResultAndANullPointerInLoadingBegan)
{
    ModelFolderOnDisk model;
    ModelLoadManager manager;
    SignalRecorder recorder(manager, nullptr);
    const auto result = manager.load(model.path("m.model3.json"), nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(recorder.lines, QStringList{"loadingBegan null"});
    EXPECT_EQ(result.value().entries.size(), 9);
}
