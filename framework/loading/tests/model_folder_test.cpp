/*
 * Builds small model folders on disk and checks the functions that recognise, find, zip and copy
 * their files. A shared fixture holds a model whose two JSON documents name files inside the
 * folder, one file outside it and one file twice. The zip and copy tests start from it and expect
 * everything inside to be taken and nothing outside. Helpers turn an archive into its list of
 * names and an exception into its message, so both can be compared directly.
 */
#include "test_files.hpp"

#include "framework/loading/archive.hpp"
#include "framework/loading/model_folder.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace Tavrin::Selvo::Framework;
using vevo::testsupport::LogCapture;

namespace
{

// The names keep the order in which unzipOnMemory gives them, so a test can also check the order
// of packing.
QStringList namesIn(const QByteArray& archive)
{
    QStringList names;
    for (const auto& [name, bytes] : unzipOnMemory(archive))
        names.append(name);
    return names;
}

// Catches E alone: an exception of another type passes through and fails the test, so the type is
// checked along with the message. An empty result means that nothing was thrown.
template <typename E> std::string errorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const E& e)
    {
        return e.what();
    }
    return {};
}

// The physics file is named twice, as Physics and as a motion, to show that it is packed once. The
// second texture leads out of the folder and must be left out.
const char* modelJson = R"({
    "Version": 3,
    "FileReferences": {
        "Moc": "m.moc3",
        "Textures": ["tex/t.png", "../outside.png"],
        "Physics": "m.physics3.json",
        "Motions": {"Idle": [{"File": "m.physics3.json"}, {"File": "motions/idle.motion3.json"}]}
    }
})";

// Clear and Stop match no file in the folder, and no archive entry is expected for them. The extra
// motion and the smile expression are named here and not in the model document.
const char* vevoJson = R"({
    "major": 3, "minor": 0,
    "model": {"icon": "ico_face.png"},
    "motions": [{"fileKey": "Clear"}, {"fileKey": "Stop"}, {"fileKey": "motions/extra.motion3.json"}],
    "expressions": [{"fileKey": "Clear"}, {"fileKey": "exp/smile.exp3.json"}]
})";

// A model folder beside a file outside it that the model names.
struct ModelFolder
{
    QTemporaryDir dir;
    QString root;
    ModelFolder()
    {
        // The model gets a subfolder of its own, so that outside.png can lie beside it and still
        // be removed with the temporary folder.
        root = dir.filePath("model");
        testfiles::write(root + "/m.model3.json", modelJson);
        testfiles::write(root + "/m.moc3", "moc");
        testfiles::write(root + "/tex/t.png", testfiles::png());
        testfiles::write(root + "/m.physics3.json", "{}");
        testfiles::write(root + "/motions/idle.motion3.json", "{}");
        testfiles::write(root + "/motions/extra.motion3.json", "{}");
        testfiles::write(root + "/exp/smile.exp3.json", "{}");
        testfiles::write(root + "/m.vevo.json", vevoJson);
        testfiles::write(root + "/ico_face.png", testfiles::png());
        testfiles::write(dir.filePath("outside.png"), testfiles::png());
    }
};

} // namespace

TEST(ModelFolder, FileKindsAndBaseNames)
{
    EXPECT_TRUE(isModelJsonPath("dir/Hero.MODEL3.JSON"));
    EXPECT_TRUE(isVevoJsonPath("a.Vevo.Json"));
    EXPECT_TRUE(isEffectJsonPath("x.effect.json"));
    EXPECT_TRUE(isSceneJsonPath("x.SCENE.json"));
    EXPECT_FALSE(isModelJsonPath("hero.json"));
    EXPECT_EQ(modelJsonBaseName("dir/Hero.MODEL3.JSON"), "Hero");
    EXPECT_EQ(modelJsonBaseName("dir/hero.json"), "");

    QTemporaryDir dir;
    testfiles::write(dir.filePath("selvo_official_x/a.txt"), "a");
    testfiles::write(dir.filePath("a.model3.json"), "{}");
    // A folder that bears the model suffix: the path check goes by name, but the file check must
    // refuse it.
    QDir().mkpath(dir.filePath("folder.model3.json"));
    EXPECT_TRUE(isOfficialDir(QFileInfo(dir.filePath("selvo_official_x"))));
    EXPECT_FALSE(isOfficialDir(QFileInfo(dir.filePath("selvo_official_x/a.txt"))));
    EXPECT_TRUE(isModelJsonFile(QFileInfo(dir.filePath("a.model3.json"))));
    EXPECT_FALSE(isModelJsonFile(QFileInfo(dir.filePath("folder.model3.json"))));
}

