// The native model renderer over a QRhi on OpenGL: framework models made by modelkit drawn into
// small targets and probed by pixel.

#include "rhi_fixture.hpp"

#include "framework/rendering/native_model_renderer.hpp"

#include <QWindow>

#include <filesystem>
#include <fstream>

namespace rhitest
{
namespace
{

using Fw::Rendering::NativeModelRenderer;

class NativeModelRendererTest : public RhiSuite
{
protected:
    // A renderer bound to model and the suite's device.
    std::unique_ptr<NativeModelRenderer> rendererFor(Fw::Model* model)
    {
        auto renderer = std::make_unique<NativeModelRenderer>();
        EXPECT_TRUE(renderer->setModel(model));
        EXPECT_TRUE(renderer->setRhi(s_rhi.get(), nullptr));
        return renderer;
    }
};

TEST_F(NativeModelRendererTest, DrawsTexturesPremultipliedAndKeepsTheTargetBound)
{
    Fw::Model* model = makeModel(modelOf({quad("A")}), {solidPng({1.0f, 0.0f, 0.0f, 0.5f})});
    auto renderer = rendererFor(model);
    Target target(8, 8);
    const GLint fbo = integer(GL_FRAMEBUFFER_BINDING);
    ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), fbo);
    EXPECT_TRUE(near(pixel(4, 4), {0.5f, 0.0f, 0.0f, 0.5f}));
}

TEST_F(NativeModelRendererTest, MinifiedTextureSamplesGeneratedMipmaps)
{
    // Red and blue texels in a checkerboard: a one-pixel target sees the average only through
    // the mip chain, which has to reach 1 x 1 for sides that are not powers of two as well (an
    // incomplete chain samples black).
    for (const QSize size : {QSize(16, 16), QSize(12, 3)})
    {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        std::vector<Rgba> texels;
        for (int y = 0; y < size.height(); ++y)
        {
            for (int x = 0; x < size.width(); ++x)
                texels.push_back((x + y) % 2 == 0 ? Rgba{1, 0, 0, 1} : Rgba{0, 0, 1, 1});
        }
        Fw::Model* model = makeModel(modelOf({quad("A")}), {png(size.width(), size.height(), texels)});
        auto renderer = rendererFor(model);
        Target target(1, 1);
        ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
        EXPECT_TRUE(near(pixel(0, 0), {0.5f, 0.0f, 0.5f, 1.0f}, 4.0f / 255.0f));
    }
}

TEST_F(NativeModelRendererTest, HiddenDrawablesAreLeftOutFromTheNextFrame)
{
    Fw::Model* model = makeModel(modelOf({quad("Left", -1.0f, 0.0f), quad("Right", 0.0f, 1.0f)}),
                                 {solidPng({0.0f, 1.0f, 0.0f, 1.0f})});
    auto renderer = rendererFor(model);
    Target target(8, 8);
    model->drawable(1)->setUserVisible(false);
    ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
    EXPECT_TRUE(near(pixel(1, 4), {0, 1, 0, 1}));
    EXPECT_TRUE(near(pixel(6, 4), {0, 0, 0, 0}));

    model->drawable(1)->setUserVisible(true);
    ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
    EXPECT_TRUE(near(pixel(6, 4), {0, 1, 0, 1}));
}

TEST_F(NativeModelRendererTest, RangesOfTheRenderOrderAndRangesPastIt)
{
    Fw::Model* model = makeModel(modelOf({quad("Left", -1.0f, 0.0f), quad("Right", 0.0f, 1.0f)}),
                                 {solidPng({0.0f, 0.0f, 1.0f, 1.0f})});
    auto renderer = rendererFor(model);
    struct Case
    {
        int begin;
        int end;
        bool left;
        bool right;
    };
    // Orders from scene files may lie anywhere: they are bounded to the render order.
    for (const Case c : {Case{0, 1, true, false}, Case{1, -1, false, true}, Case{-5, 1000, true, true},
                         Case{7, 9, false, false}, Case{1, 0, false, false}})
    {
        SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end);
        Target target(8, 8);
        ASSERT_TRUE(renderer->preDrawMeshes(QMatrix4x4(), target.size()));
        EXPECT_TRUE(renderer->drawMeshes(c.begin, c.end));
        renderer->postDrawMeshes();
        EXPECT_TRUE(near(pixel(1, 4), c.left ? Rgba{0, 0, 1, 1} : Rgba{0, 0, 0, 0}));
        EXPECT_TRUE(near(pixel(6, 4), c.right ? Rgba{0, 0, 1, 1} : Rgba{0, 0, 0, 0}));
    }
}

