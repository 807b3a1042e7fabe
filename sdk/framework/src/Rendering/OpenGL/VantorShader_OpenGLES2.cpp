/*
 * Builds, caches and binds the GLSL programs that draw a model, its masks and its offscreen
 * layers, and leaves the draw call itself to the caller. Programs live in numbered slots: a blend
 * mode picks a block of six, and the mask type picks the slot inside that block. Slots are
 * compiled on first use from Qt resources, so a set-up method runs EnsureShaders, then
 * ShaderSetFor, then glUseProgram, and after that sets textures, attributes, uniforms and blend
 * factors. Instances are obtained through a registry keyed on the current context, because program
 * names mean nothing in an unrelated context. Uniform calls act on the program in use, so that
 * order has to be kept.
 */
#include "Rendering/OpenGL/VantorShader_OpenGLES2.hpp"

#include <QByteArray>
#include <QFile>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <cstdio>

#include "Model/VantorModel.hpp"
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"
#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

namespace
{

typedef VantorRenderer::VantorTextureColor Color;

// Slot layout: 0 and 1 are single programs, 2 to 7 the Normal block, 8 to 13 AddCompatible, 14 to
// 19 MultiplyCompatible, and from 20 on the blocks whose programs blend by themselves.
// GetShaderNamesBegin and BuildShaderSet both rely on these numbers, one mapping a blend mode to a
// slot and the other mapping the slot back, so they must change together.
const vtrInt32 CopySlot = 0;
const vtrInt32 SetupMaskSlot = 1;
const vtrInt32 NormalSlot = 2;
const vtrInt32 AddCompatibleSlot = 8;
const vtrInt32 MultiplyCompatibleSlot = 14;
const vtrInt32 FirstBlendSlot = 20;

// Appended to a fragment source by LoadShaderProgramFromFile, each after a define that selects the
// blend function.
const vtrChar* const ColorBlendLibrary = "FrameworkShaders/FragShaderSrcColorBlend.frag";
const vtrChar* const AlphaBlendLibrary = "FrameworkShaders/FragShaderSrcAlphaBlend.frag";

/** The sources of one block of six slots, in the order of the mask types. */
struct SourcePair
{
    const vtrChar* vertex;
    const vtrChar* fragment;
};

// Indexed by mask type: plain, masked, masked inverted, then the same three with premultiplied
// output. BuildShaderSet uses the index unchecked, so the order has to match the values MaskTypeOf
// returns.
const SourcePair PlainBlock[6] = {
    {"FrameworkShaders/VertShaderSrc.vert", "FrameworkShaders/FragShaderSrc.frag"},
    {"FrameworkShaders/VertShaderSrcMasked.vert", "FrameworkShaders/FragShaderSrcMask.frag"},
    {"FrameworkShaders/VertShaderSrcMasked.vert", "FrameworkShaders/FragShaderSrcMaskInverted.frag"},
    {"FrameworkShaders/VertShaderSrc.vert", "FrameworkShaders/FragShaderSrcPremultipliedAlpha.frag"},
    {"FrameworkShaders/VertShaderSrcMasked.vert",
     "FrameworkShaders/FragShaderSrcMaskPremultipliedAlpha.frag"},
    {"FrameworkShaders/VertShaderSrcMasked.vert",
     "FrameworkShaders/FragShaderSrcMaskInvertedPremultipliedAlpha.frag"},
};

// The same order as PlainBlock, for slots from FirstBlendSlot on. These six pairs are compiled
// again for each combination of colour and alpha selector, with the selectors passed as defines.
const SourcePair BlendBlock[6] = {
    {"FrameworkShaders/VertShaderSrcBlend.vert", "FrameworkShaders/FragShaderSrcBlend.frag"},
    {"FrameworkShaders/VertShaderSrcMaskedBlend.vert", "FrameworkShaders/FragShaderSrcMaskBlend.frag"},
    {"FrameworkShaders/VertShaderSrcMaskedBlend.vert",
     "FrameworkShaders/FragShaderSrcMaskInvertedBlend.frag"},
    {"FrameworkShaders/VertShaderSrcBlend.vert",
     "FrameworkShaders/FragShaderSrcPremultipliedAlphaBlend.frag"},
    {"FrameworkShaders/VertShaderSrcMaskedBlend.vert",
     "FrameworkShaders/FragShaderSrcMaskPremultipliedAlphaBlend.frag"},
    {"FrameworkShaders/VertShaderSrcMaskedBlend.vert",
     "FrameworkShaders/FragShaderSrcMaskInvertedPremultipliedAlphaBlend.frag"},
};

// The whole target as two triangles (0, 1, 2) and (2, 1, 3).
const GLfloat QuadPositions[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
// Offscreen contents: the vertex program flips the second coordinate, so these land upright.
const GLfloat OffscreenUvs[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
// Unflipped coordinates for CopyTexture: the corner at (-1, -1) reads the texture at (0, 0).
const GLfloat CopyUvs[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
// Used for offscreen quads, whose positions are already in clip space and need no model transform.
const GLfloat Identity[] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

// The format must hold exactly one %s, since text is the single argument passed on.
void LogError(const vtrChar* format, const vtrChar* text)
{
    Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error, format, text);
}

/** A resource read whole into a buffer of its own; false (logged) when it cannot be read. */
vtrBool ReadResource(const vtrChar* path, QByteArray& out)
{
    // The ":/" prefix makes Qt look the path up among the resources compiled into the program, not
    // on disk.
    QFile file(QStringLiteral(":/%1").arg(QString::fromUtf8(path)));
    if (!file.open(QIODevice::ReadOnly))
    {
        LogError("[VTR][E]Failed to open file: %s\n", path);
        return false;
    }
    // QByteArray keeps a terminating zero after its data, which lets the text go to OpenGL later
    // without a length.
    out = file.readAll();
    return true;
}

/** The fixed-function blend factors of a block, and whether its programs read the picture underneath. */
struct BlendFactors
{
    GLenum srcColor;
    GLenum dstColor;
    GLenum srcAlpha;
    GLenum dstAlpha;
    vtrBool readsDestination;
};

// Expects the first slot of a block as returned by GetShaderNamesBegin, not a slot with the mask
// type added: 9 would fall into the default case although it belongs to the AddCompatible block.
BlendFactors BlendFactorsOf(vtrInt32 firstSlot)
{
    switch (firstSlot)
    {
    case NormalSlot:
        // Source-over for premultiplied colour: the source is added as it is and the destination
        // is scaled by 1 minus the source alpha.
        return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, false};
    case AddCompatibleSlot:
        // Colours add up while the destination alpha is kept, so an additive drawable doesn't
        // change the coverage already in the target.
        return {GL_ONE, GL_ONE, GL_ZERO, GL_ONE, false};
    case MultiplyCompatibleSlot:
        // Result is src * dst + dst * (1 - srcAlpha), with the destination alpha kept. With dst
        // 0.8, an opaque source of 0.5 gives 0.4, and a fully transparent premultiplied source (0)
        // leaves 0.8.
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE, false};
    default:
        // The program computes the blended result itself from a copy of the destination, so its
        // output replaces what is there. Blending again in fixed function would count the
        // destination twice.
        return {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO, true};
    }
}

// The inverted flag has no effect without a mask. Example: masked, inverted and premultiplied
// gives 2 + 3 = 5, the last entry of a block.
vtrInt32 MaskTypeOf(vtrBool masked, vtrBool inverted, vtrBool premultiplied)
{
    const vtrInt32 mask = !masked ? VantorShader_OpenGLES2::MaskType_None
                                  : (inverted ? VantorShader_OpenGLES2::MaskType_MaskedInverted
                                              : VantorShader_OpenGLES2::MaskType_Masked);
    return premultiplied ? mask + VantorShader_OpenGLES2::MaskType_None_PremultipliedAlpha : mask;
}

vtrBool IsMaskedType(vtrInt32 maskType)
{
    // Types 0 and 3 are the unmasked ones, without and with premultiplied alpha; the other four
    // leave a remainder of 1 or 2.
    return maskType % 3 != 0;
}

/** The programs need a compatibility profile: GLSL 1.20 and vertex data in client memory. */
vtrBool ContextCanRunPrograms()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    // Contexts that report no profile at all pass this test as well; a core profile, OpenGL ES or
    // the lack of a current context does not.
    return context != nullptr && !context->isOpenGLES() &&
           context->format().profile() != QSurfaceFormat::CoreProfile;
}

} // namespace

