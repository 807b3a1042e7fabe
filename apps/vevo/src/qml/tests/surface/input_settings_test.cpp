// The tracking-input context over the hub: whole-number wind, the relayed settings signals, the
// room's names, and the keyboard hand-over between key selectors, text fields and the hotkeys.

#include "qml/common/input_settings.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "hub_fixture.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Tavrin::Selvo::Vevo
{
namespace
{

class InputSettingsTest : public Testing::HubTest
{
protected:
    HotkeysManager::Mode mode() const { return hub->hotkeysManager()->mode(); }
    // Press and release are separate here so that a test can hold Shift while it presses another
    // key.
    void press(Qt::Key key) { hub->hotkeysManager()->onDefaultKeyPressed(key, nullptr); }
    void release(Qt::Key key) { hub->hotkeysManager()->onDefaultKeyReleased(key, nullptr); }

    // A QML control with the key selector's "select" method, recording what it was handed.
    std::unique_ptr<QObject> selector()
    {
        // `handed` is replaced by a longer array on each call. The combination is wrapped in an
        // array of its own, so it is appended as one element whatever its type.
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property var handed: []
                function select(comb) { handed = handed.concat([comb]) }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // A component that fails to load is reported here and gives a null pointer, so the caller
        // has to check before using it.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // The engine has to outlive the objects made by selector(). Tests keep those in local
    // variables, which are gone before the fixture's members are destroyed.
    QQmlEngine engine;
    Qml::InputSettings input{hub.get()};
};

TEST_F(InputSettingsTest, WindIsTruncatedTowardZeroAndWrittenAsAFloat)
{
    Settings& settings = *hub->settings();
    // -1.5 is the telling row: truncation gives -1, where rounding down would give -2. Likewise
    // -0.5 gives 0 and not -1.
    for (const auto& [stored, read] : std::vector<std::pair<float, int>>{{0.75f, 0}, {-1.5f, -1}, {-0.5f, 0}})
    {
        settings.setWindDirection(stored);
        settings.setWindStrength(stored);
        EXPECT_EQ(input.windDirection(), read) << stored;
        EXPECT_EQ(input.windStrength(), read) << stored;
    }
    input.setWindDirection(2);
    EXPECT_FLOAT_EQ(settings.windDirection(), 2.0f);
}

TEST_F(InputSettingsTest, EachSettingIsRelayedAsItsOwnSignalAndReadBackLive)
{
    Settings& s = *hub->settings();
    struct Row
    {
        const char* property;
        QVariant value;
    };
    // Every value differs from its default, so each write is a change.
    const std::vector<Row> rows{
        {"correctionLevel", 50},         {"autoCamera", false},
        {"blinkSyncEnabled", false},     {"blinkSyncRange", 0.25f},
        {"autoBlinkEnabled", true},      {"autoBlinkFrequency", 0.9f},
        {"autoBlinkIfNoTracking", true}, {"moveDelayMs", 250},
        {"windDirection", -1},           {"windStrength", 1},
        {"physicsWindEnabled", true},    {"physicsGravityEnabled", true},
        {"windEnabled", true},
    };
    const QMetaObject& meta = Qml::InputSettings::staticMetaObject;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.property);
        // A misspelled name gives index -1 and an invalid property, and the write below then fails
        // the test.
        const QMetaProperty property = meta.property(meta.indexOfProperty(row.property));
        // The spies are made anew for each row, so their counts start at zero and earlier writes
        // do not show.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&input, meta.method(i)));
        }
        ASSERT_TRUE(property.write(&input, row.value));
        EXPECT_EQ(property.read(&input), row.value);
        for (const auto& spy : spies)
        {
            // Just the property's own notify signal may fire, and once. Writing windDirection, for
            // example, must leave windStrength's signal at zero.
            const bool own = spy->signal() == property.notifySignal().methodSignature();
            EXPECT_EQ(spy->size(), own ? 1 : 0) << spy->signal().constData();
        }
    }
    // The hub's settings use other names for some of these: correctionLevel is stored as
    // inputCorrectionLevel, and physicsGravityEnabled as physicsGravity.
    EXPECT_EQ(s.inputCorrectionLevel(), 50);
    EXPECT_TRUE(s.physicsGravity());

    QSignalSpy index(&input, &Qml::InputSettings::faceAnalyzerIndexChanged);
    // Neither write may send a signal: the first repeats the current index, and the second is one
    // past the end, since a list of n names has the indexes 0 to n - 1.
    input.setFaceAnalyzerIndex(input.faceAnalyzerIndex());
    input.setFaceAnalyzerIndex(input.faceAnalyzerNameList().size());
    EXPECT_EQ(index.size(), 0);
}

