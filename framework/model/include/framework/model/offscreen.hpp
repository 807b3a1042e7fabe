#pragma once

// One offscreen of a loaded model (moc3 version 6 on): the render target into which a part's
// subtree is drawn before it is composited. A read-only view of the core's record, named after
// the owner part; the enabled switch is the user's and drawing does not consult it.
//
// GUI thread only.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector4D>

#include <cstdint>

namespace Vantor::Framework
{
class VantorId;
namespace Ex
{
class VantorOffscreen;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

class Drawable;
class Part;

class Offscreen : public QObject
{
    Q_OBJECT

public:
    // The same vocabulary as Drawable's.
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

    // The user model is not owned and must outlive the offscreen.
    Offscreen(std::uint64_t index, Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    // "offscreen_part_N" with N the owner part's index.
    QString id() const;
    std::uint64_t index() const;
    int ownerIndex() const;
    Part* ownerPart() const;
    Vantor::Framework::Ex::VantorOffscreen vantorOffscreen() const;
    const Vantor::Framework::VantorId* vantorIdHandle() const;
    bool isValid() const;

    int renderOrder() const;
    float opacity() const;
    bool opacityDidChange() const;
    ColorBlendType colorBlendType() const;
    AlphaBlendType alphaBlendType() const;
    BlendMode blendMode() const;
    QString blendModeName() const;
    QString colorBlendTypeName() const;
    QString alphaBlendTypeName() const;
    bool isCulling() const;
    bool isInvertedMask() const;
    int maskCount() const;
    bool hasMask() const;
    // Mask indices without a drawable are left out silently.
    QList<Drawable*> masks() const;

    QColor multiplyColor() const;
    QColor screenColor() const;
    QVector4D multiplyColorBuffer() const;
    QVector4D screenColorBuffer() const;
    // Offscreens take no user colours: always invalid.
    QColor userMultiplyColor() const;
    QColor userScreenColor() const;

    bool enabled() const;
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
    std::uint64_t m_index;
    bool m_enabled = true;
};

} // namespace Tavrin::Selvo::Framework