// ---- Registry -----------------------------------------------------------------------------

VantorContextRegistry& VantorShader_OpenGLES2::Registry()
{
    // The lambda is how the registry destroys an instance. Being a function-local static, the
    // registry is constructed on the first call.
    static VantorContextRegistry registry(
        [](void* instance, vtrBool contextIsCurrent)
        {
            auto* shader = static_cast<VantorShader_OpenGLES2*>(instance);
            if (!contextIsCurrent)
            {
                // Without the owning context current, glDeleteProgram could hit unrelated programs
                // of another context. Dropping the records first leaves the destructor with an
                // empty list, so it makes no OpenGL call.
                shader->ReleaseInvalidShaderProgram();
            }
            VtrDelete(shader);
        });
    return registry;
}

VantorShader_OpenGLES2* VantorShader_OpenGLES2::GetInstance()
{
    // The instance belongs to the context current at this call, so the result should not be kept
    // across a context switch. Programs aren't compiled here; that waits for the first draw or for
    // GenerateShaders.
    return static_cast<VantorShader_OpenGLES2*>(
        Registry().FindOrCreateForCurrent([]() -> void* { return VTR_NEW VantorShader_OpenGLES2(); }));
}

// Call it with the owning context current: the lookup goes by the current context, and the
// destructor deletes the programs in it.
void VantorShader_OpenGLES2::DeleteInstance()
{
    VtrDelete(static_cast<VantorShader_OpenGLES2*>(Registry().TakeForCurrent()));
}

VantorShader_OpenGLES2::VantorShader_OpenGLES2()
{
    ResolveForCurrentContext(*this);
}

VantorShader_OpenGLES2::~VantorShader_OpenGLES2()
{
    ReleaseShaderProgram();
}

// ---- Slots --------------------------------------------------------------------------------

