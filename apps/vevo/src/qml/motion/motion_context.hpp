#pragma once
// The motions of one model for the motion window and the options' shortcut page: the list, the
// key items of the model's clear-motion and stop-motion actions, and adding, removing, clearing
// and stopping motions ("Motions"). The scene window's main context keeps one for its current
// model and one for the model of the item chosen for the item windows. Every setting goes through
// the motion actions into the model's live settings; the context keeps none. GUI thread.

#include "qml/motion/model_list_context.hpp"

#include <QAbstractListModel>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionList;

class MotionContext : public ModelListContext
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QAbstractListModel* motions READ motions CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* clearKeyItem READ clearKeyItem NOTIFY clearKeyChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShortcutItem* stopKeyItem READ stopKeyItem NOTIFY stopKeyChanged)

public:
    // Either may be null.
    MotionContext(Scene* scene, Model* model, QObject* parent);

    // Also for the model already set: the key items are made anew and the three signals emitted.
    void setModel(Model* model);
    QAbstractListModel* motions() const;
    // Null until the first model.
    ShortcutItem* clearKeyItem() const { return m_clearKeyItem; }
    ShortcutItem* stopKeyItem() const { return m_stopKeyItem; }

    // Fire the model's clear or stop action; true also without one.
    Q_INVOKABLE bool clearMotion();
    Q_INVOKABLE bool stopMotion();
    // Opens the file dialog and returns at once; the chosen file is added once the user has
    // chosen it.
    Q_INVOKABLE void addMotion();
    Q_INVOKABLE bool addMotion(const QUrl& url);
    // file: the motion's full path; the file stays on disk.
    Q_INVOKABLE bool removeMotion(const QString& file);

Q_SIGNALS:
    void clearKeyChanged();
    void stopKeyChanged();
    void modelNameChanged(const QString& name);

private:
    QPointer<ShortcutItem> m_clearKeyItem;
    QPointer<ShortcutItem> m_stopKeyItem;
};

} // namespace Tavrin::Selvo::Vevo::Qml
