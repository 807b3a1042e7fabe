/*
 * Wraps one part of the user model's core and offers its opacity, its place in the part tree and
 * its colour overrides. Opacity is written straight into the core's array, while the override
 * opacity and its flag are members that stay here. The tree is not stored: parentPart() asks the
 * core for the parent's index and searches the model's children for that Part, and parts() and
 * drawables() invert this by asking every candidate for its parent. Setting a colour uses the same
 * tree to reach the whole subtree.
 */
#include "framework/model/part.hpp"

#include "element_text.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/parameter.hpp"

#include <vantor_user_model.hpp>

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;

Part::Part(std::uint64_t index, Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_index(index), m_userModel(userModel)
{
    setObjectName(id());
}

QString Part::id() const
{
    return fromUtf8View(vantorPart().id());
}

std::uint64_t Part::index() const
{
    return m_index;
}

Ex::VantorPart Part::vantorPart() const
{
    return Ex::VantorPart(m_userModel, m_index);
}

const Vantor::Framework::VantorId* Part::vantorIdHandle() const
{
    return m_userModel->partIdHandles.at(m_index);
}

QString Part::name() const
{
    if (!m_userModel->displayInfo)
        return {};
    const auto* info = m_userModel->displayInfo->findPartInfo(vantorPart().id());
    return info == nullptr ? QString() : QString::fromStdString(info->name);
}

QString Part::displayName() const
{
    const QString text = name();
    return text.isEmpty() ? id() : text;
}

float Part::opacity() const
{
    return vantorPart().opacity();
}

// A value that is not finite is refused and the old one stays, unlike Parameter::setValue(), which
// writes 0. Finite values are not clamped, so 1.5 is stored as 1.5.
void Part::setOpacity(float opacity)
{
    if (!std::isfinite(opacity))
    {
        qWarning() << "Invalid Value!!" << opacity;
        return;
    }
    if (opacity == this->opacity())
        return;
    m_userModel->core->parts.opacities[m_index] = opacity;
}

void Part::reset()
{
    setOpacity(1.0f);
}

float Part::overrideOpacity() const
{
    return m_overrideOpacity;
}

void Part::setOverrideOpacity(float opacity)
{
    if (!std::isfinite(opacity))
    {
        qWarning() << "Invalid Value!!" << opacity;
        return;
    }
    // Set before the comparison, so that setting the value already stored still enables the
    // override. It comes after the finite check, so a refused value leaves the flag alone.
    m_overrideOpacityEnabled = true;
    const float clamped = std::clamp(opacity, 0.0f, 1.0f);
    if (clamped != m_overrideOpacity)
        m_overrideOpacity = clamped;
}

// Switches the flag only; the stored opacity survives being disabled.
void Part::setOverrideOpacityEnabled(bool enabled)
{
    m_overrideOpacityEnabled = enabled;
}

bool Part::isOverrideOpacityEnabled() const
{
    return m_overrideOpacityEnabled;
}

// Null for a root, whose parent index is negative, and also when no Part object exists for the
// parent.
Part* Part::parentPart() const
{
    const QObject* model = parent();
    const int parentIndex = vantorPart().parentPartIndex();
    if (model == nullptr || parentIndex < 0)
        return nullptr;
    for (Part* part : model->findChildren<Part*>())
    {
        // Matched by core index, not by position among the children, so it does not depend on the
        // order in which the objects were made.
        if (part->index() == static_cast<std::uint64_t>(parentIndex))
            return part;
    }
    return nullptr;
}

namespace
{

// Gives direct children only: for a chain 0, 1, 2 the parts of 0 are just 1. Each candidate's
// parentPart() may search the model again, so the cost grows faster than the number of elements.
template <class Child> QList<Child*> childrenOf(const Part& part)
{
    QList<Child*> result;
    const QObject* model = part.parent();
    if (model == nullptr)
        return result;
    const QString id = part.id();
    for (Child* child : model->findChildren<Child*>())
    {
        const Part* parent = child->parentPart();
        if (parent != nullptr && parent->id() == id)
            result.append(child);
    }
    return result;
}

} // namespace

QList<Part*> Part::parts() const
{
    return childrenOf<Part>(*this);
}

QList<Drawable*> Part::drawables() const
{
    return childrenOf<Drawable>(*this);
}

int Part::offscreenIndex() const
{
    return vantorPart().offscreenIndex();
}

bool Part::isOffscreenOwner() const
{
    // Compared with -1 because 0 is a valid offscreen index.
    return offscreenIndex() != -1;
}

// An invalid QColor means that the override is off, whatever colour the model still holds.
QColor Part::userMultiplyColor() const
{
    const auto index = static_cast<vtrInt32>(m_index);
    if (!m_userModel->model->GetOverrideColorForPartMultiplyColors(index))
        return {};
    return toQColor(m_userModel->model->GetPartMultiplyColor(index));
}

QColor Part::userScreenColor() const
{
    const auto index = static_cast<vtrInt32>(m_index);
    if (!m_userModel->model->GetOverrideColorForPartScreenColors(index))
        return {};
    return toQColor(m_userModel->model->GetPartScreenColor(index));
}

namespace
{

using SetPartColor = void (Vantor::Framework::VantorModel::*)(vtrInt32, const VantorTextureColor&);

} // namespace

void Part::setUserMultiplyColor(const QColor& color)
{
    // The cast fixes one signature for the setter; if the name has several overloads, the template
    // could not deduce its parameter type without it.
    setUserColor(color, &Vantor::Framework::VantorModel::SetOverrideColorForPartMultiplyColors,
                 static_cast<SetPartColor>(&Vantor::Framework::VantorModel::SetPartMultiplyColor),
                 &Part::setUserMultiplyColor);
}

void Part::setUserScreenColor(const QColor& color)
{
    setUserColor(color, &Vantor::Framework::VantorModel::SetOverrideColorForPartScreenColors,
                 static_cast<SetPartColor>(&Vantor::Framework::VantorModel::SetPartScreenColor),
                 &Part::setUserScreenColor);
}

// Sets or clears the override of one part, then hands the same colour to recurse for each direct
// child, which brings it down the whole subtree. Colours set on descendants earlier are
// overwritten, and an invalid colour clears theirs too.
template <class SetFlag, class SetColor, class Recurse>
void Part::setUserColor(const QColor& color, SetFlag setFlag, SetColor setColor, Recurse recurse)
{
    Vantor::Framework::VantorModel* model = m_userModel->model;
    const auto index = static_cast<vtrUint32>(m_index);
    (model->*setFlag)(index, color.isValid());
    // For an invalid colour only the flag is cleared; there is nothing to store.
    if (color.isValid())
        (model->*setColor)(static_cast<vtrInt32>(index), toVantorColor(color));
    for (Part* child : parts())
        (child->*recurse)(color);
}

} // namespace Tavrin::Selvo::Framework
