/*
 * Checks the list of script folders, the list of template file names and the loader of template
 * code. The folder test drives one list through refused, accepted and repeated appends and then
 * removals, so every count it expects builds on the steps before it. The template test updates one
 * list again and again from a temporary folder.
 */
#include "model_files_fixture.hpp"

#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_template_list.hpp>
#include <framework/script/script_template_loader.hpp>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

namespace Tavrin::Selvo::Framework
{
namespace
{

using vevo::testsupport::LogCapture;

class ScriptDirInfoListTest : public fwtest::ModelFilesTest
{
};

TEST_F(ScriptDirInfoListTest, TheApplicationGroupComesFirstThenOneGroupPerModel)
{
    ScriptDirInfoList list(QStringLiteral("/data/scripts"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.appInfoRef().dir, QStringLiteral("/data/scripts"));
    EXPECT_EQ(list.appInfoRef().name, QStringLiteral("Application"));
    EXPECT_EQ(list.appInfoRef().type, ScriptContext::ApplicationScript);
    EXPECT_FALSE(list.appInfoRef().modelId.has_value());
    EXPECT_EQ(list.appInfoRef().iconUrl(), QUrl(QStringLiteral("qrc:/qml/images/icon_128x128.png")));

    QSignalSpy appended(&list, &ScriptDirInfoList::appended);
    QSignalSpy removed(&list, &ScriptDirInfoList::removed);
    // A model without model files has no home folder to derive a script folder from, so append
    // answers false and logs one warning.
    Model* homeless = makeModel();
    LogCapture log;
    EXPECT_FALSE(list.append(*homeless));
    EXPECT_EQ(log.warnings(), QStringList{"home dir is empty!(Script Dir Info List)"});

    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(baseFiles()).has_value());
    EXPECT_TRUE(list.append(*model));
    // A model already listed is refused without a signal: after two calls the spy still holds one
    // emission and the list two entries.
    EXPECT_FALSE(list.append(*model));
    EXPECT_EQ(appended.count(), 1);
    ASSERT_EQ(list.count(), 2);
    const ScriptDirInfo& info = list.infoRef(1);
    EXPECT_EQ(info.dir, QStringLiteral("/models/test/scripts"));
    EXPECT_EQ(info.name, QStringLiteral("test")) << "no name: the base file name";
    EXPECT_EQ(info.type, ScriptContext::ModelScript);
    EXPECT_EQ(info.modelId, model->id());
    EXPECT_TRUE(info.icon.isEmpty());
    EXPECT_TRUE(list.contains(model->id()));

    EXPECT_FALSE(list.remove(homeless->id()));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_TRUE(list.remove(model->id()));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.count(), 1);

    // The icon text picks the kind of URL: empty stays empty, a leading ":/" becomes "qrc:/", and
    // another path becomes a local file URL.
    const std::pair<const char*, QUrl> icons[] = {
        {"", QUrl()},
        {":/icons/a.png", QUrl(QStringLiteral("qrc:/icons/a.png"))},
        {"/home/me/icon.png", QUrl::fromLocalFile(QStringLiteral("/home/me/icon.png"))},
    };
    for (const auto& [icon, url] : icons)
    {
        ScriptDirInfo entry;
        entry.icon = QLatin1String(icon);
        EXPECT_EQ(entry.iconUrl(), url) << icon;
        EXPECT_EQ(entry.type, ScriptContext::DeveloperScript);
    }
}

TEST(ScriptTemplateListTest, TemplatesAreThePlainScriptFilesOfTheTemplateSubFolder)
{
    QTemporaryDir dir;
    ScriptTemplateList list;
    list.update(dir.path());
    EXPECT_EQ(list.count(), 0);

    // This creates a folder whose name ends in ".js", so matching the suffix alone would wrongly
    // list it as a template.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("template/sub.js")));
    for (const char* name : {"b.js", "a.js", "notes.txt", "c.JS.bak"})
    {
        QFile file(QDir(dir.filePath(QStringLiteral("template"))).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    list.update(dir.path());
    EXPECT_EQ(list.list(), (QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")}));
    // The same folder again adds nothing.
    list.update(dir.path());
    EXPECT_EQ(list.count(), 2);
    // An empty path leaves the two names in place; it does not clear the list.
    list.update(QString());
    EXPECT_EQ(list.count(), 2);
}

TEST(ScriptTemplateLoaderTest, TheFiveTemplatesAreUtf8WithAByteOrderMarkAndSayWhatTheyAre)
{
    const std::pair<QByteArray (*)(), const char*> templates[] = {
        {&ScriptTemplateLoader::loadHelloJs, "hello script"},
        {&ScriptTemplateLoader::loadEventJs, "event script"},
        {&ScriptTemplateLoader::loadPaintParameterJs, "paint parameter script"},
        {&ScriptTemplateLoader::loadEditVantorParameterJs, "edit vantor parameter script"},
        {&ScriptTemplateLoader::loadEditTrackingParameterJs, "edit tracking parameter script"},
    };
    for (const auto& [load, says] : templates)
    {
        const QByteArray code = load();
        SCOPED_TRACE(says);
        // These three bytes are the UTF-8 byte order mark, so the code returned must carry it in
        // front of the script text.
        EXPECT_TRUE(code.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(code.contains(QByteArray("console.log(\"") + says + '"'));
    }
}

} // namespace
} // namespace Tavrin::Selvo::Framework
