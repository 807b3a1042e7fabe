/*
 * Tests how VevoSettings loads, holds, changes and writes its document. Loading can pass through a
 * converter, which is set for the class and not for one object, so the fixture takes it away after
 * each test. The other tests follow one settings object through default setup, loading, direct
 * writes and refused input, counting signals with QSignalSpy. A refusal must leave the previous
 * document in place and emit nothing.
 */
#include "framework/pipeline/vevo_settings.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;

namespace
{

// Gives the same answer to every call and keeps the documents it was handed, so a test can tell
// whether the converter was asked and with which bytes.
class FixedConverter : public ConverterInterface
{
public:
    // In the initialiser the result inside the brackets is the parameter, which hides the member
    // of the same name.
    explicit FixedConverter(std::optional<QByteArray> result) : result(std::move(result)) {}
    std::optional<QByteArray> convert(const QByteArray& document) override
    {
        seen.append(document);
        return result;
    }
    std::optional<QByteArray> result;
    QList<QByteArray> seen;
};

// Every test leaves no converter behind.
class VevoSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { VevoSettings::setConverter(nullptr); }
};

// Global because a Qt message handler is a plain function and cannot capture a list. Each entry is
// the message type as a number, a colon and the text.
QStringList debugLines;
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    debugLines << QString::number(type) + ":" + text;
}

} // namespace

TEST_F(VevoSettingsTest, CompatibilityLoadReadsTheConvertersResultWhenItGivesOne)
{
    const QByteArray old = R"({"major": 2, "model": {"name": "old"}})";
    const QByteArray current = R"({"major": 3, "model": {"name": "new"}})";

    // Without a converter the document with major 2 is refused, while the one with major 3 loads.
    EXPECT_THROW(VevoSettings::compatibilityLoad(old), std::runtime_error);
    EXPECT_EQ(VevoSettings::compatibilityLoad(current).model.name, "new");

    for (const std::optional<QByteArray>& nothing :
         {std::optional<QByteArray>(), std::optional<QByteArray>("")})
    {
        // No value and empty bytes both mean that there is nothing converted, so the input itself
        // is read. The single entry in seen shows that the converter is asked once, even for a
        // document that is already current.
        auto converter = std::make_shared<FixedConverter>(nothing);
        VevoSettings::setConverter(converter);
        EXPECT_EQ(VevoSettings::compatibilityLoad(current).model.name, "new");
        EXPECT_EQ(converter->seen, QList<QByteArray>{current});
    }

    auto converter = std::make_shared<FixedConverter>(current);
    VevoSettings::setConverter(converter);
    debugLines.clear();
    // The handler applies to the whole process, so it is swapped for this one call only and put
    // back before anything is checked.
    const QtMessageHandler previous = qInstallMessageHandler(&collectDebug);
    const VevoSettingsDocument document = VevoSettings::compatibilityLoad(old);
    qInstallMessageHandler(previous);
    EXPECT_EQ(document.model.name, "new");
    EXPECT_TRUE(debugLines.contains(QString::number(QtDebugMsg) + ":converted vevo.json"));

    // A converter's broken result fails like broken bytes.
    VevoSettings::setConverter(std::make_shared<FixedConverter>(QByteArray("{")));
    try
    {
        VevoSettings::compatibilityLoad(current);
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Failed to load `.vevo.json`! Invalid JSON!");
    }
    VevoSettings::setConverter(nullptr);
    // Empty input is told apart from broken JSON by its exception type.
    EXPECT_THROW(VevoSettings::compatibilityLoad(""), std::invalid_argument);
}

TEST_F(VevoSettingsTest, DocumentPathAndEditedFlag)
{
    QObject owner;
    VevoSettings settings(&owner);
    EXPECT_EQ(settings.parent(), &owner);
    // Before any document is set the pointers are null, and the names read as empty instead of
    // throwing.
    EXPECT_EQ(settings.data(), nullptr);
    EXPECT_EQ(settings.dataDev(), nullptr);
    EXPECT_TRUE(settings.modelName().isEmpty());
    EXPECT_TRUE(settings.itemName().isEmpty());
    EXPECT_FALSE(settings.isEdited());

    QSignalSpy changed(&settings, &VevoSettings::documentChanged);
    QSignalSpy loaded(&settings, &VevoSettings::loaded);
    QSignalSpy edited(&settings, &VevoSettings::edited);

    settings.setupDefault();
    ASSERT_NE(settings.data(), nullptr);
    EXPECT_EQ(settings.data()->item.fps, 30);
    // Setting up the default document does not announce a new document; fromJson below does, once,
    // with the document as the signal's argument.
    EXPECT_EQ(changed.count(), 0);

    settings.fromJson(R"({"major": 3, "model": {"name": "M"}, "item": {"name": "I", "fps": 24}})");
    EXPECT_EQ(settings.modelName(), "M");
    EXPECT_EQ(settings.itemName(), "I");
    EXPECT_EQ(settings.itemFps(), 24.0f);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<VevoSettingsDocument>().model.name, "M");
    EXPECT_EQ(loaded.count(), 1);

    // A failed load leaves the document and emits nothing.
    EXPECT_THROW(settings.fromJson("{}"), std::runtime_error);
    EXPECT_EQ(settings.modelName(), "M");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(loaded.count(), 1);

    // dataDev gives access to the live document, so the getter sees the new name at once, but a
    // write made this way does not raise the edited flag.
    settings.dataDev()->model.name = "quiet";
    EXPECT_EQ(settings.modelName(), "quiet");
    EXPECT_FALSE(settings.isEdited());

    settings.setPath("/models/a/a.vevo.json");
    EXPECT_EQ(settings.path(), "/models/a/a.vevo.json");
    EXPECT_FALSE(settings.isEdited());

    settings.setEdited(true);
    settings.setEdited(true);
    settings.clearEdited();
    settings.clearEdited();
    // Four calls, two signals: only a real change of the flag is announced, first with true and
    // then with false.
    ASSERT_EQ(edited.count(), 2);
    EXPECT_TRUE(edited.at(0).at(0).toBool());
    EXPECT_FALSE(edited.at(1).at(0).toBool());
}

