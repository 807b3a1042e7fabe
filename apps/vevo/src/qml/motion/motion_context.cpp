/*
 * Ties one model's motions to the QML side: a MotionList for the rows, two key items for the clear
 * and stop actions, and calls that add, remove, clear or stop. setModel is the single point where
 * the list, the key items and the name move to another model, and the constructor ends with it.
 */
#include "qml/motion/motion_context.hpp"

#include "qml/motion/motion_list.hpp"
#include "scene/clear_actions.hpp"
#include "scene/model.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

MotionContext::MotionContext(Scene* scene, Model* model, QObject* parent)
    : ModelListContext(scene, model, parent)
{
    // Must come before setModel, which passes the model on to the list set here.
    setList(new MotionList(scene, model, this));
    setObjectName(QStringLiteral("Motions"));
    setModel(model);
}

void MotionContext::setModel(Model* model)
{
    storeModel(model);
    // Without a model the key items stay as they are; the signals below are emitted all the same.
    if (model)
    {
        replaceKeyItem(m_clearKeyItem, model->clearMotionAct(), &MotionContext::clearKeyChanged);
        replaceKeyItem(m_stopKeyItem, model->stopMotionAct(), &MotionContext::stopKeyChanged);
    }
    // Emitted once both items are replaced, so a handler of either signal reads the new pair. The
    // same two signals also report a changed key combination on the current items.
    Q_EMIT clearKeyChanged();
    Q_EMIT stopKeyChanged();
    Q_EMIT modelNameChanged(modelName());
}

QAbstractListModel* MotionContext::motions() const
{
    // The same list object for the context's whole life; a new model is set into it.
    return list();
}

bool MotionContext::clearMotion()
{
    if (Model* m = model(); m && m->clearMotionAct())
        m->clearMotionAct()->trigger();
    return true;
}

bool MotionContext::stopMotion()
{
    if (Model* m = model(); m && m->stopMotionAct())
        m->stopMotionAct()->trigger();
    return true;
}

void MotionContext::addMotion()
{
    // The callbacks capture nothing of the context, since they run after this method has returned.
    chooseFile(QStringLiteral("Open Motion file"), QStringLiteral("Motion Files (*.motion3.json)"),
               [](Model& model, const QString& path)
               {
                   qDebug() << "Motion selected:" << path;
                   guarded(model, QStringLiteral("[X000] Failed to add motion."),
                           [&](Model& m)
                           {
                               m.addMotion(path);
                               return true;
                           });
               });
}

bool MotionContext::addMotion(const QUrl& url)
{
    return addUrl(url, QStringLiteral("[X000] Failed to add motion url."),
                  [](Model& m, const QString& path) { m.addMotion(path); });
}

bool MotionContext::removeMotion(const QString& file)
{
    // False can mean the model's own answer, an exception that was shown, or no model.
    return guarded(QStringLiteral("[X000] Failed to remove motion."),
                   [&](Model& m) { return m.removeMotion(file); });
}

} // namespace Tavrin::Selvo::Vevo::Qml
