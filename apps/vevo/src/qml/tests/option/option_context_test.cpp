// The options context over a real hub: the index rules of the frame rates, language, mask size
// and microphone (against a private PulseAudio with two null sources), values written into
// settings.ini by hand, the signals emitted on every write, the real folder chooser answered from
// a timer, the folder openers through a recording URL handler, and the inert outputs.

#include "input/lip_sync_manager.hpp"
#include "qml/common/general_shortcut.hpp"
#include "qml/option/option_context.hpp"

#include "hub_fixture.hpp"
#include "memory_secret_store.hpp"
#include "qml/tests/opened_urls.hpp"
#include "settings/settings.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using vevo::testsupport::answerModal;
using vevo::testsupport::LogCapture;
using vevo::testsupport::PulseAudioServer;

// One sound server per process, up before Qt Multimedia first lists devices, with two silent
// microphones.
class SoundEnvironment : public ::testing::Environment
{
public:
    // GoogleTest runs this once, before the first test of the program. If an assertion fails here,
    // the tests are not run at all.
    void SetUp() override
    {
        server = std::make_unique<PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        for (const char* name : {"optmic_one", "optmic_two"})
        {
            // A null source acts as a microphone that delivers silence. Two are needed because the
            // microphone test picks the second device, to tell an index from a position that is
            // off by one.
            ASSERT_TRUE(server->pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                                       QStringLiteral("source_name=") + QLatin1String(name)}));
        }
    }
    // Stops the server here, at a known point, and does not leave it to the destruction of static
    // objects at exit.
    void TearDown() override { server.reset(); }

    static inline std::unique_ptr<PulseAudioServer> server;
};
// GoogleTest takes ownership of the object, so it is not deleted here. The variable exists so that
// the registration runs during static initialisation, before the tests start.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundEnvironment);

class OptionContextTest : public Testing::HubTest
{
protected:
    OptionContextTest()
    {
        // The slot is called by its name as text, so renaming OpenedUrls::open breaks this without
        // a compile error. With the handler in place, file URLs are recorded and no file manager
        // opens.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        options = std::make_unique<Qml::OptionContext>(hub.get());
    }
    ~OptionContextTest() override
    {
        // The handler applies to the whole process, so it is withdrawn before the recorder it
        // points to is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        options.reset();
    }

    // A hub started over settings.ini with these values written in by hand.
    void restartWith(const QList<std::pair<QString, QVariant>>& values)
    {
        // Options hold a pointer to the hub and so go first. Then the old hub ends and its
        // deferred deletions run, all before the file is edited, so the values written below are
        // what the new hub finds.
        options.reset();
        hub.reset();
        Testing::flushDeletes();
        {
            // QSettings writes its changes out when it is destroyed. The inner block makes that
            // happen before the new hub reads the file.
            QSettings ini(Settings::path(), QSettings::IniFormat);
            for (const auto& [key, value] : values)
                ini.setValue(key, value);
        }
        hub = std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        options = std::make_unique<Qml::OptionContext>(hub.get());
    }

    // Asks the hub on each call because restartWith replaces it; a reference kept across a restart
    // would belong to the old hub.
    Settings& settings() { return *hub->settings(); }

    // Declared before options, so it is destroyed after them.
    OpenedUrls opened;
    std::unique_ptr<Qml::OptionContext> options;
};

TEST_F(OptionContextTest, IsNamedOptionAndOwnsTheShortcutTable)
{
    EXPECT_EQ(options->objectName(), QStringLiteral("Option"));
    auto* table = qobject_cast<Qml::GeneralShortcut*>(options->generalShortcut());
    ASSERT_NE(table, nullptr);
    // The parent is what makes the options own the table, so the table is destroyed with them.
    EXPECT_EQ(table->parent(), options.get());
    EXPECT_NE(table->screenshot(), nullptr);
    EXPECT_EQ(options->maxUserName(), 16);
    EXPECT_FALSE(options->recordEnabled());
    // A hub whose scenes hold nothing to compare reports nothing.
    EXPECT_EQ(options->checkError(), QString());
}

