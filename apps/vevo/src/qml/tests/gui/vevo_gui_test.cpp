// The UI hub over a real hub: the main contexts of the scenes that exist at its construction and
// of those added later, its reactions (transfer failure boxes, a null scene, the face-tracking
// plug-in, the options' messages), opening model files with the real dialog and error box, and
// the update check's answer seen as the exit code of the event loop.

#include "qml/collaboration/collaboration_context.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/service_contexts.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "qml/option/option_context.hpp"

#include "archive_fixtures.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "hub_fixture.hpp"
#include "memory_secret_store.hpp"
#include "online/download_manager.hpp"
#include "plugin_folder.hpp"
#include "qml/tests/no_account_service.hpp"
#include "qml/tests/opened_urls.hpp"
#include "scene/model.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <QtCore/private/qobject_p.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/png_bytes.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::testsupport::answerModal;
using vevo::testsupport::LogCapture;
using Checker = VersionChecker::UpdateChecker;

// Counts the announcements of new main contexts, also those made before anyone could connect
// (inside the constructor), through the signal hook every emission passes, on every thread.
class AnnouncementCounter
{
public:
    // The hook reports a signal by its index among signals alone, base classes first, so slots are
    // left out of the sum. QObject has three signals by that count (destroyed twice, because of
    // its default argument, and objectNameChanged), so a direct subclass starts at 3 and its
    // second signal is 4. Reordering the hub's signals or giving it another base class changes
    // what is counted, without a compile error.
    AnnouncementCounter()
    {
        int inherited = 0;
        for (int i = 0; i < QObject::staticMetaObject.methodCount(); ++i)
            inherited += QObject::staticMetaObject.method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
        // mainContextAdded is the UI hub's second own signal.
        signalIndex() = inherited + 1;
        // The count is static and survives the counter, so each new counter starts it at zero.
        // Index and count are set before the hook is registered, because a signal can arrive
        // straight afterwards.
        count() = 0;
        qt_register_signal_spy_callbacks(&hooks());
    }
    // Qt holds a single set of callbacks for the whole process, so counters must not overlap: the
    // first one to go would switch off the hook of the other.
    ~AnnouncementCounter() { qt_register_signal_spy_callbacks(nullptr); }

    // Static because the hook is a plain function pointer that carries no object along. The value
    // stays readable after the counter is gone, until the next counter resets it.
    static int& count()
    {
        static int value = 0;
        return value;
    }

private:
    static int& signalIndex()
    {
        static int value = 0;
        return value;
    }
    // Never destroyed: a signal of another thread (the network's) that began while the hook was
    // set reads the set again as it ends, however much later.
    static QSignalSpyCallbackSet& hooks()
    {
        // Only the first callback, the one at the start of an emission, is set. The null ones are
        // skipped by Qt.
        static QSignalSpyCallbackSet set{&AnnouncementCounter::emitted, nullptr, nullptr, nullptr};
        return set;
    }
    static void emitted(QObject* caller, int index, void**)
    {
        // The index alone is not enough, since other classes have signals with the same number,
        // hence the cast. The cast already works for emissions from the body of the VevoGui
        // constructor, where the object's meta-object is its own. The thread check comes before
        // the count is touched, so the plain int is changed on the main thread only.
        if (index == signalIndex() && QThread::currentThread() == qApp->thread() &&
            qobject_cast<Qml::VevoGui*>(caller))
            ++count();
    }
};

// Answers every message box that shows while it lives with one button, from the event loop, and
// keeps what it showed as it shows (the boxes return at once: the text is there when the call
// that showed it has returned).
class BoxWatch : public QObject
{
public:
    // The filter sits on the application, so it sees boxes that the tested code creates itself and
    // never hands out. A watch must exist before the call that shows the box.
    explicit BoxWatch(QMessageBox::StandardButton button) : m_button(button)
    {
        qApp->installEventFilter(this);
    }
    // The boxes it took are answered before it goes.
    ~BoxWatch() override
    {
        // The filter is removed only after this wait, so a box that shows in the meantime is still
        // answered.
        vevo::testsupport::dialogsClosed();
        qApp->removeEventFilter(this);
    }