vtrInt32 VantorShader_OpenGLES2::GetShaderNamesBegin(vtrBlendMode blendMode)
{
    vtrUint32 colorType = blendMode.GetColorBlendType();
    vtrUint32 alphaType = blendMode.GetAlphaBlendType();
    // Unknown types fall back to Normal and Over so that the slot arithmetic below stays in range.
    // The values are unsigned, so a negative one would turn into a large number and be caught here
    // too.
    if (colorType > vtrBlendMode::ColorBlendType_Color)
    {
        colorType = vtrBlendMode::ColorBlendType_Normal;
    }
    if (alphaType > vtrBlendMode::AlphaBlendType_DisjointOver)
    {
        alphaType = vtrBlendMode::AlphaBlendType_Over;
    }
    switch (colorType)
    {
    case vtrBlendMode::ColorBlendType_Normal:
        // Normal with Over is the plain block at 2. The other alpha types start at 20, and the
        // minus 1 closes the gap Over leaves: alpha type 1 gives 20, alpha type 4 gives 38.
        return alphaType == vtrBlendMode::AlphaBlendType_Over
                   ? NormalSlot
                   : FirstBlendSlot + 6 * static_cast<vtrInt32>(alphaType - 1);
    case vtrBlendMode::ColorBlendType_AddCompatible:
        // The alpha type is ignored for the two compatible modes, as they have one block each.
        return AddCompatibleSlot;
    case vtrBlendMode::ColorBlendType_MultiplyCompatible:
        return MultiplyCompatibleSlot;
    default:
        // 44 is the slot after the four Normal blocks (20 + 4 * 6), and 30 is five alpha types
        // times six mask types. The colour type right after Add with alpha type 2 gives 44 + 30 +
        // 12 = 86. The colour types from Add on have to be consecutive for this to hold.
        return 44 + 30 * static_cast<vtrInt32>(colorType - vtrBlendMode::ColorBlendType_Add) +
               6 * static_cast<vtrInt32>(alphaType);
    }
}

// ---- Building -----------------------------------------------------------------------------

vtrBool VantorShader_OpenGLES2::EnsureShaders()
{
    if (_shaderSets.GetSize() == 0)
    {
        for (vtrInt32 i = 0; i < ShaderCount; ++i)
        {
            _shaderSets.PushBack(VTR_NEW VantorShaderSet());
            _built[i] = false;
        }
        if (!ContextCanRunPrograms())
        {
            // Every slot stays 0, so nothing draws; one line says why instead of hundreds of
            // compile errors or silent blank frames.
            Utils::VantorDebug::Print(
                VantorFramework::Option::LogLevel_Error,
                "[VTR][E]The current OpenGL context is not a compatibility profile context; "
                "the model renderer needs GLSL 1.20 and client-side vertex arrays.\n");
            for (vtrInt32 i = 0; i < ShaderCount; ++i)
            {
                SetShaderSet(*_shaderSets[i], MaskType_None, false);
                // Marking the slots as built keeps ShaderSetFor from trying to compile them later,
                // and keeps the message to one per set of records.
                _built[i] = true;
            }
        }
    }
    return _shaderSets.GetSize() == ShaderCount;
}

// Returns the record of a slot, compiling it on first use. The slot must be from 0 to ShaderCount
// - 1, and EnsureShaders must have succeeded.
const VantorShader_OpenGLES2::VantorShaderSet* VantorShader_OpenGLES2::ShaderSetFor(vtrInt32 slot)
{
    if (!_built[slot])
    {
        BuildShaderSet(slot);
        // Set whether or not the build worked: a slot that failed keeps program 0 and isn't
        // compiled, or logged, again on each draw.
        _built[slot] = true;
    }
    return _shaderSets[slot];
}

// Compiles the slots up front, which moves the cost away from the first draw that needs each one.
void VantorShader_OpenGLES2::GenerateShaders()
{
    if (!EnsureShaders())
    {
        return;
    }
    for (vtrInt32 i = 0; i < ShaderCount; ++i)
    {
        ShaderSetFor(i);
    }
}

// Counts programs actually created. Slots that borrow a program from the Normal block don't pass
// through here, so they don't add to the count.
GLint VantorShader_OpenGLES2::BuildProgram(const vtrChar* vertShaderPath, const vtrChar* fragShaderPath,
                                           vtrInt32 colorBlendMode, vtrInt32 alphaBlendMode)
{
    const GLuint program =
        LoadShaderProgramFromFile(vertShaderPath, fragShaderPath, colorBlendMode, alphaBlendMode);
    if (program != 0)
    {
        ++_builtProgramCount;
    }
    return static_cast<GLint>(program);
}