TEST(ModelFolder, FindersFollowTheListingConventions)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    testfiles::write(root + "/b.model3.json", "{}");
    testfiles::write(root + "/A.model3.json", "{}");
    testfiles::write(root + "/.hidden.vevo.json", "{}");
    testfiles::write(root + "/sub/x.model3.json", "{}");
    testfiles::write(root + "/linked/real.model3.json", "{}");
    testfiles::write(root + "/ICO_face.png", testfiles::png());
    testfiles::write(root + "/ico_face.png", testfiles::png());
    testfiles::write(root + "/B.png", testfiles::png());
    testfiles::write(root + "/a.png", testfiles::png());
    testfiles::write(root + "/notes.txt", "not a picture");
    testfiles::link(root + "/linked/real.model3.json", root + "/sub2/link.model3.json");
    QDir().mkpath(root + "/sub2");
    testfiles::link(root + "/linked/real.model3.json", root + "/sub2/link.model3.json");

    EXPECT_EQ(findModelJsonPath(QDir(root), 0), "A.model3.json");
    // Depth 1 adds the direct subfolders to the folder itself. The link in sub2 is missing from
    // the list although it leads to a real model, because links are not followed.
    EXPECT_EQ(
        findModelJsonPaths(QDir(root), 1),
        (QList<QString>{"A.model3.json", "b.model3.json", "linked/real.model3.json", "sub/x.model3.json"}));
    EXPECT_EQ(findModelJsonPath(QDir(root + "/sub2"), 0), "");
    // The one document here has a name that starts with a dot, so it is hidden and not found.
    EXPECT_EQ(findVevoJsonPath(QDir(root)), "");
    EXPECT_EQ(findImplicitIconPath(QDir(root)), "ico_face.png");
    // Capitals sort before small letters, so B.png comes before a.png. The ico_ prefix is matched
    // with its case: ico_face.png is the icon and left out, while ICO_face.png counts as an
    // ordinary picture.
    EXPECT_EQ(findImagePaths(QDir(root)), (QList<QString>{"B.png", "ICO_face.png", "a.png"}));
    EXPECT_EQ(imageCount(QFileInfo(root + "/a.png")), 1);
    EXPECT_EQ(imageCount(QFileInfo(root + "/notes.txt")), 0);
    EXPECT_TRUE(isImplicitIconFile(QFileInfo(root + "/ico_face.png")));
    EXPECT_FALSE(isImplicitIconFile(QFileInfo(root + "/ICO_face.png")));

    // Depth 1 finds the subfolder's model whatever the current folder is.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::rootPath());
    EXPECT_EQ(findModelJsonPath(QDir(root + "/sub/.."), 0), "A.model3.json");
    QTemporaryDir only;
    testfiles::write(only.filePath("sub/x.model3.json"), "{}");
    EXPECT_EQ(findModelJsonPath(QDir(only.path()), 0), "");
    EXPECT_EQ(findModelJsonPath(QDir(only.path()), 1), "sub/x.model3.json");
    // The current folder belongs to the whole process, so it is put back for later tests. The
    // checks above are not fatal, so this line runs even after one fails.
    QDir::setCurrent(before);
}

TEST(ModelFolder, IconFromTheDocumentElseTheImplicitOneEvenWhenTheDocumentIsDamaged)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("ico_a.png"), testfiles::png());
    testfiles::write(dir.filePath("x.vevo.json"), R"({"major":3,"minor":0,"item":{"icon":"pic.png"}})");
    // pic.png does not exist: the document's icon is returned as written, ahead of the ico_a.png
    // that does.
    EXPECT_EQ(findIconPath(QDir(dir.path())), "pic.png");
    testfiles::write(dir.filePath("x.vevo.json"), "{ broken");
    LogCapture log;
    EXPECT_EQ(findIconPath(QDir(dir.path())), "ico_a.png");
    EXPECT_TRUE(log.hasWarning("Invalid JSON"));
}

TEST(ModelFolder, ArchiveOfAModelListsEachFileOnceAndNothingOutside)
{
    ModelFolder model;
    const QString before = QDir::currentPath();
    const QByteArray archive = zip(QFileInfo(model.root + "/m.model3.json"));
    EXPECT_EQ(QDir::currentPath(), before);
    // The order is part of the check: the model document, the files it names, then the settings
    // document and the files that it adds.
    EXPECT_EQ(
        namesIn(archive),
        (QStringList{"m.model3.json", "m.moc3", "tex/t.png", "m.physics3.json", "motions/idle.motion3.json",
                     "m.vevo.json", "motions/extra.motion3.json", "exp/smile.exp3.json", "ico_face.png"}));

    // A link inside the folder that points outside it is not packed.
    testfiles::link(model.dir.filePath("outside.png"), model.root + "/leak.png");
    // Naming a file outright does not get it in: the link, the absolute path and the path through
    // .. are all dropped.
    EXPECT_EQ(namesIn(zip(QDir(model.root), {"m.moc3", "leak.png", "/etc/hostname", "../outside.png"})),
              QStringList{"m.moc3"});

    EXPECT_EQ(errorOf<std::invalid_argument>([&] { zip(QFileInfo(model.root + "/none")); }),
              ("File not exists! " + model.root + "/none").toStdString());
    testfiles::write(model.root + "/notes.txt", "text");
    EXPECT_EQ(errorOf<std::invalid_argument>([&] { zip(QFileInfo(model.root + "/notes.txt")); }),
              "Invalid format!");
    // A missing base folder gives an empty archive and a warning, whereas a missing file above
    // throws.
    LogCapture log;
    EXPECT_TRUE(zip(QDir(model.root + "/missing"), {"a"}).isEmpty());
    EXPECT_TRUE(log.hasWarning("Failed to cd"));
}

