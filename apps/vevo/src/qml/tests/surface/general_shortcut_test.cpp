// The application shortcut table over the hub's general actions: defaults, keys stored in
// settings.ini, duplicates, the relayed signals and a hub without actions.

#include "qml/common/general_shortcut.hpp"

#include "hub_fixture.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"

#include <QKeySequence>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

class GeneralShortcutTest : public Testing::HubTest
{
protected:
    // The release follows at once so that no key counts as held when the next one is pressed;
    // otherwise two calls could look like one combination.
    void press(Qt::Key key)
    {
        hub->hotkeysManager()->onDefaultKeyPressed(key, nullptr);
        hub->hotkeysManager()->onDefaultKeyReleased(key, nullptr);
    }

    // The base class is constructed first, so the hub already exists when this initializer reads
    // it.
    Qml::GeneralShortcut table{hub.get()};
};

TEST_F(GeneralShortcutTest, DefaultKeysAreReadFromTheActions)
{
    EXPECT_EQ(table.resetModel()->keyCombination(), QStringLiteral("Esc"));
    EXPECT_EQ(table.resetScene()->keyCombination(), QStringLiteral("Shift+Esc"));
    EXPECT_EQ(table.selectNextModel()->keyCombination(), QStringLiteral("Tab"));
    EXPECT_EQ(table.selectNextSceneObject()->keyCombination(), QStringLiteral("Shift+Tab"));
    // Qt's portable text puts Meta before Ctrl; the combination is the stored one.
    EXPECT_EQ(QKeySequence::fromString(table.maximizeWindow()->keyCombination(), QKeySequence::PortableText),
              QKeySequence(QStringLiteral("Ctrl+Meta+F"), QKeySequence::PortableText));
    // An action without a default key reads as an empty text.
    EXPECT_EQ(table.screenshot()->keyCombination(), QString());
    for (Qml::ShortcutItem* item : table.items())
    {
        // The pointer is used on the next lines, so a null one has to end the test here.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), &table);
        // An item without a key, such as the screenshot's, is not a duplicate either.
        EXPECT_FALSE(item->duplicate()) << item->keyCombination().toStdString();
    }
}