// Fills one slot by turning its number back into shader sources and blend selectors, the reverse
// of GetShaderNamesBegin plus mask type.
void VantorShader_OpenGLES2::BuildShaderSet(vtrInt32 slot)
{
    VantorShaderSet& shaderSet = *_shaderSets[slot];
    if (slot == CopySlot || slot == SetupMaskSlot)
    {
        shaderSet.ShaderProgram = slot == CopySlot
                                      ? BuildProgram("FrameworkShaders/VertShaderSrcCopy.vert",
                                                     "FrameworkShaders/FragShaderSrcCopy.frag", -1, -1)
                                      : BuildProgram("FrameworkShaders/VertShaderSrcSetupMask.vert",
                                                     "FrameworkShaders/FragShaderSrcSetupMask.frag", -1, -1);
        const GLuint program = static_cast<GLuint>(shaderSet.ShaderProgram);
        if (program == 0)
        {
            // Sets the locations to -1, which the set-up code treats as absent.
            SetShaderSet(shaderSet, MaskType_None, false);
            return;
        }
        shaderSet.AttributePositionLocation = glGetAttribLocation(program, "a_position");
        shaderSet.AttributeTexCoordLocation = glGetAttribLocation(program, "a_texCoord");
        shaderSet.SamplerTexture0Location = glGetUniformLocation(program, "s_texture0");
        shaderSet.UniformBaseColorLocation = glGetUniformLocation(program, "u_baseColor");
        if (slot == SetupMaskSlot)
        {
            // The mask program needs the clip matrix, channel and colours on top of what both
            // utility programs share. The copy program uses just the base colour.
            shaderSet.UniformClipMatrixLocation = glGetUniformLocation(program, "u_clipMatrix");
            shaderSet.UniformChannelFlagLocation = glGetUniformLocation(program, "u_channelFlag");
            shaderSet.UniformMultiplyColorLocation = glGetUniformLocation(program, "u_multiplyColor");
            shaderSet.UniformScreenColorLocation = glGetUniformLocation(program, "u_screenColor");
        }
        return;
    }

    // Holds for each block because they all begin at 2 plus a multiple of six: 20 - 2 = 18 and 44
    // - 2 = 42 both give 0.
    const vtrInt32 maskType = (slot - NormalSlot) % 6;
    if (slot < AddCompatibleSlot)
    {
        shaderSet.ShaderProgram =
            BuildProgram(PlainBlock[maskType].vertex, PlainBlock[maskType].fragment, -1, -1);
    }
    else if (slot < FirstBlendSlot)
    {
        // The fixed-function blocks blend outside the program: they share the Normal block's.
        shaderSet.ShaderProgram = ShaderSetFor(NormalSlot + maskType)->ShaderProgram;
    }
    else
    {
        // Blocks in the order of colour selector c, then alpha selector a; Normal (c = 0) only
        // has the alpha types past Over.
        const vtrInt32 block = (slot - FirstBlendSlot) / 6;
        // Slot 93 as an example: block is 73 / 6 = 12, c is 1 + 8 / 5 = 2, a is 8 % 5 = 3, and the
        // mask type is 91 % 6 = 1. Forward again that is 44 + 30 + 18 + 1 = 93.
        const vtrInt32 c = block < 4 ? 0 : 1 + (block - 4) / 5;
        const vtrInt32 a = block < 4 ? block + 1 : (block - 4) % 5;
        shaderSet.ShaderProgram =
            BuildProgram(BlendBlock[maskType].vertex, BlendBlock[maskType].fragment, c, a);
    }
    SetShaderSet(shaderSet, maskType, slot >= FirstBlendSlot);
}

// Looks up the locations for a model or offscreen program. The blend and mask entries are queried
// just for the programs that use them and otherwise keep the value they had.
void VantorShader_OpenGLES2::SetShaderSet(VantorShaderSet& shaderSet, vtrInt32 maskType, vtrBool isBlendMode)
{
    const GLuint program = static_cast<GLuint>(shaderSet.ShaderProgram);
    if (program == 0)
    {
        // Looking names up on no program is an OpenGL error; they read as not found instead.
        shaderSet.AttributePositionLocation = -1;
        shaderSet.AttributeTexCoordLocation = -1;
        shaderSet.UniformMatrixLocation = -1;
        shaderSet.UniformClipMatrixLocation = -1;
        shaderSet.SamplerTexture0Location = -1;
        shaderSet.SamplerTexture1Location = -1;
        shaderSet.SamplerBlendTextureLocation = -1;
        shaderSet.UniformBaseColorLocation = -1;
        shaderSet.UniformMultiplyColorLocation = -1;
        shaderSet.UniformScreenColorLocation = -1;
        shaderSet.UniformChannelFlagLocation = -1;
        return;
    }
    shaderSet.AttributePositionLocation = glGetAttribLocation(program, "a_position");
    shaderSet.AttributeTexCoordLocation = glGetAttribLocation(program, "a_texCoord");
    shaderSet.SamplerTexture0Location = glGetUniformLocation(program, "s_texture0");
    if (isBlendMode)
    {
        shaderSet.SamplerBlendTextureLocation = glGetUniformLocation(program, "s_blendTexture");
    }
    shaderSet.UniformMatrixLocation = glGetUniformLocation(program, "u_matrix");
    shaderSet.UniformBaseColorLocation = glGetUniformLocation(program, "u_baseColor");
    shaderSet.UniformMultiplyColorLocation = glGetUniformLocation(program, "u_multiplyColor");
    shaderSet.UniformScreenColorLocation = glGetUniformLocation(program, "u_screenColor");
    if (IsMaskedType(maskType))
    {
        shaderSet.SamplerTexture1Location = glGetUniformLocation(program, "s_texture1");
        shaderSet.UniformClipMatrixLocation = glGetUniformLocation(program, "u_clipMatrix");
        shaderSet.UniformChannelFlagLocation = glGetUniformLocation(program, "u_channelFlag");
    }
}

