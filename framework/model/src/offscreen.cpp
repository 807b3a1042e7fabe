/*
 * Shows one offscreen of the model as a QObject. Apart from its index and the enabled flag it
 * stores no state of its own: the getters ask the user model anew on each call, so they follow the
 * current frame. The owner part and the mask drawables are looked up among the children of the
 * same parent object.
 */
#include "framework/model/offscreen.hpp"

#include "blend_vocabulary.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/part.hpp"

#include <vantor_user_model.hpp>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;

Offscreen::Offscreen(std::uint64_t index, Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel), m_index(index)
{
    // The name is fixed here from the owner index, "offscreen_part_3" for owner 3, so the user
    // model must already be able to give that index.
    setObjectName(id());
}

QString Offscreen::id() const
{
    return QStringLiteral("offscreen_part_%1").arg(ownerIndex());
}

std::uint64_t Offscreen::index() const
{
    return m_index;
}

int Offscreen::ownerIndex() const
{
    return vantorOffscreen().ownerIndex();
}

// Returns null without a parent object, with a negative owner index, or when no part has that
// index.
Part* Offscreen::ownerPart() const
{
    const QObject* model = parent();
    const int owner = ownerIndex();
    if (model == nullptr || owner < 0)
        return nullptr;
    for (Part* part : model->findChildren<Part*>())
    {
        if (part->index() == static_cast<std::uint64_t>(owner))
            return part;
    }
    return nullptr;
}

Ex::VantorOffscreen Offscreen::vantorOffscreen() const
{
    return Ex::VantorOffscreen(m_userModel, m_index);
}

const Vantor::Framework::VantorId* Offscreen::vantorIdHandle() const
{
    // A negative owner index turns into a huge size_t, which at() rejects with an exception.
    return m_userModel->partIdHandles.at(static_cast<std::size_t>(ownerIndex()));
}

bool Offscreen::isValid() const
{
    // The core is tested first, since its count can be read only when it exists.
    return m_userModel->core && m_index < m_userModel->core->offscreen.count;
}

int Offscreen::renderOrder() const
{
    return vantorOffscreen().renderOrder();
}

float Offscreen::opacity() const
{
    return vantorOffscreen().opacity();
}

bool Offscreen::opacityDidChange() const
{
    return false;
}

Offscreen::ColorBlendType Offscreen::colorBlendType() const
{
    return colorBlendTypeOf<ColorBlendType>(vantorOffscreen().colorBlendType());
}

Offscreen::AlphaBlendType Offscreen::alphaBlendType() const
{
    return alphaBlendTypeOf<AlphaBlendType>(vantorOffscreen().alphaBlendType());
}

Offscreen::BlendMode Offscreen::blendMode() const
{
    // Derived from the colour blend type alone; the alpha blend type has no part in it.
    return blendModeOf<Offscreen>(colorBlendType());
}

QString Offscreen::blendModeName() const
{
    return keyName(blendMode());
}

QString Offscreen::colorBlendTypeName() const
{
    return keyName(colorBlendType());
}

QString Offscreen::alphaBlendTypeName() const
{
    return keyName(alphaBlendType());
}

bool Offscreen::isCulling() const
{
    return vantorOffscreen().isCulling();
}

bool Offscreen::isInvertedMask() const
{
    return vantorOffscreen().isInvertedMask();
}

int Offscreen::maskCount() const
{
    return vantorOffscreen().maskCount();
}

bool Offscreen::hasMask() const
{
    return maskCount() != 0;
}

// Keeps the order of the mask list and skips entries without a drawable, so the result can be
// shorter than maskCount. Masks 4, -1, 2 give the drawables 4 and 2.
QList<Drawable*> Offscreen::masks() const
{
    QList<Drawable*> result;
    const QObject* model = parent();
    const Ex::VantorOffscreen offscreen = vantorOffscreen();
    const std::int32_t* masks = offscreen.masksPtr();
    const int count = offscreen.maskCount();
    if (model == nullptr || masks == nullptr)
        return result;
    // Fetched once, because findChildren walks the whole object tree below the model.
    const QList<Drawable*> all = model->findChildren<Drawable*>();
    for (int m = 0; m < count; ++m)
    {
        for (Drawable* drawable : all)
        {
            // The sign is tested before the cast, which would turn -1 into a very large index.
            if (masks[m] >= 0 && drawable->index() == static_cast<std::size_t>(masks[m]))
            {
                result.append(drawable);
                break;
            }
        }
    }
    return result;
}

QColor Offscreen::multiplyColor() const
{
    return toQColor(vantorOffscreen().multiplyColor());
}

QColor Offscreen::screenColor() const
{
    return toQColor(vantorOffscreen().screenColor());
}

QVector4D Offscreen::multiplyColorBuffer() const
{
    // Reads from the model itself, so the model must have been loaded before this is called.
    return toQVector4D(m_userModel->model->GetMultiplyColorOffscreen(static_cast<vtrInt32>(m_index)));
}

QVector4D Offscreen::screenColorBuffer() const
{
    return toQVector4D(m_userModel->model->GetScreenColorOffscreen(static_cast<vtrInt32>(m_index)));
}

QColor Offscreen::userMultiplyColor() const
{
    // A default QColor is invalid, which tells callers that there is no user colour.
    return {};
}

QColor Offscreen::userScreenColor() const
{
    return {};
}

bool Offscreen::enabled() const
{
    return m_enabled;
}

void Offscreen::setEnabled(bool enabled)
{
    // An unchanged value emits no signal, so connected setters cannot call each other without end.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

} // namespace Tavrin::Selvo::Framework
