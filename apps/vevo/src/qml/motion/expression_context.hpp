#pragma once
// The expressions of one model for the motion window and the options' shortcut page: the list,
// the key item of the model's clear-expression action, adding, removing, clearing and editing
// expressions, the model's expression editor, and the window's switch that shows only rows with
// a shortcut ("Expressions"). The scene window's main context keeps one for its current model and
// one for the model of the item chosen for the item windows. GUI thread.

#include "qml/motion/model_list_context.hpp"

#include <QAbstractListModel>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

class ExpressionEditor;
class ExpressionList;

class ExpressionContext : public ModelListContext
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QAbstractListModel* expressions READ expressions CONSTANT)
    Q_PROPERTY(QObject* editor READ editorObject NOTIFY editorChanged)
    Q_PROPERTY(bool onlyShortcut READ onlyShortcut WRITE setOnlyShortcut NOTIFY onlyShortcutChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* clearKeyItem READ clearKeyItem NOTIFY clearKeyChanged)

public:
    // Either may be null.
    ExpressionContext(Scene* scene, Model* model, QObject* parent);

    // Every call, also with the model already set, switches the shortcut filter off and, with a
    // model, replaces the editor (the old one's output reset first).
    void setModel(Model* model);
    QAbstractListModel* expressions() const;
    // Null without a model.
    ExpressionEditor* editor() const;
    bool onlyShortcut() const { return m_onlyShortcut; }
    // Emits also for an unchanged value.
    void setOnlyShortcut(bool only);
    // Null until the first model.
    ShortcutItem* clearKeyItem() const { return m_clearKeyItem; }

    // Fires the model's clear action; true also without one.
    Q_INVOKABLE bool clearExpressions();
    // Opens the file dialog and returns at once; the chosen file is added once the user has
    // chosen it.
    Q_INVOKABLE void addExpression();
    Q_INVOKABLE bool addExpression(const QUrl& url);
    // Clears the active expressions, then loads the file (full path) into the editor.
    Q_INVOKABLE bool editExpression(const QString& file);
    // file: the expression's full path; the file stays on disk.
    Q_INVOKABLE bool removeExpression(const QString& file);

Q_SIGNALS:
    void clearKeyChanged();
    void editorChanged();
    void onlyShortcutChanged(bool only);
    void modelNameChanged(const QString& name);

private:
    QObject* editorObject() const;

    QPointer<ExpressionEditor> m_editor;
    bool m_onlyShortcut = false;
    QPointer<ShortcutItem> m_clearKeyItem;
};

} // namespace Tavrin::Selvo::Vevo::Qml