// A colorBlendMode of -1 builds the fragment source as it is; other values append both blend
// libraries to it. Returns 0 on failure, after logging.
GLuint VantorShader_OpenGLES2::LoadShaderProgramFromFile(const vtrChar* vertShaderPath,
                                                         const vtrChar* fragShaderPath,
                                                         vtrInt32 colorBlendMode, vtrInt32 alphaBlendMode)
{
    QByteArray vertex;
    QByteArray fragment;
    // Both files are read before either result is checked, so one run reports both when both are
    // absent.
    const vtrBool haveVertex = ReadResource(vertShaderPath, vertex);
    const vtrBool haveFragment = ReadResource(fragShaderPath, fragment);
    if (!haveVertex)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Failed to load vertex shader\n");
        return 0;
    }
    if (!haveFragment)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Failed to load fragment shader\n");
        return 0;
    }

    if (colorBlendMode != -1)
    {
        QByteArray colorLibrary;
        QByteArray alphaLibrary;
        if (!ReadResource(ColorBlendLibrary, colorLibrary) || !ReadResource(AlphaBlendLibrary, alphaLibrary))
        {
            return 0;
        }
        vtrChar line[64];
        // The defines follow the base source, so they affect the library text after them and can't
        // be used in #if lines of the base source. The newline in front keeps the directive on a
        // line of its own if the file doesn't end with one.
        std::snprintf(line, sizeof(line), "\n#define VTR_COLOR_BLEND_MODE %d\n", colorBlendMode);
        fragment += line;
        fragment += colorLibrary;
        if (alphaBlendMode == -1)
        {
            fragment += "\n#define VTR_ALPHA_BLEND_MODE 0\n";
        }
        else
        {
            std::snprintf(line, sizeof(line), "\n#define VTR_ALPHA_BLEND_MODE %d\n", alphaBlendMode);
            fragment += line;
        }
        fragment += alphaLibrary;
    }

    // The pointers stay valid for the call because both arrays outlive it.
    return LoadShaderProgram(vertex.constData(), fragment.constData());
}

// Compiles and links one program and gives back its name, or 0. Each failure path frees what was
// created up to that point, so the caller has nothing to clean up.
GLuint VantorShader_OpenGLES2::LoadShaderProgram(const vtrChar* vertShaderSrc, const vtrChar* fragShaderSrc)
{
    const GLuint program = glCreateProgram();

    GLuint vertShader = 0;
    if (!CompileShaderSource(&vertShader, GL_VERTEX_SHADER, vertShaderSrc))
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Vertex shader compile error!\n");
        glDeleteProgram(program);
        return 0;
    }
    GLuint fragShader = 0;
    if (!CompileShaderSource(&fragShader, GL_FRAGMENT_SHADER, fragShaderSrc))
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Fragment shader compile error!\n");
        glDeleteShader(vertShader);
        glDeleteProgram(program);
        return 0;
    }

    glAttachShader(program, vertShader);
    glAttachShader(program, fragShader);
    if (!LinkProgram(program))
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Failed to link program: %d\n", static_cast<vtrInt32>(program));
        // The shaders are still attached, so these calls just flag them; deleting the program
        // detaches them and frees them.
        glDeleteShader(vertShader);
        glDeleteShader(fragShader);
        glDeleteProgram(program);
        return 0;
    }

    // A linked program no longer needs its shader objects. Detaching before deleting frees them
    // now instead of when the program goes.
    glDetachShader(program, vertShader);
    glDeleteShader(vertShader);
    glDetachShader(program, fragShader);
    glDeleteShader(fragShader);
    return program;
}

namespace
{

/** Writes a non-empty info log as one error line; the buffer comes from the SDK allocator. */
template <class GetLog> void PrintInfoLog(GLint length, const vtrChar* format, GetLog getLog)
{
    if (length <= 0)
    {
        return;
    }
    auto* log = static_cast<vtrChar*>(VantorFramework::Allocate(static_cast<vtrSizeInt>(length)));
    if (log == nullptr)
    {
        return;
    }
    // The callback gets length by value, so the count OpenGL writes back changes its own copy. The
    // index on the next line therefore still refers to the allocated size.
    getLog(length, log);
    log[length - 1] = '\0';
    LogError(format, log);
    VantorFramework::Deallocate(log);
}

} // namespace

// On failure the shader is already deleted but *outShader still holds its old name, so callers
// must not use or delete it. The source must be zero-terminated, as no length is passed.
vtrBool VantorShader_OpenGLES2::CompileShaderSource(GLuint* outShader, GLenum shaderType,
                                                    const vtrChar* shaderSource)
{
    *outShader = glCreateShader(shaderType);
    glShaderSource(*outShader, 1, &shaderSource, nullptr);
    glCompileShader(*outShader);

    GLint logLength = 0;
    glGetShaderiv(*outShader, GL_INFO_LOG_LENGTH, &logLength);
    // Printed before the status is known, so warnings from a successful compile appear too, also
    // at error level.
    PrintInfoLog(logLength, "[VTR][E]Shader compile log: %s\n",
                 [&](GLint length, vtrChar* log) { glGetShaderInfoLog(*outShader, length, &length, log); });

    GLint status = GL_FALSE;
    glGetShaderiv(*outShader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE)
    {
        glDeleteShader(*outShader);
        return false;
    }
    return true;
}

// Reports the result and leaves the program alive in both cases; LoadShaderProgram deletes it
// after a failure.
vtrBool VantorShader_OpenGLES2::LinkProgram(GLuint shaderProgram)
{
    glLinkProgram(shaderProgram);
    GLint logLength = 0;
    glGetProgramiv(shaderProgram, GL_INFO_LOG_LENGTH, &logLength);
    PrintInfoLog(logLength, "[VTR][E]Program link log: %s\n",
                 [&](GLint length, vtrChar* log)
                 { glGetProgramInfoLog(shaderProgram, length, &length, log); });
    GLint status = GL_FALSE;
    glGetProgramiv(shaderProgram, GL_LINK_STATUS, &status);
    return status != GL_FALSE;
}

