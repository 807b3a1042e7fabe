// Framework::Model: construction, installing a file set with its failures and warnings, the
// motion and expression lists, the icon and the accessors.

#include "model_files_fixture.hpp"

#include "framework/model/drawable.hpp"
#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"
#include "framework/model/physics.hpp"

#include "framework/pipeline/vevo_settings.hpp"

#include <vantor_user_model.hpp>
#include <vevo/testsupport/physics_text.hpp>

#include "elements_fixture.hpp"

#include <QSignalSpy>

#include <stdexcept>

namespace
{

using namespace Tavrin::Selvo::Framework;
namespace Ex = Vantor::Framework::Ex;
using fwtest::LogCapture;
using fwtest::ModelFilesTest;

// One load error as plain values, so that a test can compare it field by field.
struct Failure
{
    Ex::FileError error;
    Ex::FileType type;
    std::string detail;
    std::string path;
};

// Expects exactly one error. Success, or more than one, gives the "no single failure" value, which
// matches no row of the tables and shows in the test's message. The strings are copied, so the
// result may outlive the optional passed in.
Failure failureOf(const std::optional<Ex::ModelLoadError>& result)
{
    if (!result || result->infos().size() != 1)
        return {Ex::FileError::None, Ex::FileType::Unknown, "no single failure", {}};
    const Ex::FileInfo& info = result->infos().front();
    return {info.error, info.type, info.detail, info.path};
}

// A plain TEST, since the ModelFilesTest fixture would start the framework before the body runs.
TEST(ModelConstruction, RefusedBeforeTheFrameworkStarts)
{
    // Cleans up first, so that the outcome does not depend on which tests ran before in this
    // process.
    SelvoFramework::cleanUp();
    ASSERT_FALSE(SelvoFramework::isStarted());
    try
    {
        // The constructor throws, so the next line is reached only when the refusal is gone.
        Model model;
        ADD_FAILURE();
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Failed to create selvo model! SelvoFramework not initialized!");
    }
}

TEST_F(ModelFilesTest, AFreshModelIsEmpty)
{
    Model* model = makeModel();
    EXPECT_EQ(model->objectName(), "Tavrin Model");
    EXPECT_TRUE(model->id().isValid());
    // The settings object is there from construction, before a document has been read; later tests
    // reach it the same way.
    EXPECT_EQ(model->findChildren<VevoSettings*>().size(), 1);
    EXPECT_FALSE(model->eventEnabled());
    EXPECT_EQ(model->vantorMoc(), nullptr);
    EXPECT_EQ(model->parameterCount(), 0);
    // An index into an empty list gives null and does not throw.
    EXPECT_EQ(model->parameter(0), nullptr);
    QSignalSpy time(model, &Model::modelTimeChanged);
    // Without a moc the update returns with the model time unchanged, so no signal comes.
    model->update(std::chrono::milliseconds(16), 60.0f);
    EXPECT_TRUE(time.isEmpty());
    EXPECT_NE(makeModel()->id(), model->id());
}

TEST_F(ModelFilesTest, InstallsMocTexturesAndChildren)
{
    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(baseFiles()).has_value());
    // Events stay off until a set has been installed; the failure table checks that a refused moc
    // leaves them off.
    EXPECT_TRUE(model->eventEnabled());
    EXPECT_EQ(model->mocVersion(), 4);
    EXPECT_EQ(model->mocVersionDescription(), "4:moc3 file version 4.2.00");
    EXPECT_EQ(model->parameterCount(), 4);
    EXPECT_EQ(model->parameters().size(), 4);
    EXPECT_EQ(model->partCount(), 2);
    EXPECT_EQ(model->drawableCount(), 1);
    EXPECT_EQ(model->offscreenCount(), 0);
    // Indexes follow the order in testModel(): ParamA 0, ParamB 1, ParamHair 2, ParamMouthOpenY 3.
    EXPECT_EQ(model->parameter("ParamB")->index(), 1u);
    // Handle, index and id lead to the same object, so pointers can be compared.
    EXPECT_EQ(model->parameter(model->parameter(2)->vantorIdHandle()), model->parameter(2));
    EXPECT_TRUE(model->hasParameter("ParamHair"));
    EXPECT_FALSE(model->hasParameter("ParamNone"));
    // Both ends are tried: -1, and the count itself, which is the first index past the last
    // parameter.
    EXPECT_EQ(model->parameter(-1), nullptr);
    EXPECT_EQ(model->parameter(model->parameterCount()), nullptr);
    EXPECT_EQ(model->part("PartArm"), model->part(1));
    EXPECT_EQ(model->drawable("Quad"), model->drawable(0));
    EXPECT_EQ(model->triangleCount(), 6);
    EXPECT_EQ(model->vertexCount(), 4);
    EXPECT_EQ(model->userModel().homeDirectory, "/models/test/");
    EXPECT_EQ(model->textureImage(0).size(), QSize(4, 4));
    EXPECT_EQ(model->textureImage("textures/t.png").size(), QSize(4, 4));
    // An index past the end gives a null image, while an unknown name throws.
    EXPECT_TRUE(model->textureImage(1).isNull());
    EXPECT_EQ(model->textureImages().size(), 1);
    EXPECT_THROW(model->textureImage(QStringLiteral("other.png")), std::runtime_error);
    EXPECT_EQ(model->totalBlendMode(), QSet<Drawable::BlendMode>{Drawable::Normal});
    EXPECT_TRUE(model->maskIds().isEmpty());
    EXPECT_NEAR(model->alignHeightScale(), 2.0f, 1e-6f);

