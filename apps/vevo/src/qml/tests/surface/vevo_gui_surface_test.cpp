// The interface QML binds to: the meta-objects of VevoGui and the application-wide contexts (names,
// types, access and change signals in declaration order), a QML expression through the registered
// singleton, and the behaviours behind a few properties.

#include "qml/about/about_context.hpp"
#include "qml/common/general_shortcut.hpp"
#include "qml/common/input_settings.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/service_contexts.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "qml/option/option_context.hpp"

#include "hub_fixture.hpp"
#include "online/account_manager.hpp"
#include "qml/tests/no_account_service.hpp"
#include "settings/settings.hpp"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// One property row: "c" constant, "r" read-only with its change signal, "rw" writable with it.
struct PropertyRow
{
    const char* name;
    // Compared as text with what the meta-object reports, so a pointer type needs its full
    // namespace and the star, while a built-in or Qt type is just its name.
    const char* type;
    const char* access;
    // Only the signal's name, without its parameter list. It isn't looked at for "c" rows, where
    // the check is that no signal exists.
    const char* notify;
};

// The class's own members (its bases' left out), in declaration order.
std::vector<std::string> ownMethods(const QMetaObject& meta, QMetaMethod::MethodType kind)
{
    std::vector<std::string> names;
    // methodCount() includes the inherited members and methodOffset() is the index of the first
    // one the class adds, so starting there leaves the bases out. The indexes are those of the
    // whole chain, as meta.method() expects.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        const QMetaMethod method = meta.method(i);
        // The access test applies to invokable methods only; signals pass on their kind alone.
        // Slots have a kind of their own, so a public slot appears in neither a Signal nor a
        // Method list.
        if (method.methodType() == kind &&
            (kind != QMetaMethod::Method || method.access() == QMetaMethod::Public))
            names.push_back(method.methodSignature().toStdString());
    }
    return names;
}

// Pairs rows and properties by position, so a property added in the middle of a class needs its
// row at the same place. The function returns void because the fatal assertion needs that, and
// that assertion ends this helper only: the calling test goes on with its next check.
void expectProperties(const QMetaObject& meta, const std::vector<PropertyRow>& rows)
{
    // Fatal, because the loop uses one index for both sides: with unequal counts it would read
    // past the end of one of them or leave properties unchecked.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), int(rows.size())) << meta.className();
    for (int i = 0; i < int(rows.size()); ++i)
    {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        const PropertyRow& row = rows[i];
        // Whatever is neither "c" nor "rw" is treated as read-only, so a misspelt access still
        // demands a change signal and no setter.
        const std::string access = row.access;
        SCOPED_TRACE(std::string(meta.className()) + "::" + row.name);
        EXPECT_STREQ(property.name(), row.name);
        EXPECT_STREQ(property.typeName(), row.type);
        EXPECT_EQ(property.isConstant(), access == "c");
        EXPECT_EQ(property.isWritable(), access == "rw");
        // A property without a signal yields an invalid method with an empty name, so a missing
        // signal on an "r" or "rw" row shows up as a plain mismatch with the expected name.
        if (access == "c")
            EXPECT_FALSE(property.hasNotifySignal());
        else
            EXPECT_EQ(property.notifySignal().name().toStdString(), row.notify);
    }
}

// Gives each test a fresh gui on top of the hub from the base fixture. The gui's initializer reads
// hub while the fixture is being constructed, before any SetUp() runs, so the hub has to exist by
// the end of the base's construction.
class SurfaceTest : public Testing::HubTest
{
protected:
    // Declared ahead of gui, which keeps its address: members are built in this order and
    // destroyed in reverse, so the account outlives the gui.
    AccountManager account{std::make_unique<Testing::NoAccountService>()};
    Qml::VevoGui gui{hub.get(), &account, false};
};

