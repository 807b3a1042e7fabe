/*
 * Checks the four lists of adjuster rows behind a camera window and their link with the settings.
 * A callback names the storage key for each list, and the rows ask it again when they load or
 * store, so a change of camera or validity takes effect without rebuilding them. Edits go from a
 * row to the settings, and the settings' change signal brings them to the rows of other windows on
 * the same key. The write counts guard that loop: a row that takes over a stored value must not
 * store it again. The last test feeds live values, where the lists differ in how they treat
 * missing ones.
 */
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_adjuster_rows.hpp"
#include "stored_settings.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrin::Selvo;
using Rows = Vevo::Qml::CameraAdjusterRows;
using Vevo::Qml::AdjusterItem;
using Vevo::Qml::AdjusterStorage;

namespace
{

// The motion-capture list is built from the ids handed in, and its numbers follow their order: 1
// and 2.
const QStringList mocopiIds = {QStringLiteral("BodyAngleX"), QStringLiteral("ArmLeftAngleY")};

// The key callback captures this object and reads its members at each call, so a test changes the
// key by assigning a member. For the same reason a window must stay where it was built.
struct Window
{
    // The keys one camera window would have: face and hands follow their sources' validity.
    Window(Vevo::Settings* settings)
    {
        // Made in the constructor's body, after the members below have their values, because
        // building the rows already asks for the keys.
        rows = std::make_unique<Rows>(
            settings, mocopiIds,
            [this, settings](Rows::Kind kind) -> AdjusterStorage
            {
                switch (kind)
                {
                case Rows::Face:
                    // The last value tells whether the key may be used for storing; a test clears
                    // it to imitate a source that is not valid.
                    return {settings, QStringLiteral("face mesh"), faceCamera, faceValid};
                case Rows::Hands:
                    return {settings, QStringLiteral("palm"), QStringLiteral("cam"), true};
                case Rows::Mobile:
                    return {settings, QLatin1String(Rows::mobilePluginName), phone};
                case Rows::Mocopi:
                    // The camera part is left empty: these rows accept a change under any camera
                    // id, as the two-window test shows.
                    return {settings, QLatin1String(Rows::mocopiPluginName), QString()};
                }
                return {};
            },
            nullptr);
    }
    AdjusterItem* face(const char* id) const { return rows->row(Rows::Face, QString::fromLatin1(id)); }

    QString faceCamera = QStringLiteral("cam");
    bool faceValid = true;
    QString phone = QStringLiteral("my phone");
    std::unique_ptr<Rows> rows;
};

QList<int> indexes(const QList<AdjusterItem*>& rows)
{
    QList<int> result;
    for (const AdjusterItem* row : rows)
    {
        result.append(row->index());
    }
    return result;
}

} // namespace

TEST(CameraAdjusterRows, BuildsFourFixedListsWithTheirNumbers)
{
    // Null settings are allowed: the rows are built the same way but neither load nor store.
    Window window(nullptr);
    const Rows& rows = *window.rows;
    ASSERT_EQ(rows.rows(Rows::Face).size(), 15);
    EXPECT_EQ(rows.rows(Rows::Face).first()->id(), QStringLiteral("FaceFound"));
    EXPECT_EQ(rows.rows(Rows::Face).last()->id(), QStringLiteral("MouthSpread"));
    ASSERT_EQ(rows.rows(Rows::Hands).size(), 28);
    EXPECT_EQ(rows.rows(Rows::Hands).last()->id(), QStringLiteral("HandDistance"));
    EXPECT_EQ(rows.rows(Rows::Hands).last()->index(), 28);
    ASSERT_EQ(rows.rows(Rows::Mobile).size(), 19);
    // The numbers are not positions: after 1 ... 15 the phone list jumps to 23, so the row at
    // position 15 has the number 23.
    EXPECT_EQ(indexes(rows.rows(Rows::Mobile)),
              QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26}));
    EXPECT_EQ(rows.rows(Rows::Mobile).at(15)->id(), QStringLiteral("EyeSmileLeft"));
    EXPECT_EQ(indexes(rows.rows(Rows::Mocopi)), QList<int>({1, 2}));
    EXPECT_EQ(rows.row(Rows::Mocopi, QStringLiteral("ArmLeftAngleY")), rows.rows(Rows::Mocopi).at(1));
    // A lookup stays within its own list; this id exists, but among the hands.
    EXPECT_EQ(rows.row(Rows::Face, QStringLiteral("HandDistance")), nullptr);
    // Without settings an edit stays in the row.
    window.face("Yaw")->setMin(-10);
    EXPECT_FLOAT_EQ(window.face("Yaw")->min(), -10.0f);
    // An empty id is the answer for a parameter that has nothing stored.
    EXPECT_EQ(rows.storage(Rows::Face).parameter(QStringLiteral("Yaw")).id, QString());
}

