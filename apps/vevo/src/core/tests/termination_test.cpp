// The end of a run by a signal while a scene window waits for an answer about unsaved edits.
#include "core/termination.hpp"

#include "hub_fixture.hpp"
#include "scene/model.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <vevo/testsupport/log_capture.hpp>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

// A scene window whose close handler asks before it closes: the close is refused.
class AskingWindow : public QQuickWindow
{
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(HubTest, ASignalWhileAWindowAsksAboutUnsavedEditsStoresItsSceneAndLogsTheEdits)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const auto [scene, model] = hub->addScene(sampleUrl());
    ASSERT_NE(model, nullptr);
    QMatrix4x4 moved;
    moved.translate(0.4f, -0.2f);
    model->setMatrix(moved);
    const QMatrix4x4 placed = scene->createDisplayInfo().models.at(0).matrix;
    ASSERT_NE(hub->settings()->sceneDisplayInfo().models.value(0).matrix, placed);
    // An unsaved edit of the model's settings.
    model->vevoSettings()->setParameterSettings(Framework::ParameterSettings());
    ASSERT_TRUE(model->vevoSettings()->isEdited());

    AskingWindow window;
    window.setObjectName(QStringLiteral("RootWindow"));
    window.show();
    vevo::testsupport::LogCapture log;
    closeAllWindowsAndQuit([this] { hub->storeScenesLeftOpen(); });
    QElapsedTimer timer;
    timer.start();
    while (log.warnings().filter(QStringLiteral("Unsaved edits not kept!!")).isEmpty() &&
           timer.elapsed() < 30000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }

    EXPECT_TRUE(window.isVisible());
    const QStringList lost = log.warnings().filter(QStringLiteral("Unsaved edits not kept!!"));
    ASSERT_EQ(lost.size(), 1) << log.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(lost.at(0).contains(model->vevoSettings()->path())) << lost.at(0).toStdString();
    const Settings::SceneDisplayInfo stored = hub->settings()->sceneDisplayInfo();
    ASSERT_EQ(stored.models.size(), 1);
    EXPECT_EQ(stored.models.at(0).matrix, placed);
    EXPECT_EQ(hub->scenes().size(), 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