TEST_F(SurfaceTest, VevoGuiHandsOutItsContextsAsTabled)
{
    // The order matters beyond this table. AContextThatIsGoneReadsAsNull takes the first fifteen
    // properties, aboutContext to input, by index as the contexts that can be deleted; a context
    // added among them changes the count there, and anything else belongs after them.
    expectProperties(
        Qml::VevoGui::staticMetaObject,
        {
            {"aboutContext", "Tavrin::Selvo::Vevo::Qml::AboutContext*", "c", ""},
            {"optionContext", "Tavrin::Selvo::Vevo::Qml::OptionContext*", "c", ""},
            {"apiPluginContext", "Tavrin::Selvo::Vevo::Qml::ApiPluginContext*", "c", ""},
            {"scriptContext", "Tavrin::Selvo::Vevo::Qml::ScriptManagerContext*", "c", ""},
            {"registeredModelContext", "Tavrin::Selvo::Vevo::Qml::RegisteredModelContext*", "c", ""},
            {"registeredItemContext", "Tavrin::Selvo::Vevo::Qml::RegisteredItemContext*", "c", ""},
            {"backgroundContext", "Tavrin::Selvo::Vevo::Qml::BackgroundContext*", "c", ""},
            {"collaboration", "Tavrin::Selvo::Vevo::Qml::CollaborationContext*", "c", ""},
            {"mobile", "Tavrin::Selvo::Vevo::Qml::MobileSettings*", "c", ""},
            {"account", "Tavrin::Selvo::Vevo::Qml::AccountManagementContext*", "c", ""},
            {"selvoApiContext", "Tavrin::Selvo::Vevo::Qml::SelvoApiContext*", "c", ""},
            {"vantorContext", "Tavrin::Selvo::Vevo::Qml::VantorContext*", "c", ""},
            {"updaterContext", "Tavrin::Selvo::Vevo::Qml::UpdaterContext*", "c", ""},
            {"mocopi", "Tavrin::Selvo::Vevo::Qml::MocopiContext*", "c", ""},
            {"input", "Tavrin::Selvo::Vevo::Qml::InputSettings*", "c", ""},
            {"lipSync", "Tavrin::Selvo::Vevo::LipSyncManager*", "c", ""},
            {"media", "Tavrin::Selvo::MediaManager*", "c", ""},
            // Read once per binding: a window loads only after its context is entered.
            {"contexts", "QVariantMap", "c", ""},
            {"crashDetected", "bool", "c", ""},
            {"usingOpenGLRenderer", "bool", "c", ""},
            {"versionUpdateEnabled", "bool", "c", ""},
        });
    const auto declared = ownMethods(Qml::VevoGui::staticMetaObject, QMetaMethod::Signal);
    // The vectors are compared whole, so a reordered declaration fails just as a missing or
    // additional one does.
    EXPECT_EQ(declared,
              (std::vector<std::string>{"allWindowVisibleChanged(bool)",
                                        "mainContextAdded(Tavrin::Selvo::Vevo::Qml::MainContext*)"}));
    const auto methods = ownMethods(Qml::VevoGui::staticMetaObject, QMetaMethod::Method);
    EXPECT_EQ(methods,
              (std::vector<std::string>{"open()", "openFile(QString)", "openUrl(QUrl)", "openLogDir()",
                                        "keepOnScreen(QWindow*)", "playableUrl(QUrl)", "clipLength(QUrl)",
                                        "endPlayer(QObject*)"}));
    // Pointer equality: the gui hands out the hub's own managers, not instances of its own.
    EXPECT_EQ(gui.lipSyncManager(), hub->lipSyncManager());
    EXPECT_EQ(gui.mediaManager(), hub->mediaManager());
}

