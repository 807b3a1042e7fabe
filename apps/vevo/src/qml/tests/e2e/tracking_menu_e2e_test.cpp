// The tracking menu as the user drives it, with real pointer clicks through the X server: the
// stand-in camera is chosen in the face list, and the sample character of the scene then follows
// the video it plays, through the real face plug-in the host loads from the tree. The video shows
// the upright astronaut rolled one way, then the other, over and over; the character's head roll
// follows the turns, and "OFF" in the same list brings it back to rest. The menu stands in a
// window of its own, over the scene's camera context.
#include "core/vevo_core.hpp"
#include "fixture_picture.hpp"
#include "qml/camera/camera_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/tests/app_environment.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/parameter.hpp>

#include <vevo/testsupport/test_videos.hpp>
#include <vevo/testsupport/turned_picture.hpp>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Tavrin::Selvo;

namespace
{

constexpr int patience = 120000;

// What the menu reads of the application and of the scene window: no motion capture, no lip sync.
class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* mocopi READ none CONSTANT)
    Q_PROPERTY(QObject* lipSync READ none CONSTANT)

public:
    QObject* none() const { return nullptr; }
};

class MainContextStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* cameraContext READ cameraContext CONSTANT)
    Q_PROPERTY(QObject* mocopiSceneContext READ none CONSTANT)
    Q_PROPERTY(QString userMessage MEMBER m_userMessage NOTIFY userMessageChanged)

public:
    explicit MainContextStandIn(QObject* cameraContext) : m_cameraContext(cameraContext) {}
    QObject* cameraContext() const { return m_cameraContext; }
    QObject* none() const { return nullptr; }

Q_SIGNALS:
    void userMessageChanged();

private:
    QObject* m_cameraContext;
    QString m_userMessage;
};