TEST_F(NativeModelRendererTest, MaskSizeIsBoundedByTheDevice)
{
    const int max = s_rhi->resourceLimit(QRhi::TextureSizeMax);
    const int min = s_rhi->resourceLimit(QRhi::TextureSizeMin);
    NativeModelRenderer renderer;
    EXPECT_FALSE(renderer.maskSize().isValid());
    // Before a device there is nothing to bound it by; setRhi bounds what was stored.
    renderer.setMaskSize(QSize(max + 100, 0));
    EXPECT_EQ(renderer.maskSize(), QSize(max + 100, 0));
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    EXPECT_EQ(renderer.maskSize(), QSize(max, std::max(min, 0)));
    renderer.setMaskSize(QSize(64, max * 2));
    EXPECT_EQ(renderer.maskSize(), QSize(64, max));
    renderer.setMaskSize(QSize());
    EXPECT_FALSE(renderer.maskSize().isValid());
}

TEST_F(NativeModelRendererTest, MaskedModelDrawsWithFollowingAndFixedMaskSize)
{
    // The right half of the red quad is cut by a mask over the right half.
    modelkit::Drawable mask = quad("Mask", 0.0f, 1.0f);
    modelkit::Drawable masked = quad("Masked");
    masked.masks = {0};
    Fw::Model* model = makeModel(modelOf({mask, masked}), {solidPng({1.0f, 0.0f, 0.0f, 1.0f})});
    auto renderer = rendererFor(model);
    for (const QSize maskSize : {QSize(), QSize(64, 64)})
    {
        SCOPED_TRACE(testing::Message() << maskSize.width() << "x" << maskSize.height());
        renderer->setMaskSize(maskSize);
        Target target(16, 16);
        ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
        EXPECT_TRUE(near(pixel(12, 8), {1, 0, 0, 1}));
    }
}

TEST_F(NativeModelRendererTest, SetOnceAndNotReadyWithoutModelOrDevice)
{
    Fw::Model* first = makeModel(modelOf({quad("A")}), {});
    Fw::Model* second = makeModel(modelOf({quad("B")}), {});
    Warnings warnings;
    NativeModelRenderer renderer;
    EXPECT_FALSE(renderer.isReady());
    EXPECT_FALSE(renderer.preDrawMeshes(QMatrix4x4(), QSize(4, 4)));
    EXPECT_FALSE(renderer.drawMeshes(0, -1));
    renderer.postDrawMeshes();
    EXPECT_TRUE(renderer.setModel(first));
    EXPECT_FALSE(renderer.setModel(second));
    EXPECT_FALSE(renderer.isReady());
    EXPECT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    EXPECT_FALSE(renderer.setRhi(nullptr, nullptr));
    EXPECT_TRUE(renderer.isReady());
    EXPECT_EQ(warnings.lines.size(), 2) << warnings.joined().toStdString();

    // A model without textures prepares and binds none.
    Target target(4, 4);
    EXPECT_TRUE(renderer.draw(QMatrix4x4(), target.size()));
    renderer.destroy();
    EXPECT_TRUE(renderer.draw(QMatrix4x4(), target.size()));
}

TEST_F(NativeModelRendererTest, DeletedModelMakesEveryDrawRefuse)
{
    auto model = std::make_unique<Fw::Model>();
    NativeModelRenderer renderer;
    renderer.setModel(model.get());
    renderer.setRhi(s_rhi.get(), nullptr);
    model.reset();
    EXPECT_FALSE(renderer.isReady());
    EXPECT_FALSE(renderer.draw(QMatrix4x4(), QSize(4, 4)));
}

TEST_F(NativeModelRendererTest, AnotherCurrentContextFailsPreparationWhichIsRetriedLater)
{
    Fw::Model* model = makeModel(modelOf({quad("A")}), {solidPng({0.0f, 1.0f, 0.0f, 1.0f})});
    auto renderer = rendererFor(model);
    {
        OtherContext other;
        ASSERT_TRUE(other.current);
        Warnings warnings;
        EXPECT_FALSE(renderer->preDrawMeshes(QMatrix4x4(), QSize(4, 4)));
        EXPECT_TRUE(warnings.has("Current OpenGL context does not match QRhi context"));
        EXPECT_TRUE(warnings.has("Failed to create renderer"));
        EXPECT_FALSE(renderer->drawMeshes(0, -1));
    }
    Target target(4, 4);
    ASSERT_TRUE(renderer->draw(QMatrix4x4(), target.size()));
    EXPECT_TRUE(near(pixel(2, 2), {0, 1, 0, 1}));
}

