// The Syphon output in a real window: the stand-in server's clients receive what the manager
// publishes after each swapped frame.
#include "output/syphon_manager.hpp"
#include "output/syphon_opengl_server.hpp"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Tavrin::Selvo::Syphon;

// Qt registers the packaged shaders of the output with these.
int qInitResources_syphon_shaders();
int qCleanupResources_syphon_shaders();

using vevo::testsupport::LogCapture;

namespace
{

class PictureProvider : public QSGTextureProvider
{
public:
    QSGTexture* texture() const override { return current; }
    QSGTexture* current = nullptr; // render thread
};

// An item that shows a picture and offers it as its texture, as a layered item does.
class PictureItem : public QQuickItem
{
public:
    explicit PictureItem(QQuickItem* parent = nullptr) : QQuickItem(parent) { setFlag(ItemHasContents); }

    void setPicture(const QImage& picture)
    {
        m_picture = picture;
        m_changed = true;
        setSize(picture.size());
        update();
    }

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override { return &m_provider; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node)
        {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        if (m_changed)
        {
            m_provider.current = window()->createTextureFromImage(m_picture);
            node->setTexture(m_provider.current);
            m_changed = false;
        }
        node->setRect(boundingRect());
        return node;
    }

private:
    QImage m_picture;
    bool m_changed = false;
    mutable PictureProvider m_provider;
};

// Row 0: premultiplied (0.25, 0.125, 0, 0.5); the other rows opaque blue, but for one pixel of
// alpha 0 at the start of the last row.
QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = y == 0 ? qRgba(64, 32, 0, 128) : qRgba(0, 0, 255, 255);
    }
    picture.setPixel(0, height - 1, 0);
    return picture;
}

// Keeps the window drawing until `done` holds.
bool drawUntil(QQuickItem* item, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.elapsed() > 10000)
            return false;
        item->update();
        QTest::qWait(10);
    }
    return true;
}

class SyphonOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); }

    void SetUp() override
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(64, 64);
        item = new PictureItem(window->contentItem());
        item->setPicture(testPicture(8, 4));
    }

    std::unique_ptr<QQuickWindow> window;
    PictureItem* item = nullptr;
};

} // namespace

TEST_F(SyphonOutput, PublishesStraightAlphaUpsideDownFromTheSecondFrame)
{
    Manager manager;
    ASSERT_TRUE(manager.available());
    EXPECT_FALSE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), nullptr));
    PictureItem windowless;
    EXPECT_FALSE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), &windowless));
    ASSERT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), item));
    auto* other = new PictureItem(window->contentItem());
    EXPECT_FALSE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), other));

    SyphonClient client("selvo VEVO 0");
    QMutex seenMutex;
    std::vector<int> seen; // the client's frame count after each swapped frame
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(),
        [&]
        {
            QMutexLocker lock(&seenMutex);
            seen.push_back(client.frameCount());
        },
        Qt::DirectConnection);
    // The window goes before what its render thread reaches: the frame record, the client and the
    // manager, whichever way the test ends.
    const auto windowFirst = qScopeGuard([this] { window.reset(); });

    QSignalSpy changed(&manager, &Manager::enabledChanged);
    manager.setEnabled(true);
    manager.setEnabled(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(manager.enabled());
    window->show();
    ASSERT_TRUE(drawUntil(item, [&] { return client.frameCount() >= 3; }));
    {
        QMutexLocker lock(&seenMutex);
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[0], 0) << "the first frame only starts the server";
        EXPECT_EQ(seen[1], 1);
    }

    const QImage frame = client.lastFrame();
    ASSERT_EQ(frame.size(), QSize(8, 4));
    const QColor converted = frame.pixelColor(3, 3); // the picture's first row, now last
    EXPECT_EQ(converted.alpha(), 128);
    EXPECT_NEAR(converted.red(), 128, 1);
    EXPECT_NEAR(converted.green(), 64, 1);
    EXPECT_EQ(converted.blue(), 0);
    EXPECT_EQ(frame.pixel(0, 0), 0u) << "alpha 0 arrives as 0, 0, 0, 0";
    EXPECT_EQ(frame.pixelColor(1, 0), QColor(0, 0, 255));

    // A picture of another size gets conversion objects of that size.
    item->setPicture(testPicture(16, 8));
    ASSERT_TRUE(drawUntil(item, [&] { return client.lastFrame().size() == QSize(16, 8); }));
    EXPECT_NEAR(client.lastFrame().pixelColor(5, 7).red(), 128, 1);

    // A new texture of the same size is sampled through new bindings.
    QImage green(16, 8, QImage::Format_ARGB32_Premultiplied);
    green.fill(qRgba(0, 128, 0, 128));
    item->setPicture(green);
    ASSERT_TRUE(drawUntil(item, [&] { return client.lastFrame().pixelColor(5, 7).green() > 250; }));
    EXPECT_EQ(client.lastFrame().pixelColor(5, 7).red(), 0);

    // Switched off, the server goes at the next frame and nothing more arrives.
    manager.setEnabled(false);
    ASSERT_TRUE(drawUntil(item, [&] { return !client.hasServer(); }));
    const int published = client.frameCount();
    manager.setEnabled(true);
    ASSERT_TRUE(drawUntil(item, [&] { return client.frameCount() > published; }));
}

