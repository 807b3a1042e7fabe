#pragma once

// OpenGL test support: a compatibility-profile debug context over an offscreen surface whose
// debug logger must report no error, a framework started for the whole suite (the program table
// of a context takes a moment to build, so one suite shares it), and a renderer whose mask
// buffers and current offscreen group a test can set by hand.

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLDebugLogger>
#include <QOpenGLExtraFunctions>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <modelkit/modelkit.h>

#include "FrameworkFixture.h"
#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "Rendering/OpenGL/VantorOffscreenManager_OpenGLES2.hpp"
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"
#include "Rendering/OpenGL/VantorShader_OpenGLES2.hpp"

namespace gltest
{

using Rgba = std::array<float, 4>;

/** An OpenGL context of its own with a debug logger; current after construction. */
class GlContext
{
public:
    explicit GlContext(QSurfaceFormat::OpenGLContextProfile profile = QSurfaceFormat::CompatibilityProfile)
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setOption(QSurfaceFormat::DebugContext);
        if (profile == QSurfaceFormat::CoreProfile)
        {
            format.setVersion(3, 3);
        }
        format.setProfile(profile);
        surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(format);
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        created = context->create() && context->makeCurrent(surface.get());
        if (created)
        {
            logger = std::make_unique<QOpenGLDebugLogger>();
            if (logger->initialize())
            {
                // While logging, messages arrive through the signal and not in the driver's log.
                // Compiler diagnostics of sources that a test breaks on purpose are not API errors;
                // the shader set reports them in its own log lines.
                QObject::connect(logger.get(), &QOpenGLDebugLogger::messageLogged,
                                 [this](const QOpenGLDebugMessage& message)
                                 {
                                     if (message.type() == QOpenGLDebugMessage::ErrorType &&
                                         message.source() != QOpenGLDebugMessage::ShaderCompilerSource)
                                     {
                                         errors += message.message().toStdString() + "\n";
                                     }
                                 });
                logger->startLogging(QOpenGLDebugLogger::SynchronousLogging);
            }
        }
    }

    ~GlContext()
    {
        logger.reset();
        context.reset();
    }

    bool MakeCurrent() { return context->makeCurrent(surface.get()); }

    /** The debug messages of type error logged so far, one per line. */
    std::string Errors() const { return errors; }

    bool HasLogger() const { return logger != nullptr && logger->isLogging(); }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLDebugLogger> logger;
    bool created = false;
    std::string errors;
};

inline QOpenGLExtraFunctions* Gl()
{
    return QOpenGLContext::currentContext()->extraFunctions();
}

inline GLint Binding(GLenum name)
{
    GLint value = 0;
    Gl()->glGetIntegerv(name, &value);
    return value;
}