TEST(CameraAdjusterRows, StoresEditsOnlyUnderAnAvailableKeyAndReloadsOnAKeyChange)
{
    Testing::StoredSettings stored;
    Vevo::Settings& settings = *stored.settings;
    // The numbers are the neutral value, the lower scale and the upper scale, in this order.
    Ini::Adjuster::Parameter yaw{QStringLiteral("Yaw"), 5.0f, 2.0f, 1.0f};
    settings.setAdjusterParameter(QStringLiteral("face mesh"), QStringLiteral("cam"), yaw);

    Window window(&settings);
    EXPECT_EQ(window.face("Yaw")->defaultValue(), 5.0f) << "built rows load what is stored";
    EXPECT_EQ(window.face("Yaw")->lowerScale(), 2.0f);

    // No reload follows, so the row keeps its values and the edit below finds a key that is not
    // available: it stays in the row and is not stored.
    window.faceValid = false;
    QSignalSpy writes(&settings, &Vevo::Settings::adjusterParameterChanged);
    window.face("Yaw")->setDefaultValue(7.0f);
    EXPECT_EQ(writes.count(), 0);
    window.faceValid = true;
    // Once the key is available again, the reload takes the stored 5 over the unsaved 7. Storing
    // the 7 instead would overwrite the user's saved value.
    window.rows->reload();
    EXPECT_EQ(window.face("Yaw")->defaultValue(), 5.0f) << "the stored values replace the unsaved edit";
    EXPECT_EQ(writes.count(), 0) << "a reload writes nothing back";

    // Another camera: rows of parameters stored there change, the others keep their values.
    settings.setAdjusterParameter(QStringLiteral("face mesh"), QStringLiteral("cam 2"),
                                  {QStringLiteral("Yaw"), -1.0f, 1.0f, 3.0f});
    // The row compares the key of a change with its own, which still names "cam".
    EXPECT_EQ(window.face("Yaw")->defaultValue(), 5.0f) << "another camera's change is not shown";
    writes.clear();
    // Assigning the camera does nothing by itself; the reload makes the rows read under the new
    // key.
    window.faceCamera = QStringLiteral("cam 2");
    window.rows->reload();
    EXPECT_EQ(window.face("Yaw")->defaultValue(), -1.0f);
    EXPECT_EQ(window.face("Yaw")->lowerScale(), 1.0f);
    EXPECT_EQ(window.face("Yaw")->upperScale(), 3.0f);
    EXPECT_EQ(writes.count(), 0);

    // The edit lands under "cam 2", the key at the time of writing. Pitch reaches 30 by default,
    // so 15 stores the upper scale 30 / 15 = 2.
    window.face("Pitch")->setMax(15.0f);
    ASSERT_EQ(writes.count(), 1);
    const auto written =
        settings.adjusterParameter(QStringLiteral("face mesh"), QStringLiteral("cam 2"), "Pitch");
    EXPECT_FLOAT_EQ(written.upperScale, 2.0f);
}

