/*
 * Lets renderer tests draw with a real OpenGL device and check the result by reading pixels back.
 * RhiSuite creates the device once per test suite in static members and makes its context current
 * before each test, which the free helpers rely on because they act on whichever context is
 * current. Test models start as modelkit descriptions, are encoded in memory and are loaded
 * through makeModel and install, which keep them until the suite ends. Teardown order matters:
 * models, SDK caches and the logger go while the context is current, then the device, then its
 * surface, then the framework.
 */
#pragma once

// A QRhi over OpenGL on an offscreen surface with a debug logger that must report no error, a
// started framework, small target framebuffers and framework models made from modelkit
// descriptions, shared by the renderer tests of one program.

#include <gtest/gtest.h>

#include "framework/base/selvo_framework.hpp"
#include "framework/loading/model_files.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/rhi.hpp"

#include <Rendering/OpenGL/VantorOffscreenManager_OpenGLES2.hpp>
#include <Rendering/VantorRenderer.hpp>

#include <QBuffer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLDebugLogger>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QStringList>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <modelkit/modelkit.h>
#include <modelkit/sample.h>

namespace rhitest
{

using Rgba = std::array<float, 4>;
namespace Fw = Tavrin::Selvo::Framework;

// Collects the Qt warnings logged while it lives.
class Warnings
{
public:
    Warnings()
    {
        // Set before the handler is installed, because handle dereferences current without a
        // check.
        current = this;
        previous = qInstallMessageHandler(&Warnings::handle);
    }
    ~Warnings()
    {
        // The old handler returns first, so no message can reach handle once current is null.
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    // A copy would put the previous handler back a second time when it ended, so copying is ruled
    // out.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    bool has(const QString& text) const
    {
        for (const QString& line : lines)
        {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    QString joined() const { return lines.join(QLatin1Char('\n')); }

    QStringList lines;

private:
    // Static because Qt takes a plain function pointer; the object is reached through current.
    // Messages of other types are dropped, not passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            current->lines << text;
    }
    // Holds a single object, so only one Warnings may live at a time.
    static inline Warnings* current = nullptr;
    QtMessageHandler previous = nullptr;
};

// Needs a current context. The functions are looked up on each call, so they follow a switch to an
// OtherContext and back.
inline QOpenGLExtraFunctions* gl()
{
    return QOpenGLContext::currentContext()->extraFunctions();
}

// For names with a single value only: one such as GL_VIEWPORT writes four integers and would run
// past value.
inline GLint integer(GLenum name)
{
    GLint value = 0;
    gl()->glGetIntegerv(name, &value);
    return value;
}

// The pixel at (x, y), counted from the bottom row, of the bound read framebuffer.
inline Rgba pixel(int x, int y)
{
    uint8_t p[4] = {};
    gl()->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl()->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The negated <= makes a NaN channel fail, where a plain > would let it pass. The default
// tolerance allows two steps of an 8-bit channel, so 128/255 matches 126/255 but not 125/255.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected,
                                       float tolerance = 2.0f / 255.0f)
{
    for (int i = 0; i < 4; ++i)
    {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
        {
            return ::testing::AssertionFailure()
                   << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") != (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

inline QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    // This constructor copies the bytes, so the vector may be a temporary, as it is for the
    // encoded PNG below.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// PNG bytes of an image of straight RGBA texels, rows top to bottom.
inline QByteArray png(int w, int h, const std::vector<Rgba>& texels)
{
    // Channels must lie in 0..1 and texels must hold w * h entries. Rounding goes to the nearest
    // step: 0.5 becomes 127.5 and is stored as 128.
    modelkit::RgbaImage image;
    image.width = w;
    image.height = h;
    for (const Rgba& t : texels)
    {
        for (float c : t)
            image.pixels.push_back(static_cast<uint8_t>(std::lround(c * 255.0f)));
    }
    return bytesOf(modelkit::encodePng(image));
}

inline QByteArray solidPng(const Rgba& colour, int size = 4)
{
    return png(size, size, std::vector<Rgba>(static_cast<size_t>(size) * size, colour));
}

// A quad over x0..x1 of clip space, the full height, sampling the whole texture.
inline modelkit::Drawable quad(const std::string& id, float x0 = -1.0f, float x1 = 1.0f)
{
    modelkit::Drawable d;
    d.id = id;
    d.parentPart = 0;
    d.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    // Corners run bottom left, bottom right, top left, top right. Both triangles, 0-1-2 and 2-1-3,
    // wind counter-clockwise and share the edge 1-2.
    d.indices = {0, 1, 2, 2, 1, 3};
    modelkit::DrawableKeyShape s;
    s.positions = {{x0, -1.0f}, {x1, -1.0f}, {x0, 1.0f}, {x1, 1.0f}};
    d.shapes.push_back(s);
    return d;
}

inline modelkit::ModelDesc modelOf(std::vector<modelkit::Drawable> drawables)
{
    modelkit::ModelDesc m;
    // Two pixels at one pixel per unit make the canvas 2 units wide and high, the extent that quad
    // covers from -1 to 1.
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
    // Counts m.drawables, since the argument has been moved from by now. Members are listed by
    // index, so each drawable appears exactly once in the single group.
    for (int32_t i = 0; i < static_cast<int32_t>(m.drawables.size()); ++i)
        group.members.push_back(modelkit::DrawOrderMember::drawable(i));
    m.drawOrderGroups = {group};
    return m;
}

// A target framebuffer of its own, bound with its viewport and cleared to transparent.
class Target
{
public:
    Target(int w, int h) : fbo(w, h, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D, GL_RGBA8)
    {
        // Binding comes first because the clear acts on the bound framebuffer. The target stays
        // bound after construction, ready to be drawn into.
        bind();
        gl()->glClearColor(0, 0, 0, 0);
        gl()->glClear(GL_COLOR_BUFFER_BIT);
    }
    // Call again after anything else has bound a framebuffer; the viewport is set too, since
    // OpenGL does not keep it per framebuffer.
    void bind()
    {
        fbo.bind();
        gl()->glViewport(0, 0, fbo.width(), fbo.height());
    }
    QSize size() const { return fbo.size(); }
    QOpenGLFramebufferObject fbo;
};

// Another OpenGL context, current while it lives; the suite's device context is current again
// after it.
class OtherContext
{
public:
    OtherContext()
    {
        // The surface must exist before the context can be made current on it. If creating the
        // context fails, makeCurrent is not tried and current stays false, which a test can check.
        surface.create();
        current = context.create() && context.makeCurrent(&surface);
    }
    ~OtherContext()
    {
        // Releases this context before its members are destroyed, then hands the thread back to
        // the suite's device if there is one.
        context.doneCurrent();
        if (QRhi* rhi = device)
            rhi->makeThreadLocalNativeContextCurrent();
    }
    OtherContext(const OtherContext&) = delete;
    OtherContext& operator=(const OtherContext&) = delete;

    // Set by RhiSuite while its device lives and null otherwise; not owned.
    static inline QRhi* device = nullptr;
    QOffscreenSurface surface;
    QOpenGLContext context;
    bool current = false;
};

class RhiSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Fw::SelvoFramework::startUp());
        // The surface and the device's context get the same format, as the context is made current
        // on that surface. The debug option asks for a context that reports its errors.
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setOption(QSurfaceFormat::DebugContext);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        s_surface = std::make_unique<QOffscreenSurface>();
        s_surface->setFormat(format);
        s_surface->create();
        QRhiGles2InitParams params;
        params.format = format;
        params.fallbackSurface = s_surface.get();
        s_rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        // No failure is raised here; the check in SetUp then fails each test of the suite.
        if (s_rhi == nullptr)
            return;
        // The logger attaches to the context that is current when it is initialized.
        s_rhi->makeThreadLocalNativeContextCurrent();
        OtherContext::device = s_rhi.get();
        s_logger = std::make_unique<QOpenGLDebugLogger>();
        if (s_logger->initialize())
        {
            QObject::connect(s_logger.get(), &QOpenGLDebugLogger::messageLogged,
                             [](const QOpenGLDebugMessage& message)
                             {
                                 if (message.type() == QOpenGLDebugMessage::ErrorType)
                                     s_errors += message.message().toStdString() + "\n";
                             });
            // Synchronous delivery runs the handler inside the failing OpenGL call, so its text is
            // in s_errors before TearDown compares.
            s_logger->startLogging(QOpenGLDebugLogger::SynchronousLogging);
        }
    }

    static void TearDownTestSuite()
    {
        if (s_rhi != nullptr)
        {
            // A test may have left another context current, and the releases below need the
            // device's own.
            s_rhi->makeThreadLocalNativeContextCurrent();
            s_models.clear();
            // The SDK keeps its programs and pooled targets per context.
            Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
            Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
            s_logger.reset();
        }
        // Covers the path without a device; after the block above the list is already empty.
        s_models.clear();
        OtherContext::device = nullptr;
        // The device goes before the surface it was given as fallback.
        s_rhi.reset();
        s_surface.reset();
        Fw::SelvoFramework::cleanUp();
    }

    void SetUp() override
    {
        ASSERT_NE(s_rhi, nullptr) << "no OpenGL QRhi";
        s_rhi->makeThreadLocalNativeContextCurrent();
        // s_errors is not cleared between tests, so a snapshot is taken; TearDown then blames only
        // the test during which the text grew.
        errorsBefore = s_errors;
    }

    void TearDown() override { EXPECT_EQ(s_errors, errorsBefore) << "OpenGL errors were logged"; }

    // A framework model of desc with the given PNG textures; it lives until the suite ends.
    static Fw::Model* makeModel(const modelkit::ModelDesc& desc, const QList<QByteArray>& textures)
    {
        modelkit::WriteOptions options;
        options.version = 6;
        Fw::ModelFiles files;
        files.setting.moc = "test.moc3";
        files.home = "/models/test/";
        files.modelJsonUrl = QUrl::fromLocalFile("/models/test/test.model3.json");
        files.entries.insert("test.moc3", bytesOf(modelkit::writeMoc3(desc, options)));
        for (int i = 0; i < textures.size(); ++i)
        {
            // The same path goes into the setting and the entries, so the model finds the bytes by
            // name: texture 0 is textures/t0.png.
            const std::string path = "textures/t" + std::to_string(i) + ".png";
            files.setting.textures.push_back(path);
            files.entries.insert(QString::fromStdString(path), textures[i]);
        }
        return install(files);
    }

    // The suite owns the model. A test that adds it to a scene must remove it and clear its parent
    // before the scene ends, or it would be deleted twice.
    static Fw::Model* install(const Fw::ModelFiles& files)
    {
        auto model = std::make_unique<Fw::Model>();
        const auto error = model->setModelFiles(files);
        // Not an ASSERT, which cannot be used in a function returning a value; after a failed load
        // the model is still returned.
        EXPECT_FALSE(error.has_value());
        model->update(std::chrono::nanoseconds(0), 1.0f);
        s_models.push_back(std::move(model));
        // The pointer stays valid as the list grows, because only the unique_ptrs move.
        return s_models.back().get();
    }

    static inline std::unique_ptr<QOffscreenSurface> s_surface;
    static inline std::unique_ptr<QRhi> s_rhi;
    static inline std::unique_ptr<QOpenGLDebugLogger> s_logger;
    static inline std::string s_errors;
    static inline std::vector<std::unique_ptr<Fw::Model>> s_models;

    std::string errorsBefore;
};

} // namespace rhitest
