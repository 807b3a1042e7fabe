/*
 * Builds folders of small test plug-in libraries and checks which ones a NativePluginManager
 * loads, in what order and under which interface. Loading happens in the constructor, so each test
 * fills its folder first and then creates the host. The test plug-ins expose what was done to them
 * as properties of their root objects, which the tests read back.
 */
#include "plugin_folder.hpp"

#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "tracking/camera.hpp"
#include "tracking/native_plugin_manager.hpp"

#include <QDir>
#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Testing::PluginFolder;
using vevo::testsupport::LogCapture;

namespace
{

// Gives access to a plug-in's properties, such as path and initCalls. An empty pointer gives null,
// which callers must not dereference.
QObject* rootObject(Plugin::ImageProcessingInterface* plugin)
{
    return plugin ? plugin->object() : nullptr;
}

} // namespace

TEST(NativePluginManager, SortsPluginsByInterfaceInLoadOrderAndTellsTrackersTheirFolder)
{
    PluginFolder folder;
    folder.add("vevo_test_face_mesh", "face");
    folder.add("vevo_test_hands", "hands/deeper");
    folder.add("vevo_test_json_v2", "json");

    Vevo::NativePluginManager host(folder.root(), nullptr);

    ASSERT_EQ(host.faceAnalyzerCount(), 1);
    ASSERT_EQ(host.handsAnalyzerCount(), 1);
    ASSERT_EQ(host.vevoJsonPlugins().size(), 1);
    EXPECT_EQ(host.faceAnalyzerNames(), QStringList{"MediaPipe FaceMesh"});
    EXPECT_EQ(host.vevoJsonPlugins().first()->pluginName(), "Json 2 to 3");
    // A tracker is told the folder its own library lies in, not the root that was searched.
    EXPECT_EQ(rootObject(host.faceAnalyzer(0).get())->property("path").toString(),
              QDir(folder.root() + "/face").absolutePath());
    EXPECT_EQ(rootObject(host.handsAnalyzer(0).get())->property("path").toString(),
              QDir(folder.root() + "/hands/deeper").absolutePath());

    // Out-of-range positions give empty pointers.
    EXPECT_EQ(host.faceAnalyzer(-1), nullptr);
    // With one tracker loaded, 0 is the only valid position, so 1 is already past the end.
    EXPECT_EQ(host.faceAnalyzer(1), nullptr);
    EXPECT_EQ(host.handsAnalyzer(1), nullptr);

    host.init();
    host.init();
    // init() is passed on to the trackers every time, without a guard against repeats: two calls
    // count as 2.
    EXPECT_EQ(rootObject(host.faceAnalyzer(0).get())->property("initCalls").toInt(), 2);
    EXPECT_EQ(rootObject(host.handsAnalyzer(0).get())->property("initCalls").toInt(), 2);
}

TEST(NativePluginManager, SearchesTwoLevelsBelowTheRootAndNoDeeper)
{
    PluginFolder folder;
    folder.add("vevo_test_face_mesh", "a/b");
    folder.add("vevo_test_face_other", "a/b/c");
    // The library in a/b is two levels down and is found; the one in a/b/c is three levels down
    // and is not.
    Vevo::NativePluginManager host(folder.root(), nullptr);
    EXPECT_EQ(host.faceAnalyzerNames(), QStringList{"MediaPipe FaceMesh"});
}