TEST_F(GeneralShortcutTest, AWrittenKeyLandsInTheShortcutGroupOfSettingsIni)
{
    Qml::ShortcutItem* item = table.screenshot();
    QSignalSpy changed(item, &Qml::ShortcutItem::keyCombinationChanged);
    // Writing through the property name takes the same way as a QML binding. The text is
    // normalized on the way in: "ctrl+k" is read back, and stored, as "Ctrl+K".
    item->setProperty("key", QStringLiteral("ctrl+k"));
    EXPECT_EQ(item->keyCombination(), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(hub->settings()->screenshotKey(), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(changed.size(), 1);
    // Writing the value it already has sends no signal, so the count stays at one.
    item->setKeyCombination(QStringLiteral("Ctrl+K"));
    EXPECT_EQ(changed.size(), 1);

    // The file is read through a separate QSettings below, so the settings have to be saved first.
    hub->settings()->save();
    {
        QSettings ini(Settings::path(), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Shortcut/screenshotKey")).toString(), QStringLiteral("Ctrl+K"));
    }

    // A key changed behind the item's back is seen at once; an empty text removes the key.
    hub->generalActions()->screenshot->hotkey()->setKeyCombinationString(QStringLiteral("F9"));
    EXPECT_EQ(item->keyCombination(), QStringLiteral("F9"));
    EXPECT_EQ(changed.size(), 2);
    item->setKeyCombination(QString());
    EXPECT_EQ(item->keyCombination(), QString());
    EXPECT_EQ(hub->settings()->screenshotKey(), QString());
    // A text that is no key sequence gives no key.
    item->setKeyCombination(QStringLiteral("Ctrl+NoSuchKey"));
    EXPECT_EQ(item->keyCombination(), QString());

    QSignalSpy background(item, &Qml::ShortcutItem::backgroundEnabledChanged);
    // The property write switches the flag and the setter repeats the same value, so a single
    // signal is expected for the two calls.
    item->setProperty("backgroundEnabled", true);
    item->setBackgroundEnabled(true);
    EXPECT_TRUE(hub->generalActions()->screenshot->hotkey()->isBackgroundEnabled());
    EXPECT_TRUE(item->backgroundEnabled());
    EXPECT_EQ(background.size(), 1);
}

TEST_F(GeneralShortcutTest, ADuplicateClearsOnTheNextTurnOfTheEventLoop)
{
    QSignalSpy screenshotMarked(table.screenshot(), &Qml::ShortcutItem::duplicateChanged);
    QSignalSpy recordMarked(table.record(), &Qml::ShortcutItem::duplicateChanged);
    // One item alone with Ctrl+J is no duplicate. The mark comes with the second item and reaches
    // both, with one signal each.
    table.screenshot()->setKeyCombination(QStringLiteral("Ctrl+J"));
    table.record()->setKeyCombination(QStringLiteral("Ctrl+J"));
    EXPECT_TRUE(table.screenshot()->duplicate());
    EXPECT_TRUE(table.record()->duplicate());
    EXPECT_EQ(screenshotMarked.size(), 1);
    EXPECT_EQ(recordMarked.size(), 1);

    table.record()->setKeyCombination(QStringLiteral("Ctrl+L"));
    EXPECT_FALSE(table.record()->duplicate());
    // The replaced hotkey still holds Ctrl+J until the event loop deletes it.
    EXPECT_TRUE(table.screenshot()->duplicate());
    // Running the pending deletions removes the old hotkey, and with it the last rival for Ctrl+J.
    Testing::flushDeletes();
    EXPECT_FALSE(table.screenshot()->duplicate());
    // The two signals are the mark being set and being cleared.
    EXPECT_EQ(screenshotMarked.size(), 2);
}

TEST_F(GeneralShortcutTest, ActionsAreRelayedExceptTheCameraResets)
{
    // Starting at methodOffset() leaves out the signals inherited from QObject. The spies follow
    // the order in which the signals are declared.
    const QMetaObject& meta = Qml::GeneralShortcut::staticMetaObject;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&table, meta.method(i)));
    }
    // Below, spies are picked by position, [2] and back(), so adding or moving a signal means
    // checking those as well as this count.
    ASSERT_EQ(spies.size(), 22u);
    const auto total = [&spies]
    {
        int sum = 0;
        for (const auto& spy : spies)
            sum += int(spy->size());
        return sum;
    };

    table.resetFace()->setKeyCombination(QStringLiteral("F7"));
    // This spy proves that F7 did trigger the action; without it, a total of zero could simply
    // mean that the key was never handled.
    QSignalSpy faceReset(hub->generalActions()->resetFace, &Action::triggered);
    press(Qt::Key_F7);
    EXPECT_EQ(faceReset.size(), 1);
    EXPECT_EQ(total(), 0);

    table.openSceneWindow()->setKeyCombination(QStringLiteral("F8"));
    press(Qt::Key_F8);
    EXPECT_EQ(spies.back()->size(), 1);
    // The total shows that no other signal came along with the expected one. It then goes from 1
    // to 2 for Escape, the default key of the model reset.
    EXPECT_EQ(total(), 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(spies[2]->size(), 1) << "resetModelExecuted";
    EXPECT_EQ(total(), 2);
}

TEST(GeneralShortcutWithoutHub, EveryRowReadsNull)
{
    Qml::GeneralShortcut table(nullptr);
    const QMetaObject& meta = Qml::GeneralShortcut::staticMetaObject;
    // The number of properties has to equal itemCount, so a new row must be added to both.
    // Starting at propertyOffset() skips QObject's own objectName.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), Qml::GeneralShortcut::itemCount);
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_EQ(meta.property(i).read(&table).value<QObject*>(), nullptr) << meta.property(i).name();
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
