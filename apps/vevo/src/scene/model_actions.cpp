// The model's motions and expressions: the actions it holds and their settings, starting and
// stopping them, adding and removing their files, and the hotkeys that fire them.
#include "scene/action.hpp"
#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/hotkey_action.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"

#include <framework/loading/model_folder.hpp>
#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <functional>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;

// ---- Actions ---------------------------------------------------------------------------------

ExpressionAction* Model::expression(int index) const
{
    // Indices outside the list, negative ones included, give null, so applyActions can pass on
    // whatever it gets. With 3 expressions, 0 to 2 give an action, while -1 and 3 give null.
    return index >= 0 && index < m_expressions.size() ? m_expressions[index] : nullptr;
}

MotionAction* Model::motion(int index) const
{
    return index >= 0 && index < m_motions.size() ? m_motions[index] : nullptr;
}

// The numbers come from each action's index(), while expression() looks up by list position. A
// list taken here reaches the same actions through applyActions only while the two agree.
QList<int> Model::activeExpressionIndices() const
{
    QList<int> indices;
    for (const ExpressionAction* action : m_expressions)
    {
        if (action->active())
            indices.append(action->index());
    }
    return indices;
}

// Stopped motions are recorded too, with a false running flag, so the result has one record for
// each entry of m_motions.
QList<Ini::Motion> Model::motionRecords() const
{
    QList<Ini::Motion> records;
    for (const MotionAction* action : m_motions)
        records.append({action->index(), action->eventName(), action->running()});
    return records;
}

QList<int> Model::runningLoopIndices() const
{
    QList<int> indices;
    for (const MotionAction* action : m_motions)
    {
        // The event name must match exactly, case included: a running motion whose event is "loop"
        // or "Idle" is left out.
        if (action->running() && action->eventName() == QLatin1String("Loop"))
            indices.append(action->index());
    }
    return indices;
}

// Only switches things on: expressions and motions that are not listed keep their state. Indices
// without an action are skipped silently, and the expressions are set before any motion starts.
void Model::applyActions(const QList<int>& expressionIndices, const QList<int>& motionIndices)
{
    for (int index : expressionIndices)
    {
        if (ExpressionAction* action = expression(index))
            action->setActive(true);
    }
    for (int index : motionIndices)
    {
        if (MotionAction* action = motion(index))
            action->start();
    }
}

// ---- Action settings ------------------------------------------------------------------------

Framework::VevoSettings* Model::vevoSettingsOrNull() const
{
    // May be null, and callers must check it. The setters below go through vevoSettings() instead
    // and use its result without a check.
    return m_vevoSettings;
}

HotkeysManager* Model::hotkeysManager() const
{
    return m_scene != nullptr ? m_scene->hotkeysManager() : nullptr;
}

namespace
{

// The record's value, or the fallback when the document or the record is missing.
template <typename T, typename Has, typename Get>
T readRecord(const Framework::VevoSettings* document, const QString& key, Has has, Get get, T fallback)
{
    // The order of the tests matters: the getter runs only once the document exists and reports a
    // record for the key, so a missing record is never read.
    return document != nullptr && (document->*has)(key) ? (document->*get)(key) : fallback;
}

} // namespace

