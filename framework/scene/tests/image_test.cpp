/*
 * Checks Image from its parameter matrix to files read by the loader. Most tests drive a bare
 * Image and count its signals with QSignalSpy; those about the frame rate add a settings child,
 * because the rate is kept there and not in the image. Calls meant for the renderer end in a fake
 * delegate whose state the test holds, so it can set matrices and read back what arrived.
 */
#include "fake_delegates.hpp"

#include "framework/loading/image_load_manager.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "framework/scene/image.hpp"

#include <gifkit/gif_writer.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using scenetest::FakeImageDelegate;
using scenetest::FakeImageState;

namespace
{

// The tests look at the size and number of frames, so the pixels are one plain colour.
QImage frame(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// An image with a settings child holding a default document.
struct ImageWithSettings
{
    // Must stay the first member: members are initialised in declaration order, and settings takes
    // the image's address as its parent.
    Image image;
    VevoSettings* settings = new VevoSettings(&image);
    ImageWithSettings() { settings->setDocument(VevoSettingsDocument()); }
};

} // namespace

TEST(Image, ParameterMatrixStretchesAndFlipsTheUnitSquare)
{
    Image image;
    image.setImages({frame(200, 100)});
    EXPECT_EQ(image.width(), 200);
    EXPECT_EQ(image.height(), 100);
    // x is stretched by width / height = 200 / 100 = 2 and y is kept, so the corner (1, 1) lands
    // on (2, 1).
    EXPECT_EQ(image.mapToParent({1, 1}), QVector2D(2, 1));
    image.setReverseHorizontal(true);
    EXPECT_TRUE(image.isReverseHorizontal());
    EXPECT_EQ(image.mapToParent({1, 1}), QVector2D(-2, 1));
    image.setReverseVertical(true);
    image.setRenderPositionZ(3.0f);
    EXPECT_EQ(image.mapToParent({1, 1}), QVector2D(-2, -1));
    EXPECT_FLOAT_EQ(image.localMatrix()(2, 3), 3.0f);

    // The user-control placement comes after the parameter matrix.
    image.setReverseHorizontal(false);
    image.setReverseVertical(false);
    Transform2D placement;
    placement.scale = 2.0f;
    placement.translation = QVector2D(1, 0);
    image.userControlTransform().set(placement, 0, QEasingCurve::Linear);
    // The parameter matrix gives (2, 1), scale 2 makes it (4, 2) and the translation (5, 2). In
    // the other order the result would be (6, 2), so this line pins the order.
    EXPECT_EQ(image.mapToParent({1, 1}), QVector2D(5, 2));
    // Given as x, y, width, height: the unit square from -1 to 1, untouched by the stretch and the
    // placement set above.
    EXPECT_EQ(image.boundingRect(), QRectF(-1, -1, 2, 2));
}

TEST(Image, NoFramesKeepsTheSquare)
{
    Image image;
    image.setImages({frame(200, 100)});
    QSignalSpy spy(&image, &Image::imagesChanged);
    // An empty list replaces the old frames and is still announced. With width and height 0 there
    // is no ratio to take, so the stretch of 2 must fall back to 1.
    image.setImages({});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(image.mapToParent({1, 1}), QVector2D(1, 1));
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.depth(), 0);
    EXPECT_FALSE(image.isAnimation());
}

TEST(Image, UserControlChangeEmitsItsMatrixBeforeTheLocalMatrix)
{
    Image image;
    image.setImages({frame(200, 100)});
    QStringList order;
    QMatrix4x4 local;
    QObject::connect(&image, &Image::userControlMatrixChanged, [&](const QMatrix4x4&) { order << "user"; });
    QObject::connect(&image, &Image::localMatrixChanged,
                     [&](const QMatrix4x4& m)
                     {
                         order << "local";
                         local = m;
                     });
    image.userControlTransform().move({1, 0}, 0, QEasingCurve::Linear);
    EXPECT_EQ(order, QStringList({"user", "local"}));
    // The signal carries the finished matrix: what a slot receives is what localMatrix() returns
    // afterwards.
    EXPECT_EQ(local, image.localMatrix());
}