// Validation checks the program against the OpenGL state at the time of the call, so the answer
// holds for that state and not for later draws.
vtrBool VantorShader_OpenGLES2::ValidateProgram(GLuint shaderProgram)
{
    glValidateProgram(shaderProgram);
    GLint logLength = 0;
    glGetProgramiv(shaderProgram, GL_INFO_LOG_LENGTH, &logLength);
    PrintInfoLog(logLength, "[VTR][E]Validate program log: %s\n",
                 [&](GLint length, vtrChar* log)
                 { glGetProgramInfoLog(shaderProgram, length, &length, log); });
    GLint status = GL_FALSE;
    glGetProgramiv(shaderProgram, GL_VALIDATE_STATUS, &status);
    return status != GL_FALSE;
}

// Needs the owning context current whenever programs exist. Once the records are gone a second
// call finds an empty list and does nothing, which lets the destructor run after either kind of
// release.
void VantorShader_OpenGLES2::ReleaseShaderProgram()
{
    for (vtrInt32 i = 0; i < _shaderSets.GetSize(); ++i)
    {
        // Slots 8 to 19 share the programs of slots 2 to 7.
        const vtrBool shared = i >= AddCompatibleSlot && i < FirstBlendSlot;
        if (!shared && _shaderSets[i]->ShaderProgram != 0)
        {
            glDeleteProgram(static_cast<GLuint>(_shaderSets[i]->ShaderProgram));
        }
    }
    ReleaseInvalidShaderProgram();
}

// Frees the records without any OpenGL call, for when the programs can't be reached. The emptied
// list makes EnsureShaders set everything up anew.
void VantorShader_OpenGLES2::ReleaseInvalidShaderProgram()
{
    for (vtrInt32 i = 0; i < _shaderSets.GetSize(); ++i)
    {
        VtrDelete(_shaderSets[i]);
    }
    _shaderSets.Clear();
    _builtProgramCount = 0;
}

// ---- Per-draw set-up ----------------------------------------------------------------------

void VantorShader_OpenGLES2::SetupTexture(const VantorShaderSet* shaderSet, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(shaderSet->SamplerTexture0Location, 0);
}

// Passes client-memory pointers, which OpenGL reads at draw time: the arrays must stay alive until
// then, and no buffer may be bound to GL_ARRAY_BUFFER, or the pointers would be taken as offsets.
void VantorShader_OpenGLES2::SetVertexAttributes(const VantorShaderSet* shaderSet, const GLfloat* positions,
                                                 const GLfloat* uvs)
{
    // A location of -1 cast to unsigned would be an invalid index and raise an OpenGL error.
    // Uniform calls need no such check, because OpenGL ignores location -1.
    if (shaderSet->AttributePositionLocation >= 0)
    {
        const GLuint location = static_cast<GLuint>(shaderSet->AttributePositionLocation);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, sizeof(GLfloat) * 2, positions);
    }
    if (shaderSet->AttributeTexCoordLocation >= 0)
    {
        const GLuint location = static_cast<GLuint>(shaderSet->AttributeTexCoordLocation);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, sizeof(GLfloat) * 2, uvs);
    }
}

void VantorShader_OpenGLES2::SetColorUniformVariables(const VantorShaderSet* shaderSet,
                                                      const Color& baseColor, const Color& multiplyColor,
                                                      const Color& screenColor)
{
    glUniform4f(shaderSet->UniformBaseColorLocation, baseColor.R, baseColor.G, baseColor.B, baseColor.A);
    glUniform4f(shaderSet->UniformMultiplyColorLocation, multiplyColor.R, multiplyColor.G, multiplyColor.B,
                multiplyColor.A);
    glUniform4f(shaderSet->UniformScreenColorLocation, screenColor.R, screenColor.G, screenColor.B,
                screenColor.A);
}

void VantorShader_OpenGLES2::SetColorChannelUniformVariables(const VantorShaderSet* shaderSet,
                                                             const Color& flag)
{
    glUniform4f(shaderSet->UniformChannelFlagLocation, flag.R, flag.G, flag.B, flag.A);
}

// Binds the mask texture and tells the program where in it, and in which channel, this clipping
// context's mask lies.
void VantorShader_OpenGLES2::SetupMask(const VantorShaderSet* shaderSet,
                                       const VantorClippingContext_OpenGLES2& clip,
                                       const VantorRenderTarget_OpenGLES2& maskBuffer)
{
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, maskBuffer.GetColorBuffer());
    glUniform1i(shaderSet->SamplerTexture1Location, 1);
    // GL_FALSE means the array is taken as column-major, without transposing.
    glUniformMatrix4fv(shaderSet->UniformClipMatrixLocation, 1, GL_FALSE, clip._matrixForDraw.GetArray());
    SetColorChannelUniformVariables(
        shaderSet, *clip.GetClippingManager()->GetChannelFlagAsColor(clip._layoutChannelIndex));
}

void VantorShader_OpenGLES2::SetupBlendTexture(const VantorShaderSet* shaderSet, GLuint texture)
{
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(shaderSet->SamplerBlendTextureLocation, 2);
}