// The model's pictures do not change: a refused texture is told once, not on every frame.
TEST_F(NativeModelRendererTest, TextureThatDoesNotDecodeFailsPreparationOnce)
{
    // A PNG signature before bytes that are no image passes the loader's format check.
    QByteArray broken = solidPng({1, 1, 1, 1}).left(16);
    broken.append(QByteArray(64, '\x7f'));
    Fw::Model* model = makeModel(modelOf({quad("A")}), {broken});
    auto renderer = rendererFor(model);
    Warnings warnings;
    EXPECT_FALSE(renderer->preDrawMeshes(QMatrix4x4(), QSize(4, 4)));
    EXPECT_TRUE(warnings.has("Failed to create texture")) << warnings.joined().toStdString();
    EXPECT_TRUE(warnings.has("Failed to create renderer"));
    EXPECT_FALSE(renderer->drawMeshes(0, -1));
    for (int frame = 0; frame < 12; ++frame)
    {
        warnings.lines.clear();
        EXPECT_FALSE(renderer->preDrawMeshes(QMatrix4x4(), QSize(4, 4)));
        EXPECT_FALSE(renderer->drawMeshes(0, -1));
        EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.joined().toStdString();
    }
    // Another device tries again.
    renderer->forgetRhi();
    ASSERT_TRUE(renderer->setRhi(s_rhi.get(), nullptr));
    warnings.lines.clear();
    EXPECT_FALSE(renderer->preDrawMeshes(QMatrix4x4(), QSize(4, 4)));
    EXPECT_TRUE(warnings.has("Failed to create texture"));
}

TEST_F(NativeModelRendererTest, SampleCharacterDrawsWithItsAtlas)
{
    const std::filesystem::path dir = VEVO_SAMPLE_MODEL_DIR;
    Fw::ModelFiles files;
    files.home = QString::fromStdString(dir.string()) + "/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        files.entries.insert(QString::fromStdString(entry.path().lexically_relative(dir).generic_string()),
                             bytesOf(bytes));
    }
    files.setting.moc = std::string(modelkit::kSampleModelName) + ".moc3";
    files.setting.textures = {};
    for (const auto& [path, bytes] : files.entries.asKeyValueRange())
    {
        if (path.endsWith(".png"))
            files.setting.textures.push_back(path.toStdString());
    }
    ASSERT_EQ(files.setting.textures.size(), 1u);
    Fw::Model* model = install(files);
    auto renderer = rendererFor(model);
    Target target(64, 64);
    QMatrix4x4 mvp;
    mvp.scale(1.5f);
    ASSERT_TRUE(renderer->draw(mvp, target.size()));
    int covered = 0;
    for (int y = 0; y < 64; y += 4)
    {
        for (int x = 0; x < 64; x += 4)
            covered += pixel(x, y)[3] > 0.5f ? 1 : 0;
    }
    EXPECT_GT(covered, 20);
    EXPECT_LT(covered, 256);
}

// A window's swap chain runs recorded uploads only when the frame is submitted: the model
// must still show its texture in the first frame drawn.
TEST_F(NativeModelRendererTest, FirstFrameInASwapChainIsTextured)
{
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.resize(16, 16);
    window.create();
    QRhiGles2InitParams params;
    params.fallbackSurface = s_surface.get();
    params.window = &window;
    std::unique_ptr<QRhi> rhi(QRhi::create(QRhi::OpenGLES2, &params));
    ASSERT_NE(rhi, nullptr);
    std::unique_ptr<QRhiSwapChain> swapChain(rhi->newSwapChain());
    swapChain->setWindow(&window);
    std::unique_ptr<QRhiRenderPassDescriptor> pass(swapChain->newCompatibleRenderPassDescriptor());
    swapChain->setRenderPassDescriptor(pass.get());
    ASSERT_TRUE(swapChain->createOrResize());

    Fw::Model* model = makeModel(modelOf({quad("A")}), {solidPng({1.0f, 1.0f, 0.0f, 1.0f})});
    {
        NativeModelRenderer renderer;
        renderer.setModel(model);
        renderer.setRhi(rhi.get(), swapChain.get());
        ASSERT_EQ(rhi->beginFrame(swapChain.get()), QRhi::FrameOpSuccess);
        {
            Target target(4, 4);
            ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size()));
            EXPECT_TRUE(near(pixel(2, 2), {1, 1, 0, 1}));
        }
        rhi->endFrame(swapChain.get());
        rhi->makeThreadLocalNativeContextCurrent();
        renderer.destroy();
        // The SDK's programs of this device's context go with it.
        Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
        Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
    }
    swapChain.reset();
    pass.reset();
    rhi.reset();
}

} // namespace
} // namespace rhitest