    // The three lists grow together: entry i of each belongs to the i-th box shown.
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        // A box can get more than one Show event, for example when it is hidden and shown again,
        // and must be recorded and answered once. The list holds QPointers, which turn null when
        // their box is deleted, so a later box at the same address still counts as new.
        if (box && event->type() == QEvent::Show && !m_seen.contains(box))
        {
            m_seen.append(box);
            texts << box->text();
            titles << box->windowTitle();
            icons << box->icon();
            // The click waits for the next turn of the event loop, so the box has finished showing
            // before it is closed. With the box as the timer's context, the click is dropped if
            // the box is deleted first. The button is captured by value, so the answer does not
            // depend on the watch.
            QTimer::singleShot(0, box,
                               [box, button = m_button]
                               {
                                   // A box without the wanted button gives null here. It is
                                   // rejected instead, so that it does not stay open and hold up
                                   // whoever waits for the boxes to close.
                                   if (QAbstractButton* chosen = box->button(button))
                                       chosen->click();
                                   else
                                       box->reject();
                               });
        }
        // The event is passed on, not swallowed: the box shows as it would without the watch.
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox::StandardButton m_button;
    QList<QPointer<QMessageBox>> m_seen;
};

class VevoGuiTest : public Testing::HubTest
{
protected:
    // The UI hub works on raw pointers to the hub and the account, so it goes first, while both
    // still live. The flush then carries out the deletions it left for later.
    ~VevoGuiTest() override
    {
        gui.reset();
        Testing::flushDeletes();
    }

    // The hub's address is taken at this call. A test that needs another hub replaces it before
    // calling this, and one that drops the hub resets gui first.
    void makeGui() { gui = std::make_unique<Qml::VevoGui>(hub.get(), &account, false); }

    // Runs `step` inside the application's event loop and gives the loop's exit code: 7 when
    // nothing ended the loop.
    // The step's code within the application's own loop, as start-up runs it: the loop's exit
    // code, or 7 once no box is open any more and nothing ended the loop. Nothing may wait inside
    // the step.
    static int runLoop(const std::function<void()>& step)
    {
        QTimer fallback;
        // Two ticks in a row without a box: an answer that ended the loop in the same pass as one
        // tick has its exit code kept.
        int quiet = 0;
        // With no box open, the first tick makes quiet 1 and the second makes it 2, which ends the
        // loop with 7 after about 20 ms. A tick that finds a box sets it back to 0, so the count
        // starts again once the box has closed.
        QObject::connect(&fallback, &QTimer::timeout,
                         [&quiet]
                         {
                             if (vevo::testsupport::showing<QMessageBox>())
                                 quiet = 0;
                             else if (++quiet == 2)
                                 QCoreApplication::exit(7);
                         });
        // The step is queued, not called directly, because an exit requested before exec() has
        // started is lost. The fallback timer starts only after the step, so no quiet tick is
        // counted before the step had its chance to show a box.
        QTimer::singleShot(0, &fallback,
                           [&]
                           {
                               EXPECT_FALSE(vevo::testsupport::servesEvents(step));
                               fallback.start(10);
                           });
        return QApplication::exec();
    }

    // Declared before gui, so it is destroyed after it: gui holds a pointer to this account.
    AccountManager account{std::make_unique<Testing::NoAccountService>()};
    std::unique_ptr<Qml::VevoGui> gui;
};