// A real click of the first button at the item's point, through the X server.
bool click(QQuickItem* item, QPointF at)
{
    const QPoint global = item->mapToGlobal(at).toPoint();
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                              QString::number(global.x()), QString::number(global.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

bool clickMiddle(QQuickItem* item)
{
    return click(item, QPointF(item->width() / 2, item->height() / 2));
}

QQuickItem* findItem(QObject* root, const QString& name)
{
    return root->findChild<QQuickItem*>(name, Qt::FindChildrenRecursively);
}

TEST(TrackingMenuEndToEnd, TheStandInCameraPickedInTheFaceListDrivesTheCharacter)
{
    Testing::AppEnvironment environment;
    ASSERT_TRUE(Framework::SelvoFramework::startUp());
    const QImage astronaut = Testing::fixturePicture(QStringLiteral("astronaut.png"));
    QDir().mkpath(Vevo::userCameraDir());
    const QString video = Vevo::userCameraDir() + QStringLiteral("/roll sweep.avi");
    ASSERT_TRUE(
        vevo::testsupport::makeSlideVideo(video, {{vevo::testsupport::turnedPicture(astronaut, -20), 1.0},
                                                  {vevo::testsupport::turnedPicture(astronaut, 20), 1.0}}));
    const QString cameraId = Vevo::standInCameraId(video);

    // As the program sets it for its own browser; the tracker process inherits it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QNetworkAccessManager network;
    auto core = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                                 QStringLiteral(VEVO_TREE_BIN "/plugins"));
    ASSERT_TRUE(core->currentFaceAnalyzer().lock()) << "the face plug-in loads from the tree";
    Vevo::Scene* scene = core->addScene();
    Vevo::Model* model =
        scene->addModel(QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")))
            .value();
    ASSERT_NE(model, nullptr);
    scene->setSelection(model->id());
    Framework::Parameter* roll = model->parameter(QStringLiteral("ParamAngleZ"));
    ASSERT_NE(roll, nullptr);
    scene->update(std::chrono::steady_clock::now());
    const float resting = roll->value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Vevo::CameraHandler::findDeviceIndex(cameraId) >= 0; }, 10000));

    {
        Vevo::Qml::CameraContext camera(scene, nullptr);
        MainContextStandIn main(&camera);
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("sceneWindow"), &main);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "import QtQuick.Window\n"
                          "import \"qrc:/qml/camera\"\n"
                          "Window {\n"
                          "    width: 640; height: 480; visible: true\n"
                          "    CameraSettings { objectName: \"menu\"; width: 240; height: implicitHeight;\n"
                          "                     mainContext: sceneWindow }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/tracking_menu_test.qml")));
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
        QQuickItem* menu = findItem(window, QStringLiteral("menu"));
        QQuickItem* faceEntry = findItem(window, QStringLiteral("faceEntry"));
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(faceEntry, nullptr);
        ASSERT_FALSE(camera.usingWebCamera());

        ASSERT_TRUE(click(faceEntry, QPointF(40, faceEntry->height() / 2)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return menu->property("openList").toString() == QStringLiteral("face"); }, 10000));
        // Below "OFF" come the phones, the partners, then the cameras.
        const int row = 1 + int(camera.mobileNames().size() + camera.collaborationNames().size()) +
                        int(camera.webCameraNames().indexOf(QStringLiteral("roll sweep.avi")));
        ASSERT_GT(row, 0);
        auto* form = menu->property("form").value<QObject*>();
        ASSERT_NE(form, nullptr);
        auto* list = form->property("deviceList").value<QObject*>();
        ASSERT_NE(list, nullptr);
        auto* view = list->property("listView").value<QObject*>();
        ASSERT_NE(view, nullptr);
        QQuickItem* cameraRow = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cameraRow),
                                          Q_ARG(int, row));
                return cameraRow && cameraRow->isVisible() && cameraRow->width() > 0;
            },
            10000));
        ASSERT_TRUE(clickMiddle(cameraRow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.usingWebCamera(); }, 10000));
        EXPECT_EQ(model->cameraDeviceId(), cameraId);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->property("openList").toString().isEmpty(); }, 10000));

        // The head rolls one way, the other, and back again with the video.
        const QRegularExpression turned(QStringLiteral("\\+-\\+|-\\+-"));
        QString turns;
        QElapsedTimer clock;
        clock.start();
        while (!turned.match(turns).hasMatch() && clock.elapsed() < patience)
        {
            QTest::qWait(15);
            scene->update(std::chrono::steady_clock::now());
            const bool found = model->sourceValues().value(QStringLiteral("FaceFound")) > 0.5f;
            const float offset = roll->value();
            const QChar state = !found ? u'0' : offset > 3.0f ? u'+' : offset < -3.0f ? u'-' : u'=';
            if ((state == u'+' || state == u'-') && (turns.isEmpty() || turns.back() != state))
                turns += state;
        }
        EXPECT_TRUE(turned.match(turns).hasMatch()) << turns.toStdString();

        // "OFF" in the face list: the character comes back to rest from the turned head, and
        // stays there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                scene->update(std::chrono::steady_clock::now());
                return std::abs(roll->value() - resting) > 3.0f;
            },
            patience));
        ASSERT_TRUE(click(faceEntry, QPointF(40, faceEntry->height() / 2)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return menu->property("openList").toString() == QStringLiteral("face"); }, 10000));
        QQuickItem* offRow = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, offRow),
                                          Q_ARG(int, 0));
                return offRow && offRow->isVisible() && offRow->width() > 0;
            },
            10000));
        ASSERT_TRUE(clickMiddle(offRow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !camera.usingWebCamera(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                scene->update(std::chrono::steady_clock::now());
                return std::abs(roll->value() - resting) < 0.5f;
            },
            patience))
            << roll->value() << " against " << resting;
        // Past the time the pipeline remembers an input that went.
        QElapsedTimer after;
        after.start();
        while (after.elapsed() < 2000)
        {
            QTest::qWait(15);
            scene->update(std::chrono::steady_clock::now());
        }
        EXPECT_LT(std::abs(roll->value() - resting), 0.5f) << roll->value() << " against " << resting;
        EXPECT_NEAR(model->sourceValues().value(QStringLiteral("FaceFound")), 0.0f, 0.01f);
    }
    core.reset();
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
    Framework::SelvoFramework::cleanUp();
}

} // namespace

#include "tracking_menu_e2e_test.moc"
