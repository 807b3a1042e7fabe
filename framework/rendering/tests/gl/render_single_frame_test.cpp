// Single pictures of models read from model folders on disk: their size in the model's
// proportions, the framing by the bounding rectangle, the orientation, every refusal, and calls
// in a row that each bring and release their own device.

#include "rhi_fixture.hpp"

#include "framework/rendering/render_single_frame.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace rhitest
{
namespace
{

using Fw::Rendering::renderSingleFrame;
using Fw::Rendering::RenderSingleFrameSettings;

// A rectangle of the model over x0..x1, y0..y1 (canvas units, y down), sampling the whole texture.
modelkit::Drawable rectangle(const std::string& id, float x0, float y0, float x1, float y1)
{
    modelkit::Drawable d = quad(id);
    d.shapes[0].positions = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    return d;
}

class RenderSingleFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Fw::SelvoFramework::startUp()); }
    static void TearDownTestSuite() { Fw::SelvoFramework::cleanUp(); }

    // A model folder of desc with its textures; returns the model3.json's path.
    QString writeModel(const QString& name, const modelkit::ModelDesc& desc,
                       const QList<QByteArray>& textures, const QByteArray& moc = {})
    {
        const QString dir = folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(dir));
        modelkit::WriteOptions options;
        options.version = 6;
        write(dir + "/m.moc3", moc.isNull() ? bytesOf(modelkit::writeMoc3(desc, options)) : moc);
        QByteArray list;
        for (int i = 0; i < textures.size(); ++i)
        {
            const QByteArray file = "t" + QByteArray::number(i) + ".png";
            write(dir + "/" + file, textures[i]);
            list += (i ? ",\"" : "\"") + file + "\"";
        }
        const QString path = dir + "/m.model3.json";
        write(path, R"({"Version":3,"FileReferences":{"Moc":"m.moc3","Textures":[)" + list + "]}}");
        return path;
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QString errorOf(const QString& path, const RenderSingleFrameSettings& settings)
    {
        try
        {
            renderSingleFrame(path, settings);
        }
        catch (const std::runtime_error& error)
        {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    static Rgba at(const QImage& image, int x, int y)
    {
        const QRgb p = image.pixel(x, y);
        return {qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f, qAlpha(p) / 255.0f};
    }

    QTemporaryDir folder;
};

TEST_F(RenderSingleFrameTest, WidthFollowsTheBoundingRectangleTruncated)
{
    struct Case
    {
        float width;
        float height;
        int pictureHeight;
        QSize expected;
    };
    const QByteArray texture = solidPng({0.0f, 1.0f, 0.0f, 1.0f});
    int n = 0;
    for (const Case c : {Case{1000, 2000, 600, {300, 600}}, Case{1000, 3000, 600, {200, 600}},
                         Case{2999, 6000, 600, {299, 600}}})
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QString path =
            writeModel(QString::number(n++), modelOf({rectangle("A", 0, 0, c.width, c.height)}), {texture});
        const QImage picture = renderSingleFrame(path, {c.pictureHeight, QSize(256, 256)});
        EXPECT_EQ(picture.size(), c.expected);
        EXPECT_EQ(picture.format(), QImage::Format_RGBA8888_Premultiplied);
        // The rectangle fills the whole picture, corners included.
        const int w = c.expected.width() - 1;
        const int h = c.expected.height() - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(w / 2, h / 2)})
            EXPECT_TRUE(near(at(picture, p.x(), p.y()), {0, 1, 0, 1})) << p.x() << ", " << p.y();
    }
}

TEST_F(RenderSingleFrameTest, TopOfTheModelIsTheFirstRowAndUncoveredPixelsAreTransparent)
{
    // Red over the top half, half-transparent blue on the lower left quarter only.
    modelkit::ModelDesc desc = modelOf({rectangle("Top", -1, -1, 1, 0), rectangle("Low", -1, 0, 0, 1)});
    desc.drawables[1].texture = 1;
    const QString twoTextures = writeModel("two", desc, {solidPng({1, 0, 0, 1}), solidPng({0, 0, 1, 0.5f})});
    const QImage picture = renderSingleFrame(twoTextures, {40, QSize()});
    ASSERT_EQ(picture.size(), QSize(40, 40));
    EXPECT_TRUE(near(at(picture, 20, 2), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(picture, 5, 37), {0, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(near(at(picture, 35, 37), {0, 0, 0, 0}));
}

TEST_F(RenderSingleFrameTest, RefusalsThrowTheirTexts)
{
    const QByteArray texture = solidPng({1, 1, 1, 1});
    const QString square = writeModel("square", modelOf({rectangle("A", 0, 0, 1, 1)}), {texture});
    const QString narrow = writeModel("narrow", modelOf({rectangle("A", 0, 0, 1, 10000)}), {texture});
    const QString flat = writeModel("flat", modelOf({rectangle("A", 0, 0, 1, 0)}), {texture});
    const QString broken =
        writeModel("broken", modelOf({rectangle("A", 0, 0, 1, 1)}), {texture}, "not a moc");
    struct Case
    {
        QString path;
        int height;
        const char* text;
    };
    for (const Case& c : {Case{folder.filePath("none/m.model3.json"), 100, "Failed to load model!!"},
                          Case{square, 0, "Failed to switch offscreen render target"},
                          Case{square, -5, "Failed to switch offscreen render target"},
                          Case{narrow, 600, "Failed to switch offscreen render target"},
                          Case{flat, 100, "Model bounding rect is empty!"}})
    {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(errorOf(c.path, {c.height, QSize()}), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(errorOf(broken, {100, QSize()}).startsWith("Failed to set model files: "))
        << errorOf(broken, {100, QSize()}).toStdString();
    // Nothing of the failed calls is left in the way of the next one.
    EXPECT_EQ(renderSingleFrame(square, {10, QSize()}).size(), QSize(10, 10));
}

TEST_F(RenderSingleFrameTest, SampleCharacterIsFramedByItsBoundsOnEveryCallInARow)
{
    const QString path = QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json");
    QImage first;
    for (int call = 0; call < 3; ++call)
    {
        SCOPED_TRACE(call);
        const QImage picture = renderSingleFrame(path, {120, QSize(512, 512)});
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.height(), 120);
        if (call == 0)
        {
            first = picture;
            continue;
        }
        EXPECT_EQ(picture, first);
    }
    // The character reaches the edges of the picture (its outermost vertices may fall just short
    // of a pixel centre), but for the right one: the bounds hold the raised arm of the second
    // pose too, hidden at rest. The corners stay empty.
    QRect covered;
    for (int y = 0; y < first.height(); ++y)
    {
        for (int x = 0; x < first.width(); ++x)
        {
            if (qAlpha(first.pixel(x, y)) > 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_LE(covered.left(), 1);
    EXPECT_LE(covered.top(), 1);
    EXPECT_GE(covered.bottom(), first.height() - 2);
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(first.pixel(first.width() / 2, first.height() / 2)), 0);
}

} // namespace
} // namespace rhitest
