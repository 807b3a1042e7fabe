// The model's motions and expressions: adding, finding and removing them, their events and
// the idle rule that starts an idle motion when nothing plays.
#include "model_private.hpp"

#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>
#include <exception>

namespace Tavrin::Selvo::Framework
{

namespace
{

// Lists the child; a child destroyed while still listed was not removed through the model.
template <class T> void appendWatched(QObject* model, QList<T*>& list, T* child, const char* complaint)
{
    list.append(child);
    // The signal comes from the QObject destructor, when the T part of the child is already gone,
    // so the handler may only compare and remove the pointer, never call through it. The list is
    // captured by reference and must outlive the connection; the model as context object ends the
    // connection when the model goes.
    QObject::connect(child, &QObject::destroyed, model,
                     [&list, child, complaint]
                     {
                         if (list.contains(child))
                         {
                             qCritical() << complaint;
                             list.removeAll(child);
                         }
                     });
}

// A half-made child goes again: the caller gets null and nothing stays listed.
template <class T> void dropUnfinished(QList<T*>& list, T* child, const std::exception& e)
{
    qWarning() << e.what();
    if (child != nullptr)
    {
        // Unlisted before the delete, so the destroyed handler finds nothing and logs no
        // complaint. The child is null here if its constructor threw, and then it was never
        // listed.
        list.removeAll(child);
        delete child;
    }
}

} // namespace

// Creates and lists the motion without loading data or emitting signals; those are left to the
// caller. The model becomes the QObject parent and so owns it. A constructor that throws passes
// its exception on, with nothing listed.
Motion* Model::addMotion(const QString& path, int index, const QString& relativePath)
{
    auto* motion = new Motion(path, &d->userModel, index, relativePath, this);
    appendWatched(this, d->motions, motion, "Invalid remove motion!");
    return motion;
}

// The motion is listed first and announced last, so listeners get one that is loaded, has its
// event name and is included in the count. A std::exception from any step before that removes it
// again and gives null, so callers must test the result.
Motion* Model::addMotion(const QString& path, const QString& relativePath, const QByteArray& bytes)
{
    Motion* motion = nullptr;
    try
    {
        motion = addMotion(path, -1, relativePath);
        motion->load(bytes, path);
        motion->setEventName(QStringLiteral("Normal"), QString());
        installMotionEvents(path);
        Q_EMIT motionAdded(motion);
        Q_EMIT motionCountChanged(static_cast<int>(d->motions.size()));
        return motion;
    }
    catch (const std::exception& e)
    {
        dropUnfinished(d->motions, motion, e);
        return nullptr;
    }
}

Expression* Model::addExpression(const QString& path, int index, const QString& relativePath)
{
    auto* expression = new Expression(path, &d->userModel, index, relativePath, this);
    appendWatched(this, d->expressions, expression, "Invalid remove expression!");
    return expression;
}

// Follows the same path as adding a motion from bytes, without the event steps: list, load, then
// announce. Null means the load or the construction failed and the list is as it was before.
Expression* Model::addExpression(const QString& path, const QString& relativePath, const QByteArray& bytes)
{
    Expression* expression = nullptr;
    try
    {
        expression = addExpression(path, -1, relativePath);
        expression->load(bytes, path);
        Q_EMIT expressionAdded(expression);
        Q_EMIT expressionCountChanged(static_cast<int>(d->expressions.size()));
        return expression;
    }
    catch (const std::exception& e)
    {
        dropUnfinished(d->expressions, expression, e);
        return nullptr;
    }
}

bool Model::hasMotion(const QString& relativePath) const
{
    return std::any_of(d->motions.begin(), d->motions.end(),
                       [&](const Motion* m) { return m->relativePath() == relativePath; });
}

bool Model::hasExpression(const QString& relativePath) const
{
    return std::any_of(d->expressions.begin(), d->expressions.end(),
                       [&](const Expression* e) { return e->relativePath() == relativePath; });
}

namespace
{

// Takes every element with the path out of the list; the count of those removed.
template <class Element, class Emit>
int removeByPath(QList<Element*>& list, const QString& path, Emit emitRemoved)
{
    int removed = 0;
    // The loop runs over a copy because the list shrinks inside it, and slots called by
    // emitRemoved may change it too.
    const QList<Element*> copy = list;
    for (Element* element : copy)
    {
        if (element->path() != path)
            continue;
        // Off the list before destruction, or the handler from appendWatched would report it as
        // removed behind the model's back.
        list.removeAll(element);
        // Without a parent it is no longer found or destroyed through the model. From here on only
        // deleteLater frees it.
        element->setParent(nullptr);
        // Deletion waits for the event loop, so code further up the call stack, perhaps in the
        // element itself, can still finish with it.
        element->deleteLater();
        // Called once per element with the count left at that moment: two matches in a list of 5
        // report 4, then 3.
        emitRemoved(static_cast<int>(list.size()));
        ++removed;
    }
    return removed;
}

} // namespace

// Matches the full path, not the relative one. Each motion with that path is removed and announced
// by its own pair of signals; more than one match is logged as unexpected but still counts as
// success. False means nothing matched.
bool Model::removeMotion(const QString& path)
{
    const int removed = removeByPath(d->motions, path,
                                     [&](int count)
                                     {
                                         Q_EMIT motionRemoved(path);
                                         Q_EMIT motionCountChanged(count);
                                     });
    if (removed > 1)
        qWarning() << "Invalid remove motion!" << removed;
    return removed > 0;
}

bool Model::removeExpression(const QString& path)
{
    const int removed = removeByPath(d->expressions, path,
                                     [&](int count)
                                     {
                                         Q_EMIT expressionRemoved(path);
                                         Q_EMIT expressionCountChanged(count);
                                     });
    if (removed > 1)
        qWarning() << "Invalid remove expression!" << removed;
    return removed > 0;
}

QList<Motion*> Model::eventMotions(const QString& name) const
{
    QList<Motion*> result;
    for (Motion* motion : d->motions)
    {
        if (motion->eventName() == name)
            result.append(motion);
    }
    return result;
}

Motion* Model::findMotionFromRelativePath(const QString& relativePath) const
{
    for (Motion* motion : d->motions)
    {
        if (motion->relativePath() == relativePath)
            return motion;
    }
    return nullptr;
}

void Model::setEventEnabled(bool enabled)
{
    d->eventEnabled = enabled;
}

bool Model::eventEnabled() const
{
    return d->eventEnabled;
}

// The source is called with the number of candidates and should return an index from 0 to one less
// than that. An empty source makes idleRule use Qt's global generator.
void Model::setRandomSource(RandomSource source)
{
    d->random = std::move(source);
}

// Sorts the playing motions into idle and other, then does one of three things: with both kinds
// playing it stops the idle ones, with one kind it leaves them alone, and with none it starts an
// idle motion. It has to be called repeatedly, since each call acts only on the state it finds.
void Model::idleRule()
{
    bool idlePlaying = false;
    bool otherPlaying = false;
    QList<Motion*> playingIdle;
    for (Motion* motion : d->motions)
    {
        if (!motion->isPlaying())
            continue;
        if (motion->eventName() == QLatin1String("Idle"))
        {
            idlePlaying = true;
            playingIdle.append(motion);
        }
        else
            otherPlaying = true;
    }
    if (idlePlaying && otherPlaying)
    {
        // Stopping waits until the scan is over, because only then is it known whether another
        // motion plays. No replacement is started here; that is left to a later call that finds
        // nothing playing.
        for (Motion* motion : playingIdle)
            motion->stop();
        return;
    }
    if (idlePlaying || otherPlaying)
        return;
    // Only motions with motion data: starting one without throws, and this runs in the frame
    // tick, where an exception ends the application.
    QList<Motion*> candidates;
    for (Motion* motion : eventMotions(QStringLiteral("Idle")))
    {
        if (motion->vantorMotion() != nullptr && motion->motionManager() != nullptr)
            candidates.append(motion);
    }
    // The pick below needs at least one candidate: with none, the upper bound of the clamp would
    // be -1, below its lower bound.
    if (candidates.isEmpty())
        return;
    const int count = static_cast<int>(candidates.size());
    int pick = d->random ? d->random(count) : static_cast<int>(QRandomGenerator::global()->bounded(count));
    // A supplied source may return anything, so its answer is forced into the list: with 3
    // candidates, 5 becomes 2 and -1 becomes 0.
    pick = std::clamp(pick, 0, count - 1);
    candidates[pick]->startWithPriority(AbstractMotionPriority::Idle);
}

int Model::motionCount() const
{
    return static_cast<int>(d->motions.size());
}

int Model::expressionCount() const
{
    return static_cast<int>(d->expressions.size());
}

Motion* Model::findMotionFromPath(const QString& path) const
{
    const auto found = std::find_if(d->motions.begin(), d->motions.end(),
                                    [&](const Motion* m) { return m->path() == path; });
    return found == d->motions.end() ? nullptr : *found;
}

// Searches from the end, so of several expressions with one name the last listed wins. The path
// lookups below go from the front and return the first.
Expression* Model::findExpressionFromName(const QString& name) const
{
    for (auto it = d->expressions.crbegin(); it != d->expressions.crend(); ++it)
    {
        if ((*it)->name() == name)
            return *it;
    }
    return nullptr;
}

Expression* Model::findExpressionFromRelativePath(const QString& relativePath) const
{
    for (Expression* expression : d->expressions)
    {
        if (expression->relativePath() == relativePath)
            return expression;
    }
    return nullptr;
}

Expression* Model::findExpressionFromPath(const QString& path) const
{
    for (Expression* expression : d->expressions)
    {
        if (expression->path() == path)
            return expression;
    }
    return nullptr;
}

} // namespace Tavrin::Selvo::Framework