TEST_F(SyphonOutput, NoClientNoFrameAndTheNameIsFreeOnlyWithTheWindowGone)
{
    Manager manager;
    manager.setEnabled(true);
    ASSERT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 1"), item));
    window->show();
    SyphonClient late("selvo VEVO 1");
    ASSERT_TRUE(drawUntil(item, [&] { return late.hasServer(); }));
    ASSERT_TRUE(drawUntil(item, [&] { return late.frameCount() > 0; }));

    // The item goes first: its conversion objects are released by the window's next frame.
    delete item;
    item = nullptr;
    auto* second = new PictureItem(window->contentItem());
    second->setPicture(testPicture(4, 4));
    EXPECT_FALSE(manager.addCaptureItem(QStringLiteral("selvo VEVO 1"), second));
    const int before = late.frameCount();
    for (int i = 0; i < 5; ++i)
    {
        second->update();
        QTest::qWait(10);
    }
    EXPECT_EQ(late.frameCount(), before) << "a destroyed item publishes nothing";

    window.reset();
    EXPECT_FALSE(late.hasServer());
    window = std::make_unique<QQuickWindow>();
    window->resize(64, 64);
    auto* third = new PictureItem(window->contentItem());
    third->setPicture(testPicture(4, 4));
    EXPECT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 1"), third));
    window->show();
    ASSERT_TRUE(drawUntil(third, [&] { return late.frameCount() > before; }));
    window.reset();
}

TEST_F(SyphonOutput, WithoutItsShadersThePictureGoesOutUnconverted)
{
    Manager manager;
    manager.setEnabled(true);
    ASSERT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 2"), item));
    SyphonClient client("selvo VEVO 2");
    const auto windowFirst = qScopeGuard([this] { window.reset(); });
    qCleanupResources_syphon_shaders();
    {
        LogCapture log;
        window->show();
        ASSERT_TRUE(drawUntil(item, [&] { return client.frameCount() >= 2; }));
        window->hide();
        EXPECT_GE(log.warnings().count(QStringLiteral("Failed to load shaders")), 2);
    }
    qInitResources_syphon_shaders();
    const QImage frame = client.lastFrame();
    ASSERT_EQ(frame.size(), QSize(8, 4));
    const QColor premultiplied = frame.pixelColor(3, 3);
    EXPECT_EQ(premultiplied.alpha(), 128);
    EXPECT_NEAR(premultiplied.red(), 64, 1);
    EXPECT_NEAR(premultiplied.green(), 32, 1);
}