    // A parameter deleted from outside leaves the list; the others are still found by id.
    delete model->parameter(1);
    EXPECT_EQ(model->parameters().size(), 3);
    EXPECT_EQ(model->parameter("ParamB"), nullptr);
    // These two stood behind the deleted parameter, so a lookup by remembered list position would
    // now give the wrong one or run past the end.
    EXPECT_EQ(model->parameter("ParamHair")->id(), "ParamHair");
    EXPECT_EQ(model->parameter("ParamMouthOpenY")->id(), "ParamMouthOpenY");
}

TEST_F(ModelFilesTest, Version6ModelsGetTheirOffscreens)
{
    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(baseFiles(fwtest::mocBytes(fwtest::elementsModel(), 6))).has_value());
    ASSERT_EQ(model->offscreens().size(), 2);
    // Compares pointers: the offscreen refers to the model's own part, not to a copy of it.
    EXPECT_EQ(model->offscreens()[1]->ownerPart(), model->part(3));
    // Compared as a list, so the order counts too; the blend modes below are a set.
    EXPECT_EQ(model->maskIds(), (QStringList{"Quad", "Dot"}));
    EXPECT_EQ(model->sortedDrawables().size(), 3);
    EXPECT_EQ(model->totalBlendMode(), (QSet<Drawable::BlendMode>{Drawable::Normal, Drawable::Add}));
}