TEST_F(SurfaceTest, TheOptionInputShortcutAndAboutContextsHaveTheirTabledMembers)
{
    // windDirection and windStrength are int here but float in OptionContext below, although both
    // reach the same settings; WindIsReadAsWholeNumbersAndWrittenAsFloats covers the conversion.
    expectProperties(Qml::InputSettings::staticMetaObject,
                     {
                         {"correctionLevel", "int", "rw", "correctionLevelChanged"},
                         {"autoCamera", "bool", "rw", "autoCameraChanged"},
                         {"blinkSyncEnabled", "bool", "rw", "blinkSyncEnabledChanged"},
                         {"blinkSyncRange", "float", "rw", "blinkSyncRangeChanged"},
                         {"autoBlinkEnabled", "bool", "rw", "autoBlinkEnabledChanged"},
                         {"autoBlinkFrequency", "float", "rw", "autoBlinkFrequencyChanged"},
                         {"autoBlinkIfNoTracking", "bool", "rw", "autoBlinkIfNoTrackingChanged"},
                         {"moveDelayMs", "int", "rw", "moveDelayMsChanged"},
                         {"windDirection", "int", "rw", "windDirectionChanged"},
                         {"windStrength", "int", "rw", "windStrengthChanged"},
                         {"physicsWindEnabled", "bool", "rw", "physicsWindEnabledChanged"},
                         {"physicsGravityEnabled", "bool", "rw", "physicsGravityEnabledChanged"},
                         {"windEnabled", "bool", "rw", "windEnabledChanged"},
                         {"faceAnalyzerNameList", "QStringList", "r", "faceAnalyzerNameListChanged"},
                         {"faceAnalyzerIndex", "int", "rw", "faceAnalyzerIndexChanged"},
                         {"webcamNameList", "QStringList", "r", "webcamNameListChanged"},
                         {"mobileNameList", "QStringList", "r", "mobileNameListChanged"},
                         {"collaborationNameList", "QStringList", "r", "collaborationNameListChanged"},
                     });
    // The signals have their own declaration order, which differs from that of the properties: the
    // two wind value signals follow windEnabledChanged() here, while their properties precede
    // physicsWindEnabled. None carries a value, so a C++ receiver has to read the property again.
    EXPECT_EQ(ownMethods(Qml::InputSettings::staticMetaObject, QMetaMethod::Signal),
              (std::vector<std::string>{
                  "correctionLevelChanged()", "autoCameraChanged()", "blinkSyncEnabledChanged()",
                  "blinkSyncRangeChanged()", "autoBlinkEnabledChanged()", "autoBlinkFrequencyChanged()",
                  "autoBlinkIfNoTrackingChanged()", "moveDelayMsChanged()", "physicsWindEnabledChanged()",
                  "physicsGravityEnabledChanged()", "windEnabledChanged()", "windDirectionChanged()",
                  "windStrengthChanged()", "faceAnalyzerNameListChanged()", "faceAnalyzerIndexChanged()",
                  "webcamNameListChanged()", "mobileNameListChanged()", "collaborationNameListChanged()"}));
    EXPECT_EQ(ownMethods(Qml::InputSettings::staticMetaObject, QMetaMethod::Method),
              (std::vector<std::string>{"setActiveKeySelector(QObject*)", "unsetActiveKeySelector(QObject*)",
                                        "setActiveTextField(QObject*)", "unsetActiveTextField(QObject*)"}));

    expectProperties(Qml::OptionContext::staticMetaObject,
                     {
                         {"pluginNames", "QStringList", "c", ""},
                         {"currentPluginIndex", "int", "rw", "currentPluginIndexChanged"},
                         {"modelListPath", "QString", "c", ""},
                         {"backgroundListPath", "QString", "c", ""},
                         {"itemListPath", "QString", "c", ""},
                         {"effectListPath", "QString", "c", ""},
                         {"screenshotDir", "QString", "r", "screenshotDirChanged"},
                         {"screenshotTimer", "int", "rw", "screenshotTimerChanged"},
                         {"recordEnabled", "bool", "c", ""},
                         {"recordDir", "QString", "r", "recordDirChanged"},
                         {"recordInputList", "QStringList", "r", "recordInputListChanged"},
                         {"recordInputIndex", "int", "rw", "recordInputIndexChanged"},
                         {"defaultUserName", "QString", "rw", "defaultUserNameChanged"},
                         {"maxUserName", "int", "c", ""},
                         {"languageIndex", "int", "rw", "languageIndexChanged"},
                         {"animationFpsIndex", "int", "rw", "animationFpsIndexChanged"},
                         {"physicsFpsIndex", "int", "rw", "physicsFpsIndexChanged"},
                         {"obsPluginAvailable", "bool", "c", ""},
                         {"obsPluginEnabled", "bool", "rw", "obsPluginEnabledChanged"},
                         {"spout2Available", "bool", "c", ""},
                         {"spout2Enabled", "bool", "rw", "spout2EnabledChanged"},
                         {"syphonAvailable", "bool", "c", ""},
                         {"syphonEnabled", "bool", "rw", "syphonEnabledChanged"},
                         {"backgroundHotkeyEnabled", "bool", "rw", "backgroundHotkeyEnabledChanged"},
                         {"backgroundHotkeyPermission", "bool", "r", "backgroundHotkeyPermissionChanged"},
                         {"staysOnTop", "bool", "rw", "staysOnTopChanged"},
                         {"physicsWind", "bool", "rw", "physicsWindChanged"},
                         {"physicsGravity", "bool", "rw", "physicsGravityChanged"},
                         {"windEnabled", "bool", "rw", "windEnabledChanged"},
                         {"windDirection", "float", "rw", "windDirectionChanged"},
                         {"windStrength", "float", "rw", "windStrengthChanged"},
                         {"physicsWindWeight", "float", "rw", "physicsWindWeightChanged"},
                         {"physicsWindDecay", "float", "rw", "physicsWindDecayChanged"},
                         {"moveDelayMs", "int", "rw", "moveDelayMsChanged"},
                         {"maskTextureSizeIndex", "int", "rw", "maskTextureSizeIndexChanged"},
                         {"generalShortcut", "QObject*", "c", ""},
                     });
    // Most value signals here carry the new value, which the property table can't show because it
    // compares names only. cameraVisibleChanged, scriptEditorPathChanged and
    // enableTimerScreenshotChanged belong to no property in that table. The three
    // userMessageRequested entries, each one trailing argument shorter, are how moc lists a single
    // signal with two default arguments.
    EXPECT_EQ(ownMethods(Qml::OptionContext::staticMetaObject, QMetaMethod::Signal),
              (std::vector<std::string>{"cameraVisibleChanged(bool)",
                                        "currentPluginIndexChanged(int)",
                                        "scriptEditorPathChanged(QString)",
                                        "screenshotDirChanged()",
                                        "screenshotTimerChanged(int)",
                                        "recordDirChanged()",
                                        "recordInputListChanged()",
                                        "recordInputIndexChanged(int)",
                                        "enableTimerScreenshotChanged(bool)",
                                        "defaultUserNameChanged(QString)",
                                        "languageIndexChanged(int)",
                                        "animationFpsIndexChanged(int)",
                                        "physicsFpsIndexChanged(int)",
                                        "obsPluginEnabledChanged(bool)",
                                        "spout2EnabledChanged(bool)",
                                        "syphonEnabledChanged(bool)",
                                        "backgroundHotkeyEnabledChanged(bool)",
                                        "backgroundHotkeyPermissionChanged()",
                                        "staysOnTopChanged(bool)",
                                        "physicsWindChanged(bool)",
                                        "physicsGravityChanged(bool)",
                                        "windEnabledChanged(bool)",
                                        "windDirectionChanged(float)",
                                        "windStrengthChanged(float)",
                                        "physicsWindWeightChanged()",
                                        "physicsWindDecayChanged()",
                                        "moveDelayMsChanged(int)",
                                        "maskTextureSizeIndexChanged()",
                                        "userMessageRequested(QString,QString,"
                                        "Tavrin::Selvo::Vevo::Qml::MessageKind)",
                                        "userMessageRequested(QString,QString)",
                                        "userMessageRequested(QString)"}));
    EXPECT_EQ(ownMethods(Qml::OptionContext::staticMetaObject, QMetaMethod::Method),
              (std::vector<std::string>{"openModelList()", "openBackgroundList()", "openItemList()",
                                        "openEffectList()", "createLogZip()", "uploadCrashLog()",
                                        "checkError()", "setScreenshotDir()", "openScreenshotDir()",
                                        "setRecordDir()", "openRecordDir()", "prioritizeThisApp(bool)"}));

    std::vector<PropertyRow> shortcuts;
    // The rows store bare pointers. That works because the names are string literals, which live
    // as long as the program; a name built at run time would have to be kept alive until the rows
    // are checked.
    for (const char* name : {"screenshot",          "record",
                             "resetModel",          "resetScene",
                             "selectNextModel",     "selectNextSceneObject",
                             "maximizeWindow",      "resetFace",
                             "resetLeftHand",       "resetRightHand",
                             "resetBothHand",       "openModelWindow",
                             "openCameraWindow",    "openBackgroundWindow",
                             "openEffectWindow",    "openCollabWindow",
                             "openItemWindow",      "openSceneObjWindow",
                             "openMotionExpWindow", "openParameterWindow",
                             "openAccountWindow",   "openOptionWindow",
                             "openPluginWindow",    "openScriptWindow",
                             "openVantorWindow",    "openSceneWindow"})
        shortcuts.push_back({name, "Tavrin::Selvo::Vevo::Qml::ShortcutItem*", "c", ""});
    expectProperties(Qml::GeneralShortcut::staticMetaObject, shortcuts);
    const auto executed = ownMethods(Qml::GeneralShortcut::staticMetaObject, QMetaMethod::Signal);
    // There are 26 shortcuts but 22 signals: the count and the positions checked next fit a list
    // without resetFace, resetLeftHand, resetRightHand and resetBothHand. That is why index 6,
    // maximizeWindow, is followed directly by openModelWindow at 7. The assertion is fatal because
    // the next lines index into the vector.
    ASSERT_EQ(executed.size(), 22u);
    EXPECT_EQ(executed.front(), "screenshotExecuted()");
    EXPECT_EQ(executed[6], "maximizeWindowExecuted()");
    EXPECT_EQ(executed[7], "openModelWindowExecuted()");
    EXPECT_EQ(executed.back(), "openSceneWindowExecuted()");

    // The property is called key, but its signal and its C++ setter say keyCombination, so a C++
    // connection can't be derived from the QML name.
    expectProperties(Qml::ShortcutItem::staticMetaObject,
                     {{"key", "QString", "rw", "keyCombinationChanged"},
                      {"backgroundEnabled", "bool", "rw", "backgroundEnabledChanged"},
                      {"duplicate", "bool", "r", "duplicateChanged"}});
    expectProperties(Qml::AboutContext::staticMetaObject, {{"detailVersion", "QString", "c", ""},
                                                           {"ovrLipSyncEnabled", "bool", "c", ""},
                                                           {"gitHash", "QString", "c", ""},
                                                           {"gitBranch", "QString", "c", ""}});
    EXPECT_EQ(ownMethods(Qml::AboutContext::staticMetaObject, QMetaMethod::Method),
              (std::vector<std::string>{"aboutQt()", "readTextFile(QString)", "openSupport()"}));
}

