/*
 * Checks how the settings record is read from INI text, repaired and written back. Tests hand text
 * to load(), which parses it into a new record, and compare its fields; some then call recovery(),
 * which brings out-of-range values back, or saveAndRead(), which writes the record over the file
 * last loaded and passes changed secrets to the in-memory store. That store and the path of the
 * current file belong to the fixture, so a second load() in the same test acts as the next start
 * of the application. Secrets are expected in the store and not in the file.
 */
#include "ini_settings.hpp"
#include "memory_secret_store.hpp"
#include "test_support.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Ini
{
namespace
{

using Testing::MemorySecretStore;
using Testing::parseIni;
using Testing::writeFile;
using Key = Settings::Key;

// Gives each test its own temporary folder, one existing model file and its own secret store.
// saveAndRead() writes to the file of the latest load(); without a load() before it, that is the
// plain settings.ini named in SetUp().
class IniSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // save() writes this version into the file: the round-trip test loads a 2.0.0 file and
        // expects version=2.5.1 afterwards.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
        iniPath = dir.filePath(QStringLiteral("settings.ini"));
        // Has to exist on disk, since load() drops models and items whose file is gone.
        modelPath = touch(QStringLiteral("a.model3.json"));
    }

    QString touch(const QString& name)
    {
        const QString path = dir.filePath(name);
        writeFile(path, "{}");
        return path;
    }

    // Loads the INI text through a fresh record, as start-up does.
    Settings load(const QByteArray& ini)
    {
        // QSettings caches by path, size and time: every load gets a file of its own.
        iniPath = dir.filePath(QStringLiteral("settings%1.ini").arg(++files));
        writeFile(iniPath, ini);
        QSettings s(iniPath, QSettings::IniFormat);
        Settings settings;
        // The path is the model to fall back on when the INI text names none. Tokens that are not
        // in the text come from secrets, and the returned value tells which secrets were still in
        // the file.
        legacy = settings.load(s, QStringLiteral("/default/model.model3.json"), secrets);
        return settings;
    }

    // Clears the old groups before saving, because the file still holds what load() put there: a
    // [Model_5] from the input could otherwise stay beside the newly numbered groups. The inner
    // block ends the QSettings object before the file is read back.
    QString saveAndRead(const Settings& settings)
    {
        {
            QSettings s(iniPath, QSettings::IniFormat);
            Settings::clearGroup(s);
            settings.save(s);
            s.sync();
        }
        // What the settings object then hands to the keychain.
        for (const Settings::Secret& secret : settings.changedSecrets())
        {
            secrets.write(secret.name, secret.value);
        }
        return QString::fromUtf8(Testing::readFile(iniPath));
    }

    QTemporaryDir dir;
    QString iniPath;
    QString modelPath;
    // Kept across the loads of one test, as a keychain is across starts.
    MemorySecretStore secrets;
    // Result of the latest load(); a test that calls Settings::load() directly leaves it as it
    // was.
    Settings::LegacySecrets legacy;
    // Also numbers the matrix files, so no path is used twice within a test.
    int files = 0;
};

// Values of records that no file has touched. Several differ from what loading gives: port is 0
// here and 54321 after an empty file, autoCamera is false here and true there, and order is -1
// here but 0 for a group without the key.
TEST(IniRecords, DefaultsOfTheRecords)
{
    const Model model;
    EXPECT_EQ(model.order, -1);
    EXPECT_TRUE(model.lipSyncEnabled);
    const Item item;
    EXPECT_EQ(item.order, -1);
    EXPECT_EQ(item.modelIndex, -1);
    EXPECT_EQ(item.interlayerTargetModelIndex, -1);
    EXPECT_EQ(item.wrapTargetModelIndex, -1);
    EXPECT_TRUE(item.visible);
    EXPECT_TRUE(item.attachable);
    EXPECT_FLOAT_EQ(item.effectorWeight, 1.0f);
    Model::Drawable drawable;
    drawable.id = QStringLiteral("ArtMesh1");
    // An id alone does not count as a value; one of the optional fields has to be set.
    EXPECT_FALSE(drawable.hasValue());
    drawable.screenColor = QColor(Qt::red);
    EXPECT_TRUE(drawable.hasValue());

    const Settings settings;
    EXPECT_EQ(settings.port, 0);
    EXPECT_EQ(settings.animationFps, 0);
    EXPECT_FALSE(settings.autoCamera);
    EXPECT_FLOAT_EQ(settings.autoBlinkFrequency, 0.5f);
    EXPECT_EQ(settings.moveDelayMs, 100);
    EXPECT_TRUE(settings.matrix.isIdentity());
    EXPECT_FALSE(settings.maskTextureSize.isValid());
    EXPECT_EQ(Model{}.url(), QUrl());
    Item named;
    named.path = QStringLiteral("/x/y.png");
    EXPECT_EQ(named.url(), QUrl::fromLocalFile(QStringLiteral("/x/y.png")));
}