TEST_F(VevoGuiTest, ScenesThatExistAreAnnouncedInTheConstructorAndGoWithTheirContexts)
{
    Scene* first = hub->addScene();
    Scene* second = hub->addScene();
    ASSERT_NE(second, nullptr);
    {
        AnnouncementCounter counter;
        makeGui();
        EXPECT_EQ(AnnouncementCounter::count(), 2);
    }
    EXPECT_EQ(gui->objectName(), QStringLiteral("Vevo Gui"));
    const QString firstKey = Qml::MainContext::contextIdOf(first->id());
    const QString secondKey = Qml::MainContext::contextIdOf(second->id());
    EXPECT_EQ(gui->contexts().keys(), (QStringList{firstKey, secondKey}));
    ASSERT_EQ(gui->mainContexts().size(), 2);
    EXPECT_EQ(gui->mainContexts().at(0)->contextId(), firstKey);

    // A closed window tells the collaboration windows whom its model showed: nobody here.
    QSignalSpy closed(gui->collaboration(), &Qml::CollaborationContext::mainWindowClosed);
    // The signal is emitted by hand in place of a window being closed. The scene shows no model,
    // and -1 stands for that in the forwarded signal.
    Q_EMIT gui->mainContexts().at(0)->closed();
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), -1);

    // The current scene is the last one added.
    EXPECT_EQ(gui->currentMainContext(), gui->mainContexts().at(1));
    LogCapture log;
    // Only the context is deleted; its scene stays in the hub and stays the current one. The entry
    // must leave contexts() by itself, and asking for the current context then finds a scene
    // without one, which gives null and a warning.
    delete gui->mainContexts().at(1);
    EXPECT_EQ(gui->contexts().keys(), QStringList{firstKey});
    EXPECT_EQ(gui->currentMainContext(), nullptr);
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to find main context! Invalid scene ID!")));

    // A scene added later is announced with its context; without a current scene there is none,
    // and nothing is said about it.
    QSignalSpy added(gui.get(), &Qml::VevoGui::mainContextAdded);
    Scene* third = hub->addScene();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.at(0).at(0).value<Qml::MainContext*>()->contextId(),
              Qml::MainContext::contextIdOf(third->id()));
    // The first and the third scene have contexts. The second scene still exists but does not get
    // a new one.
    EXPECT_EQ(gui->contexts().size(), 2);
    for (Scene* scene : hub->scenes())
        ASSERT_TRUE(hub->removeScene(scene));
    // Drops the warning provoked above, so that the check below sees only what the next call logs.
    log.clear();
    EXPECT_EQ(gui->currentMainContext(), nullptr);
    EXPECT_TRUE(log.warnings().isEmpty());
    // The scenes go on the next turn, their contexts on the one after.
    Testing::flushDeletes();
    Testing::flushDeletes();
    EXPECT_TRUE(gui->contexts().isEmpty());
}

TEST_F(VevoGuiTest, TransferFailuresShowTheirBoxesAndANullSceneIsOnlyLogged)
{
    makeGui();
    CollaborationManager* room = hub->collaborationManager();
    ASSERT_NE(room, nullptr);
    const QString retry = QStringLiteral("\n通信状況等ご確認の上もう一度お試しください。");
    const struct
    {
        const char* name;
        std::function<void()> fail;
        QString text;
    } cases[] = {
        {"upload", [&] { Q_EMIT room->uploadFailed({}); },
         QStringLiteral("[C500]モデルのアップロードに失敗しました。") + retry},
        {"download", [&] { Q_EMIT room->downloadFailed(3, {}); },
         QStringLiteral("[C400]モデルのダウンロードに失敗しました。") + retry},
        {"received scene", [&] { Q_EMIT hub->collaborationSceneFailed(); },
         QStringLiteral("[C401]モデルの受信に失敗しました")},
        // A finished download whose archive would install without one of its files.
        {"install",
         [&]
         {
             // The archive states 200 << 20 = 209715200 bytes (200 MiB) for a file that really
             // carries 100. That is above the limit of 128 MiB (134217728 bytes), so the stated
             // size alone is enough to refuse it, and the test needs no large data. The fox.zip in
             // the expected text is the last part of the address.
             Q_EMIT hub->downloadManager()->modelDownloaded(
                 QUrl(QStringLiteral("http://127.0.0.1:9/models/fox.zip")),
                 fixtures::tarStatingSize(
                     {fixtures::file(QStringLiteral("fox/fox.model3.json"), "{}"),
                      fixtures::file(QStringLiteral("fox/fox.moc3"), QByteArray(100, 'm'))},
                     qint64(200) << 20));
         },
         QStringLiteral(
             "[E401]ダウンロードした fox.zip をインストールできませんでした。\nfox/fox.moc3: the file is "
             "larger than the 128 MiB a file in an archive may have.")},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        // A new watch for each row, so its lists hold this row's box only. The box has to show
        // during the call itself: no events are processed between fail() and the check of the
        // texts.
        BoxWatch boxes(QMessageBox::Ok);
        row.fail();
        ASSERT_EQ(boxes.texts, QStringList{row.text});
        EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Error")});
        // value(0) gives a default icon when the list is empty, so a missing box fails the check
        // instead of reading past the end.
        EXPECT_EQ(boxes.icons.value(0), QMessageBox::Critical);
    }

    LogCapture log;
    Q_EMIT hub->sceneAdded(nullptr);
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Null Scene Added")));
    EXPECT_TRUE(gui->contexts().isEmpty());
}