TEST(CameraAdjusterRows, TwoWindowsOnOneKeyStoreAnEditOnceAndBothShowIt)
{
    Testing::StoredSettings stored;
    Vevo::Settings& settings = *stored.settings;
    Window first(&settings);
    Window second(&settings);
    QSignalSpy writes(&settings, &Vevo::Settings::adjusterParameterChanged);

    // The second window takes the change from the settings' signal. If it stored what it had just
    // taken, there would be more than one write.
    first.face("Roll")->setMin(-15.0f);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_FLOAT_EQ(second.face("Roll")->lowerScale(), 2.0f);

    // A stored triple that changes all three numbers arrives whole, without a half-updated echo.
    writes.clear();
    // Each row takes the three numbers over one after another. If it stored after the first, the
    // settings would get the new neutral value with the old scales, and the count would exceed 1.
    settings.setAdjusterParameter(QStringLiteral("face mesh"), QStringLiteral("cam"),
                                  {QStringLiteral("Roll"), 4.0f, 3.0f, 0.5f});
    EXPECT_EQ(writes.count(), 1);
    for (const Window* window : {&first, &second})
    {
        EXPECT_EQ(window->face("Roll")->defaultValue(), 4.0f);
        EXPECT_EQ(window->face("Roll")->lowerScale(), 3.0f);
        EXPECT_EQ(window->face("Roll")->upperScale(), 0.5f);
    }

    // Phone rows follow the phone's name; motion-capture rows any camera id.
    settings.setAdjusterParameter(QStringLiteral("mobile"), QStringLiteral("other phone"),
                                  {QStringLiteral("EyeWide"), 0.5f, 1.0f, 1.0f});
    // The change is for another phone, so the row keeps 0; the same change under "my phone"
    // arrives.
    EXPECT_EQ(first.rows->row(Rows::Mobile, QStringLiteral("EyeWide"))->defaultValue(), 0.0f);
    settings.setAdjusterParameter(QStringLiteral("mobile"), QStringLiteral("my phone"),
                                  {QStringLiteral("EyeWide"), 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(first.rows->row(Rows::Mobile, QStringLiteral("EyeWide"))->defaultValue(), 0.5f);
    settings.setAdjusterParameter(QStringLiteral("mocopi"), QStringLiteral("anything"),
                                  {QStringLiteral("BodyAngleX"), 2.0f, 1.0f, 1.0f});
    EXPECT_EQ(second.rows->row(Rows::Mocopi, QStringLiteral("BodyAngleX"))->defaultValue(), 2.0f);
}

TEST(CameraAdjusterRows, MissingFaceValuesShowZeroAndMissingHandValuesKeepTheLast)
{
    Window window(nullptr);
    Rows& rows = *window.rows;
    // A face set counts as complete: Yaw is missing from the second one, so its row falls back to
    // 0 and does not freeze at 12.
    rows.setFaceValues({{"Yaw", 12.0f}, {"Pitch", 3.0f}});
    rows.setFaceValues({{"Pitch", 4.0f}});
    EXPECT_EQ(window.face("Yaw")->value(), 0.0f);
    EXPECT_EQ(window.face("Pitch")->value(), 4.0f);

    // A hand set may be partial: the right hand is missing from the second one and keeps 0.6.
    rows.setHandsValues({{"HandLeftOpen", 0.4f}, {"HandRightOpen", 0.6f}});
    rows.setHandsValues({{"HandLeftOpen", 0.3f}});
    EXPECT_EQ(rows.row(Rows::Hands, QStringLiteral("HandLeftOpen"))->value(), 0.3f);
    EXPECT_EQ(rows.row(Rows::Hands, QStringLiteral("HandRightOpen"))->value(), 0.6f);

    // Phone rows behave like face rows, so an empty set brings them to 0; motion-capture rows
    // behave like hand rows and keep the last value.
    rows.setMobileValues({{"MouthX", 0.2f}});
    rows.setMobileValues({});
    EXPECT_EQ(rows.row(Rows::Mobile, QStringLiteral("MouthX"))->value(), 0.0f);
    rows.setMocopiValues({{"BodyAngleX", 9.0f}});
    rows.setMocopiValues({{"ArmLeftAngleY", 1.0f}});
    EXPECT_EQ(rows.row(Rows::Mocopi, QStringLiteral("BodyAngleX"))->value(), 9.0f);
}