TEST_F(SurfaceTest, QmlReadsTheSingletonsContextsThroughTheirTypes)
{
    // Type registration is process-wide and outlasts the test, so the callback can't rely on a
    // capture of this fixture. It reads a static pointer instead, set anew on each run, so a
    // repeated test gets its own gui and not the previous one.
    static Qml::VevoGui* current = nullptr;
    current = &gui;
    qmlRegisterSingletonType<Qml::VevoGui>("SLContext", 1, 0, "VevoGui",
                                           [](QQmlEngine*, QJSEngine*) -> QObject*
                                           {
                                               // An engine deletes the singleton object its
                                               // callback returned unless C++ ownership is set. The
                                               // gui is a member of the fixture and not a heap
                                               // object of its own, so it has to be exempted before
                                               // it is handed over.
                                               QJSEngine::setObjectOwnership(current,
                                                                             QJSEngine::CppOwnership);
                                               return current;
                                           });
    // The gui and its contexts already exist at this point, so reading the key back through QML
    // also shows that a value stored later reaches the shortcut item.
    hub->settings()->setRecordKey(QStringLiteral("Ctrl+R"));
    // Engine, component and object are locals declared in this order, so they go in reverse: the
    // object first, the engine last, and all of them before the gui their bindings read.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import SLContext 1.0
        QtObject {
            property bool openGL: VevoGui.usingOpenGLRenderer
            property bool update: VevoGui.versionUpdateEnabled
            property string recordKey: VevoGui.optionContext.generalShortcut.record.key
            property int wind: VevoGui.input.windStrength
            property bool accountThere: VevoGui.account !== null
            property bool dropTarget: typeof VevoGui.registeredItemContext.addTemporaryItem === "function"
            property url background: VevoGui.backgroundContext.defaultBackground
            property bool phoneThere: VevoGui.mobile !== null && VevoGui.collaboration !== null
        })",
                      QUrl());
    // create() passes ownership to the caller and returns null if the source didn't compile, for
    // example when a type or import is unknown; the component then holds the reason, which the
    // assertion prints.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("openGL").toBool());
    EXPECT_FALSE(object->property("update").toBool());
    EXPECT_EQ(object->property("recordKey").toString(), QStringLiteral("Ctrl+R"));
    EXPECT_TRUE(object->property("accountThere").toBool());
    EXPECT_TRUE(object->property("dropTarget").toBool());
    EXPECT_EQ(object->property("background").toUrl(), gui.backgroundContext()->defaultBackground());
    EXPECT_TRUE(object->property("phoneThere").toBool());
    // The search is recursive and a QObject deletes its children, so the input settings go when
    // the gui goes.
    EXPECT_TRUE(gui.findChildren<QObject*>().contains(gui.input()));
}