TEST_F(InputSettingsTest, PartnersSharingAModelAreLeftOutOfTheNames)
{
    QSignalSpy changed(&input, &Qml::InputSettings::collaborationNameListChanged);
    EXPECT_TRUE(input.collaborationNameList().isEmpty());
    // The last field marks a partner who shares a model. Bo has it set and drops out, while Ann
    // and Cy keep their order. The whole list arrives as one change, hence one signal.
    hub->collaborationManager()->setUsers({{3, QStringLiteral("Ann"), false},
                                           {5, QStringLiteral("Bo"), true},
                                           {7, QStringLiteral("Cy"), false}});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(input.collaborationNameList(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Cy")}));
}

TEST_F(InputSettingsTest, TheLastControlToTakeTheKeyboardKeepsItUntilItLetsGo)
{
    // Plain objects are enough here, because the mode follows from the setter that was called and
    // not from the type of the control.
    QObject field;
    QObject keys;
    input.setActiveTextField(&field);
    EXPECT_EQ(mode(), HotkeysManager::TextFieldMode);
    input.setActiveKeySelector(&keys);
    EXPECT_EQ(mode(), HotkeysManager::KeySelectorMode);
    EXPECT_EQ(input.activeControl(), &keys);
    // The field's late unset does not take the keyboard from the selector.
    input.unsetActiveTextField(&field);
    EXPECT_EQ(mode(), HotkeysManager::KeySelectorMode);
    EXPECT_EQ(input.activeControl(), &keys);
    input.unsetActiveKeySelector(&keys);
    EXPECT_EQ(mode(), HotkeysManager::NormalMode);
    EXPECT_EQ(input.activeControl(), nullptr);

    // A release is matched by the object, not by the kind of control: the field took the keyboard
    // as a key selector, and letting go as a text field still brings back normal mode.
    input.setActiveKeySelector(&field);
    input.unsetActiveTextField(&field);
    EXPECT_EQ(mode(), HotkeysManager::NormalMode);
}

TEST_F(InputSettingsTest, AWholeCombinationGoesToTheActiveSelectorsSelect)
{
    std::unique_ptr<QObject> control = selector();
    ASSERT_TRUE(control);
    const auto handed = [&control] { return control->property("handed").toStringList(); };

    // Not active yet: the hotkeys are in normal mode and nothing is handed over.
    press(Qt::Key_A);
    release(Qt::Key_A);
    EXPECT_TRUE(handed().isEmpty());

    input.setActiveKeySelector(control.get());
    // A modifier alone is not yet a combination, so nothing is handed over while just Shift is
    // down.
    press(Qt::Key_Shift);
    EXPECT_TRUE(handed().isEmpty());
    press(Qt::Key_A);
    release(Qt::Key_A);
    release(Qt::Key_Shift);
    // There were two presses and two releases, but the list holds one entry, so the combination
    // was handed over once and as a whole.
    EXPECT_EQ(handed(), QStringList{QStringLiteral("Shift+A")});

    // A control without "select" is not called; a destroyed one receives nothing.
    QObject plain;
    input.setActiveKeySelector(&plain);
    press(Qt::Key_B);
    release(Qt::Key_B);
    input.setActiveKeySelector(control.get());
    // The control is destroyed while it is still the active one. The context notices and reads
    // null afterwards, so the next key finds no object to call.
    control.reset();
    EXPECT_EQ(input.activeControl(), nullptr);
    press(Qt::Key_C);
    release(Qt::Key_C);
    // The control never let go of the keyboard itself, so the mode stays as it was even though no
    // control is left.
    EXPECT_EQ(mode(), HotkeysManager::KeySelectorMode);
}

TEST(InputSettingsWithoutHub, ReadsAreNeutralAndTheControlStillChanges)
{
    Qml::InputSettings input(nullptr);
    // -1 means that no analyzer is chosen, as 0 would be the first valid index.
    EXPECT_EQ(input.faceAnalyzerIndex(), -1);
    EXPECT_EQ(input.correctionLevel(), 0);
    EXPECT_TRUE(input.mobileNameList().isEmpty());
    // With no settings to write to, the value is dropped and the strength still reads 0.
    input.setWindStrength(3);
    EXPECT_EQ(input.windStrength(), 0);
    QObject field;
    input.setActiveTextField(&field);
    // The active control is kept by the context itself, so it works without a hub; just the hotkey
    // mode has nowhere to go.
    EXPECT_EQ(input.activeControl(), &field);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
