// Framework::Model against the sample character and bad input: mutated and cut mocs, every
// optional file kind empty or broken, pictures that are no PNG and names in another Unicode
// form. Each ends in a load error, a warning or the documented exception; none crashes.

#include "model_files_fixture.hpp"

#include "framework/model/motion.hpp"
#include "framework/model/parameter.hpp"

#include "framework/loading/model_load_manager.hpp"
#include "framework/pipeline/parameter_settings.hpp"
#include "framework/pipeline/vevo_settings.hpp"

#include <vantor_user_model.hpp>

#include <QDir>
#include <QRandomGenerator>

#include <chrono>
#include <stdexcept>

namespace
{

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using fwtest::LogCapture;
using fwtest::ModelFilesTest;

#ifdef VEVO_SAMPLE_MODEL_DIR
// The default connections of a model come from its own parameters: the sample's head and body
// turns are both fed by the yaw, and a parameter given by pointer bends its curve to its default.
TEST_F(ModelFilesTest, DefaultConnectionsComeFromTheModelsParameters)
{
    ModelLoadManager manager;
    ModelLoadResult loaded =
        manager.load(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"), nullptr);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorString();
    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(loaded.value()).has_value());

    ParameterSettings settings;
    settings.setupWith(*model);
    QStringList yawControls;
    for (const auto& connection : settings.trackingConnections)
    {
        if (connection.sourceId == "Yaw")
            yawControls.push_back(connection.controlId);
    }
    EXPECT_TRUE(yawControls.contains("ParamAngleX"));
    EXPECT_TRUE(yawControls.contains("ParamBodyAngleX"));

    const Parameter* angle = model->parameter(QStringLiteral("ParamAngleX"));
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(ParameterSettings::TrackingConnection::create("Yaw", angle),
              ParameterSettings::TrackingConnection::create(
                  "Yaw", ParameterInfo{angle->id(), angle->min(), angle->max(), angle->defaultValue()}));
    EXPECT_THROW(ParameterSettings::TrackingConnection::create("Yaw", static_cast<const Parameter*>(nullptr)),
                 std::invalid_argument);

    // The model's live settings name their default document after the model file, beside it.
    VevoSettings* live = model->findChild<VevoSettings*>();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->defaultVevoJsonPath(), QDir(model->homeDir()).filePath("vevo_sample.vevo.json"));
    VevoSettings orphan(nullptr);
    EXPECT_TRUE(orphan.defaultVevoJsonPath().isEmpty());
}

TEST_F(ModelFilesTest, TheSampleCharacterLoadsAndPlays)
{
    ModelLoadManager manager;
    const QString path = QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json");
    ModelLoadResult loaded = manager.load(path, nullptr);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorString();
    Model* model = makeModel();
    LogCapture log;
    ASSERT_FALSE(model->setModelFiles(loaded.value()).has_value());
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
    EXPECT_EQ(model->mocVersion(), 6);
    EXPECT_GT(model->parameterCount(), 10);
    EXPECT_GT(model->drawableCount(), 5);
    EXPECT_EQ(model->motions().size(), 2);
    EXPECT_EQ(model->expressions().size(), 3);
    EXPECT_NE(model->physics(), nullptr);
    EXPECT_NE(model->motionSync(), nullptr);
    EXPECT_TRUE(model->userModel().pose.has_value());
    EXPECT_TRUE(model->userModel().displayInfo.has_value());
    EXPECT_FALSE(model->textureImage(0).isNull());

    for (Motion* motion : model->motions())
    {
        if (motion->defaultGroup() == "Idle")
            motion->setEventName("Idle");
    }
    ASSERT_EQ(model->eventMotions("Idle").size(), 1);
    for (int i = 0; i < 30; ++i)
        model->update(16'666'667ns, 60.0f);
    EXPECT_TRUE(model->eventMotions("Idle").front()->isPlaying());
    EXPECT_EQ(model->userModel().modelTime, 500);
}
#endif