TEST_F(SurfaceTest, WindIsReadAsWholeNumbersAndWrittenAsFloats)
{
    Settings& settings = *hub->settings();
    Qml::InputSettings& input = *gui.input();
    // The pair of signs fixes the conversion as truncation towards zero: 2.7 reads as 2, where
    // rounding would give 3, and -2.7 reads as -2, where rounding down would give -3.
    settings.setWindStrength(2.7f);
    settings.setWindDirection(-2.7f);
    EXPECT_EQ(input.property("windStrength").toInt(), 2);
    EXPECT_EQ(input.property("windDirection").toInt(), -2);
    EXPECT_FLOAT_EQ(gui.optionContext()->windStrength(), 2.7f);

    // Created after the settings were written, so it counts only what the two property writes
    // below cause.
    QSignalSpy strength(&input, &Qml::InputSettings::windStrengthChanged);
    ASSERT_TRUE(input.setProperty("windStrength", 3));
    ASSERT_TRUE(input.setProperty("windDirection", 3));
    EXPECT_FLOAT_EQ(settings.windStrength(), 3.0f);
    EXPECT_FLOAT_EQ(settings.windDirection(), 3.0f);
    // One signal for two writes: 2.7 to 3 announces the strength once, and the write to the
    // direction doesn't announce it.
    EXPECT_EQ(strength.size(), 1);
}

