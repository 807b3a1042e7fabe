/*
 * Shows each drawable of a model as one row and reads its values from the model on request, so a
 * row number is also the drawable's position. Edits go straight to the drawable, followed by
 * dataChanged for the roles they affect. The main and line colours are not stored anywhere: data
 * derives them from the two optional user colours.
 */
#include "qml/sceneobject/drawable_list.hpp"

#include "scene/model.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/part.hpp>

#include <QColor>
#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

DrawableList::DrawableList(QObject* parent) : QAbstractListModel(parent) {}

int DrawableList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    if (parent.isValid() || !m_model)
        return 0;
    return m_model->drawableCount();
}

QVariant DrawableList::data(const QModelIndex& index, int role) const
{
    // Built-in roles other than the display text leave before the drawable is looked up, so a view
    // asking for fonts or icons logs no warning.
    if ((role != Qt::DisplayRole && role < Qt::UserRole) || !m_model)
        return {};
    const Framework::Drawable* drawable = index.isValid() ? m_model->drawable(index.row()) : nullptr;
    if (!drawable)
    {
        qWarning() << "Item instance is null!!";
        return {};
    }
    const Framework::Part* part = drawable->parentPart();
    const std::optional<QColor> multiply = drawable->userMultiplyColor();
    const std::optional<QColor> screen = drawable->userScreenColor();
    switch (role)
    {
    case Qt::DisplayRole:
        // Id "D1" in a part shown as "Face" gives "D1  ( Face )"; a drawable without a part shows
        // its id alone.
        return part ? drawable->id() + QStringLiteral("  ( ") + part->displayName() + QStringLiteral(" )")
                    : drawable->id();
    case VantorIdRole:
        return drawable->id();
    case VisibleRole:
        return drawable->isUserVisible();
    case ItemAttachEnabledRole:
        return drawable->itemAttachEnabled();
    case MultiplyColorRole:
        return multiply ? QVariant(*multiply) : QVariant();
    case ScreenColorRole:
        return screen ? QVariant(*screen) : QVariant();
    case ParentPartNameRole:
        return part ? part->displayName() : QString();
    case MainColorRole:
        // Multiply is tested first, here and for the line colour, so it would win if a drawable
        // held both kinds.
        return multiply ? QVariant(*multiply) : screen ? QVariant(*screen) : QVariant();
    case LineColorRole:
        // The line colour tells the kind: black for multiply, white for screen, null for neither.
        return multiply ? QVariant(QColor(Qt::black)) : screen ? QVariant(QColor(Qt::white)) : QVariant();
    default:
        return {};
    }
}

bool DrawableList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_model)
        return false;
    Framework::Drawable* drawable = index.isValid() ? m_model->drawable(index.row()) : nullptr;
    if (!drawable)
    {
        qWarning() << "Item instance is null!!";
        return false;
    }
    // A drawable carries at most one user colour: either kind clears the other, null clears both.
    const auto setColour = [&](void (Framework::Drawable::*clearOther)(),
                               void (Framework::Drawable::*clear)(),
                               void (Framework::Drawable::*set)(const QColor&))
    {
        (drawable->*clearOther)();
        // A value that does not convert to QColor gives an invalid colour, so it clears just as
        // null does.
        const QColor colour = value.value<QColor>();
        if (value.isNull() || !colour.isValid())
            (drawable->*clear)();
        else
            (drawable->*set)(colour);
    };
    switch (role)
    {
    case VisibleRole:
        drawable->setUserVisible(value.toBool());
        Q_EMIT dataChanged(index, index, {role});
        return true;
    case ItemAttachEnabledRole:
        drawable->setItemAttachEnabled(value.toBool());
        Q_EMIT dataChanged(index, index, {role});
        return true;
    case MultiplyColorRole:
        setColour(&Framework::Drawable::clearUserScreenColor, &Framework::Drawable::clearUserMultiplyColor,
                  &Framework::Drawable::setUserMultiplyColor);
        // One write can change four roles: the other kind is cleared, and the main and line
        // colours are derived from both. Leaving one out would let a view keep showing the old
        // value.
        Q_EMIT dataChanged(index, index, {MultiplyColorRole, ScreenColorRole, MainColorRole, LineColorRole});
        return true;
    case ScreenColorRole:
        setColour(&Framework::Drawable::clearUserMultiplyColor, &Framework::Drawable::clearUserScreenColor,
                  &Framework::Drawable::setUserScreenColor);
        Q_EMIT dataChanged(index, index, {ScreenColorRole, MultiplyColorRole, MainColorRole, LineColorRole});
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> DrawableList::roleNames() const
{
    return {
        {Qt::DisplayRole, "display"},
        {VantorIdRole, "vantorId"},
        {VisibleRole, "visible"},
        {ItemAttachEnabledRole, "itemAttachEnabled"},
        {MultiplyColorRole, "multiplyColor"},
        {ScreenColorRole, "screenColor"},
        {ParentPartNameRole, "parentPartName"},
        {MainColorRole, "mainColor"},
        {LineColorRole, "lineColor"},
    };
}

void DrawableList::setModel(Vevo::Model* model)
{
    // The model is swapped between the two calls so that views drop their old rows before reading
    // new ones. Null is allowed and gives an empty list.
    beginResetModel();
    m_model = model;
    endResetModel();
}

void DrawableList::forceUpdate()
{
    // No data changes here; the reset alone makes views read again. It also invalidates persistent
    // indexes, so a view's selection does not survive it.
    beginResetModel();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo::Qml