// Both spellings of the kind are passed because token pasting cannot change case. For example
// (motion, Motion, Name) defines Model::motionName, which asks hasMotionProperty and then reads
// VevoSettings::motionName.
#define VEVO_ACTION_SETTING(Kind, KindUpper, Name, Type, Fallback)                                           \
    Type Model::Kind##Name(const QString& key) const                                                         \
    {                                                                                                        \
        return readRecord<Type>(m_vevoSettings, key, &Framework::VevoSettings::has##KindUpper##Property,     \
                                &Framework::VevoSettings::Kind##Name, Fallback);                             \
    }

// The record is added before the value is set. This also changes what the getters do for that key:
// after a first setMotionHotkey, motionHotkeyToggle reads the new record and no longer gives its
// fallback.
#define VEVO_ACTION_SETTER(Kind, KindUpper, Name, Type)                                                      \
    void Model::set##KindUpper##Name(const QString& key, Type value)                                         \
    {                                                                                                        \
        Framework::VevoSettings* document = vevoSettings();                                                  \
        if (!document->has##KindUpper##Property(key))                                                        \
            document->add##KindUpper##Property(key);                                                         \
        document->set##KindUpper##Name(key, value);                                                          \
    }

// Without a record a key reads as an empty name, an unknown key and both hotkey flags on. The
// fallback Qt::Key_unknown is the very value that triggerActions refuses. The expression fades
// fall back to nullopt, so a caller can tell "not set" from a fade of zero.
VEVO_ACTION_SETTING(motion, Motion, Name, QString, QString())
VEVO_ACTION_SETTING(motion, Motion, Hotkey, QKeyCombination, QKeyCombination(Qt::Key_unknown))
VEVO_ACTION_SETTING(motion, Motion, HotkeyBackground, bool, true)
VEVO_ACTION_SETTING(motion, Motion, HotkeyToggle, bool, true)
VEVO_ACTION_SETTING(expression, Expression, Name, QString, QString())
VEVO_ACTION_SETTING(expression, Expression, Hotkey, QKeyCombination, QKeyCombination(Qt::Key_unknown))
VEVO_ACTION_SETTING(expression, Expression, HotkeyBackground, bool, true)
VEVO_ACTION_SETTING(expression, Expression, HotkeyToggle, bool, true)
VEVO_ACTION_SETTING(expression, Expression, FadeIn, std::optional<milliseconds>, std::nullopt)
VEVO_ACTION_SETTING(expression, Expression, FadeOut, std::optional<milliseconds>, std::nullopt)

VEVO_ACTION_SETTER(motion, Motion, Name, const QString&)
VEVO_ACTION_SETTER(motion, Motion, Hotkey, QKeyCombination)
VEVO_ACTION_SETTER(motion, Motion, HotkeyBackground, bool)
VEVO_ACTION_SETTER(motion, Motion, HotkeyToggle, bool)
VEVO_ACTION_SETTER(motion, Motion, Event, const QString&)
VEVO_ACTION_SETTER(motion, Motion, FadeIn, milliseconds)
VEVO_ACTION_SETTER(motion, Motion, FadeOut, milliseconds)
VEVO_ACTION_SETTER(motion, Motion, OverridingPhysics, bool)
VEVO_ACTION_SETTER(expression, Expression, Name, const QString&)
VEVO_ACTION_SETTER(expression, Expression, Hotkey, QKeyCombination)
VEVO_ACTION_SETTER(expression, Expression, HotkeyBackground, bool)
VEVO_ACTION_SETTER(expression, Expression, HotkeyToggle, bool)
VEVO_ACTION_SETTER(expression, Expression, FadeIn, milliseconds)
VEVO_ACTION_SETTER(expression, Expression, FadeOut, milliseconds)

#undef VEVO_ACTION_SETTING
#undef VEVO_ACTION_SETTER

void Model::collectActions()
{
    // The three lists are a snapshot of the child objects and do not follow changes, so this must
    // run after an action is added or released and before anyone looks one up by index. Only
    // direct children count, which keeps out actions owned by objects further down. Positions can
    // shift: when the second of three motions goes, the third moves from position 2 to 1.
    m_actions = findChildren<Action*>(QString(), Qt::FindDirectChildrenOnly);
    m_motions = findChildren<MotionAction*>(QString(), Qt::FindDirectChildrenOnly);
    m_expressions = findChildren<ExpressionAction*>(QString(), Qt::FindDirectChildrenOnly);
}

// Searches the whole subtree, not just the direct children as collectActions does, and gives null
// when there is no such action. The two lookups below work the same way.
ClearMotionAction* Model::clearMotionAct() const
{
    return findChild<ClearMotionAction*>();
}

StopMotionAction* Model::stopMotionAct() const
{
    return findChild<StopMotionAction*>();
}

ClearExpressionAction* Model::clearExpressionAct() const
{
    return findChild<ClearExpressionAction*>();
}

namespace
{

// Looks in the framework's own motions, not in m_motions. A negative index is a caller's error and
// throws, while one past the end is an ordinary miss: with 4 motions, -1 throws and 4 gives null.
Framework::Motion* motionAt(const Framework::Model& model, int index)
{
    if (index < 0)
        throw std::logic_error("Invalid motion index!!");
    return index < model.motionCount() ? model.motion(index) : nullptr;
}

// Whether the file lies inside the folder: whole path components, so a sibling folder whose
// name begins with the folder's is outside.
bool isInsideFolder(const QString& path, const QString& folder)
{
    // Cleaning both sides resolves ".." and drops a trailing slash before exactly one is added.
    // For the folder "/m/a" the root is "/m/a/", so "/m/a/../b.json" becomes "/m/b.json" and
    // counts as outside. The comparison is on text and is case sensitive.
    const QString root = QDir::cleanPath(QDir(folder).absolutePath()) + u'/';
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

// The file's bytes, once they hold a JSON object: the framework takes broken motion and
// expression files with a warning, and nothing should come into the model from one.
QByteArray readJsonFile(const QString& path, const char* openFailure, const char* invalid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Failed to open file" << path;
        throw std::runtime_error(openFailure);
    }
    QByteArray bytes = file.readAll();
    // On a parse error fromJson gives a null document, which is not an object either. One test
    // therefore refuses broken text, an empty file and a top-level array alike.
    if (!QJsonDocument::fromJson(bytes).isObject())
        throw std::runtime_error(invalid);
    return bytes;
}

} // namespace

// False covers both an index past the end and a motion that did not start; a negative index throws
// from motionAt.
bool Model::startMotion(int index)
{
    Framework::Motion* motion = motionAt(*this, index);
    return motion != nullptr && motion->start();
}

// True means that the motion exists and was told to stop, not that it had been running.
bool Model::stopMotion(int index)
{
    Framework::Motion* motion = motionAt(*this, index);
    if (motion == nullptr)
        return false;
    motion->stop();
    return true;
}

bool Model::resetAllExpression()
{
    // The qualified name picks the base class version; without it the method would call itself
    // without end.
    Framework::Model::resetAllExpression();
    return true;
}

namespace
{

// The messages takeFile needs for one kind of file. addMotion and addExpression fill them by
// position, so the order of the fields must match their lists. The first is only logged; the
// others become the text of a runtime_error.
struct FileTexts
{
    const char* exists;
    const char* openFailure;
    const char* invalid;
    const char* loadFailure;
    const char* copyFailure;
};

// The action of a file already in the model, or a new one for a file that loads. The file is
// loaded before it is copied, so a file that does not load leaves the folder untouched.
template <typename Act, typename Object>
Act* takeFile(Model& model, const QString& path, const QString& target, const QList<Act*>& existing,
              const FileTexts& texts, const std::function<Object*(const QString&, const QByteArray&)>& add,
              const std::function<void()>& remove, const std::function<void()>& record)
{
    // Before any copy: a file of the same name already in the model keeps its contents.
    for (Act* action : existing)
    {
        if (action->path() == target)
        {
            // This path skips reading, copying and recording. The caller then finds its action
            // count unchanged and emits no signal.
            qDebug() << texts.exists << target;
            return action;
        }
    }
    const QByteArray bytes = readJsonFile(path, texts.openFailure, texts.invalid);
    // The key is the path relative to the model folder: with the home folder "/m", the target
    // "/m/exp/a.json" gets "exp/a.json". The settings record uses the same key.
    Object* object = add(QDir(model.homeDir()).relativeFilePath(target), bytes);
    if (object == nullptr)
        throw std::runtime_error(texts.loadFailure);
    // Equal paths mean the file already lies where it belongs, so there is nothing to copy. When a
    // copy fails, the framework already holds the new object, and remove() takes it out again so
    // that the model does not keep an entry whose file never arrived.
    if (path != target && !Framework::copyFileOverwrite(path, target))
    {
        remove();
        throw std::runtime_error(texts.copyFailure);
    }
    // Comes after every step that reports failure, so a file that is refused or cannot be copied
    // leaves no settings record behind.
    record();
    return new Act(object, &model);
}

} // namespace

// Throws logic_error when the path is not a file and runtime_error when it cannot be read, loaded
// or copied. A file already in the model is no error: its existing action is returned.
MotionAction* Model::addMotion(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::logic_error("Invalid motion!!");
    // Only the file name is kept, so a motion goes directly into the home folder even if it comes
    // from a subfolder: "/m/sub/w.json" is taken to "/m/w.json".
    const QString target = QDir(homeDir()).filePath(QFileInfo(path).fileName());
    const QString relativePath = QDir(homeDir()).relativeFilePath(target);
    // Taken before takeFile, which does not touch m_motions. Comparing it with the count after
    // collectActions shows whether an action was created or an old one returned.
    const qsizetype before = m_motions.size();
    MotionAction* action = takeFile<MotionAction, Framework::Motion>(
        *this, path, target, m_motions,
        {"This motion already exists!", "Failed to open motion file!!", "Invalid motion file!!",
         "Failed to load motion file!!", "Failed to copy motion file!"},
        [&](const QString& key, const QByteArray& bytes)
        { return Framework::Model::addMotion(target, key, bytes); },
        [&] { Framework::Model::removeMotion(target); },
        [&]
        {
            // Settings are written only if a document is already there; adding a motion does not
            // create one. A record that exists is kept as it is, so a name chosen earlier
            // survives.
            if (m_vevoSettings != nullptr && !m_vevoSettings->hasMotionProperty(relativePath))
            {
                m_vevoSettings->addMotionProperty(relativePath);
                // baseName cuts at the first dot, so "wave.motion3.json" gets the name "wave".
                m_vevoSettings->setMotionName(relativePath, QFileInfo(relativePath).baseName());
            }
        });
    // Refreshes the lists before the signals go out, so that a slot can already find the new
    // action by index.
    collectActions();
    if (m_motions.size() != before)
    {
        Q_EMIT motionAdded(path, target);
        Q_EMIT motionCountChanged();
    }
    return action;
}

ExpressionAction* Model::addExpression(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::logic_error("Invalid expression!!");
    // Unlike a motion, an expression that already lies anywhere inside the model folder stays
    // where it is: "/m/sub/e.json" keeps its path and is not copied. One from outside goes to the
    // top of the folder under its own file name.
    const QString target =
        isInsideFolder(path, homeDir()) ? path : QDir(homeDir()).filePath(QFileInfo(path).fileName());
    const QString relativePath = QDir(homeDir()).relativeFilePath(target);
    const qsizetype before = m_expressions.size();
    ExpressionAction* action = takeFile<ExpressionAction, Framework::Expression>(
        *this, path, target, m_expressions,
        {"This expression already exists!", "Failed to open expression file!!", "Invalid expression file!!",
         "Failed to load expression file!!", "Failed to copy exp file!"},
        [&](const QString& key, const QByteArray& bytes)
        { return Framework::Model::addExpression(target, key, bytes); },
        [&] { Framework::Model::removeExpression(target); },
        [&]
        {
            if (m_vevoSettings != nullptr && !m_vevoSettings->hasExpressionProperty(relativePath))
            {
                m_vevoSettings->addExpressionProperty(relativePath);
                m_vevoSettings->setExpressionName(relativePath, QFileInfo(relativePath).baseName());
            }
        });
    collectActions();
    // As with motions, an expression that was already present leaves the count alone and is not
    // announced.
    if (m_expressions.size() != before)
    {
        Q_EMIT expressionAdded(path, target);
        Q_EMIT expressionCountChanged();
    }
    return action;
}

namespace
{

// Asked before the framework object goes, while the actions still know their path.
template <typename Act> QList<Act*> actionsOf(const QList<Act*>& actions, const QString& path)
{
    QList<Act*> matching;
    for (Act* action : actions)
    {
        if (action->path() == path)
            matching.append(action);
    }
    return matching;
}

// Clearing the parent takes the action out of the model's children at once, so the collectActions
// that follows no longer lists it. With deleteLater alone it would still be listed, and the lists
// would hold a dangling pointer after the event loop deleted it. The delayed deletion also lets a
// call that is still running inside the action finish.
template <typename Act> void releaseLater(const QList<Act*>& actions)
{
    for (Act* action : actions)
    {
        action->setParent(nullptr);
        action->deleteLater();
    }
}

} // namespace

bool Model::removeMotion(const QString& path)
{
    const Framework::Motion* motion = findMotionFromPath(path);
    if (motion == nullptr)
        return false;
    // Copied now because the framework's motion is not to be used after the removal below, while
    // the settings record must still be found by this key.
    const QString relativePath = motion->relativePath();
    const auto actions = actionsOf(m_motions, path);
    // If the framework refuses, nothing has changed yet: the actions, the lists and the settings
    // record all stay.
    if (!Framework::Model::removeMotion(path))
        return false;
    releaseLater(actions);
    collectActions();
    if (m_vevoSettings != nullptr && m_vevoSettings->hasMotionProperty(relativePath))
        m_vevoSettings->removeMotionProperty(relativePath);
    Q_EMIT motionCountChanged();
    return true;
}

bool Model::removeExpression(const QString& path)
{
    const Framework::Expression* expression = findExpressionFromPath(path);
    if (expression == nullptr)
        return false;
    const QString relativePath = expression->relativePath();
    // The matching actions are gathered here but released only once the framework has removed the
    // expression, in the same order as in removeMotion.
    const auto actions = actionsOf(m_expressions, path);
    if (!Framework::Model::removeExpression(path))
        return false;
    releaseLater(actions);
    collectActions();
    if (m_vevoSettings != nullptr && m_vevoSettings->hasExpressionProperty(relativePath))
        m_vevoSettings->removeExpressionProperty(relativePath);
    Q_EMIT expressionCountChanged();
    return true;
}

namespace
{

// Every hotkey action of the model bound to the combination, in tree order.
QList<HotkeyAction*> boundActions(const Model& model, QKeyCombination combination)
{
    QList<HotkeyAction*> bound;
    // Searches the whole subtree, because a hotkey action may sit below another action and not
    // directly under the model. The matches are put in a list of their own before any of them
    // fires.
    for (HotkeyAction* action : model.findChildren<HotkeyAction*>())
    {
        if (action->hotkey()->keyCombination() == combination)
            bound.append(action);
    }
    return bound;
}

// Qt::Key_unknown stands for "no hotkey". Without this test, such a combination would match all
// the actions that have no binding and fire them together.
bool isUnknownKey(QKeyCombination combination)
{
    return combination == QKeyCombination(Qt::Key_unknown);
}

} // namespace

// Several actions may share a combination, and all of them are triggered, not just the first.
void Model::triggerActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "trigger action with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        action->trigger();
}

// Emits the signal on each bound action instead of triggering it, so what happens is up to the
// slots connected there. deactivateActions is its counterpart.
void Model::activateActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "activate hotkey trigger with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        Q_EMIT action->activated();
}

void Model::deactivateActions(QKeyCombination combination)
{
    if (isUnknownKey(combination))
    {
        qWarning() << "deactivate hotkey trigger with unknown key!";
        return;
    }
    for (HotkeyAction* action : boundActions(*this, combination))
        Q_EMIT action->deactivated();
}

} // namespace Tavrin::Selvo::Vevo
