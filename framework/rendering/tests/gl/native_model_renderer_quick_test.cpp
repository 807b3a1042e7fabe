// The native model renderer inside a Qt Quick window: Qt Quick's renderer shares the context,
// so the items drawn around the model must still come out right, and the model's first frame
// is textured.

#include "rhi_fixture.hpp"

#include "framework/rendering/native_model_renderer.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QTest>

#include <optional>

namespace rhitest
{
namespace
{

using Fw::Rendering::NativeModelRenderer;

class RectItem : public QQuickItem
{
public:
    RectItem(QQuickItem* parent, const QColor& colour) : QQuickItem(parent), colour(colour)
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        if (node == nullptr)
            node = new QSGSimpleRectNode;
        node->setRect(boundingRect());
        node->setColor(colour);
        return node;
    }

private:
    QColor colour;
};

class NativeModelRendererQuickTest : public RhiSuite
{
};

TEST_F(NativeModelRendererQuickTest, ItemsAroundTheModelRenderRightAndTheFirstFrameIsTextured)
{
    Fw::Model* model = makeModel(modelOf({quad("A")}), {solidPng({0.0f, 1.0f, 1.0f, 1.0f})});
    s_rhi->makeThreadLocalNativeContextCurrent();
    QOpenGLContext::currentContext()->doneCurrent();

    // The render thread's handlers reach these until the window is gone: they outlive it.
    std::unique_ptr<NativeModelRenderer> renderer;
    std::unique_ptr<Target> target;
    std::optional<Rgba> firstFrame;
    int frames = 0;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QQuickWindow window;
    window.resize(40, 40);
    window.setColor(Qt::black);
    auto* left = new RectItem(window.contentItem(), Qt::red);
    left->setSize(QSizeF(20, 40));
    auto* right = new RectItem(window.contentItem(), Qt::blue);
    right->setPosition(QPointF(20, 0));
    right->setSize(QSizeF(20, 40));

    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&]
        {
            window.beginExternalCommands();
            QOpenGLExtraFunctions* f = gl();
            const GLint framebuffer = integer(GL_FRAMEBUFFER_BINDING);
            if (renderer == nullptr)
            {
                renderer = std::make_unique<NativeModelRenderer>();
                renderer->setModel(model);
                QSGRendererInterface* sg = window.rendererInterface();
                renderer->setRhi(
                    static_cast<QRhi*>(sg->getResource(&window, QSGRendererInterface::RhiResource)),
                    static_cast<QRhiSwapChain*>(
                        sg->getResource(&window, QSGRendererInterface::RhiSwapchainResource)));
                target = std::make_unique<Target>(4, 4);
            }
            target->bind();
            f->glClearColor(0, 0, 0, 0);
            f->glClear(GL_COLOR_BUFFER_BIT);
            if (renderer->draw(QMatrix4x4(), target->size()) && !firstFrame)
                firstFrame = pixel(2, 2);
            f->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
            ++frames;
            window.endExternalCommands();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInvalidated, &window,
        [&]
        {
            renderer.reset();
            target.reset();
            Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
            Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
        },
        Qt::DirectConnection);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 5000));
    const QImage image = window.grabWindow();
    ASSERT_TRUE(firstFrame.has_value());
    EXPECT_TRUE(near(*firstFrame, {0, 1, 1, 1}));
    ASSERT_FALSE(image.isNull());
    const qreal scale = image.width() / 40.0;
    EXPECT_EQ(image.pixelColor(int(10 * scale), int(20 * scale)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(int(30 * scale), int(20 * scale)), QColor(Qt::blue));
    window.close();
    window.releaseResources();
}

} // namespace
} // namespace rhitest