TEST_F(ModelFilesTest, TheFailureTable)
{
    // Cut to half its length, so the start is that of a real moc but the data it speaks of is
    // missing.
    QByteArray inconsistent = fwtest::mocBytes(fwtest::testModel(), 5);
    inconsistent.truncate(inconsistent.size() / 2);
    QByteArray newer = fwtest::mocBytes(fwtest::testModel(), 6);
    // Byte 4 holds the version. The rest is a whole version 6 moc, so only the claim to be newer
    // can get it refused.
    newer[4] = 7;
    // 256 equal bytes: not empty, but nothing in them has the form of a moc.
    QByteArray junk(256, '\x5a');

    struct Row
    {
        const char* name;
        QByteArray moc;
        Ex::FileError error;
        std::string detail;
    };
    // Broken bytes and a version too new are different errors. For the latter the detail names the
    // newest version that can be read, not the one found in the file.
    const Row rows[] = {
        {"empty", QByteArray(), Ex::FileError::Empty, "Failed to load moc! Empty file."},
        {"inconsistent", inconsistent, Ex::FileError::InvalidMoc, "inconsistent moc"},
        {"junk", junk, Ex::FileError::InvalidMoc, "inconsistent moc"},
        {"claims version 7", newer, Ex::FileError::InvalidMocVersion, "current 6:moc3 file version 5.3.00"},
    };
    for (const Row& row : rows)
    {
        // A new model for each row, so that no row sees what an earlier failure left behind.
        Model* model = makeModel();
        const Failure failure = failureOf(model->setModelFiles(baseFiles(row.moc)));
        EXPECT_EQ(failure.error, row.error) << row.name;
        EXPECT_EQ(failure.type, Ex::FileType::Moc) << row.name;
        EXPECT_EQ(failure.detail, row.detail) << row.name;
        EXPECT_EQ(failure.path, "test.moc3") << row.name;
        // A refused moc leaves the model as it was made: no moc and events off.
        EXPECT_EQ(model->vantorMoc(), nullptr) << row.name;
        EXPECT_FALSE(model->eventEnabled()) << row.name;
        // The frame update of a model without a moc does nothing.
        model->update(std::chrono::milliseconds(16), 60.0f);
    }

    // The setting still names the texture but its entry is gone. Unlike the optional files, this
    // fails the install; the error is Empty, with the texture's path and no detail text.
    ModelFiles missingTexture = baseFiles();
    missingTexture.entries.remove("textures/t.png");
    const Failure texture = failureOf(makeModel()->setModelFiles(missingTexture));
    EXPECT_EQ(texture.error, Ex::FileError::Empty);
    EXPECT_EQ(texture.type, Ex::FileType::Texture);
    EXPECT_EQ(texture.detail, "");
    EXPECT_EQ(texture.path, "textures/t.png");
}

// setMoc() answers with a code where setModelFiles() returns an error: 0 for success, 3 for a moc
// that claims a newer version, 4 for bytes that are no moc.
TEST_F(ModelFilesTest, SetMocCodesOnTheirOwn)
{
    QByteArray newer = fwtest::mocBytes(fwtest::testModel(), 6);
    newer[4] = 7;
    QByteArray odd = fwtest::mocBytes(fwtest::testModel(), 6);
    // Unaligned bytes are checked in an aligned copy.
    odd.prepend('x');
    const QByteArray unaligned = odd.mid(1);
    EXPECT_EQ(makeModel()->setMoc(newer), 3);
    EXPECT_EQ(makeModel()->setMoc(QByteArray(64, '\0')), 4);
    EXPECT_EQ(makeModel()->setMoc(unaligned), 0);
}

TEST_F(ModelFilesTest, TexturesMustBePng)
{
    for (const char* format : {"jpeg", "gif", "bmp"})
    {
        const QByteArray picture = fwtest::imageBytes(format);
        // Qt builds differ in the formats they can write; an empty picture means this one cannot
        // be made, so it is passed over.
        if (picture.isEmpty())
            continue;
        ModelFiles files = baseFiles();
        files.entries.insert("textures/t.png", picture);
        // A picture in another format throws out of setModelFiles(), while a missing texture comes
        // back as a returned error. A caller has to be ready for both.
        try
        {
            makeModel()->setModelFiles(files);
            ADD_FAILURE() << format;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_STREQ(e.what(), "Failed to load texture! Unexpected format.") << format;
        }
    }
    // Called directly, addTexturePng() answers false and does not throw.
    EXPECT_FALSE(makeModel()->addTexturePng(fwtest::imageBytes("jpeg")));
    EXPECT_TRUE(makeModel()->addTexturePng(fwtest::pngBytes()));
}

