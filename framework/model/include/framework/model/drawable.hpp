#pragma once

// One drawable of a loaded model: a textured triangle mesh that the core deforms every frame.
// Reads the core's current state at every call (nothing but the outline loops is cached) and
// adds the user's visibility, attach switch and colours. The geometry services here are what
// hit testing and attached items stand on.
//
// GUI thread; the renderer reads it while the GUI thread waits.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <vtrCore.h>

#include "Rendering/VantorRenderer.hpp"

namespace Vantor::Framework
{
class VantorId;
namespace Ex
{
class VantorDrawable;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

class Parameter;
class Part;

using VantorTextureColor = Vantor::Framework::Rendering::VantorRenderer::VantorTextureColor;

QVector2D toQVector2D(const vtrVector2& v);
QColor toQColor(const vtrVector4& v);
QColor toQColor(const VantorTextureColor& c);
VantorTextureColor toVantorColor(const QColor& c);
QVector4D toQVector4D(const VantorTextureColor& c);

class Drawable : public QObject
{
    Q_OBJECT

public:
    enum BlendMode
    {
        Normal = 0,
        Add = 3,
        Multi = 6,
    };
    Q_ENUM(BlendMode)

    enum class ColorBlendType
    {
        Normal = 0,
        Add = 3,
        AddGlow = 4,
        Darken = 5,
        Multiply = 6,
        ColorBurn = 7,
        LinearBurn = 8,
        Lighten = 9,
        Screen = 10,
        ColorDodge = 11,
        Overlay = 12,
        SoftLight = 13,
        HardLight = 14,
        LinearLight = 15,
        Hue = 16,
        Color = 17,
        AddCompatible = 1,
        MultiplyCompatible = 2,
        Unknown = 100,
    };
    Q_ENUM(ColorBlendType)

    enum class AlphaBlendType
    {
        Over = 0,
        Atop = 1,
        Out = 2,
        ConjointOver = 3,
        DisjointOver = 4,
        Unknown = 100,
    };
    Q_ENUM(AlphaBlendType)

    // The user model is not owned and must outlive the drawable.
    Drawable(std::size_t index, Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    QString id() const;
    std::size_t index() const;
    Vantor::Framework::Ex::VantorDrawable vantorDrawable() const;
    const Vantor::Framework::VantorId* vantorIdHandle() const;

    int vertexCount() const;
    int indexCount() const;
    int triangleCount() const;
    QList<unsigned short> indices() const;
    QList<QVector2D> uvs() const;
    const vtrVector2* positionPtr() const;
    // std::invalid_argument for an index outside 0 to vertexCount() - 1.
    QVector2D vertex(int i) const;
    QRectF boundingRect() const;
    QRectF uvBoundingRect() const;
    QList<QList<unsigned short>> outerIndices() const;
    QList<QPolygonF> polygon() const;
    bool isValid() const;

    int textureIndex() const;
    int renderOrder() const;
    int drawOrder() const;
    float opacity() const;
    bool isVisible() const;
    bool visibilityDidChange() const;
    bool opacityDidChange() const;
    bool blendColorDidChange() const;
    bool isCulling() const;
    bool isInvertedMask() const;
    int maskCount() const;
    bool hasMask() const;
    QList<Drawable*> masks() const;
    Part* parentPart() const;
    QList<Parameter*> relatedParameters() const;

    ColorBlendType colorBlendType() const;
    AlphaBlendType alphaBlendType() const;
    BlendMode blendMode() const;
    QString blendModeName() const;
    QString colorBlendTypeName() const;
    QString alphaBlendTypeName() const;

    QColor multiplyColor() const;
    QColor screenColor() const;
    std::optional<QColor> userMultiplyColor() const;
    std::optional<QColor> userScreenColor() const;
    // An invalid colour only hands the colour back to the model.
    void setUserMultiplyColor(const QColor& color);
    void setUserScreenColor(const QColor& color);
    void clearUserMultiplyColor();
    void clearUserScreenColor();
    QVector4D multiplyColorBuffer() const;
    QVector4D screenColorBuffer() const;

    bool isUserVisible() const;
    void setUserVisible(bool visible);
    bool itemAttachEnabled() const;
    void setItemAttachEnabled(bool enabled);

    std::optional<std::array<int, 3>> findTriangle(const QVector2D& p) const;
    bool contains(const QVector2D& p) const;
    // std::invalid_argument when an index is outside 0 to vertexCount() - 1.
    std::array<QVector2D, 3> triangle(const std::array<int, 3>& t) const;
    QVector3D calcWeight(const std::array<int, 3>& t, const QVector2D& p) const;
    // std::invalid_argument for weights that are not finite or do not sum to 1 (within 0.0001):
    // restored attachments may carry anything.
    QVector2D calcPosition(const std::array<int, 3>& t, const QVector3D& w) const;

private:
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
    std::size_t m_index;
    QList<QList<unsigned short>> m_outerIndices;
    bool m_userVisible = true;
    bool m_itemAttachEnabled = true;
};

} // namespace Tavrin::Selvo::Framework