TEST(Image, FpsGoesThroughTheSettingsChild)
{
    ImageWithSettings item;
    Image& image = item.image;
    QSignalSpy spy(&image, &Image::fpsChanged);
    EXPECT_FLOAT_EQ(image.fps(), 30.0f);
    EXPECT_EQ(image.interval(), 33ms);
    image.setFps(24.0f);
    // 1000 / 24 is 41.67, so the interval is cut to whole milliseconds, not rounded.
    EXPECT_EQ(image.interval(), 41ms);
    image.setFps(12.0f);
    image.setFps(12.5f);
    EXPECT_FLOAT_EQ(image.fps(), 12.0f);
    image.setFps(12.5f);
    // The rate set as 12.5 reads back as 12, so the second 12.5 still differs from the stored rate
    // and signals again: 24, 12, 12.5, 12.5 make four. The signal carries the requested 12.5, not
    // the stored 12.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_FLOAT_EQ(spy.at(2).at(0).toFloat(), 12.5f);
    image.setFps(12.0f);
    // Equals the stored rate, so no fifth signal.
    EXPECT_EQ(spy.count(), 4);
    image.setInterval(40ms);
    EXPECT_FLOAT_EQ(image.fps(), 25.0f);
    EXPECT_TRUE(item.settings->isEdited());
}

TEST(Image, IntervalsWithoutAUsableRate)
{
    ImageWithSettings item;
    item.image.setFps(25.0f);
    QSignalSpy spy(&item.image, &Image::fpsChanged);
    // Many GIFs state 0 ms between frames: the rate stays.
    item.image.setInterval(0ms);
    EXPECT_FLOAT_EQ(item.image.fps(), 25.0f);
    EXPECT_EQ(spy.count(), 0);
    // A document without a rate, or a rate of 0, gives the interval of 30 frames per second.
    item.image.setFps(0.0f);
    EXPECT_FLOAT_EQ(item.image.fps(), 0.0f);
    EXPECT_EQ(item.image.interval(), 33ms);

    // With no settings child there is nowhere to keep a rate: both setters are ignored without a
    // signal, and fps() answers 0.
    Image bare;
    EXPECT_FLOAT_EQ(bare.fps(), 0.0f);
    EXPECT_EQ(bare.interval(), 33ms);
    QSignalSpy bareSpy(&bare, &Image::fpsChanged);
    bare.setFps(10.0f);
    bare.setInterval(50ms);
    EXPECT_EQ(bareSpy.count(), 0);
}

TEST(Image, DelegateOperationsAndTheirNeutralAnswers)
{
    Image image;
    image.setImages({frame(4, 4)});
    EXPECT_FALSE(image.isVisible());
    image.setVisible(true);
    // Without a delegate, points pass through unchanged in both directions.
    EXPECT_EQ(image.mapToScreen({3, 4}), QVector2D(3, 4));
    EXPECT_EQ(image.mapFromScreen({3, 4}), QVector2D(3, 4));
    EXPECT_EQ(image.mvpMatrix(), QMatrix4x4());
    image.setParentModelEntity(ModelId(10001));

    FakeImageState state;
    state.mvp.translate(1, 2);
    state.mvp.scale(2);
    state.index = 5;
    image.setRendererDelegate(std::make_unique<FakeImageDelegate>(state));
    image.setVisible(true);
    EXPECT_TRUE(image.isVisible());
    // The scale was added last and so applies first: (1, 1) becomes (2, 2), then (3, 4). The next
    // line takes the same way back.
    EXPECT_EQ(image.mapToScreen({1, 1}), QVector2D(3, 4));
    EXPECT_EQ(image.mapFromScreen({3, 4}), QVector2D(1, 1));
    // A single frame: no frame index even with a delegate.
    EXPECT_EQ(image.animationIndex(), 0);
    image.setAnimationIndex(2);
    // Still the value the test put there, so the index was not forwarded for a single frame.
    EXPECT_EQ(state.index, 5);
    image.setImages({frame(4, 4), frame(4, 4)});
    EXPECT_EQ(image.animationIndex(), 5);
    image.setAnimationIndex(1);
    EXPECT_EQ(state.index, 1);
    image.setParentModelEntity(ModelId(10001));
    image.clearParentEntity();
    // The parent set before the delegate existed is missing from the list: it is dropped, not
    // replayed later.
    EXPECT_EQ(state.calls, QStringList({"parent 10001", "clear"}));

    // A singular matrix maps to numbers, through the identity.
    state.mvp = QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(image.mapFromScreen({3, 4}), QVector2D(3, 4));
}