TEST_F(ModelFilesTest, MutatedMocsFailOrLoadButNeverCrash)
{
    const QByteArray good = fwtest::mocBytes(modelkit::featureModel(6), 6);
    QRandomGenerator random(20261219);
    int loadedCount = 0;
    for (int round = 0; round < 200; ++round)
    {
        QByteArray moc = good;
        if (round % 10 == 9)
            moc.truncate(static_cast<qsizetype>(random.bounded(static_cast<int>(moc.size()))));
        else
        {
            const int flips = 1 + static_cast<int>(random.bounded(8));
            for (int i = 0; i < flips; ++i)
                moc[static_cast<qsizetype>(random.bounded(static_cast<int>(moc.size())))] =
                    static_cast<char>(random.bounded(256));
        }
        Model model;
        const auto error = model.setModelFiles(baseFiles(moc));
        if (!error)
        {
            ++loadedCount;
            model.update(16ms, 60.0f);
            for (Parameter* parameter : model.parameters())
                parameter->setValue(parameter->max());
            model.update(16ms, 60.0f);
        }
        else
        {
            ASSERT_EQ(error->infos().size(), 1u);
            EXPECT_EQ(error->infos().front().type, Vantor::Framework::Ex::FileType::Moc);
        }
    }
    // Most flips land in places the check cannot see (floats, padding): those models load.
    EXPECT_GT(loadedCount, 0);
}

TEST_F(ModelFilesTest, EveryOptionalFileKindEmptyOrBroken)
{
    const QByteArray variants[] = {QByteArray(), QByteArray("{"), QByteArray("[]"),
                                   QByteArray("\xff\xfe\x00", 3), QByteArray("{\"Version\": 3}")};
    for (const QByteArray& bytes : variants)
    {
        ModelFiles files = baseFiles();
        files.setting.physics = "x.physics3.json";
        files.setting.pose = "x.pose3.json";
        files.setting.displayInfo = "x.vdi3.json";
        files.setting.userData = "x.userdata3.json";
        files.setting.motionSync = "x.motionsync3.json";
        files.setting.motions = {fwtest::settingMotion("x.motion3.json", "Idle")};
        files.setting.expressions = {{"x.exp3.json", "x"}};
        for (const char* key : {"x.physics3.json", "x.pose3.json", "x.vdi3.json", "x.userdata3.json",
                                "x.motionsync3.json", "x.motion3.json", "x.exp3.json"})
            files.entries.insert(key, bytes);
        Model model;
        LogCapture log;
        ASSERT_FALSE(model.setModelFiles(files).has_value()) << bytes.toHex().toStdString();
        for (Motion* motion : model.motions())
            motion->setEventName("Idle");
        EXPECT_NO_THROW(for (int i = 0; i < 5; ++i) model.update(16ms, 60.0f));
        if (bytes.isEmpty())
            EXPECT_EQ(log.warnings().size(), 7) << log.warnings().join('\n').toStdString();
    }
}

// A PNG of the fixture whose header claims other sides: only the header, with its check sum,
// is rewritten.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = fwtest::pngBytes();
    // The signature (8 bytes), then the IHDR chunk: length (4), "IHDR", width, height, ..., CRC.
    const auto put = [&png](qsizetype at, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 12; i < 12 + 4 + 13; ++i)
    {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

// A texture that no decode would ever take stops the load with a texture error that says why,
// where before the model loaded and then drew nothing.
TEST_F(ModelFilesTest, ATextureNoDecodeWouldTakeIsALoadErrorThatSaysWhy)
{
    ModelFiles files = baseFiles();
    files.entries.insert("textures/t.png", pngClaiming(60000, 60000));
    Model model;
    const auto error = model.setModelFiles(files);
    ASSERT_TRUE(error.has_value());
    ASSERT_EQ(error->infos().size(), 1u);
    const auto& info = error->infos().front();
    EXPECT_EQ(info.type, Vantor::Framework::Ex::FileType::Texture);
    EXPECT_EQ(info.error, Vantor::Framework::Ex::FileError::InvalidTexture);
    EXPECT_EQ(info.path, "textures/t.png");
    EXPECT_NE(info.detail.find("60000 x 60000 pixels"), std::string::npos) << info.detail;

    // Sides within what a decode takes load as before.
    files.entries.insert("textures/t.png", pngClaiming(4, 4));
    Model fine;
    EXPECT_FALSE(fine.setModelFiles(files).has_value());
}

TEST_F(ModelFilesTest, NamesInAnotherUnicodeFormAreFound)
{
    ModelFiles files = baseFiles();
    const QString composed = QString::fromUtf8("textures/\u00e9t\u00e9.png");
    files.setting.textures = {composed.toStdString()};
    files.entries.remove("textures/t.png");
    files.entries.insert(composed.normalized(QString::NormalizationForm_D), fwtest::pngBytes());
    Model model;
    ASSERT_FALSE(model.setModelFiles(files).has_value());
    EXPECT_FALSE(model.textureImage(0).isNull());
}

} // namespace