TEST_F(VevoGuiTest, OptionMessagesReachTheCurrentSceneWindowOrAreDropped)
{
    makeGui();
    Qml::OptionContext* options = gui->optionContext();
    // No scene exists yet, so there is no window to take the message. The call must simply return.
    Q_EMIT options->userMessageRequested(QStringLiteral("nobody sees this"), QString());

    hub->addScene();
    hub->addScene();
    Q_EMIT options->userMessageRequested(QStringLiteral("Saved"), QStringLiteral("file:///tmp"));
    // With two scenes the current one is the last added. Only its context may hold the message,
    // which the loop below checks on the others.
    Qml::MainContext* current = gui->currentMainContext();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->userMessage(), QStringLiteral("Saved"));
    for (Qml::MainContext* context : gui->mainContexts())
    {
        if (context != current)
        {
            EXPECT_TRUE(context->userMessage().isEmpty());
        }
    }
}

TEST_F(VevoGuiTest, AnotherFaceTrackingPluginRebindsTheModelsOfEveryScene)
{
    Testing::PluginFolder plugins;
    plugins.add(QStringLiteral("vevo_test_face_mesh"));
    // The plug-in has to be in the folder before the hub is built on that folder, and the hub has
    // to be replaced before makeGui() takes its address.
    hub =
        std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(), plugins.root());
    makeGui();
    auto [scene, model] = hub->addScene(Testing::sampleUrl());
    ASSERT_NE(model, nullptr);
    model->setCameraDeviceId(QStringLiteral("test camera A"));
    auto* face = model->findChild<FaceAnalyzerSource*>();
    ASSERT_NE(face, nullptr);
    // Empties the source first, so an analyzer found afterwards can only have been set in answer
    // to the signal.
    face->setAnalyzer({});

    Q_EMIT hub->settings()->currentPluginIndexChanged(0);
    // Checked apart from the comparison below, which would also hold if both pointers were null.
    EXPECT_NE(face->analyzer().lock(), nullptr);
    EXPECT_EQ(face->analyzer().lock(), hub->currentFaceAnalyzer().lock());

    // Done here and not left to the fixture, because the plug-in folder is a local that goes at
    // the end of this body. The UI hub goes before the hub it points to, the deferred deletions
    // follow, and only then are the analyzer threads waited for, up to ten seconds.
    gui.reset();
    hub.reset();
    Testing::flushDeletes();
    EXPECT_TRUE(AnalyzerThreads::quitAndWait(10000));
}

TEST_F(VevoGuiTest, WhatCannotBeOpenedGivesMinusOneAndNoScene)
{
    makeGui();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A copy of the sample character whose moc3 is cut short after its header.
    Testing::AppEnvironment::copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder.path());
    {
        QFile moc(folder.filePath(QStringLiteral("vevo_sample.moc3")));
        // ReadWrite keeps the content, where WriteOnly would empty the file on opening. The resize
        // then leaves the first 64 bytes, and the model3.json beside it stays intact, so the load
        // gets as far as the moc3.
        ASSERT_TRUE(moc.open(QIODevice::ReadWrite));
        ASSERT_TRUE(moc.resize(64));
    }
    const QString corrupt = folder.filePath(QStringLiteral("vevo_sample.model3.json"));

    const struct
    {
        const char* name;
        std::function<int()> open;
        bool box;
        const char* warning;
    } cases[] = {
        {"web address",
         [&] { return gui->openUrl(QUrl(QStringLiteral("https://example.invalid/a.model3.json"))); }, false,
         "Invalid URL"},
        {"empty path", [&] { return gui->openFile(QString()); }, true, "Invalid URL!!"},
        {"missing file", [&] { return gui->openFile(folder.filePath(QStringLiteral("gone.model3.json"))); },
         true, "File not found!!"},
        {"corrupt moc3", [&] { return gui->openUrl(QUrl::fromLocalFile(corrupt)); }, true,
         "Failed to load model!"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        LogCapture log;
        BoxWatch boxes(QMessageBox::Ok);
        EXPECT_EQ(row.open(), -1);
        EXPECT_TRUE(hub->scenes().isEmpty());
        EXPECT_TRUE(gui->contexts().isEmpty());
        // The rows log at different levels, so either a warning or a critical message with the
        // text will do.
        EXPECT_TRUE(log.hasWarning(QString::fromLatin1(row.warning)) ||
                    log.contains(QtCriticalMsg, QString::fromLatin1(row.warning)))
            << log.all().join(u'\n').toStdString();
        if (row.box)
        {
            EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("読み込めませんでした")});
            EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("エラー")});
            EXPECT_EQ(boxes.icons.value(0), QMessageBox::Critical);
        }
        else
        {
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
    }
}

