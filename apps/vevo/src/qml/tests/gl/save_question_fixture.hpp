#pragma once
// The signed-in first window with the character's mapping edited as a person edits it (a key set
// on an expression card with a real key press), and what the save question tests need around it:
// the model's file read back for the key, a saved scene on Ctrl+1 as the scene window saves one,
// the message area's text, and a plug-in enabled in the program that speaks to it over the real
// plug-in API on a port of the test's own.
#include "main_window_fixture.hpp"
#include "plugin_client.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "qml/main/main_context.hpp"
#include "qml/main/save_questions.hpp"
#include "qml/scene/scene_context.hpp"
#include "qml/scene/scene_list.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/patience.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace Tavrin::Selvo::Vevo::Testing
{

// The key set on the card, as the card stores it.
inline const QString cardKey = QStringLiteral("Ctrl+Shift+J");

// Whether any record of the JSON value carries the shortcut.
inline bool holdsShortcut(const QJsonValue& value, const QString& shortcut)
{
    if (value.isObject())
    {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("shortcut")).toString() == shortcut)
            return true;
        for (const QJsonValue& member : object)
        {
            if (holdsShortcut(member, shortcut))
                return true;
        }
    }
    for (const QJsonValue& element : value.toArray())
    {
        if (holdsShortcut(element, shortcut))
            return true;
    }
    return false;
}

// Whether the window, asked for `count` frames one after another, drew each while it stayed shown:
// what a test checks "a few frames later" has had the time to go wrong.
inline bool drewFrames(QQuickWindow* window, int count = 5)
{
    if (!window)
        return false;
    const QPointer<QQuickWindow> shown(window);
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < count; ++frame)
    {
        if (!shown || !shown->isVisible())
            return false;
        shown->requestUpdate();
        if (!frames.wait(vevo::testsupport::windowPatienceMs))
            return false;
    }
    return true;
}

inline bool fileHoldsShortcut(const QString& path, const QString& shortcut)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return holdsShortcut(QJsonDocument::fromJson(file.readAll()).object(), shortcut);
}

class SaveQuestionTest : public MainWindowShortcutTest
{
protected:
    // Opens the expression and motion window with its button, unfolds the first expression card
    // and types the key into its shortcut field.
    void setKeyOnTheFirstExpressionCard()
    {
        clickSettled(window, findItem(window->contentItem(), QStringLiteral("motionButton")));
        QQuickWindow* motions = shownToolWindow(window, QStringLiteral("motionListWindow"), true);
        ASSERT_NE(motions, nullptr);
        ASSERT_TRUE(activated(motions));
        QQuickItem* card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickItem* item : itemsOf(motions))
                {
                    if (item->isVisible() && item->width() > 0 &&
                        item->objectName().startsWith(QStringLiteral("expressionCard_")))
                        return (card = item) != nullptr;
                }
                return false;
            },
            vevo::testsupport::windowPatienceMs));
        QQuickItem* fold = findItem(card, QStringLiteral("foldButton"));
        ASSERT_NE(fold, nullptr);
        clickSettled(motions, fold);
        QQuickItem* selector = findItem(card, QStringLiteral("keySelector"));
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector->isVisible() && selector->width() > 0; },
                                    vevo::testsupport::windowPatienceMs));
        clickSettled(motions, selector);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return selector->hasActiveFocus(); }, vevo::testsupport::windowPatienceMs));
        QTest::keyClick(motions, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("key").toString() == cardKey; },
                                    vevo::testsupport::windowPatienceMs))
            << card->property("key").toString().toStdString();
        motions->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->title().endsWith(QLatin1Char('*')); },
                                    vevo::testsupport::windowPatienceMs))
            << window->title().toStdString();
    }

    // The scene saved once with Ctrl+1 as its key, as the scene window saves it.
    void saveTheSceneOnCtrl1()
    {
        Qml::SceneContext* scenes = context->sceneContext();
        scenes->exportScene(QStringLiteral("Opening"));
        QAbstractListModel* list = scenes->scenes();
        ASSERT_EQ(list->rowCount(), 1);
        ASSERT_TRUE(list->setData(list->index(0), QStringLiteral("Ctrl+1"), Qml::SceneList::KeyRole));
    }

    // The save question's window once it is on the screen; null when none came.
    QQuickWindow* shownQuestion()
    {
        return shownToolWindow(window, QStringLiteral("singleSaveCheckWindowWindow"), true);
    }

    // The text of the question that shows.
    QString questionText() const
    {
        QObject* question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
        return question ? question->property("text").toString() : QString();
    }

    // Whether the message area shows the text as a failure, waiting for it.
    bool toldAsAFailure(const QString& text)
    {
        auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
        auto* shown = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
        return area && shown &&
               QTest::qWaitFor(
                   [&]
                   {
                       return area->isVisible() && area->state() == QStringLiteral("failure") &&
                              shown->property("text").toString() == text;
                   },
                   vevo::testsupport::windowPatienceMs);
    }

    // A plug-in the user enabled, connected to the program's plug-in API on a free port.
    std::unique_ptr<PluginClient> connectedPlugin()
    {
        ApiPluginManager* manager = hub->apiPluginManager();
        manager->setPort(0);
        manager->start();
        EXPECT_TRUE(manager->isListening());
        const QString token(64, u'S');
        ApiPluginData plugin;
        plugin.token = token;
        plugin.name = QStringLiteral("Stage tools");
        plugin.approved = plugin.enabled = true;
        manager->append(plugin);
        auto client = std::make_unique<PluginClient>(quint16(manager->port()));
        const QJsonObject answer =
            client->request(QStringLiteral("EstablishConnection"), {{"Token", token}, {"Name", plugin.name}});
        EXPECT_EQ(answer.value("Type").toString(), QStringLiteral("Response"))
            << QJsonDocument(answer).toJson().toStdString();
        return client;
    }

    // The plug-in's ChangeModel (to the model file at path) or, without a path, its RemoveModel
    // of the model; true once the program answered that it was done.
    static bool replaceByPlugin(PluginClient& plugin, const Model* model, const QString& path)
    {
        const QString id = QString::number(model->id().toInt());
        const QJsonObject answer =
            path.isEmpty()
                ? plugin.request(QStringLiteral("RemoveModel"), {{"ModelId", id}})
                : plugin.request(QStringLiteral("ChangeModel"), {{"ModelId", id}, {"ModelPath", path}});
        return answer.value("Type").toString() == QStringLiteral("Response");
    }
};

} // namespace Tavrin::Selvo::Vevo::Testing
