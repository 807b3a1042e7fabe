/*
 * Ties a model's expression list, its editor and the key item of its clear action together for
 * QML. Every model change goes through setModel, which retires the old editor, builds a new one
 * and then announces the changes. Adding ends in the model's addExpression, and editing clears the
 * active expressions before the editor loads the file.
 */
#include "qml/motion/expression_context.hpp"

#include "qml/motion/expression_editor.hpp"
#include "qml/motion/expression_list.hpp"
#include "scene/clear_actions.hpp"
#include "scene/model.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

ExpressionContext::ExpressionContext(Scene* scene, Model* model, QObject* parent)
    : ModelListContext(scene, model, parent)
{
    setList(new ExpressionList(scene, model, this));
    setObjectName(QStringLiteral("Expressions"));
    // Creates the editor and the key item; with a null model both stay null.
    setModel(model);
}

void ExpressionContext::setModel(Model* model)
{
    setOnlyShortcut(false);
    storeModel(model);
    if (m_editor)
    {
        // The output is reset while the editor is still whole. deleteLater puts the deletion off
        // to the event loop, so the pointer is cleared by hand; until then the QPointer would go
        // on returning the old editor.
        m_editor->resetAllOutput();
        m_editor->setParent(nullptr);
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    if (model)
    {
        m_editor = new ExpressionEditor(model, this);
        replaceKeyItem(m_clearKeyItem, model->clearExpressionAct(), &ExpressionContext::clearKeyChanged);
    }
    // Emitted once the new objects are stored, so bindings that read again get them, or a null
    // editor without a model.
    Q_EMIT editorChanged();
    Q_EMIT clearKeyChanged();
    Q_EMIT modelNameChanged(modelName());
}

QAbstractListModel* ExpressionContext::expressions() const
{
    return list();
}

ExpressionEditor* ExpressionContext::editor() const
{
    return m_editor;
}

QObject* ExpressionContext::editorObject() const
{
    return m_editor;
}

void ExpressionContext::setOnlyShortcut(bool only)
{
    m_onlyShortcut = only;
    Q_EMIT onlyShortcutChanged(only);
}

bool ExpressionContext::clearExpressions()
{
    if (Model* m = model(); m && m->clearExpressionAct())
        m->clearExpressionAct()->trigger();
    return true;
}

void ExpressionContext::addExpression()
{
    chooseFile(QStringLiteral("Open Expression file"), QStringLiteral("Expression Files (*.exp3.json)"),
               [](Model& model, const QString& path)
               {
                   qDebug() << "Expression selected:" << path;
                   guarded(model, QStringLiteral("[X000] Failed to add expression."),
                           [&](Model& m)
                           {
                               m.addExpression(path);
                               return true;
                           });
               });
}

bool ExpressionContext::addExpression(const QUrl& url)
{
    return addUrl(url, QStringLiteral("[X000] Failed to add expression url."),
                  [](Model& m, const QString& path) { m.addExpression(path); });
}

bool ExpressionContext::editExpression(const QString& file)
{
    if (!model() || !m_editor)
        return false;
    // Happens before the load is tried, so the expressions are cleared even when loadExpFile then
    // returns false.
    clearExpressions();
    return m_editor->loadExpFile(file);
}

bool ExpressionContext::removeExpression(const QString& file)
{
    Model* m = model();
    return m != nullptr && m->removeExpression(file);
}

} // namespace Tavrin::Selvo::Vevo::Qml
