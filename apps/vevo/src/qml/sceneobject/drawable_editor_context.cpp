/*
 * Keeps the drawable editor's list, tree and filter on one model and holds two snapshots of its
 * drawables. update has to come first: it sets the model and takes the full snapshot that undo
 * writes back. storeColor takes the colour-only snapshot for restoreColor, and the next update
 * discards it. Both snapshots are keyed by drawable id and outlive being applied.
 */
#include "qml/sceneobject/drawable_editor_context.hpp"

#include "qml/sceneobject/drawable_list.hpp"
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "scene/model.hpp"

#include <framework/model/drawable.hpp>

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// An absent colour switches the override off.
void applyColours(Framework::Drawable& drawable, const std::optional<QColor>& multiply,
                  const std::optional<QColor>& screen)
{
    drawable.setUserMultiplyColor(multiply.value_or(QColor()));
    drawable.setUserScreenColor(screen.value_or(QColor()));
}

} // namespace

DrawableEditorContext::TemporaryData::TemporaryData(const Vevo::Model& model)
{
    for (const Framework::Drawable* drawable : model.drawables())
        drawables.insert(drawable->id(), {drawable->isUserVisible(), drawable->itemAttachEnabled(),
                                          drawable->userMultiplyColor(), drawable->userScreenColor()});
}

// Values go directly to the drawables, past the list and tree models, so no dataChanged is emitted
// from here.
void DrawableEditorContext::TemporaryData::apply(Vevo::Model& model) const
{
    for (auto it = drawables.begin(); it != drawables.end(); ++it)
    {
        Framework::Drawable* drawable = model.drawable(it.key());
        if (!drawable)
            continue;
        drawable->setUserVisible(it->visible);
        drawable->setItemAttachEnabled(it->itemAttachEnabled);
        applyColours(*drawable, it->multiplyColor, it->screenColor);
    }
}

DrawableEditorContext::TemporaryColorData::TemporaryColorData(const Vevo::Model& model)
{
    for (const Framework::Drawable* drawable : model.drawables())
        drawables.insert(drawable->id(), {drawable->userMultiplyColor(), drawable->userScreenColor()});
}

void DrawableEditorContext::TemporaryColorData::apply(Vevo::Model& model) const
{
    for (auto it = drawables.begin(); it != drawables.end(); ++it)
    {
        if (Framework::Drawable* drawable = model.drawable(it.key()))
            applyColours(*drawable, it->multiplyColor, it->screenColor);
    }
}

DrawableEditorContext::DrawableEditorContext(QObject* parent)
    : m_drawableList(new DrawableList(parent)), m_partTree(new PartDrawableTreeModel(parent)),
      m_filterDrawableList(new QSortFilterProxyModel(parent))
{
    // The list's display text holds the drawable id and, where there is one, the parent part's
    // name, so a filter can match either.
    m_filterDrawableList->setFilterRole(Qt::DisplayRole);
    m_filterDrawableList->setSourceModel(m_drawableList);
}

DrawableList* DrawableEditorContext::drawableList() const
{
    return m_drawableList;
}

PartDrawableTreeModel* DrawableEditorContext::partTree() const
{
    return m_partTree;
}

QSortFilterProxyModel* DrawableEditorContext::filterDrawableList() const
{
    return m_filterDrawableList;
}

Vevo::Model* DrawableEditorContext::model() const
{
    return m_model;
}

void DrawableEditorContext::update(Vevo::Model* model)
{
    // The QPointers turn null once the parent has deleted these models, hence the test before each
    // use.
    if (m_partTree)
        m_partTree->setModel(model);
    if (m_drawableList)
        m_drawableList->setModel(model);
    m_model = model;
    if (model)
    {
        // emplace replaces an earlier snapshot, so undo never reaches back past the latest update.
        m_temporaryData.emplace(*model);
    }
    else
    {
        m_temporaryData.reset();
        qWarning() << "DrawableEditorContext::update called with null model!!";
    }
    // Colours stored for the previous model must not reach the new one, where equal drawable ids
    // would match.
    m_temporaryColorData.reset();
}

void DrawableEditorContext::undo()
{
    // Nothing is applied after an update with null or once the model has been destroyed.
    if (m_model && m_temporaryData)
        m_temporaryData->apply(*m_model);
}

void DrawableEditorContext::storeColor()
{
    if (m_model)
        m_temporaryColorData.emplace(*m_model);
}

void DrawableEditorContext::restoreColor()
{
    if (m_model && m_temporaryColorData)
        m_temporaryColorData->apply(*m_model);
}

} // namespace Tavrin::Selvo::Vevo::Qml