TEST_F(VevoGuiTest, TheOpenDialogRemembersTheChosenFolderOnly)
{
    makeGui();
    Settings& settings = *hub->settings();
    settings.setLastSelectedDir(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
    // Read back, not assumed, because the setter was given the path of a file and the getter
    // speaks of a folder.
    const QString before = settings.lastSelectedDir();
    QString caption;
    QString start;
    bool answered = false;
    // The answer is arranged before open() is called, since the dialog only appears during that
    // call.
    answerModal<QFileDialog>(
        [&](QFileDialog& dialog)
        {
            caption = dialog.windowTitle();
            start = dialog.directory().absolutePath();
            dialog.reject();
        },
        &answered);
    // open() must return without running an event loop of its own. The dialog is therefore still
    // unanswered at this point, and the next line waits for it.
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { gui->open(); }));
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_EQ(caption, QStringLiteral("Open model3.json"));
    EXPECT_EQ(start, QDir(before).absolutePath());
    EXPECT_EQ(settings.lastSelectedDir(), before);
    EXPECT_TRUE(hub->scenes().isEmpty());

    QTemporaryDir folder;
    Testing::AppEnvironment::copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder.path());
    const QString chosen = folder.filePath(QStringLiteral("vevo_sample.model3.json"));
    answerModal<QFileDialog>(
        [&](QFileDialog& dialog)
        {
            // Types the full path into the name field of Qt's own dialog, as a user could,
            // whatever folder the dialog shows.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            // accept() is protected in QFileDialog but public in QDialog, so the call goes through
            // the base class. It is virtual, so the file dialog's own version still runs and reads
            // the name typed above.
            static_cast<QDialog&>(dialog).accept();
        },
        &answered);
    gui->open();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    ASSERT_EQ(hub->scenes().size(), 1);
    EXPECT_TRUE(gui->contexts().contains(Qml::MainContext::contextIdOf(hub->scenes().at(0)->id())));
    // The chosen path was a file, but its folder is what is remembered. Both sides go through QDir
    // so that they are compared in the same form.
    EXPECT_EQ(QDir(settings.lastSelectedDir()).absolutePath(), QDir(folder.path()).absolutePath());
}

TEST_F(VevoGuiTest, TheUpdateCheckTellsOffersAndQuitsByItsStatus)
{
    makeGui();
    OpenedUrls opened;
    // Takes over https addresses for the whole process, so that opening the download page is
    // recorded and no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    const QString expiredText =
        QStringLiteral("このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。");
    // A Stable status with a message offers the download: Yes opens the page and ends the loop
    // with 0, while Cancel leaves it running until the fallback gives 7. Expired ends with 0
    // whatever the answer, and uses expiredText when the message is empty. Latest and Unknown show
    // no box, even with a message.
    const struct
    {
        Checker::Status status;
        const char* message;
        QMessageBox::StandardButton answer;
        QString shown; // empty: no box
        bool download;
        int exitCode;
    } cases[] = {
        {Checker::Stable, "", QMessageBox::Yes, QString(), false, 7},
        {Checker::Stable, "A newer version is out", QMessageBox::Cancel,
         QStringLiteral("A newer version is out"), false, 7},
        {Checker::Stable, "A newer version is out", QMessageBox::Yes,
         QStringLiteral("A newer version is out"), true, 0},
        {Checker::Expired, "", QMessageBox::Cancel, expiredText, false, 0},
        {Checker::Expired, "This version expired", QMessageBox::Cancel,
         QStringLiteral("This version expired"), false, 0},
        {Checker::Expired, "This version expired", QMessageBox::Yes, QStringLiteral("This version expired"),
         true, 0},
        {Checker::Latest, "", QMessageBox::Yes, QString(), false, 7},
        {Checker::Latest, "You are up to date", QMessageBox::Yes, QString(), false, 7},
        {Checker::Unknown, "", QMessageBox::Yes, QString(), false, 7},
        {Checker::Unknown, "Not registered", QMessageBox::Yes, QString(), false, 7},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(std::string(QMetaEnum::fromType<Checker::Status>().valueToKey(row.status)) + " \"" +
                     row.message + "\"");
        // The recorder outlives the rows, so the addresses of the previous row have to go first.
        opened.urls.clear();
        BoxWatch boxes(row.answer);
        const int code =
            runLoop([&] { gui->updateCheckMessage(row.status, QString::fromUtf8(row.message), {}); });
        EXPECT_EQ(code, row.exitCode);
        EXPECT_EQ(boxes.texts, row.shown.isEmpty() ? QStringList() : QStringList{row.shown});
        if (!row.shown.isEmpty())
        {
            EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Information")});
            EXPECT_EQ(boxes.icons.value(0), QMessageBox::Information);
        }
        EXPECT_EQ(opened.urls, row.download ? QList<QUrl>{Qml::VevoGui::downloadPageUrl()} : QList<QUrl>());
    }
    // The handler points at a local object and must be withdrawn before that object goes. An
    // ASSERT that failed above would return past this line, so the rows are checked with EXPECT.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const QUrlQuery query(Qml::VevoGui::downloadPageUrl());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("utm_medium")), QStringLiteral("app"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("utm_campaign")), QStringLiteral("update"));
}