namespace
{

/** The colour texture of the picture underneath, copied out of source (or the model's own target). */
GLuint CopyDestination(VantorRenderer_OpenGLES2* renderer,
                       const VantorOffscreenRenderTarget_OpenGLES2* source,
                       const VantorRenderer_OpenGLES2::PixelRect* rect = nullptr)
{
    VantorRenderTarget_OpenGLES2* copy = source != nullptr && source->GetRenderTarget() != nullptr
                                             ? renderer->CopyRenderTarget(*source->GetRenderTarget(), rect)
                                             : renderer->CopyOffscreenRenderTarget(rect);
    // Texture 0 stands for a copy that could not be made; binding it leaves the unit without a
    // texture of ours.
    return copy != nullptr ? copy->GetColorBuffer() : 0;
}

} // namespace

vtrBool VantorShader_OpenGLES2::ReadsDestination(vtrBlendMode blendMode)
{
    // Tells callers ahead of a draw whether the set-up will copy the target, using the same table
    // the draw uses.
    return BlendFactorsOf(GetShaderNamesBegin(blendMode)).readsDestination;
}

// Prepares the state for one drawable. Clipping context and target are taken from the renderer,
// which must already hold those of this drawable.
void VantorShader_OpenGLES2::SetupShaderProgramForDrawable(VantorRenderer_OpenGLES2* renderer,
                                                           const VantorModel& model, vtrInt32 index)
{
    if (!EnsureShaders())
    {
        return;
    }
    VantorClippingContext_OpenGLES2* clip = renderer->GetClippingContextBufferForDrawable();
    const vtrBool masked = clip != nullptr;
    const vtrBool premultiplied = renderer->IsPremultipliedAlpha();
    const vtrInt32 maskType = MaskTypeOf(masked, model.GetDrawableInvertedMask(index), premultiplied);
    const vtrInt32 firstSlot = GetShaderNamesBegin(model.GetDrawableBlendModeType(index));
    const VantorShaderSet* shaderSet = ShaderSetFor(firstSlot + maskType);
    const BlendFactors blend = BlendFactorsOf(firstSlot);

    glUseProgram(static_cast<GLuint>(shaderSet->ShaderProgram));
    // Program 0 has been made current first, so the program of an earlier draw doesn't stay bound.
    // Blend factors and attributes keep their earlier values on this path.
    if (shaderSet->ShaderProgram == 0)
    {
        return;
    }
    // The drawable reads the copy only where it draws, so only its pixels are copied.
    const VantorRenderer_OpenGLES2::PixelRect rect = blend.readsDestination
                                                         ? renderer->GetDrawablePixelRect(index)
                                                         : VantorRenderer_OpenGLES2::PixelRect();
    // The copy has to be made before the drawable is drawn, as it holds the picture the program
    // blends against.
    const GLuint blendTexture =
        blend.readsDestination ? CopyDestination(renderer, renderer->GetCurrentOffscreen(), &rect) : 0;

    SetupTexture(shaderSet, renderer->GetBindedTextureId(model.GetDrawableTextureIndex(index)));
    SetVertexAttributes(shaderSet, model.GetDrawableVertices(index),
                        reinterpret_cast<const GLfloat*>(model.GetDrawableVertexUvs(index)));

    if (masked)
    {
        SetupMask(shaderSet, *clip, *renderer->GetDrawableMaskBuffer(clip->_bufferIndex));
    }
    if (blend.readsDestination)
    {
        SetupBlendTexture(shaderSet, blendTexture);
    }

    glUniformMatrix4fv(shaderSet->UniformMatrixLocation, 1, GL_FALSE, renderer->GetMvpMatrix().GetArray());

    const vtrFloat32 opacity = model.GetDrawableOpacity(index);
    Color baseColor;
    if (model.IsBlendModeEnabled())
    {
        // The model colour is left out here; SetupShaderProgramForOffscreenRenderTarget applies it
        // to the finished picture. An opacity of 0.5 gives (0.5, 0.5, 0.5, 0.5) for premultiplied
        // output and (1, 1, 1, 0.5) otherwise.
        baseColor =
            premultiplied ? Color(opacity, opacity, opacity, opacity) : Color(1.0f, 1.0f, 1.0f, opacity);
    }
    else
    {
        baseColor = renderer->GetModelColorWithOpacity(opacity);
    }
    SetColorUniformVariables(shaderSet, baseColor, model.GetMultiplyColor(index),
                             model.GetScreenColor(index));
    glBlendFuncSeparate(blend.srcColor, blend.dstColor, blend.srcAlpha, blend.dstAlpha);
}

// Prepares drawing one mask drawable into the mask buffer. Without a current clipping context the
// channel, matrix and colours are left as they were.
void VantorShader_OpenGLES2::SetupShaderProgramForMask(VantorRenderer_OpenGLES2* renderer,
                                                       const VantorModel& model, vtrInt32 index)
{
    if (!EnsureShaders())
    {
        return;
    }
    const VantorShaderSet* shaderSet = ShaderSetFor(SetupMaskSlot);
    glUseProgram(static_cast<GLuint>(shaderSet->ShaderProgram));
    if (shaderSet->ShaderProgram == 0)
    {
        return;
    }
    SetupTexture(shaderSet, renderer->GetBindedTextureId(model.GetDrawableTextureIndex(index)));
    SetVertexAttributes(shaderSet, model.GetDrawableVertices(index),
                        reinterpret_cast<const GLfloat*>(model.GetDrawableVertexUvs(index)));

    const VantorClippingContext_OpenGLES2* clip = renderer->GetClippingContextBufferForMask();
    if (clip != nullptr)
    {
        SetColorChannelUniformVariables(
            shaderSet, *clip->GetClippingManager()->GetChannelFlagAsColor(clip->_layoutChannelIndex));
        glUniformMatrix4fv(shaderSet->UniformClipMatrixLocation, 1, GL_FALSE,
                           clip->_matrixForMask.GetArray());
        // The tile of the mask in the buffer's clip space, as (left, bottom, right, top).
        const vtrRectF* rect = clip->_layoutBounds;
        // Layout bounds run from 0 to 1 and clip space from -1 to 1. A tile with X 0.25 and right
        // edge 0.75 becomes -0.5 to 0.5. The base colour uniform carries these bounds, not a
        // colour.
        const Color bounds(rect->X * 2.0f - 1.0f, rect->Y * 2.0f - 1.0f, rect->GetRight() * 2.0f - 1.0f,
                           rect->GetBottom() * 2.0f - 1.0f);
        SetColorUniformVariables(shaderSet, bounds, model.GetMultiplyColor(index),
                                 model.GetScreenColor(index));
    }
    // Each mask drawable multiplies the white-cleared buffer by 1 minus its coverage.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
}