TEST(ModelFolder, ArchiveOfAFolderOrAPicture)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("f/a.png"), testfiles::png());
    testfiles::write(dir.filePath("f/ico_i.png"), testfiles::png());
    testfiles::write(dir.filePath("f/i.vevo.json"), R"({"major":3,"minor":0})");
    testfiles::write(dir.filePath("f/sub/deep.png"), testfiles::png());
    // Sorted because the order of a folder's entries is not under test here. sub/deep.png lies
    // below the root and is not packed.
    QStringList folder = namesIn(zip(QFileInfo(dir.filePath("f"))));
    folder.sort();
    EXPECT_EQ(folder, (QStringList{"a.png", "i.vevo.json", "ico_i.png"}));
    // Zipping one picture brings along the settings document and the icon that lie beside it.
    EXPECT_EQ(namesIn(zip(QFileInfo(dir.filePath("f/a.png")))),
              (QStringList{"a.png", "i.vevo.json", "ico_i.png"}));
}

TEST(ModelFolder, CopyKeepsEveryFileInsideTheDestination)
{
    ModelFolder model;
    const QString dest = model.dir.filePath("a/models/abc");
    testfiles::link(model.dir.filePath("outside.png"), model.root + "/leak.png");
    // Four references now lead outside: two through .., one through a link and one absolute. From
    // the destination a/models/abc, ../abcd/x.png becomes a/models/abcd/x.png, which begins with
    // the same text as the destination, so comparing bare prefixes without a separator would let
    // it in.
    testfiles::write(model.root + "/m.model3.json",
                     QByteArray(modelJson).replace("\"../outside.png\"",
                                                   "\"../outside.png\", \"../abcd/x.png\", \"leak.png\", \"" +
                                                       model.dir.filePath("outside.png").toUtf8() + "\""));
    // The file exists, so it is refused for where it lies and not for being absent.
    testfiles::write(model.dir.filePath("abcd/x.png"), testfiles::png());
    {
        LogCapture log;
        copyModelJsonRelativeFiles(QFileInfo(model.root + "/m.model3.json"), QDir(dest));
        EXPECT_EQ(log.countWarnings("outside root dir"), 4);
    }
    EXPECT_EQ(testfiles::read(dest + "/m.moc3"), "moc");
    EXPECT_EQ(testfiles::read(dest + "/m.model3.json"), testfiles::read(model.root + "/m.model3.json"));
    EXPECT_TRUE(QFileInfo::exists(dest + "/exp/smile.exp3.json"));
    EXPECT_FALSE(QFileInfo::exists(dest + "/leak.png"));
    // This is where ../outside.png would land when resolved against the destination.
    EXPECT_FALSE(QFileInfo::exists(model.dir.filePath("a/models/outside.png")));

    EXPECT_EQ(
        errorOf<std::invalid_argument>(
            [&] { copyModelJsonRelativeFiles(QFileInfo(model.root + "/m.model3.json"), QDir(model.root)); }),
        "Source and Destination dirs are same!");
    EXPECT_EQ(errorOf<std::invalid_argument>(
                  [&] { copyModelJsonRelativeFiles(QFileInfo(model.root + "/m.moc3"), QDir(dest)); }),
              "Invalid model3.json File Info!");
    // The name is valid and the content is not, so the error is a runtime_error, while the wrong
    // arguments above give invalid_argument.
    testfiles::write(model.root + "/bad.model3.json", "]");
    EXPECT_EQ(errorOf<std::runtime_error>(
                  [&]
                  { copyModelJsonRelativeFiles(QFileInfo(model.root + "/bad.model3.json"), QDir(dest)); }),
              "Invalid model3.json!");
}

TEST(ModelFolder, CopyFileOverwriteReplacesTheDestination)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("a"), "new");
    testfiles::write(dir.filePath("b"), "old");
    // QFile::copy refuses a destination that exists, so replacing one takes more than a plain
    // copy.
    EXPECT_TRUE(copyFileOverwrite(dir.filePath("a"), dir.filePath("b")));
    EXPECT_EQ(testfiles::read(dir.filePath("b")), "new");
    EXPECT_FALSE(copyFileOverwrite(dir.path(), dir.filePath("c")));
    // Root is not bound by permission bits, so the refusal below could not be provoked.
    if (::geteuid() != 0)
    {
        // A destination whose folder forbids removing it stays as it was.
        testfiles::write(dir.filePath("ro/b"), "old");
        // Removing a file needs write permission on its folder, not on the file.
        QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(copyFileOverwrite(dir.filePath("a"), dir.filePath("ro/b")));
        EXPECT_EQ(testfiles::read(dir.filePath("ro/b")), "old");
        // Write permission is given back so that QTemporaryDir can delete the folder.
        QFile::setPermissions(dir.filePath("ro"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}