TEST(NativePluginManager, ForeignFilesWrongInterfaceIdsAndFailingLibrariesAreLoggedAndSkipped)
{
    PluginFolder folder;
    folder.addFile("readme.txt", "not a library");
    folder.addFile("broken.so", "not an ELF file at all");
    folder.addFile("sub/garbage.DLL", QByteArray(4096, '\x7f'));
    folder.add("vevo_test_not_plugin");
    folder.add("vevo_test_wrong_iid", "old");
    // This is a working face tracker under a hidden name, so the face count of 0 below shows that
    // it was passed over.
    folder.add("vevo_test_face_mesh", "sub", ".hidden.so"); // hidden files are not candidates
    // The one library here that must load: its upper-case suffix shows that case does not matter.
    folder.add("vevo_test_hands", "sub", "Hands.SO");

    const QString before = QDir::currentPath();
    LogCapture log;
    Vevo::NativePluginManager host(folder.root(), nullptr);

    EXPECT_EQ(host.faceAnalyzerCount(), 0);
    EXPECT_EQ(host.handsAnalyzerCount(), 1);
    EXPECT_TRUE(host.vevoJsonPlugins().isEmpty());
    EXPECT_EQ(log.countWarnings("Unknown plugin!!"), 1);
    // Loading must leave the process's working directory as it was, even when libraries fail.
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(NativePluginManager, AMissingFolderGivesEmptyLists)
{
    Vevo::NativePluginManager host(QDir::tempPath() + "/no-such-plugin-folder-here", nullptr);
    EXPECT_EQ(host.faceAnalyzerCount(), 0);
    EXPECT_EQ(host.handsAnalyzerCount(), 0);
    EXPECT_TRUE(host.vevoJsonPlugins().isEmpty());
    EXPECT_TRUE(host.faceAnalyzerNames().isEmpty());
}

TEST(NativePluginManager, ASecondHostReusesTheLiveRootObjectWithoutTellingItsFolderAgain)
{
    PluginFolder folder;
    folder.add("vevo_test_face_mesh");
    Vevo::NativePluginManager first(folder.root(), nullptr);
    ASSERT_EQ(first.faceAnalyzerCount(), 1);
    QObject* object = rootObject(first.faceAnalyzer(0).get());
    // Overwrites the folder the first host stored. If the second host told the plug-in its folder
    // again, this mark would be lost.
    object->setProperty("path", "kept");

    Vevo::NativePluginManager second(folder.root(), nullptr);
    ASSERT_EQ(second.faceAnalyzerCount(), 1);
    // The first host is still alive and keeps the library's root object, so the second one gets
    // the same instance, not a new one.
    EXPECT_EQ(rootObject(second.faceAnalyzer(0).get()), object);
    EXPECT_EQ(object->property("path").toString(), "kept");
}

TEST(NativePluginManager, PluginsOfTheSameNameStayApartInTheNameList)
{
    PluginFolder folder;
    folder.add("vevo_test_face_mesh", "one");
    folder.add("vevo_test_face_mesh", "two");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    // Names are not merged, so a position in this list still matches the position of the tracker
    // it belongs to.
    EXPECT_EQ(host.faceAnalyzerNames(), (QStringList{"MediaPipe FaceMesh", "MediaPipe FaceMesh"}));
}

TEST(NativePluginManager, LoadsFoldersAndFilesByNameWhateverTheirListingOrder)
{
    // Created in the opposite order of their names, so a listing order would differ.
    PluginFolder folder;
    folder.add("vevo_test_face_mesh", "b", "libz.so");
    folder.add("vevo_test_face_other", "b", "liba.so");
    folder.add("vevo_test_face_mesh", "a");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    // Folder a comes before b, and within b liba.so comes before libz.so, which puts Other Face in
    // the middle.
    EXPECT_EQ(host.faceAnalyzerNames(),
              (QStringList{"MediaPipe FaceMesh", "Other Face", "MediaPipe FaceMesh"}));
    // The first and last names are equal, so only the path proves that the tracker from folder a
    // came first.
    EXPECT_EQ(rootObject(host.faceAnalyzer(0).get())->property("path").toString(),
              QDir(folder.root() + "/a").absolutePath());
}

TEST(Camera, NamesItsBackend)
{
    // Called on the class itself, so no camera has to be opened to learn the backend.
    EXPECT_EQ(Vevo::Camera::backendName(), "Qt Multimedia");
}