TEST_F(VevoGuiTest, AnExpiredVersionEndsWithTheSettingsSaved)
{
    makeGui();
    hub->settings()->setScreenshotKey(QStringLiteral("Ctrl+K"));
    BoxWatch boxes(QMessageBox::Cancel);
    EXPECT_EQ(runLoop([&] { gui->updateCheckMessage(Checker::Expired, QString(), {}); }), 0);
    EXPECT_EQ(boxes.texts.size(), 1);
    // What start-up does once the loop has returned.
    gui.reset();
    hub.reset();
    // Read through a separate QSettings once the hub is gone, so the value has to have been
    // written by then and does not come from the live settings object.
    QSettings ini(Settings::path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Shortcut/screenshotKey")).toString(), QStringLiteral("Ctrl+K"));
}

TEST_F(VevoGuiTest, DroppedFilesBecomeTemporaryItemsOfTheCurrentScene)
{
    makeGui();
    Qml::RegisteredItemContext* items = gui->registeredItemContext();
    ASSERT_NE(items, nullptr);
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("star.png"));
    {
        // The inner block closes the file, so the picture is written out completely before it is
        // loaded.
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vevo::testsupport::pngBytes(8, 8, QImage::Format_ARGB32, Qt::yellow));
    }
    QDir(folder.path()).mkdir(QStringLiteral("empty"));
    const QUrl picked = QUrl::fromLocalFile(picture);
    {
        LogCapture log;
        // A valid picture, so the missing scene is the only reason to refuse it.
        items->addTemporaryItem(picked);
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to add item!! No current scene!!")));
    }
    Scene* scene = hub->addScene();
    const struct
    {
        const char* name;
        QUrl url;
        const char* warning; // or empty
        QString box;         // or empty
        int added;
    } cases[] = {
        {"empty address", QUrl(), "Invalid URL!!", QString(), 0},
        {"folder without pictures", QUrl::fromLocalFile(folder.filePath(QStringLiteral("empty"))), "",
         QStringLiteral("配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。"),
         0},
        {"missing picture", QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.png"))), "",
         QStringLiteral("[E200]アイテムの追加に失敗しました。 "), 0},
        {"picture", picked, "", QString(), 1},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Counted anew for each row, so the expected number does not depend on what earlier rows
        // added.
        const int before = int(scene->items().size());
        LogCapture log;
        BoxWatch boxes(QMessageBox::Ok);
        items->addTemporaryItem(row.url);
        EXPECT_EQ(int(scene->items().size()), before + row.added);
        // Looks at the first character: an empty string starts with its terminating zero, which
        // means no warning is expected for the row.
        if (*row.warning)
        {
            EXPECT_TRUE(log.hasWarning(QString::fromLatin1(row.warning)));
        }
        if (row.box.isEmpty())
        {
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
        else
        {
            // ASSERT, because the next line reads entry 0 and must not run on an empty list.
            ASSERT_EQ(boxes.texts.size(), 1);
            // Only the beginning is compared, so a row can leave out details that follow in the
            // box.
            EXPECT_TRUE(boxes.texts.at(0).startsWith(row.box)) << boxes.texts.at(0).toStdString();
            EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Error")});
        }
    }
    // The temporary item is not registered: the user's item folder stays as it was.
    EXPECT_TRUE(QDir(userItemDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(gui->backgroundContext()->defaultBackground(), QUrl::fromLocalFile(defaultBackgroundPath()));
    EXPECT_TRUE(
        gui->backgroundContext()->defaultBackground().toLocalFile().endsWith(QLatin1String("01_purple.png")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
