#pragma once

#include <QOpenGLFunctions>

#include "../../Type/vtrType.hpp"
#include "../../Type/vtrVector.hpp"
#include "../VantorRenderer.hpp"
#include "../vtrBlendMode.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

namespace Rendering
{

class VantorClippingContext_OpenGLES2;
class VantorContextRegistry;
class VantorRenderTarget_OpenGLES2;
class VantorRenderer_OpenGLES2;
class VantorOffscreenRenderTarget_OpenGLES2;

/**
 * The OpenGL programs of the model renderer, one table of 494 slots per OpenGL context, and the
 * set-up that comes right before each of the renderer's draw calls: program, textures,
 * uniforms and blend function. Set-up calls run with the instance's context current.
 *
 * A slot's program is built the first time a set-up asks for it, so a context that draws one
 * model compiles only what that model's drawables use; GenerateShaders builds the rest.
 *
 * Slots: 0 copy, 1 mask generation, then blocks of six (plain, masked, inverted mask, and the
 * same three premultiplied): 2 Normal/Over, 8 AddCompatible, 14 MultiplyCompatible, 20 the
 * Normal groups with the other alpha types, 44 onwards the shader-blended colour types.
 */
class VantorShader_OpenGLES2 : protected QOpenGLFunctions
{
public:
    /** Program name and the locations of one slot; every field 0 until looked up. */
    struct VantorShaderSet
    {
        GLint ShaderProgram = 0;
        GLint AttributePositionLocation = 0;
        GLint AttributeTexCoordLocation = 0;
        GLint UniformMatrixLocation = 0;
        GLint UniformClipMatrixLocation = 0;
        GLint SamplerTexture0Location = 0;
        GLint SamplerTexture1Location = 0;
        GLint SamplerBlendTextureLocation = 0;
        GLint UniformBaseColorLocation = 0;
        GLint UniformMultiplyColorLocation = 0;
        GLint UniformScreenColorLocation = 0;
        GLint UniformChannelFlagLocation = 0;
    };

    /** The variant of a slot within its block of six: the offset from the block's first slot. */
    enum MaskType : vtrInt32
    {
        MaskType_None = 0,
        MaskType_Masked = 1,
        MaskType_MaskedInverted = 2,
        MaskType_None_PremultipliedAlpha = 3,
        MaskType_Masked_PremultipliedAlpha = 4,
        MaskType_MaskedInverted_PremultipliedAlpha = 5,
    };

    static constexpr vtrInt32 ShaderCount = 494;

    /** The instance of the current context, made on first use; null without a context. */
    static VantorShader_OpenGLES2* GetInstance();

    /** Destroys the current context's instance; nothing without a context or an instance. */
    static void DeleteInstance();

    /** The first slot of the block that draws blend mode (types beyond the tables count as Normal and Over).
     */
    static vtrInt32 GetShaderNamesBegin(vtrBlendMode blendMode);
    /** Whether blend mode is drawn in the shader from a copy of the picture underneath. */
    static vtrBool ReadsDestination(vtrBlendMode blendMode);

    void SetupShaderProgramForDrawable(VantorRenderer_OpenGLES2* renderer, const VantorModel& model,
                                       vtrInt32 index);
    void SetupShaderProgramForMask(VantorRenderer_OpenGLES2* renderer, const VantorModel& model,
                                   vtrInt32 index);
    void SetupShaderProgramForOffscreen(VantorRenderer_OpenGLES2* renderer, const VantorModel& model,
                                        const VantorOffscreenRenderTarget_OpenGLES2* offscreen);
    void SetupShaderProgramForOffscreenRenderTarget(VantorRenderer_OpenGLES2* renderer);

    /** Prepares slot 0 to draw texture over the whole target with the given blend factors. */
    void CopyTexture(GLuint texture, GLint srcColor, GLint dstColor, GLint srcAlpha, GLint dstAlpha,
                     VantorRenderer::VantorTextureColor color);

    /** Builds every slot that is not built yet. */
    void GenerateShaders();

    /**
     * A program from two resource paths; with a colour selector other than -1 the blend
     * libraries are appended to the fragment text. 0 on failure (logged).
     */
    GLuint LoadShaderProgramFromFile(const vtrChar* vertShaderPath, const vtrChar* fragShaderPath,
                                     vtrInt32 colorBlendMode, vtrInt32 alphaBlendMode);
    GLuint LoadShaderProgram(const vtrChar* vertShaderSrc, const vtrChar* fragShaderSrc);
    vtrBool CompileShaderSource(GLuint* outShader, GLenum shaderType, const vtrChar* shaderSource);
    vtrBool LinkProgram(GLuint shaderProgram);
    vtrBool ValidateProgram(GLuint shaderProgram);

    /** Looks up the locations that programs of maskType use. */
    void SetShaderSet(VantorShaderSet& shaderSet, vtrInt32 maskType, vtrBool isBlendMode);

    /** Deletes every program once and empties the table. */
    void ReleaseShaderProgram();
    /** Empties the table without touching OpenGL, for a context whose objects are gone. */
    void ReleaseInvalidShaderProgram();

    /**
     * The table (empty until the first set-up call); a slot no set-up has asked for yet holds a
     * record of zeros.
     */
    const vtrVector<VantorShaderSet*>& GetShaderSets() const { return _shaderSets; }

    /** Programs this table has built since it was last emptied; shared programs count once. */
    vtrInt32 GetBuiltProgramCount() const { return _builtProgramCount; }

    virtual ~VantorShader_OpenGLES2();

private:
    VantorShader_OpenGLES2();

    void SetupTexture(const VantorShaderSet* shaderSet, GLuint texture);
    void SetVertexAttributes(const VantorShaderSet* shaderSet, const GLfloat* positions, const GLfloat* uvs);
    void SetColorUniformVariables(const VantorShaderSet* shaderSet,
                                  const VantorRenderer::VantorTextureColor& baseColor,
                                  const VantorRenderer::VantorTextureColor& multiplyColor,
                                  const VantorRenderer::VantorTextureColor& screenColor);
    void SetColorChannelUniformVariables(const VantorShaderSet* shaderSet,
                                         const VantorRenderer::VantorTextureColor& flag);
    /** The mask texture on unit 1, the draw matrix and the channel of clip. */
    void SetupMask(const VantorShaderSet* shaderSet, const VantorClippingContext_OpenGLES2& clip,
                   const VantorRenderTarget_OpenGLES2& maskBuffer);
    /** The copy of the picture underneath on unit 2. */
    void SetupBlendTexture(const VantorShaderSet* shaderSet, GLuint texture);

    /**
     * Allocates the table's records when it is empty, every slot unbuilt (or, when the context
     * cannot run the programs, every slot settled at 0); false when the table is not whole.
     */
    vtrBool EnsureShaders();
    /** The record of slot, with its program built on first use. */
    const VantorShaderSet* ShaderSetFor(vtrInt32 slot);
    /** Builds the program of slot (or shares it) and looks up its locations. */
    void BuildShaderSet(vtrInt32 slot);
    /** LoadShaderProgramFromFile, counted when it yields a program. */
    GLint BuildProgram(const vtrChar* vertShaderPath, const vtrChar* fragShaderPath, vtrInt32 colorBlendMode,
                       vtrInt32 alphaBlendMode);

    static VantorContextRegistry& Registry();

    vtrVector<VantorShaderSet*> _shaderSets;
    /** Whether each slot's program has been built (or its building has failed). */
    vtrBool _built[ShaderCount] = {};
    vtrInt32 _builtProgramCount = 0;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