TEST_F(OptionContextTest, StoredValuesMapToTheirIndexes)
{
    // The four numbers are the expected indexes in this order. A null warning means that the log
    // is not checked.
    struct Case
    {
        QList<std::pair<QString, QVariant>> ini;
        int animation, physics, language, mask;
        const char* warning;
    };
    // For the rates, 30 is index 0, 60 is index 1 and another rate such as 45 is index 2. Text
    // that is no number reads as index 0, the same as a missing entry in the third case. The older
    // code JP still finds Japanese at 0, while an unknown language or mask size gives -1 and a
    // warning.
    const QList<Case> cases{
        {{{QStringLiteral("animationFps"), 45},
          {QStringLiteral("physicsFps"), 60},
          {QStringLiteral("language"), QStringLiteral("JP")},
          {QStringLiteral("maskTextureSize"), QSize(300, 300)}},
         2,
         1,
         0,
         -1,
         "Unknown mask texture size"},
        {{{QStringLiteral("animationFps"), QStringLiteral("abc")},
          {QStringLiteral("physicsFps"), 30},
          {QStringLiteral("language"), QStringLiteral("xx")},
          {QStringLiteral("maskTextureSize"), QSize(2048, 2048)}},
         0,
         0,
         -1,
         3,
         "Invalid Language Index"},
        {{{QStringLiteral("language"), QStringLiteral("vi")},
          {QStringLiteral("maskTextureSize"), QStringLiteral("0x0")}},
         0,
         0,
         9,
         0,
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        restartWith(c.ini);
        // Capturing starts after the restart, so the warning must come from reading the indexes
        // and not from loading the file.
        LogCapture log;
        EXPECT_EQ(options->animationFpsIndex(), c.animation);
        EXPECT_EQ(options->physicsFpsIndex(), c.physics);
        EXPECT_EQ(options->languageIndex(), c.language);
        EXPECT_EQ(options->maskTextureSizeIndex(), c.mask);
        if (c.warning)
            EXPECT_TRUE(log.hasWarning(QLatin1String(c.warning))) << log.all().join('\n').toStdString();
    }
}

TEST_F(OptionContextTest, AnUnknownRateIndexKeepsTheStoredRate)
{
    restartWith({{QStringLiteral("animationFps"), 45}});
    QSignalSpy animation(options.get(), &Qml::OptionContext::animationFpsIndexChanged);
    {
        LogCapture log;
        // Index 2 is what the getter reports for 45, but it names no particular rate, so writing
        // it back is refused. That keeps a rate set by hand from being overwritten by a view
        // returning its current index.
        options->setAnimationFpsIndex(2);
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Unknown FPS 2"))) << log.all().join('\n').toStdString();
        options->setPhysicsFpsIndex(-1);
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Unknown Physics FPS -1")));
    }
    EXPECT_EQ(settings().animationFps(), 45);
    // A refused index must not signal, or a view would take it as accepted.
    EXPECT_TRUE(animation.isEmpty());
    options->setAnimationFpsIndex(1);
    EXPECT_EQ(settings().animationFps(), 60);
    ASSERT_EQ(animation.size(), 1);
    EXPECT_EQ(animation.at(0).at(0).toInt(), 1);

    // Japanese is stored under its code.
    restartWith({{QStringLiteral("language"), QStringLiteral("JP")}});
    // JP already reads as index 0, so the step over index 1 makes the next call a real change that
    // stores the new code.
    options->setLanguageIndex(1);
    options->setLanguageIndex(0);
    hub->settings()->save();
    // A separate QSettings reads the file itself, so save() has to come first.
    EXPECT_EQ(QSettings(Settings::path(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
              QStringLiteral("ja"));
}

TEST_F(OptionContextTest, TheMaskSizeIsWrittenByIndex)
{
    // A known starting size, so that the move to index 0 is a change and writes its log line.
    settings().setMaskTextureSize(QSize(512, 512));
    QSignalSpy changed(options.get(), &Qml::OptionContext::maskTextureSizeIndexChanged);
    {
        LogCapture log;
        options->setMaskTextureSizeIndex(0);
        EXPECT_FALSE(log.lines(QtInfoMsg).filter(QStringLiteral("change mask texture size from")).isEmpty());
        options->setMaskTextureSizeIndex(7);
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Unknown mask texture index 7")));
    }
    // Index 0 is stored as a default QSize, which is -1 by -1 and not 0 by 0. The text 0x0 in the
    // file reads as index 0 too, as the table above shows.
    EXPECT_EQ(settings().maskTextureSize(), QSize());
    EXPECT_EQ(options->maskTextureSizeIndex(), 0);
    // One signal for index 0 and none for the refused 7.
    EXPECT_EQ(changed.size(), 1);
    // 6 is the last valid index, since 7 was refused above.
    options->setMaskTextureSizeIndex(6);
    EXPECT_EQ(settings().maskTextureSize(), QSize(16384, 16384));
}

TEST_F(OptionContextTest, TheMicrophoneIsStoredByItsIdAndAnIndexOffTheListFallsBackToNone)
{
    // The list is the sound server's, once it has answered.
    const SoundServerConnection& sound = hub->lipSyncManager()->soundServer();
    // The device list arrives from the server some time after the hub starts. The test waits up to
    // ten seconds for both sources.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.sources().size() >= 2; }, 10000));
    const QList<SoundSource> inputs = sound.sources();
    const QStringList names = options->recordInputList();
    // The list has one entry more than there are devices, because "none" comes first. List index i
    // therefore means device i - 1, and index 2 is inputs.at(1).
    ASSERT_EQ(names.size(), inputs.size() + 1);
    EXPECT_EQ(names.first(), QStringLiteral("選択なし"));
    EXPECT_EQ(names.at(2), inputs.at(1).description);

    QSignalSpy changed(options.get(), &Qml::OptionContext::recordInputIndexChanged);
    options->setRecordInputIndex(2);
    // The id is stored, not the index, so the choice still holds when the order of the devices
    // changes.
    EXPECT_EQ(settings().recordAudioInputDeviceId(), inputs.at(1).id);
    EXPECT_EQ(options->recordInputIndex(), 2);
    // Choosing the same device again sends no signal, so the count stays at one.
    options->setRecordInputIndex(2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);

    {
        LogCapture log;
        // The last valid index equals the number of devices, and this is one more. With two
        // devices the call passes 3, and the warning names 2, because the entry for "none" has
        // already been taken off.
        options->setRecordInputIndex(int(inputs.size()) + 1);
        EXPECT_TRUE(
            log.hasWarning(QStringLiteral("Invalid index for audio input device: %1").arg(inputs.size())))
            << log.all().join('\n').toStdString();
    }
    EXPECT_TRUE(settings().recordAudioInputDeviceId().isEmpty());
    // A bad index is not ignored here: it clears the stored choice and announces index 0, unlike
    // the rates, which keep their old value.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 0);

    // An id no input has any more reads as none.
    settings().setRecordAudioInputDeviceId(QByteArrayLiteral("unplugged"));
    EXPECT_EQ(options->recordInputIndex(), 0);
}

TEST_F(OptionContextTest, TheTimerAndTheDeveloperValuesAnnounceEveryWrite)
{
    QSignalSpy timer(options.get(), &Qml::OptionContext::screenshotTimerChanged);
    // Writing the current value still sends one signal.
    options->setScreenshotTimer(options->screenshotTimer());
    EXPECT_EQ(timer.size(), 1);
    options->setScreenshotTimer(options->screenshotTimer() + 3);
    // A value that really changes signals twice, so 1 + 2 = 3. Listeners must accept the same
    // number twice in a row.
    EXPECT_EQ(timer.size(), 3);
    EXPECT_EQ(timer.last().at(0).toInt(), options->screenshotTimer());

    QSignalSpy onTop(options.get(), &Qml::OptionContext::staysOnTopChanged);
    options->setStaysOnTop(true);
    options->setStaysOnTop(true);
    // Unlike the timer, this flag signals just once for two equal writes.
    EXPECT_EQ(onTop.size(), 1);

    QSignalSpy weight(options.get(), &Qml::OptionContext::physicsWindWeightChanged);
    QSignalSpy decay(options.get(), &Qml::OptionContext::physicsWindDecayChanged);
    EXPECT_FLOAT_EQ(options->physicsWindDecay(), 0.1f);
    options->setPhysicsWindWeight(options->physicsWindWeight());
    options->setPhysicsWindDecay(0.2f);
    EXPECT_EQ(weight.size(), 1);
    EXPECT_EQ(decay.size(), 1);
    // The decay is a static member of Model, so it is shared by all models in the process.
    EXPECT_FLOAT_EQ(Model::devPhysicsWindDecay, 0.2f);
    // Put back to the starting value checked above, since the static would otherwise carry 0.2
    // into later tests.
    options->setPhysicsWindDecay(0.1f);

    // A plug-in index off the list is refused by the settings and announced nowhere.
    QSignalSpy plugin(options.get(), &Qml::OptionContext::currentPluginIndexChanged);
    // Valid indexes end at size - 1, so this is the first one off the list.
    options->setCurrentPluginIndex(int(options->pluginNames().size()));
    EXPECT_TRUE(plugin.isEmpty());
}

TEST_F(OptionContextTest, TheOutputsOfOtherPlatformsStayOff)
{
    EXPECT_FALSE(options->isObsPluginAvailable());
    EXPECT_FALSE(options->isSpout2Available());
    options->setObsPluginEnabled(true);
    options->setSpout2Enabled(true);
    // The setters accept true without effect, so a view has to read the state back and not assume
    // that its write took hold.
    EXPECT_FALSE(options->isObsPluginEnabled());
    EXPECT_FALSE(options->isSpout2Enabled());

    QSignalSpy syphon(options.get(), &Qml::OptionContext::syphonEnabledChanged);
    // The syphon flag is stored and announced like a normal setting. Flipping the current value
    // keeps the test independent of the default.
    const bool was = options->isSyphonEnabled();
    options->setSyphonEnabled(!was);
    EXPECT_EQ(options->isSyphonEnabled(), !was);
    EXPECT_EQ(settings().syphonEnabled(), !was);
    EXPECT_EQ(syphon.size(), 1);
}

TEST_F(OptionContextTest, TheFolderChooserStoresAChoiceAndACancelChangesNothing)
{
    QTemporaryDir chosen;
    const QString before = options->screenshotDir();
    QSignalSpy changed(options.get(), &Qml::OptionContext::screenshotDirChanged);
    bool answered = false;
    // Set up before the call, because the answer has to be waiting when the dialog opens.
    answerModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); }, &answered);
    options->setScreenshotDir();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_EQ(options->screenshotDir(), before);
    // A cancelled dialog must not clear the folder either, which an empty result written without a
    // check would do.
    EXPECT_TRUE(changed.isEmpty());

    QString caption;
    answerModal<QFileDialog>(
        [&](QFileDialog& dialog)
        {
            caption = dialog.windowTitle();
            // Typed into the name field, as a user would.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen.path());
            // accept() is protected in QFileDialog and public in QDialog. Through the cast the
            // virtual call still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        },
        &answered);
    options->setRecordDir();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_EQ(caption, QStringLiteral("Select Save Directory"));
    // Compared as QDir, so a different spelling of the same path, such as a trailing slash, does
    // not count.
    EXPECT_EQ(QDir(options->recordDir()), QDir(chosen.path()));
}

TEST_F(OptionContextTest, OpeningAMissingFolderCreatesItFirst)
{
    QTemporaryDir root;
    // Two levels are missing, shots and today, so creating just the last one would fail.
    const QString missing = root.filePath(QStringLiteral("shots/today"));
    settings().setScreenshotDir(missing);
    options->openScreenshotDir();
    EXPECT_TRUE(QDir(missing).exists());
    options->openModelList();
    // Asserted before the entries are read; the order of the URLs follows the order of the two
    // calls.
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.at(0), QUrl::fromLocalFile(missing));
    EXPECT_EQ(opened.urls.at(1), QUrl::fromLocalFile(options->modelListPath()));
}

TEST(OptionContextWithoutHub, ReadsAreNeutral)
{
    // A null hub is allowed: the getters give neutral values and the setters do nothing.
    Qml::OptionContext options(nullptr);
    auto* table = qobject_cast<Qml::GeneralShortcut*>(options.generalShortcut());
    ASSERT_NE(table, nullptr);
    // The shortcut table exists even without a hub, but its entries are null, so its users have to
    // check them.
    EXPECT_EQ(table->screenshot(), nullptr);
    EXPECT_EQ(options.recordInputIndex(), 0);
    EXPECT_EQ(options.maskTextureSizeIndex(), -1);
    options.setRecordInputIndex(1);
    options.setAnimationFpsIndex(1);
    // The write had nowhere to go, and with no rate to read the getter reports 2, the index for a
    // rate that is neither 30 nor 60.
    EXPECT_EQ(options.animationFpsIndex(), 2);
    EXPECT_EQ(options.checkError(), QStringLiteral("FATAL: VevoCore is not initialized!"));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