TEST_F(IniSettingsTest, EmptyFileLoadsTheDefaults)
{
    Settings s = load("");
    s.recovery();
    EXPECT_EQ(s.port, 54321);
    EXPECT_EQ(s.trackingQuality, 4);
    EXPECT_EQ(s.inputCorrectionLevel, 100);
    EXPECT_EQ(s.language, QStringLiteral("default"));
    EXPECT_TRUE(s.autoCamera);
    EXPECT_EQ(s.animationFps, 30);
    EXPECT_EQ(s.physicsFps, 30);
    EXPECT_TRUE(s.blinkSyncEnabled);
    EXPECT_FLOAT_EQ(s.blinkSyncRange, 0.75f);
    EXPECT_FLOAT_EQ(s.autoBlinkFrequency, 0.5f);
    EXPECT_FLOAT_EQ(s.lipSyncScale, 1.0f);
    EXPECT_FLOAT_EQ(s.lipSyncOScale, 1.0f);
    EXPECT_FLOAT_EQ(s.lipSyncThreshold, 0.01f);
    EXPECT_EQ(s.lipSyncOffDelayMSecs, 300);
    EXPECT_EQ(s.pluginApiPort, 22022);
    EXPECT_EQ(s.vantorPort, 22033);
    EXPECT_EQ(s.vantorDelayMs, 1000);
    EXPECT_EQ(s.mocopiPort, 12351);
    EXPECT_FLOAT_EQ(s.mocopiWeight, 1.0f);
    EXPECT_EQ(s.moveDelayMs, 100);
    EXPECT_EQ(s.saveLoginData, -1);
    EXPECT_EQ(s.trackingPlugin, QStringLiteral("MediaPipe FaceMesh"));
    EXPECT_EQ(s.resetModelKey, QStringLiteral("Esc"));
    EXPECT_EQ(s.resetSceneKey, QStringLiteral("Shift+Esc"));
    EXPECT_EQ(s.selectNextModelKey, QStringLiteral("Tab"));
    EXPECT_EQ(s.selectNextSceneObjectKey, QStringLiteral("Shift+Tab"));
    EXPECT_EQ(s.maximizeWindowKey, QStringLiteral("Ctrl+Meta+F"));
    EXPECT_TRUE(s.recordKey.isEmpty());
    EXPECT_TRUE(s.screenshotDir.endsWith(QStringLiteral("/selvo VEVO")));
    EXPECT_TRUE(s.recordDir.endsWith(QStringLiteral("/selvo VEVO")));
    EXPECT_FALSE(s.maskTextureSize.isValid());
    // With no models in the file the fallback path becomes the sole model, although the test
    // creates no such file. A model listed in the file would be dropped if its file were missing.
    ASSERT_EQ(s.models.size(), 1);
    EXPECT_EQ(s.models[0].path, QStringLiteral("/default/model.model3.json"));
    EXPECT_FALSE(legacy.any());
}

// Versions none, 1.5, 1.6 and 2.0 against the three version rules.
TEST_F(IniSettingsTest, VersionRules)
{
    // In a 1.5.0 file a stored blinkSyncEnabled=false gives way to true with range 0.75, while a
    // stored true keeps its range of 0.2. The 1.6.0 file has both taken as written.
    // backgroundHotkey=true counts in the 2.0.0 file but not in the 1.6.0 one. A file with no
    // version is treated like 1.5.0.
    struct Case
    {
        const char* version; // nullptr: no key
        bool storedBlinkSync;
        bool blinkSync;
        float range;
        bool backgroundHotkey;
        QList<int> expressions;
    };
    const Case cases[] = {
        {nullptr, false, true, 0.75f, false, {3}}, {"1.5.0", false, true, 0.75f, false, {3}},
        {"1.5.0", true, true, 0.2f, false, {3}},   {"1.6.0", false, false, 0.2f, false, {1, 4}},
        {"2.0.0", true, true, 0.2f, true, {1, 4}},
    };
    for (const Case& c : cases)
    {
        QByteArray ini = "[General]\n";
        if (c.version)
        {
            ini += QByteArray("version=") + c.version + "\n";
        }
        ini += "blinkSyncEnabled=" + QByteArray(c.storedBlinkSync ? "true" : "false") +
               "\nblinkSyncRange=0.2\nbackgroundHotkey=true\n";
        // Both forms of the expression list: the old text list and the array of later versions.
        ini += "\n[Model_0]\npath=" + modelPath.toUtf8() +
               "\nactExpIndices=3, x\nactExpIndices\\1\\expIndex=1\nactExpIndices\\2\\expIndex=-2\n"
               "actExpIndices\\3\\expIndex=4\nactExpIndices\\size=3\n";
        const Settings s = load(ini);
        SCOPED_TRACE(c.version ? c.version : "none");
        EXPECT_EQ(s.blinkSyncEnabled, c.blinkSync);
        EXPECT_FLOAT_EQ(s.blinkSyncRange, c.range);
        EXPECT_EQ(s.backgroundHotkey, c.backgroundHotkey);
        ASSERT_EQ(s.models.size(), 1);
        // The file holds both forms, so the result shows which one was read: the text list for
        // 1.5.0, the array for 1.6.0. Invalid entries drop out of either form: "3, x" gives {3},
        // and the array 1, -2, 4 gives {1, 4}.
        EXPECT_EQ(s.models[0].actExpIndices, c.expressions);
    }
}