TEST_F(ModelFilesTest, MissingAndBrokenOptionalFilesAreWarningsOnly)
{
    ModelFiles files = baseFiles();
    // Two kinds of trouble: physics, pose, motion and expression are named without an entry, while
    // the three "broken" files have entries that do not parse.
    files.setting.physics = "missing.physics3.json";
    files.setting.pose = "missing.pose3.json";
    files.setting.displayInfo = "broken.cdi3.json";
    files.setting.userData = "broken.userdata3.json";
    files.setting.motionSync = "broken.motionsync3.json";
    files.entries.insert("broken.cdi3.json", "not json at all");
    files.entries.insert("broken.userdata3.json", "[1, 2");
    files.entries.insert("broken.motionsync3.json", "{{{{");
    files.setting.motions = {fwtest::settingMotion("motions/missing.motion3.json", "Idle")};
    files.setting.expressions = {{"expressions/missing.exp3.json", "smile"}};

    Model* model = makeModel();
    // The capture must stand before the install, since the warnings are logged during it.
    LogCapture log;
    ASSERT_FALSE(model->setModelFiles(files).has_value());
    const QStringList warnings = log.warnings();
    for (const char* expected : {"Failed to load physics! No file. missing.physics3.json",
                                 "Failed to load pose! No file. missing.pose3.json",
                                 "Failed to load motion! No file. motions/missing.motion3.json",
                                 "Failed to load expression! No file. expressions/missing.exp3.json"})
        EXPECT_TRUE(warnings.contains(expected)) << expected << "\n" << warnings.join('\n').toStdString();
    // For files that do not parse, only the file name is looked for in the warnings, as the rest
    // of the wording is not fixed here.
    for (const char* file : {"broken.cdi3.json", "broken.userdata3.json", "broken.motionsync3.json"})
    {
        const bool named = std::any_of(warnings.begin(), warnings.end(),
                                       [&](const QString& line) { return line.contains(file); });
        EXPECT_TRUE(named) << file << "\n" << warnings.join('\n').toStdString();
    }
    // The install counts as complete, and each file that failed leaves its member empty instead of
    // half filled.
    EXPECT_TRUE(model->eventEnabled());
    EXPECT_EQ(model->physics(), nullptr);
    EXPECT_FALSE(model->userModel().displayInfo.has_value());
    EXPECT_FALSE(model->userModel().userData.has_value());
    EXPECT_FALSE(model->userModel().motionSync.has_value());
    EXPECT_TRUE(model->motions().isEmpty());
    // A frame must also run with all the optional parts absent.
    model->update(std::chrono::milliseconds(16), 60.0f);
}