TEST_F(VevoSettingsTest, SetItemFpsStoresTheWholeRateAndRefusesRatesWithoutOne)
{
    VevoSettings settings(nullptr);
    settings.setItemFps(12.0f); // no document yet: refused, nothing to change
    EXPECT_EQ(settings.itemFps(), 0.0f);

    settings.setupDefault();
    EXPECT_EQ(settings.itemFps(), 30.0f);
    QSignalSpy fps(&settings, &VevoSettings::itemFpsChanged);
    QSignalSpy edited(&settings, &VevoSettings::edited);

    settings.setItemFps(30.0f);
    EXPECT_EQ(fps.count(), 0);
    EXPECT_FALSE(settings.isEdited());

    settings.dataDev()->item.fps = 29;
    // The rate is compared before it is cut to a whole number: 29.5 differs from 29, so the signal
    // carries 29.5 while 29 is stored. The later 29.0 equals the stored rate and is silent.
    settings.setItemFps(29.5f);
    EXPECT_EQ(settings.data()->item.fps, 29);
    EXPECT_TRUE(settings.isEdited());
    ASSERT_EQ(fps.count(), 1);
    EXPECT_EQ(fps.at(0).at(0).toFloat(), 29.5f);
    ASSERT_EQ(edited.count(), 1);
    settings.setItemFps(29.0f);
    EXPECT_EQ(fps.count(), 1);

    // The fraction is cut toward zero, so -2.9 becomes -2 and not -3.
    settings.setItemFps(-2.9f);
    EXPECT_EQ(settings.data()->item.fps, -2);

    // None of these fits a 32-bit integer; 2147483648 is just one above the largest. C++ leaves
    // such a conversion undefined, so they have to be turned away before it.
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             2147483648.0f,
                             -3.0e9f,
                             1.0e38f};
    for (const float rate : refused)
    {
        settings.setItemFps(rate);
        EXPECT_EQ(settings.data()->item.fps, -2) << rate;
    }
    // The two signals belong to 29.5 and -2.9; the six refused rates added none.
    EXPECT_EQ(fps.count(), 2);
    // The lowest 32-bit integer is exact as a float and is accepted, though its positive
    // counterpart was refused.
    settings.setItemFps(-2147483648.0f);
    EXPECT_EQ(settings.data()->item.fps, std::numeric_limits<std::int32_t>::min());
}

TEST_F(VevoSettingsTest, InvalidParameterSettingsAreRefusedAndTheDocumentIsWrittenBack)
{
    VevoSettings settings(nullptr);
    EXPECT_THROW(settings.toJson(), std::logic_error);
    settings.fromJson(R"({"major": 3, "model": {"name": "M"}})");
    QSignalSpy changed(&settings, &VevoSettings::documentChanged);

    VevoSettingsDocument broken;
    broken.parameter.emplace();
    broken.parameter->trackingConnections.append(
        ParameterSettings::TrackingConnection::create("Yaw", "ParamAngleX"));
    // A freshly created connection whose curve loses its first keyframe is enough to make the
    // whole document invalid.
    broken.parameter->trackingConnections[0].curve.keyframes.removeFirst();
    try
    {
        settings.setDocument(broken);
        ADD_FAILURE() << "accepted";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid vevo.json!!");
    }
    // The check comes before the document is replaced, so the old one stays and no change is
    // announced.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings.modelName(), "M");
    // toJson writes the document currently held, in the same form as serialize.
    EXPECT_EQ(settings.toJson(), QByteArray::fromStdString(serialize(*settings.data())));
    EXPECT_TRUE(settings.toJson().contains("\"name\": \"M\""));
}