TEST_F(SurfaceTest, TheMessageAloneReachesReceiversOfMessageAndLinkWithAnEmptyLink)
{
    Qml::OptionContext& options = *gui.optionContext();
    // The signal is named by its signature text because this two-argument form exists only in the
    // meta-object's list; a member function pointer couldn't select it.
    QSignalSpy spy(&options, SIGNAL(userMessageRequested(QString, QString)));
    const int alone = options.metaObject()->indexOfSignal("userMessageRequested(QString)");
    ASSERT_GE(alone, 0);
    // Invokes the one-argument entry by its index, as a caller going through the meta-object
    // would. Sender and spy share a thread, so the spy is already filled when this returns.
    ASSERT_TRUE(
        options.metaObject()->method(alone).invoke(&options, Q_ARG(QString, QStringLiteral("saved"))));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("saved"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QString());
}

TEST_F(SurfaceTest, AContextThatIsGoneReadsAsNull)
{
    // The fifteen held contexts come first; each reads null once deleted, the others stay.
    const QMetaObject& meta = Qml::VevoGui::staticMetaObject;
    // Equals the number of rows from aboutContext to input in the VevoGui table. The next
    // property, lipSync, is the hub's object and must not be deleted here.
    constexpr int held = 15;
    for (int i = 0; i < held; ++i)
    {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        SCOPED_TRACE(property.name());
        QObject* context = property.read(&gui).value<QObject*>();
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->parent(), &gui);
        // Deleting a child directly takes it off its parent's list, so the gui's destructor
        // doesn't delete it again.
        delete context;
        // The read has to notice the deletion by itself, as a guarded pointer does; a plain stored
        // pointer would still return the old address.
        EXPECT_EQ(property.read(&gui).value<QObject*>(), nullptr);
        // At the last index, 14, the neighbour would be lipSync, which is checked after the loop
        // instead.
        if (i + 1 < held)
        {
            EXPECT_NE(meta.property(meta.propertyOffset() + i + 1).read(&gui).value<QObject*>(), nullptr);
        }
    }
    EXPECT_EQ(gui.lipSyncManager(), hub->lipSyncManager());
}

