#pragma once

// One part of a loaded model's tree: its opacity (which fades its whole subtree), an override
// opacity that the frame update forces after pose, the user colours that tint its subtree, the
// tree relations and the display-information name. Non-finite opacities never reach the core.
//
// GUI thread only.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

namespace Vantor::Framework
{
class VantorId;
namespace Ex
{
class VantorPart;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

class Drawable;

class Part : public QObject
{
    Q_OBJECT

public:
    // The user model is not owned and must outlive the part.
    Part(std::uint64_t index, Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    QString id() const;
    std::uint64_t index() const;
    Vantor::Framework::Ex::VantorPart vantorPart() const;
    // std::out_of_range beyond the user model's id table.
    const Vantor::Framework::VantorId* vantorIdHandle() const;
    QString name() const;
    QString displayName() const;

    float opacity() const;
    // Unclamped; a non-finite value is logged ("Invalid Value!!") and ignored.
    void setOpacity(float opacity);
    void reset();
    float overrideOpacity() const;
    // Enables the override even when the value is unchanged; clamps to [0, 1]. A non-finite
    // value is logged ("Invalid Value!!") and changes nothing.
    void setOverrideOpacity(float opacity);
    void setOverrideOpacityEnabled(bool enabled);
    bool isOverrideOpacityEnabled() const;

    Part* parentPart() const;
    QList<Part*> parts() const;
    QList<Drawable*> drawables() const;
    int offscreenIndex() const;
    bool isOffscreenOwner() const;

    // Invalid unless this part overrides its drawables' colour of that kind.
    QColor userMultiplyColor() const;
    QColor userScreenColor() const;
    // Down the whole subtree; an invalid colour only ends the override.
    void setUserMultiplyColor(const QColor& color);
    void setUserScreenColor(const QColor& color);

private:
    // The flag goes first: the model copies the part's colour to its drawables only while set.
    template <class SetFlag, class SetColor, class Recurse>
    void setUserColor(const QColor& color, SetFlag setFlag, SetColor setColor, Recurse recurse);

    std::uint64_t m_index;
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
    bool m_overrideOpacityEnabled = false;
    float m_overrideOpacity = 0.0f;
};

} // namespace Tavrin::Selvo::Framework