TEST_F(ModelFilesTest, MotionListsIndexesAndTheDocument)
{
    ModelFiles files = baseFiles();
    // originIndex() is the position in this list. The missing file at 1 leaves a gap and the
    // repeated file is loaded twice, so the first three motions have 0, 2 and 3.
    files.setting.motions = {fwtest::settingMotion("motions/a.motion3.json", "Tap"),
                             fwtest::settingMotion("motions/missing.motion3.json", "Tap"),
                             fwtest::settingMotion("motions/a.motion3.json", "Tap"),
                             fwtest::settingMotion("motions/c.motion3.json", "Idle")};
    files.entries.insert("motions/a.motion3.json", fwtest::holdingMotion("ParamB", 8.0));
    files.entries.insert("motions/c.motion3.json", fwtest::holdingMotion("ParamB", 2.0));
    files.entries.insert("motions/doc.motion3.json", fwtest::holdingMotion("ParamB", 3.0));
    // "Clear" and "Stop" give no motion. The record for a.motion3.json only names the event of
    // motions already loaded, doc.motion3.json is added by the document, and nowhere.motion3.json
    // ends in a warning.
    for (const char* key : {"Clear", "Stop", "motions/a.motion3.json", "motions/doc.motion3.json",
                            "motions/nowhere.motion3.json"})
    {
        MotionProperty record;
        record.fileKey = key;
        record.event = QString(key) == "motions/doc.motion3.json" ? "Idle" : "Wave";
        files.vevoSettings.motions.append(record);
    }
    ExpressionProperty clear;
    clear.fileKey = ExpressionProperty::clearKey;
    files.vevoSettings.expressions.append(clear);

    Model* model = makeModel();
    QSignalSpy added(model, &Model::motionAdded);
    LogCapture log;
    ASSERT_FALSE(model->setModelFiles(files).has_value());
    const QList<Motion*> motions = model->motions();
    ASSERT_EQ(motions.size(), 4);
    EXPECT_EQ(motions[0]->originIndex(), 0);
    EXPECT_EQ(motions[1]->originIndex(), 2);
    EXPECT_EQ(motions[2]->originIndex(), 3);
    // -1 marks a motion that the document added and the setting does not list.
    EXPECT_EQ(motions[3]->originIndex(), -1);
    EXPECT_EQ(motions[3]->relativePath(), "motions/doc.motion3.json");
    EXPECT_EQ(motions[0]->path(), "/models/test/motions/a.motion3.json");
    // Just the document's motion is announced; the three from the setting arrive without this
    // signal.
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(log.warnings().contains("Failed to load motion! No file. motions/nowhere.motion3.json"));
    // The document names the events; setting motions it does not name are "Normal".
    EXPECT_EQ(motions[0]->eventName(), "Wave");
    // The setting's group for this motion is "Idle", yet the event is "Normal": the group does not
    // become the event name. So eventMotions("Idle") finds the document's motion alone.
    EXPECT_EQ(motions[2]->eventName(), "Normal");
    EXPECT_EQ(motions[3]->eventName(), "Idle");
    EXPECT_EQ(model->eventMotions("Idle"), QList<Motion*>{motions[3]});
    // hasMotion() goes by the relative path, while removeMotion() below wants the full one.
    EXPECT_TRUE(model->hasMotion("motions/a.motion3.json"));
    EXPECT_FALSE(model->hasMotion("/models/test/motions/a.motion3.json"));
    EXPECT_EQ(model->findMotionFromRelativePath("motions/c.motion3.json"), motions[2]);
    EXPECT_EQ(model->motion(4), nullptr);

    // A later document renames the events.
    VevoSettingsDocument document = files.vevoSettings;
    // Record 2 is a.motion3.json, after "Clear" and "Stop". The Motion objects stay and take the
    // new name, so the pointers fetched earlier still serve.
    document.motions[2].event = "Jump";
    model->findChild<VevoSettings*>()->setDocument(document);
    EXPECT_EQ(motions[0]->eventName(), "Jump");

    QSignalSpy removed(model, &Model::motionRemoved);
    QSignalSpy count(model, &Model::motionCountChanged);
    EXPECT_FALSE(model->removeMotion("motions/a.motion3.json"));
    EXPECT_TRUE(removed.isEmpty());
    {
        LogCapture removal;
        // One call removes both motions made from this file. The warning carries the number of
        // matches, 2, and the result is still true.
        EXPECT_TRUE(model->removeMotion("/models/test/motions/a.motion3.json"));
        EXPECT_EQ(removal.warnings(), QStringList{"Invalid remove motion! 2"});
    }
    EXPECT_EQ(removed.size(), 2);
    // The count is announced after each removal, from 4 to 3 and then to 2.
    ASSERT_EQ(count.size(), 2);
    EXPECT_EQ(count[1][0].toInt(), 2);
    EXPECT_EQ(model->motions().size(), 2);
}

TEST_F(ModelFilesTest, ExpressionsFromSettingAndDocument)
{
    ModelFiles files = baseFiles();
    const QByteArray smile =
        R"({"Type": "Tavrin Expression", "Parameters": [{"Id": "ParamB", "Value": 1, "Blend": "Add"}]})";
    // The missing file holds position 0, so smile keeps its setting position, 1, although it is
    // first in the model's list.
    files.setting.expressions = {{"e/missing.exp3.json", "gone"}, {"e/smile.exp3.json", "smile"}};
    files.entries.insert("e/smile.exp3.json", smile);
    files.entries.insert("e/doc.exp3.json", smile);
    // This record names a file the setting has already loaded, so it adds no second expression.
    // Two remain, and expressionAdded comes once, for doc.exp3.json.
    ExpressionProperty again;
    again.fileKey = "e/smile.exp3.json";
    ExpressionProperty doc;
    doc.fileKey = "e/doc.exp3.json";
    files.vevoSettings.expressions = {again, doc};

    Model* model = makeModel();
    QSignalSpy added(model, &Model::expressionAdded);
    ASSERT_FALSE(model->setModelFiles(files).has_value());
    const QList<Expression*> expressions = model->expressions();
    ASSERT_EQ(expressions.size(), 2);
    EXPECT_EQ(expressions[0]->originIndex(), 1);
    EXPECT_EQ(expressions[1]->originIndex(), -1);
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(model->findExpressionFromRelativePath("e/doc.exp3.json"), expressions[1]);
    EXPECT_EQ(model->findExpressionFromPath("/models/test/e/smile.exp3.json"), expressions[0]);
    // The two finders do not stand in for each other: a relative path finds nothing here.
    EXPECT_EQ(model->findExpressionFromPath("e/smile.exp3.json"), nullptr);
    EXPECT_TRUE(model->hasExpression("e/doc.exp3.json"));
    QSignalSpy removed(model, &Model::expressionRemoved);
    EXPECT_TRUE(model->removeExpression("/models/test/e/doc.exp3.json"));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model->expressions().size(), 1);
}