/** 8-bit RGBA rows of a w × h texture, bottom row first. */
inline GLuint MakeTexture(int w, int h, const std::vector<uint8_t>& rgba)
{
    GLuint texture = 0;
    QOpenGLExtraFunctions* gl = Gl();
    gl->glGenTextures(1, &texture);
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

inline uint8_t ToByte(float v)
{
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

/** The value an 8-bit channel stores for v. */
inline float Quantize(float v)
{
    return ToByte(v) / 255.0f;
}

inline Rgba Quantize(const Rgba& c)
{
    return {Quantize(c[0]), Quantize(c[1]), Quantize(c[2]), Quantize(c[3])};
}

/** A 1 × 1 texture of one colour. */
inline GLuint MakeTexel(const Rgba& c)
{
    return MakeTexture(1, 1, {ToByte(c[0]), ToByte(c[1]), ToByte(c[2]), ToByte(c[3])});
}

/** The pixels of a framebuffer, bottom row first, four bytes each. */
inline std::vector<uint8_t> ReadPixels(GLuint framebuffer, int w, int h)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    QOpenGLExtraFunctions* gl = Gl();
    const GLint previous = Binding(GL_FRAMEBUFFER_BINDING);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

inline Rgba Pixel(GLuint framebuffer, int x = 0, int y = 0, int w = 1, int h = 1)
{
    const std::vector<uint8_t> p = ReadPixels(framebuffer, w, h);
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

inline ::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected,
                                       float tolerance = 2.0f / 255.0f)
{
    for (int i = 0; i < 4; ++i)
    {
        // The target stores 0..1, so an expectation past the range reads as clamped.
        const float e = expected[i] < 0.0f ? 0.0f : (expected[i] > 1.0f ? 1.0f : expected[i]);
        if (!(std::fabs(actual[i] - e) <= tolerance))
        {
            return ::testing::AssertionFailure()
                   << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") != (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

/** A renderer whose frame state a test sets directly, as the renderer's draw would. */
class TestRenderer : public Vantor::Framework::Rendering::VantorRenderer_OpenGLES2
{
public:
    using Target = Vantor::Framework::Rendering::VantorRenderTarget_OpenGLES2;
    using Offscreen = Vantor::Framework::Rendering::VantorOffscreenRenderTarget_OpenGLES2;

    TestRenderer(vtrUint32 w, vtrUint32 h) : VantorRenderer_OpenGLES2(w, h) {}

    void AddDrawableMaskBuffer(const Target& target) { _drawableMasks.PushBack(target); }
    void AddOffscreenMaskBuffer(const Target& target) { _offscreenMasks.PushBack(target); }
    void SetCurrentOffscreen(Offscreen* offscreen) { _currentOffscreen = offscreen; }
    Target& ModelTarget(int i) { return _modelRenderTargets[i]; }
    int ModelTargetCount() const { return _modelRenderTargets.GetSize(); }
    Offscreen& OffscreenRecord(int i) { return _offscreenList[i]; }
    Vantor::Framework::Rendering::VantorClippingManager_OpenGLES2* DrawableClippingManager()
    {
        return _drawableClippingManager;
    }
};

/** A quad over the whole clip space (the renderer's matrix stays the identity). */
inline modelkit::Drawable FullQuad(const std::string& id, int32_t blendMode = 0, uint8_t flags = 0,
                                   float opacity = 1.0f)
{
    modelkit::Drawable d;
    d.id = id;
    d.parentPart = 0;
    d.flags = flags;
    d.blendMode = blendMode;
    d.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    d.indices = {0, 1, 2, 2, 1, 3};
    modelkit::DrawableKeyShape s;
    s.positions = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    s.opacity = opacity;
    d.shapes.push_back(s);
    return d;
}

inline modelkit::ModelDesc ModelOf(std::vector<modelkit::Drawable> drawables)
{
    modelkit::ModelDesc m;
    m.canvas.width = 2.0f;
    m.canvas.height = 2.0f;
    m.canvas.pixelsPerUnit = 1.0f;
    modelkit::Parameter p;
    p.id = "ParamA";
    p.minimum = -1.0f;
    p.maximum = 1.0f;
    p.keys = {-1.0f, 1.0f};
    m.parameters = {p};
    modelkit::Part root;
    root.id = "PartRoot";
    m.parts = {root};
    m.drawables = std::move(drawables);
    modelkit::DrawOrderGroup group;
    for (int32_t i = 0; i < static_cast<int32_t>(m.drawables.size()); ++i)
    {
        group.members.push_back(modelkit::DrawOrderMember::drawable(i));
    }
    m.drawOrderGroups = {group};
    return m;
}

/**
 * A started framework, a debug context and the loaded models, shared by every test of a suite.
 * Each test ends with no OpenGL error logged; the suite ends with every SDK block given back.
 */
class GlSuite : public ::testing::Test
{
protected:
    using VantorFramework = Vantor::Framework::VantorFramework;
    using VantorMoc = Vantor::Framework::VantorMoc;
    using VantorModel = Vantor::Framework::VantorModel;
    using Shader = Vantor::Framework::Rendering::VantorShader_OpenGLES2;

    static void SetUpTestSuite()
    {
        s_allocator = std::make_unique<CountingAllocator>();
        s_option = std::make_unique<VantorFramework::Option>();
        s_option->LogFunction = &LogCapture::Write;
        s_option->LoggingLevel = VantorFramework::Option::LogLevel_Verbose;
        VantorFramework::StartUp(s_allocator.get(), s_option.get());
        VantorFramework::Initialize();
        s_gl = std::make_unique<GlContext>();
    }

    static void TearDownTestSuite()
    {
        if (s_gl != nullptr && s_gl->created)
        {
            s_gl->MakeCurrent();
            Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
        }
        for (auto& [moc, model] : s_loaded)
        {
            moc->DeleteModel(model);
            VantorMoc::Delete(moc);
        }
        s_loaded.clear();
        // Dispose releases the shader set of the current context.
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
        s_gl.reset();
        EXPECT_EQ(s_allocator->LiveBlocks(), 0u);
        EXPECT_EQ(s_allocator->BadReleases(), 0u);
        s_allocator.reset();
        s_option.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_gl->created) << "no OpenGL context";
        ASSERT_TRUE(s_gl->MakeCurrent());
        LogCapture::Lines().clear();
        _errorsBefore = s_gl->Errors();
    }

    void TearDown() override
    {
        if (s_gl != nullptr && s_gl->created)
        {
            EXPECT_EQ(s_gl->Errors(), _errorsBefore) << "OpenGL errors were logged";
        }
    }

    /** A model of desc, updated once; it lives until the suite ends. */
    static VantorModel* Load(const modelkit::ModelDesc& desc, int version = 6)
    {
        modelkit::WriteOptions options;
        options.version = version;
        return Load(modelkit::writeMoc3(desc, options));
    }

    /** A model of a moc3 image, updated once; it lives until the suite ends. */
    static VantorModel* Load(const std::vector<uint8_t>& bytes, bool checkConsistency = true)
    {
        VantorMoc* moc =
            VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()), checkConsistency);
        if (moc == nullptr)
        {
            ADD_FAILURE() << LogCapture::Joined();
            return nullptr;
        }
        VantorModel* model = moc->CreateModel();
        if (model == nullptr)
        {
            ADD_FAILURE() << LogCapture::Joined();
            VantorMoc::Delete(moc);
            return nullptr;
        }
        model->Update();
        s_loaded.emplace_back(moc, model);
        return model;
    }

    static bool Logged(const std::string& text)
    {
        return LogCapture::Joined().find(text) != std::string::npos;
    }

    static inline std::unique_ptr<CountingAllocator> s_allocator;
    static inline std::unique_ptr<VantorFramework::Option> s_option;
    static inline std::unique_ptr<GlContext> s_gl;
    static inline std::vector<std::pair<VantorMoc*, VantorModel*>> s_loaded;

    std::string _errorsBefore;
};

} // namespace gltest