// Without a level in the file the quality decides, at 25 per step: 2 gives 50 and 4 gives 100.
// That result is already bounded in load(), so 9 gives 100 and the lowest int gives 0. An explicit
// level is taken as written, so 170 stays until recovery() lowers it to 100. An out-of-range
// quality goes back to 4, not to the nearest end, which is why -2147483648 ends with level 0
// beside quality 4.
TEST_F(IniSettingsTest, InputCorrectionLevelFromTheEarlierTrackingQuality)
{
    struct Case
    {
        QByteArray ini;
        int loaded;
        int recovered;
        int quality;
    };
    const Case cases[] = {
        {"", 100, 100, 4},
        {"trackingQuality=2\n", 50, 50, 2},
        {"trackingQuality=9\n", 100, 100, 4},
        {"trackingQuality=2\ninputCorrectionLevel=70\n", 70, 70, 2},
        {"inputCorrectionLevel=170\n", 170, 100, 4},
        // hand-edited values at the ends of int must not overflow on the way
        {"trackingQuality=2147483647\n", 100, 100, 4},
        {"trackingQuality=-2147483648\n", 0, 0, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ini.toStdString());
        Settings s = load("[General]\n" + c.ini);
        EXPECT_EQ(s.inputCorrectionLevel, c.loaded);
        s.recovery();
        EXPECT_EQ(s.inputCorrectionLevel, c.recovered);
        EXPECT_EQ(s.trackingQuality, c.quality);
    }
}

// Out of range means the default, not the nearest end: 201 frames become 30, while 200 and 1
// stand. A name of 17 characters is emptied rather than cut to 16.
TEST_F(IniSettingsTest, RecoveryPutsValuesBackIntoRange)
{
    struct Case
    {
        QByteArray ini;
        int fps;
        int physicsFps;
        QString userName;
    };
    const QString sixteen(16, u'x');
    const Case cases[] = {
        {"animationFps=201\nphysicsFps=0\n", 30, 30, {}},
        {"animationFps=200\nphysicsFps=1\n", 200, 1, {}},
        {"animationFps=-5\nphysicsFps=abc\n", 30, 30, {}},
        {"defaultUserName=" + sixteen.toUtf8() + "\n", 30, 30, sixteen},
        {"defaultUserName=" + sixteen.toUtf8() + "y\n", 30, 30, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ini.toStdString());
        Settings s = load("[General]\n" + c.ini);
        s.recovery();
        EXPECT_EQ(s.animationFps, c.fps);
        EXPECT_EQ(s.physicsFps, c.physicsFps);
        EXPECT_EQ(s.defaultUserName, c.userName);
    }
}

// Values that cannot be right take their defaults rather than being used and saved back: a
// "@Variant" matrix cut short reads as a matrix with zero columns (a model with no width), and a
// mask texture needs a width and a height.
TEST_F(IniSettingsTest, ValuesThatCannotBeRightTakeTheirDefaults)
{
    // The matrix text as QSettings writes it.
    const auto matrixText = [this](const QMatrix4x4& matrix)
    {
        const QString path = dir.filePath(QStringLiteral("matrix%1.ini").arg(++files));
        {
            // The block ends the QSettings object, whose destructor writes the file out before it
            // is read below.
            QSettings written(path, QSettings::IniFormat);
            written.setValue(QStringLiteral("matrix"), matrix);
        }
        const QByteArray text = Testing::readFile(path);
        // 7 is the length of "matrix="; the text runs from there to the end of its line, with its
        // escapes as they are.
        const qsizetype start = text.indexOf("matrix=") + 7;
        return text.mid(start, text.indexOf('\n', start) - start);
    };
    // Differs from the identity, so a value that was kept can be told from the default.
    QMatrix4x4 placed;
    placed.translate(0.25f, -0.5f);
    placed.scale(1.5f);
    const QByteArray whole = matrixText(placed);
    // Cut at an escape's backslash past the middle, as a full disk cuts a line.
    const QByteArray cut = whole.left(whole.indexOf('\\', whole.size() / 2)) + ")";
    // A well-formed matrix whose x scale of zero leaves the model no width.
    QMatrix4x4 flat;
    flat.scale(0.0f, 1.0f);
    QMatrix4x4 nan;
    // Row 0, column 3 is the x translation, so the scale is in order and a check of the scale
    // alone would miss this one.
    nan(0, 3) = std::numeric_limits<float>::quiet_NaN();

    struct Case
    {
        const char* name;
        QByteArray value;
        bool kept;
    };
    // The cut text got its closing bracket back, so it still has the outer form of a stored
    // variant and has to be rejected for its content.
    const Case matrices[] = {
        {"whole", whole, true},
        {"cut", cut, false},
        {"no width", matrixText(flat), false},
        {"not a number", matrixText(nan), false},
    };
    for (const Case& c : matrices)
    {
        SCOPED_TRACE(c.name);
        // The same text goes to the key in General and to the one in the model's group, so both
        // places that read a matrix have to reject it.
        const Settings s = load("[General]\nmatrix=" + c.value + "\n[Model_0]\npath=" + modelPath.toUtf8() +
                                "\nmatrix=" + c.value + "\n");
        ASSERT_EQ(s.models.size(), 1);
        const QMatrix4x4 expected = c.kept ? placed : QMatrix4x4();
        EXPECT_EQ(s.models[0].matrix, expected) << s.models[0].matrix(0, 0);
        EXPECT_EQ(s.matrix, expected);
        // What is saved back is the default, not the broken value.
        const QString saved = saveAndRead(s);
        // Read through QSettings and not through load(), which would repair a broken value and so
        // hide it. A key that is absent gives the identity here too.
        EXPECT_EQ(QSettings(iniPath, QSettings::IniFormat)
                      .value(QStringLiteral("Model_0/matrix"))
                      .value<QMatrix4x4>(),
                  expected)
            << saved.toStdString();
    }

    // Both sides must be above zero. QSize::isValid() would not be enough as a check, since it
    // accepts 0 by 0. A side of 1 is enough, and 16384 still stands.
    const std::pair<const char*, QSize> sizes[] = {
        {"@Size(512 512)", QSize(512, 512)}, {"@Size(0 0)", QSize()},
        {"@Size(-5 10)", QSize()},           {"@Size(10 0)", QSize()},
        {"@Size(-1 -1)", QSize()},           {"@Size(1 16384)", QSize(1, 16384)},
    };
    for (const auto& [text, expected] : sizes)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(load(QByteArray("[General]\nmaskTextureSize=") + text + "\n").maskTextureSize, expected);
    }
}

