#pragma once

// The part of the renderer that the framework's lifecycle and the model's colour records
// depend on. The OpenGL renderer grows out of this class.

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

class VantorRenderer
{
public:
    /** Colour record (R, G, B, A), white and opaque by default. */
    class VantorTextureColor
    {
    public:
        VantorTextureColor() : R(1.0f), G(1.0f), B(1.0f), A(1.0f) {}
        VantorTextureColor(vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a) : R(r), G(g), B(b), A(a) {}
        VantorTextureColor(const VantorTextureColor&) = default;
        VantorTextureColor& operator=(const VantorTextureColor&) = default;
        virtual ~VantorTextureColor() {}

        vtrFloat32 R;
        vtrFloat32 G;
        vtrFloat32 B;
        vtrFloat32 A;
    };

    /**
     * Releases the shared shader set of the OpenGL context that is current; nothing
     * happens when no context is current or no set exists for it. Called once by
     * VantorFramework::Dispose.
     */
    static void StaticRelease();
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