// Prepares drawing an offscreen layer as a full-target quad into the layer or model target beneath
// it.
void VantorShader_OpenGLES2::SetupShaderProgramForOffscreen(
    VantorRenderer_OpenGLES2* renderer, const VantorModel& model,
    const VantorOffscreenRenderTarget_OpenGLES2* offscreen)
{
    if (!EnsureShaders())
    {
        return;
    }
    const vtrInt32 index = offscreen->GetOffscreenIndex();
    VantorClippingContext_OpenGLES2* clip = renderer->GetClippingContextBufferForOffscreen();
    const vtrBool masked = clip != nullptr;
    // Offscreen contents were drawn with premultiplied output.
    const vtrInt32 maskType = MaskTypeOf(masked, model.GetOffscreenInvertedMask(index), true);
    const vtrInt32 firstSlot = GetShaderNamesBegin(model.GetOffscreenBlendModeType(index));
    const VantorShaderSet* shaderSet = ShaderSetFor(firstSlot + maskType);
    const BlendFactors blend = BlendFactorsOf(firstSlot);

    glUseProgram(static_cast<GLuint>(shaderSet->ShaderProgram));
    if (shaderSet->ShaderProgram == 0)
    {
        return;
    }
    const GLuint blendTexture =
        blend.readsDestination ? CopyDestination(renderer, offscreen->GetOldOffscreen()) : 0;

    const VantorRenderTarget_OpenGLES2* target = offscreen->GetRenderTarget();
    SetupTexture(shaderSet, target != nullptr ? target->GetColorBuffer() : 0);
    SetVertexAttributes(shaderSet, QuadPositions, OffscreenUvs);

    if (masked)
    {
        SetupMask(shaderSet, *clip, *renderer->GetOffscreenMaskBuffer(clip->_bufferIndex));
    }
    if (blend.readsDestination)
    {
        SetupBlendTexture(shaderSet, blendTexture);
    }

    glUniformMatrix4fv(shaderSet->UniformMatrixLocation, 1, GL_FALSE, Identity);
    const vtrFloat32 opacity = model.GetOffscreenOpacity(index);
    // Opacity goes into all four components since the contents are premultiplied; scaling alpha
    // alone would leave the colour too bright.
    SetColorUniformVariables(shaderSet, Color(opacity, opacity, opacity, opacity),
                             model.GetMultiplyColorOffscreen(index), model.GetScreenColorOffscreen(index));
    glBlendFuncSeparate(blend.srcColor, blend.dstColor, blend.srcAlpha, blend.dstAlpha);
}

void VantorShader_OpenGLES2::SetupShaderProgramForOffscreenRenderTarget(VantorRenderer_OpenGLES2* renderer)
{
    // The model's target is no longer drawn into once the model is done, so it is drawn from as
    // it is: a copy would cost a pass over the whole target for nothing.
    const VantorRenderTarget_OpenGLES2* copy = renderer->GetModelRenderTarget();
    Color color = renderer->GetModelColor();
    // The copy blends with GL_ONE as source factor, so the colour must be premultiplied: (1, 0.5,
    // 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
    color.R *= color.A;
    color.G *= color.A;
    color.B *= color.A;
    CopyTexture(copy != nullptr ? copy->GetColorBuffer() : 0, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                GL_ONE_MINUS_SRC_ALPHA, color);
}

// Sets up a full-target textured quad with the blend factors and colour given. The factors are
// OpenGL enum values passed as signed integers, and color reaches the program unchanged, so
// premultiplying is up to the caller.
void VantorShader_OpenGLES2::CopyTexture(GLuint texture, GLint srcColor, GLint dstColor, GLint srcAlpha,
                                         GLint dstAlpha, Color color)
{
    if (!EnsureShaders())
    {
        return;
    }
    const VantorShaderSet* shaderSet = ShaderSetFor(CopySlot);
    glUseProgram(static_cast<GLuint>(shaderSet->ShaderProgram));
    if (shaderSet->ShaderProgram == 0)
    {
        return;
    }
    SetupTexture(shaderSet, texture);
    SetVertexAttributes(shaderSet, QuadPositions, CopyUvs);
    glUniform4f(shaderSet->UniformBaseColorLocation, color.R, color.G, color.B, color.A);
    glBlendFuncSeparate(static_cast<GLenum>(srcColor), static_cast<GLenum>(dstColor),
                        static_cast<GLenum>(srcAlpha), static_cast<GLenum>(dstAlpha));
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