// The keys are present, so a default meant for missing keys does not cover them: the conversion
// itself has to be seen to fail. @Invalid() is how QSettings writes a variant without a value.
TEST_F(IniSettingsTest, UnconvertibleValuesTakeTheirDefaults)
{
    const Settings s = load("[General]\nport=abc\nautoCamera=maybe\nlipSyncScale=loud\nmatrix=7\n"
                            "maskTextureSize=big\nlastEffect=none\nvantorDelayMs=@Invalid()\n");
    EXPECT_EQ(s.port, 54321);
    EXPECT_TRUE(s.autoCamera);
    EXPECT_FLOAT_EQ(s.lipSyncScale, 1.0f);
    EXPECT_TRUE(s.matrix.isIdentity());
    EXPECT_FALSE(s.maskTextureSize.isValid());
    EXPECT_TRUE(s.lastEffect.isEmpty());
    EXPECT_EQ(s.vantorDelayMs, 1000);
}

// Integer texts beyond int: taken as they stand they would wrap (4294967318 to 22), so they take
// the key's default; the ends of the range are kept.
TEST_F(IniSettingsTest, IntegersBeyondTheIntRangeTakeTheirDefaults)
{
    struct Case
    {
        const char* key;
        const char* text;
        // A member pointer lets one table cover different fields; s.*c.field reads the field that
        // the row names.
        int Settings::*field;
        int expected;
    };
    // 18446744073709551617 is 2^64 + 1 and 99999999999999999999 is larger still, so converting
    // through 64 bits is not enough either. Port 2147483647 stays, because what load() applies
    // here is the range of int and not that of ports. The lowest int is written as -2147483647 -
    // 1, since the literal 2147483648 does not fit into int.
    const Case cases[] = {
        {"vantorPort", "4294967318", &Settings::vantorPort, 22033},
        {"moveDelayMs", "2147483648", &Settings::moveDelayMs, 100},
        {"port", "-2147483649", &Settings::port, 54321},
        {"mocopiPort", "18446744073709551617", &Settings::mocopiPort, 12351},
        {"vantorDelayMs", "99999999999999999999", &Settings::vantorDelayMs, 1000},
        {"pluginApiPort", "2147483647", &Settings::pluginApiPort, 2147483647},
        {"screenshotTimer", "-2147483648", &Settings::screenshotTimer, -2147483647 - 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        const Settings s = load(QByteArray("[General]\nversion=2.5.1\n") + c.key + "=" + c.text + "\n");
        EXPECT_EQ(s.*c.field, c.expected);
    }
    // Keys of a group and of an array entry follow the same rule.
    const Settings s = load("[General]\nversion=2.5.1\n[Model_0]\npath=" + modelPath.toUtf8() +
                            "\norder=4294967299\nactMtnIndices\\1\\mtnIndex=4294967301\n"
                            "actMtnIndices\\size=1\n");
    ASSERT_EQ(s.models.size(), 1);
    // Wrapped, the order would be 3 and the mtnIndex 5. The order falls back to 0, the value for a
    // missing key, and the array entry is left out altogether.
    EXPECT_EQ(s.models[0].order, 0);
    EXPECT_TRUE(s.models[0].actMtnIndices.isEmpty());
}

// A colour as a hand or an older writer leaves it, as text: converted as Qt converts it, and no
// colour at all where the text names none, so that neither a save nor the scene restore meets an
// invalid colour.
TEST_F(IniSettingsTest, ColoursWrittenAsTextLoadAsColoursOrNotAtAll)
{
    struct Case
    {
        const char* text;
        std::optional<QColor> expected;
    };
    // With eight digits Qt reads alpha first, so #20406080 has alpha 0x20 and red 0x40, while the
    // QColor constructor takes alpha last. The comma makes "1, 2" a string list for QSettings
    // rather than one text.
    const Case cases[] = {
        {"red", QColor(Qt::red)}, {"#20406080", QColor(0x40, 0x60, 0x80, 0x20)},
        {"bogus", std::nullopt},  {"", std::nullopt},
        {"1, 2", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const QByteArray text(c.text);
        Settings s = load("[General]\nversion=2.5.1\n[Model_0]\npath=" + modelPath.toUtf8() +
                          "\nDrawable_X\\multiplyColor=" + text + "\nDrawable_X\\screenColor=" + text + "\n");
        ASSERT_EQ(s.models.size(), 1);
        // The drawable is loaded even where the text names no colour; its optional colours then
        // stay empty. The save below leaves such a drawable out, so the second load finds none.
        ASSERT_EQ(s.models[0].drawables.size(), 1);
        const Model::Drawable& drawable = s.models[0].drawables[0];
        EXPECT_EQ(drawable.multiplyColor, c.expected);
        EXPECT_EQ(drawable.screenColor, c.expected);

        const QString saved = saveAndRead(s);
        EXPECT_EQ(saved.contains(QStringLiteral("Drawable_X")), c.expected.has_value())
            << saved.toStdString();
        const Settings back = load(saved.toUtf8());
        ASSERT_EQ(back.models.size(), 1);
        ASSERT_EQ(back.models[0].drawables.size(), c.expected ? 1 : 0);
        if (c.expected)
        {
            EXPECT_EQ(back.models[0].drawables[0].multiplyColor, c.expected);
            EXPECT_EQ(back.models[0].drawables[0].screenColor, c.expected);
        }
    }
}

TEST_F(IniSettingsTest, GroupsLoadInTheOrderOfTheirNumbers)
{
    QByteArray ini = "[General]\nversion=2.0.0\n";
    // It takes eleven groups to show the order, because Model_10 sorts before Model_2 as text:
    // sorted by name, m10 would come third.
    for (int n = 0; n <= 10; ++n)
    {
        const QString path = touch(QStringLiteral("m%1.model3.json").arg(n));
        ini += "[Model_" + QByteArray::number(n) + "]\npath=" + path.toUtf8() + "\n";
    }
    // Both paths exist, so it is the names that keep these groups out: one has no number, the
    // other has a different prefix.
    ini += "[Model_x]\npath=" + modelPath.toUtf8() + "\n[Other_1]\npath=" + modelPath.toUtf8() + "\n";
    const Settings s = load(ini);
    ASSERT_EQ(s.models.size(), 11);
    for (int n = 0; n <= 10; ++n)
    {
        EXPECT_TRUE(s.models[n].path.endsWith(QStringLiteral("m%1.model3.json").arg(n)));
        EXPECT_EQ(s.models[n].order, 0); // a missing order reads as 0, not -1
    }
}

TEST_F(IniSettingsTest, DrawablesAndTheLegacyInvisibleList)
{
    // The old list marks A, B and C as invisible, but a drawable's own key wins over it, so A
    // stays visible. B combines its colour with the visibility from the list. E gets an entry
    // although its key is unknown, but one without a value. Foo_F lacks the prefix and is ignored.
    const Settings s = load(
        "[General]\nversion=2.0.0\n[Model_0]\npath=" + modelPath.toUtf8() +
        "\ninvisibleDrawableIds=A, B, C\n"
        "Drawable_A\\visible=true\n"
        "Drawable_B\\screenColor=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xff\\xff\\0\\0\\xff\\xff\\0\\0)\n"
        "Drawable_D\\itemAttachEnabled=false\n"
        "Drawable_E\\other=1\n"
        "Foo_F\\visible=false\n");
    ASSERT_EQ(s.models.size(), 1);
    // Looked up by id, so the test does not depend on the order in which the list and the keys are
    // merged.
    QHash<QString, Model::Drawable> byId;
    for (const Model::Drawable& d : s.models[0].drawables)
    {
        byId.insert(d.id, d);
    }
    EXPECT_EQ(byId.size(), 5);
    EXPECT_EQ(byId[QStringLiteral("A")].visible, std::optional<bool>(true));
    EXPECT_EQ(byId[QStringLiteral("B")].visible, std::optional<bool>(false));
    EXPECT_EQ(byId[QStringLiteral("B")].screenColor, std::optional<QColor>(QColor(255, 0, 255)));
    EXPECT_EQ(byId[QStringLiteral("C")].visible, std::optional<bool>(false));
    EXPECT_EQ(byId[QStringLiteral("D")].itemAttachEnabled, std::optional<bool>(false));
    EXPECT_FALSE(byId[QStringLiteral("D")].visible.has_value());
    EXPECT_FALSE(byId[QStringLiteral("E")].hasValue());
    EXPECT_FALSE(byId.contains(QStringLiteral("F")));
}

TEST_F(IniSettingsTest, DroppedModelsAndItems)
{
    const QString second = touch(QStringLiteral("b.model3.json"));
    const QString picture = touch(QStringLiteral("p.png"));
    // Model_0 and Item_1 go because their files are missing, and Item_2 because it has no path.
    // The indices inside the items count the models as written, with the dropped one included.
    const QByteArray ini = "[General]\nversion=2.0.0\n"
                           "[Model_0]\npath=/gone/x.model3.json\n"
                           "[Model_1]\npath=" +
                           modelPath.toUtf8() +
                           "\n"
                           "[Model_2]\npath=" +
                           second.toUtf8() +
                           "\n"
                           "[Item_0]\npath=" +
                           picture.toUtf8() +
                           "\nmodelIndex=2\ninterlayerTargetModelIndex=0\nwrapTargetModelIndex=1\n"
                           "[Item_1]\npath=/gone/y.png\n"
                           "[Item_2]\nmodelIndex=1\n"
                           "[Item_3]\npath=" +
                           picture.toUtf8() + "\n";
    const Settings s = load(ini);
    ASSERT_EQ(s.models.size(), 2);
    EXPECT_EQ(s.models[0].path, modelPath);
    ASSERT_EQ(s.items.size(), 2);
    // Positions follow the models that are left; a dropped target is no target.
    EXPECT_EQ(s.items[0].modelIndex, 1);
    // Model_1 and Model_2 move up to positions 0 and 1. A stored 2 therefore becomes 1 and a
    // stored 1 becomes 0, while the stored 0 pointed at the dropped model.
    EXPECT_EQ(s.items[0].interlayerTargetModelIndex, -1);
    EXPECT_EQ(s.items[0].wrapTargetModelIndex, 0);
    // Item_3 has nothing but a path. Its model index and both flags come out as in a new record,
    // unlike the weight, which a new record sets to 1.
    EXPECT_EQ(s.items[1].modelIndex, -1);
    EXPECT_FLOAT_EQ(s.items[1].effectorWeight, 0.0f); // missing key reads as 0
    EXPECT_TRUE(s.items[1].visible);
    EXPECT_TRUE(s.items[1].attachable);
}

// An array's "size" is text anyone can edit: the loops never go beyond the entries present.
TEST_F(IniSettingsTest, ArraySizesAreBoundedByTheEntriesPresent)
{
    // 4294967298 would wrap to 2, the very number of plugins present, so a wrapped size would look
    // right in the result. 1000000000 fits into int and has to stop at the entries found. Size 2
    // is itself one too many for the arrays that hold a single entry.
    for (const QByteArray& size : {QByteArray("2147483648"), QByteArray("4294967298"), QByteArray("-3"),
                                   QByteArray("1000000000"), QByteArray("2"), QByteArray("zz")})
    {
        SCOPED_TRACE(size.toStdString());
        const Settings s =
            load("[General]\nversion=2.0.0\n"
                 "ApiPlugin\\1\\name=one\nApiPlugin\\2\\name=two\nApiPlugin\\size=" +
                 size +
                 "\n"
                 "[Model_0]\npath=" +
                 modelPath.toUtf8() + "\nactMtnIndices\\1\\mtnIndex=5\nactMtnIndices\\size=" + size +
                 "\n"
                 "[Camera]\nadjusters\\1\\pluginName=p\nadjusters\\1\\cameraId=c\n"
                 "adjusters\\1\\parameters\\1\\id=x\nadjusters\\1\\parameters\\size=" +
                 size + "\nadjusters\\size=" + size + "\n");
        // Sizes beyond int read as no entries at all, never as what they wrap to.
        const bool usable = size == "2" || size == "1000000000";
        EXPECT_EQ(s.apiPlugins.size(), usable ? 2 : 0);
        EXPECT_EQ(s.models[0].actMtnIndices, usable ? QList<int>{5} : QList<int>{});
        if (usable)
        {
            ASSERT_EQ(s.adjusters.size(), 1);
            // The nested array was given the same size text, so the bound has to hold at both
            // levels.
            EXPECT_EQ(s.adjusters.begin()->parameters.size(), 1);
        }
        else
        {
            EXPECT_TRUE(s.adjusters.isEmpty());
        }
    }
}

TEST_F(IniSettingsTest, OlderClearSecretsMoveIntoTheKeychain)
{
    // Uses keys of an older layout: savePasswordEnabled is read into saveLoginData and
    // globalDeviceName into loginData.
    Settings s =
        load("[General]\nversion=1.5.0\nemail=a@b.c\npassword=hunter2\nsavePasswordEnabled=1\n"
             "globalDeviceName=ZW5jaXBoZXJlZA==\nvantorToken=editor-secret\n"
             "ApiPlugin\\1\\name=Tool\nApiPlugin\\1\\developer=Dev\nApiPlugin\\1\\token=plugin-secret\n"
             "ApiPlugin\\2\\name=Other\nApiPlugin\\2\\developer=Dev\nApiPlugin\\size=2\n");
    EXPECT_EQ(s.email, QStringLiteral("a@b.c"));
    EXPECT_EQ(s.password, QStringLiteral("hunter2"));
    EXPECT_EQ(s.saveLoginData, 1);
    EXPECT_EQ(s.vantorToken, QStringLiteral("editor-secret"));
    ASSERT_EQ(s.apiPlugins.size(), 2);
    EXPECT_EQ(s.apiPlugins[0].token, QStringLiteral("plugin-secret"));
    EXPECT_TRUE(legacy.vantorToken);
    EXPECT_TRUE(legacy.signIn);
    // Positions count from 0, while array keys in the file count from 1, so the first plugin is
    // entry 0. The second had no token in the file and is not listed.
    EXPECT_EQ(legacy.pluginTokenEntries, QList<int>{0});

    // Set after loading, to show that a new token takes the same way into the store as one moved
    // out of the file.
    s.apiPlugins[1].token = QStringLiteral("second");
    const QString text = saveAndRead(s);
    EXPECT_EQ(s.loginData, QStringLiteral("ZW5jaXBoZXJlZA==")); // read once, for the move into the keychain
    // Key names are searched for along with the values, so an old key left behind without its
    // value fails the test too.
    for (const char* secret :
         {"a@b.c", "hunter2", "editor-secret", "plugin-secret", "second", "token", "savePasswordEnabled",
          "email", "password", "globalDeviceName", "ZW5jaXBoZXJlZA"})
    {
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
    }
    EXPECT_EQ(secrets.entries.value(Settings::vantorTokenSecretName()), QStringLiteral("editor-secret"));
    EXPECT_EQ(secrets.entries.value(Settings::apiPluginSecretName(s.apiPlugins, 0)),
              QStringLiteral("plugin-secret"));
    EXPECT_EQ(secrets.entries.value(Settings::apiPluginSecretName(s.apiPlugins, 1)),
              QStringLiteral("second"));

    // The next start reads them from the keychain.
    const Settings again = load(Testing::readFile(iniPath));
    EXPECT_EQ(again.vantorToken, QStringLiteral("editor-secret"));
    EXPECT_EQ(again.apiPlugins[0].token, QStringLiteral("plugin-secret"));
    // The clear secrets are gone from the file, so there is nothing left to move a second time.
    EXPECT_FALSE(legacy.any());
}

// A name built from developer and plugin name alone would be the same three times, and the last
// token would replace the others. apiPluginSecretName() therefore takes the list and a position,
// and the plugins have to keep their order in the file for the tokens to find their owners.
TEST_F(IniSettingsTest, PluginsSharingNameAndDeveloperKeepTheirOwnTokens)
{
    Settings s = load("[General]\nversion=2.5.1\n");
    ApiPlugin plugin;
    plugin.name = QStringLiteral("Lights");
    plugin.developer = QStringLiteral("Stage");
    for (const char* token : {"first", "second", "third"})
    {
        plugin.token = QLatin1String(token);
        s.apiPlugins.append(plugin);
    }
    saveAndRead(s);
    // The first keeps the entry name earlier versions used.
    EXPECT_EQ(secrets.entries.value(QStringLiteral("ApiPlugin/Stage/Lights")), QStringLiteral("first"));
    // Loads the saved file where it is, with the same store, instead of passing its text through
    // load().
    QSettings file(iniPath, QSettings::IniFormat);
    Settings again;
    again.load(file, QStringLiteral("/default/model.model3.json"), secrets);
    ASSERT_EQ(again.apiPlugins.size(), 3);
    EXPECT_EQ(again.apiPlugins[0].token, QStringLiteral("first"));
    EXPECT_EQ(again.apiPlugins[1].token, QStringLiteral("second"));
    EXPECT_EQ(again.apiPlugins[2].token, QStringLiteral("third"));
}

TEST_F(IniSettingsTest, AKeychainThatDoesNotAnswerLosesNoSecret)
{
    secrets.entries.insert(Settings::vantorTokenSecretName(), QStringLiteral("kept"));
    // The store fails during the load and works again for the save, which is when an empty
    // vantorToken could replace the kept one. A token that could not be read must therefore not
    // reach the store as a changed, empty value.
    secrets.answering = false;
    Settings s = load("[General]\nversion=2.5.1\n");
    EXPECT_TRUE(s.vantorToken.isEmpty());
    secrets.answering = true;
    saveAndRead(s);
    EXPECT_EQ(secrets.entries.value(Settings::vantorTokenSecretName()), QStringLiteral("kept"));
}

TEST_F(IniSettingsTest, SavedFileHasItsKeysInTheirSectionsAndRoundTrips)
{
    // The numbers have gaps and two of the three groups point at missing files, so the save has to
    // number from 0 again and leave nothing of the old groups behind.
    Settings s = load("[General]\nversion=2.0.0\n[Model_5]\npath=" + modelPath.toUtf8() +
                      "\n[Item_7]\npath=/gone\n[Model_9]\npath=/gone\n");
    s.recovery();
    Model model;
    model.path = modelPath;
    model.order = 3;
    model.actMtnIndices = {2};
    Model::Drawable drawable;
    drawable.id = QStringLiteral("D1");
    drawable.multiplyColor = QColor(10, 20, 30);
    // Has an id but no value, so it is expected to be left out of the file.
    Model::Drawable empty;
    empty.id = QStringLiteral("D2");
    model.drawables = {drawable, empty};
    s.models.append(model);
    Item item;
    // Points at an existing file, or the item would be dropped on the way back. Its modelIndex of
    // 1 is the model appended above; the loaded one is at 0.
    item.path = modelPath;
    item.modelIndex = 1;
    item.actExpIndices = {0, 1};
    item.weight = QVector3D(1, 2, 3);
    s.items.append(item);
    Adjuster adjuster;
    adjuster.parameters.append({QStringLiteral("p"), 0.5f, 2.0f, 3.0f});
    adjuster.pluginJson = QJsonObject{{QStringLiteral("k"), 1}};
    s.adjusters.insert({QStringLiteral("plug"), QStringLiteral("cam")}, adjuster);
    Adjuster other;
    other.pluginJson = QJsonObject{{QStringLiteral("k"), 2}};
    s.adjusters.insert({QStringLiteral("plug2"), QStringLiteral("cam2")}, other);
    // Switched on here, yet both the file and the reloaded record are expected to have it off:
    // this flag is not carried into the next start.
    s.obsPluginEnabled = true;
    s.recordKey = QStringLiteral("Ctrl+R");
    s.vantorToken = QStringLiteral("tok");

    const QString text = saveAndRead(s);
    const auto sections = parseIni(text.toUtf8());
    QStringList names;
    for (const auto& section : sections)
    {
        names.append(section.name);
    }
    // The model loaded from Model_5 is now Model_0, and the appended one is Model_1. No plugin was
    // added, yet an ApiPlugin section is expected.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("General"), QStringLiteral("ApiPlugin"), QStringLiteral("Camera"),
                           QStringLiteral("Item_0"), QStringLiteral("Model_0"), QStringLiteral("Model_1"),
                           QStringLiteral("Shortcut")}));
    const auto* general = Testing::findSection(sections, QStringLiteral("General"));
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->lines.contains(QStringLiteral("version=2.5.1")));
    EXPECT_TRUE(general->lines.contains(QStringLiteral("obsPluginEnabled=false")));
    EXPECT_TRUE(general->lines.contains(QStringLiteral("globalDeviceEnabled=-1")));
    EXPECT_FALSE(general->keys.contains(QStringLiteral("vantorToken")));
    EXPECT_FALSE(text.contains(QStringLiteral("tok\n")));
    const auto* model0 = Testing::findSection(sections, QStringLiteral("Model_0"));
    ASSERT_NE(model0, nullptr);
    // An empty list leaves no size key, while the list with one entry in Model_1 writes size=1.
    EXPECT_FALSE(model0->keys.contains(QStringLiteral("actExpIndices\\size")));
    const auto* model1 = Testing::findSection(sections, QStringLiteral("Model_1"));
    ASSERT_NE(model1, nullptr);
    EXPECT_TRUE(model1->keys.contains(QStringLiteral("Drawable_D1\\multiplyColor")));
    EXPECT_FALSE(model1->keys.join(u' ').contains(QStringLiteral("Drawable_D2")));
    EXPECT_TRUE(model1->lines.contains(QStringLiteral("actMtnIndices\\size=1")));
    const auto* shortcut = Testing::findSection(sections, QStringLiteral("Shortcut"));
    ASSERT_NE(shortcut, nullptr);
    // This count has to follow when a shortcut key is added to the saved section or taken out of
    // it.
    EXPECT_EQ(shortcut->keys.size(), 26);
    const auto* camera = Testing::findSection(sections, QStringLiteral("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->lines.contains(QStringLiteral("adjusters\\size=2")));

    const Settings back = load(text.toUtf8());
    EXPECT_FALSE(back.obsPluginEnabled);
    EXPECT_EQ(back.recordKey, QStringLiteral("Ctrl+R"));
    // Comes from the store, as the file does not hold it.
    EXPECT_EQ(back.vantorToken, QStringLiteral("tok"));
    ASSERT_EQ(back.models.size(), 2);
    EXPECT_EQ(back.models[1].order, 3);
    EXPECT_EQ(back.models[1].actMtnIndices, QList<int>{2});
    ASSERT_EQ(back.models[1].drawables.size(), 1);
    EXPECT_EQ(back.models[1].drawables[0].multiplyColor, std::optional<QColor>(QColor(10, 20, 30)));
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_EQ(back.items[0].modelIndex, 1);
    EXPECT_EQ(back.items[0].actExpIndices, (QList<int>{0, 1}));
    EXPECT_EQ(back.items[0].weight, QVector3D(1, 2, 3));
    ASSERT_EQ(back.adjusters.size(), 2);
    const Adjuster& a = back.adjusters.value({QStringLiteral("plug"), QStringLiteral("cam")});
    ASSERT_EQ(a.parameters.size(), 1);
    // upperScale is the last of the three different numbers given above, so a mix-up with its
    // neighbours would show.
    EXPECT_FLOAT_EQ(a.parameters[0].upperScale, 3.0f);
    EXPECT_EQ(a.pluginJson.value(QStringLiteral("k")).toInt(), 1);
    // Adjusters are looked up by a pair of names. This one has no parameters and must still come
    // back with its own JSON.
    EXPECT_EQ(back.adjusters.value({QStringLiteral("plug2"), QStringLiteral("cam2")})
                  .pluginJson.value(QStringLiteral("k"))
                  .toInt(),
              2);
}

} // namespace
} // namespace Tavrin::Selvo::Ini