TEST(Image, OrdersAndLayerOptions)
{
    Image image;
    EXPECT_EQ(image.name(), "[[dummy image name]]");
    EXPECT_EQ(image.drawOrder(), 1);
    QSignalSpy order(&image, &Image::drawOrderChanged);
    QSignalSpy target(&image, &Image::interlayerTargetModelIdChanged);
    QSignalSpy layer(&image, &Image::interlayerOrderChanged);
    image.setDrawOrder(1);
    image.setDrawOrder(4);
    image.setInterlayerTargetModelId(ModelId(10002));
    image.setInterlayerTargetModelId(ModelId(10002));
    image.setInterlayerOrder(0);
    image.setInterlayerOrder(3);
    // One signal from two calls, since 1 is already the default draw order. The same goes for the
    // repeated target id and for interlayer order 0.
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(layer.count(), 1);
    EXPECT_EQ(image.interlayerOption().order, 3);
    image.setWrapTargetModelId(ModelId(10002));
    image.setWrapOrder(7);
    image.wrapOption().order = 9;
    // Neither the two setters nor a write into the returned option shows in the next read, which
    // gives an invalid target and order 0.
    EXPECT_FALSE(image.wrapOption().targetModelId.isValid());
    EXPECT_EQ(image.wrapOption().order, 0);
    Image other;
    EXPECT_NE(image.id(), other.id());
}

TEST(Image, FilesFromTheLoader)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& name, int delay)
    {
        const auto bytes = gifkit::writeGif(gifkit::solidFrames(8, 4, 3, delay));
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        // The file object is destroyed on return, which flushes and closes it, so the loader then
        // reads a complete file.
        return file.fileName();
    };
    ImageLoadManager manager;
    {
        ImageWithSettings item;
        auto files = manager.load(write("slow.gif", 100), nullptr);
        ASSERT_TRUE(files.has_value());
        item.image.setFiles(files.value());
        EXPECT_EQ(item.image.depth(), 3);
        EXPECT_TRUE(item.image.isAnimation());
        // 100 ms between frames is 1000 / 100 = 10 frames per second, which gives the interval of
        // 100 ms again. The 8 by 4 frames have the ratio 2 seen in the mapping below.
        EXPECT_FLOAT_EQ(item.image.fps(), 10.0f);
        EXPECT_EQ(item.image.interval(), 100ms);
        EXPECT_EQ(item.image.mapToParent({1, 1}), QVector2D(2, 1));
        EXPECT_EQ(item.image.homeDir(), dir.path());
        EXPECT_EQ(item.image.imagePath(), files.value().path);
    }
    {
        // A file set stating 0 ms between frames keeps the document's rate.
        ImageWithSettings item;
        ImageFiles files;
        files.images = {frame(4, 4), frame(4, 4)};
        files.interval = 0;
        item.image.setFiles(files);
        EXPECT_FLOAT_EQ(item.image.fps(), 30.0f);
        EXPECT_EQ(item.image.interval(), 33ms);
    }
    Image folder;
    ImageFiles files;
    files.path = dir.path();
    folder.setFiles(files);
    // A path that is itself a directory is its own home, while for the GIF above it was the
    // directory containing the file.
    EXPECT_EQ(folder.homeDir(), dir.path());
}