TEST_F(SurfaceTest, ShortcutKeysAreStoredAndAKeyTakenTwiceIsMarkedOnBoth)
{
    // The property is typed QObject*, so the concrete class has to be recovered; the cast gives
    // null for any other class.
    auto* shortcuts = qobject_cast<Qml::GeneralShortcut*>(gui.optionContext()->generalShortcut());
    ASSERT_NE(shortcuts, nullptr);
    ASSERT_EQ(shortcuts->items().size(), Qml::GeneralShortcut::itemCount);
    // Clears every key first, so that no key already set can collide with Ctrl+S and mark an item
    // before the test does.
    for (auto* item : shortcuts->items())
        item->setKeyCombination(QString());
    shortcuts->screenshot()->setKeyCombination(QStringLiteral("Ctrl+S"));
    EXPECT_EQ(hub->settings()->screenshotKey(), QStringLiteral("Ctrl+S"));
    EXPECT_FALSE(shortcuts->screenshot()->duplicate());

    QSignalSpy marked(shortcuts->openSceneWindow(), &Qml::ShortcutItem::duplicateChanged);
    shortcuts->openSceneWindow()->setKeyCombination(QStringLiteral("Ctrl+S"));
    // The screenshot item wasn't touched by this assignment, yet it has to learn that its key is
    // now shared.
    EXPECT_TRUE(shortcuts->screenshot()->duplicate());
    EXPECT_TRUE(shortcuts->openSceneWindow()->duplicate());
    // Checked before the key moves on, since losing the mark is a change as well and would add to
    // the count.
    EXPECT_EQ(marked.size(), 1);
    shortcuts->openSceneWindow()->setKeyCombination(QStringLiteral("Ctrl+Shift+S"));
    // The item that got the new key is free at once; the one left with Ctrl+S follows only after
    // the deferred deletion, so the order of these checks matters.
    EXPECT_FALSE(shortcuts->openSceneWindow()->duplicate());
    // The replaced hotkey goes on the next turn of the event loop.
    Testing::flushDeletes();
    EXPECT_FALSE(shortcuts->screenshot()->duplicate());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