TEST_F(ModelFilesTest, TheIconRule)
{
    const QByteArray png = fwtest::pngBytes();
    {
        ModelFiles files = baseFiles();
        files.entries.insert("ico_b.png", png);
        files.entries.insert("ico_a.png", QByteArray("not a picture"));
        // In upper case this name is no icon candidate, or it would sort before ico_a.png. The
        // next block shows it alone, with no icon as the result.
        files.entries.insert("ICO_0.png", png);
        Model* model = makeModel();
        ASSERT_FALSE(model->setModelFiles(files).has_value());
        // ico_a.png sorts first: it is taken, and it is no picture.
        ASSERT_NE(model->findChild<Icon*>(), nullptr);
        // The first match is final: its bytes are no picture, so the icon is invalid and ico_b.png
        // is not tried.
        EXPECT_FALSE(model->findChild<Icon*>()->isValid());
    }
    {
        ModelFiles files = baseFiles();
        files.entries.insert("ICO_0.png", png);
        Model* model = makeModel();
        ASSERT_FALSE(model->setModelFiles(files).has_value());
        EXPECT_EQ(model->findChild<Icon*>(), nullptr);
    }
    {
        ModelFiles files = baseFiles();
        files.entries.insert("ico_a.png", QByteArray("not a picture"));
        files.entries.insert("pictures/face.png", png);
        // The document's icon goes before the ico_ names. The 4 x 4 image proves it, since
        // ico_a.png holds no picture.
        files.vevoSettings.item.icon = "pictures/face.png";
        Model* model = makeModel();
        ASSERT_FALSE(model->setModelFiles(files).has_value());
        ASSERT_NE(model->findChild<Icon*>(), nullptr);
        EXPECT_EQ(model->findChild<Icon*>()->image().size(), QSize(4, 4));
    }
}

TEST_F(ModelFilesTest, PhysicsWeightsFromTheDocument)
{
    ModelFiles files = baseFiles();
    files.setting.physics = "p.physics3.json";
    files.entries.insert("p.physics3.json", QByteArray::fromStdString(
                                                vevo::testsupport::OneChainPhysics("ParamA", {"ParamHair"})));
    // One value for the one output of the chain, ParamHair.
    files.vevoSettings.physicsWeight.values = {0.5f};
    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(files).has_value());
    ASSERT_NE(model->physics(), nullptr);
    EXPECT_EQ(model->physics()->exportWeightValues(), std::vector<float>{0.5f});
    EXPECT_TRUE(model->parameter("ParamHair")->isPhysicsOutput());
    EXPECT_FALSE(model->parameter("ParamA")->isPhysicsOutput());
    EXPECT_FLOAT_EQ(model->parameter("ParamHair")->physicsWeight(), 0.5f);
    model->parameter("ParamHair")->setPhysicsWeight(0.25f);
    // weight() takes the parameter's index, 2 for ParamHair, not its place among the outputs. The
    // value set through the parameter arrives in the physics object.
    EXPECT_FLOAT_EQ(model->physics()->weight(2), 0.25f);

    VevoSettingsDocument document;
    // Two values for one output: the import is refused, and the warning gives the number offered
    // and then the number wanted, "2 1".
    document.physicsWeight.values = {1.0f, 1.0f};
    LogCapture log;
    model->findChild<VevoSettings*>()->setDocument(document);
    EXPECT_EQ(log.warnings(), QStringList{"Failed to import physics weight 2 1"});
}

} // namespace
