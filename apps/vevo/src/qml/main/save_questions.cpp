/*
 * Runs the save questions as a queue with at most one entry shown. A request enters through ask,
 * and showNext moves it from waiting to shown once its documents still hold unanswered edits,
 * filling the lists the window reads. An answer works on the documents named at that moment and
 * ends in finish, which clears the shown state, runs or drops the follow-up and calls showNext
 * again. Follow-ups and savers may destroy this object or ask anew, so the code checks a QPointer
 * to itself after them and empties its state before them.
 */
#include "qml/main/save_questions.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "qml/common/qml_answer.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <optional>
#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{

struct SaveQuestions::Request
{
    Step step = Step::Close;
    // The documents the step replaces; none for every document of the scene.
    QList<QPointer<Model>> documents;
    std::function<void()> then;
};

struct SaveQuestions::Private
{
    QPointer<Scene> scene;
    QPointer<VevoCore> core;
    Saver save;
    QList<Request> waiting;
    // The request whose question shows, and the documents the question names, in its order.
    std::optional<Request> shown;
    // Same length and order as labels and files; the rows given to save are indexes into it.
    QList<QPointer<Model>> named;
    bool aboutCurrentModel = false;
    QStringList labels;
    QStringList files;
    bool keysElsewhere = false;
};

namespace
{

// The documents of a request that hold unanswered edits now, in the scene's order.
QList<Model*> toAsk(const Scene& scene, const QList<QPointer<Model>>& documents)
{
    QList<Model*> found;
    for (Model* model : scene.unansweredEditedModels())
    {
        // A model destroyed since the request leaves a null entry behind, so the list does not
        // become empty and turn into a request for every document.
        if (documents.isEmpty() || documents.contains(model))
            found.append(model);
    }
    return found;
}

bool hasOwnModel(const Scene& scene)
{
    for (const Model* model : scene.modelsExcludeItem())
    {
        if (!model->isOtherUserModel())
            return true;
    }
    return false;
}

} // namespace

SaveQuestions::SaveQuestions(Scene* scene, VevoCore* core, Saver save, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->scene = scene;
    d->core = core;
    d->save = std::move(save);
    if (scene)
    {
        // Both signals lead to one slot, which takes no argument and checks all named documents
        // again.
        connect(scene, &Scene::modelRemoved, this, &SaveQuestions::onSceneObjectRemoved);
        connect(scene, &Scene::itemRemoved, this, &SaveQuestions::onSceneObjectRemoved);
    }
    // Gaining focus only clears the flag; losing it later does not set it, since showNext alone
    // does that when a question comes.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* focus)
            {
                if (focus)
                    setKeysElsewhere(false);
            });
}

SaveQuestions::~SaveQuestions() = default;

QString SaveQuestions::documentFile(const Model* model)
{
    // A null model or one without settings gives an empty path, which documentLabel then turns
    // into an empty file name.
    const Framework::VevoSettings* settings = model ? model->vevoSettingsOrNull() : nullptr;
    if (!settings)
        return {};
    return settings->path().isEmpty() ? settings->defaultVevoJsonPath() : settings->path();
}

QString SaveQuestions::documentLabel(const Model* model)
{
    const QString file = QFileInfo(documentFile(model)).fileName();
    const QString name = model ? model->name() : QString();
    // For example "room.json (Hero)". Passing both texts to one arg call keeps a "%2" inside a
    // file name from being replaced.
    return name.isEmpty() ? file : QStringLiteral("%1 (%2)").arg(file, name);
}

bool SaveQuestions::ask(Step step, const QList<Model*>& documents, std::function<void()> then)
{
    const QList<QPointer<Model>> bound(documents.begin(), documents.end());
    if (!d->scene || toAsk(*d->scene, bound).isEmpty())
        return false;
    // Same step and same documents in the same order: the request keeps its place in the queue,
    // and the follow-up it had before is dropped without being run.
    const auto same = [&](const Request& request)
    { return request.step == step && request.documents == bound; };
    if (d->shown && same(*d->shown))
    {
        d->shown->then = std::move(then);
        return true;
    }
    for (Request& request : d->waiting)
    {
        if (same(request))
        {
            request.then = std::move(then);
            return true;
        }
    }
    d->waiting.append({step, bound, std::move(then)});
    // Does nothing more than leave the request waiting while another question shows.
    showNext();
    return true;
}

bool SaveQuestions::askBeforeClosing(const QJSValue& then)
{
    if (!d->scene || !hasOwnModel(*d->scene))
        return false;
    // The function is captured by value because the answer comes long after this call has
    // returned.
    return ask(Step::Close, {}, [then] { answerQml(then, {}); });
}

bool SaveQuestions::askBeforeApplyingScene(const QJSValue& then)
{
    return ask(Step::ApplyScene, {}, [then] { answerQml(then, {}); });
}

void SaveQuestions::showNext()
{
    const QPointer<SaveQuestions> self(this);
    // Loops because a request with nothing left to ask ends at once and the one behind it gets its
    // turn; setting shown ends the loop.
    while (!d->shown && !d->waiting.isEmpty())
    {
        // Taken out of the queue before its follow-up can run, as that may call ask and change the
        // queue.
        Request next = d->waiting.takeFirst();
        const QList<Model*> named = d->scene ? toAsk(*d->scene, next.documents) : QList<Model*>();
        if (named.isEmpty())
        {
            // Saved or let go under an earlier question, or gone: nothing is left to ask.
            if (next.then)
                next.then();
            if (!self)
                return;
            continue;
        }
        // A change names the model it replaces, the current one when it was asked for.
        d->aboutCurrentModel = named.size() == 1 &&
                               (next.step == Step::ChangeModel || named.first() == d->scene->currentModel());
        // The three lists grow together, so one row means the same document in each.
        for (Model* model : named)
        {
            d->named.append(model);
            d->labels.append(d->aboutCurrentModel ? getDisplayName(model, d->core) : documentLabel(model));
            d->files.append(documentFile(model));
        }
        d->shown = std::move(next);
        setKeysElsewhere(QGuiApplication::focusWindow() == nullptr);
        Q_EMIT questionChanged();
    }
}

void SaveQuestions::finish(bool goOn)
{
    // Moved out first: the follow-up may ask a new question, which can then show at once, and the
    // showNext below finds it and leaves it.
    std::optional<Request> ended = std::move(d->shown);
    d->shown.reset();
    d->named.clear();
    d->labels.clear();
    d->files.clear();
    d->aboutCurrentModel = false;
    Q_EMIT questionChanged();
    const QPointer<SaveQuestions> self(this);
    if (goOn && ended && ended->then)
        ended->then();
    if (self)
        showNext();
}

void SaveQuestions::save(const QList<int>& rows)
{
    if (!d->shown)
        return;
    if (rows.isEmpty())
    {
        qInfo() << "No selection!";
        return;
    }
    // Sorted into lists of their own, because a saver that changes the scene can end the question
    // and clear named. With three documents and rows {0, 2}, the first and third are written and
    // the second is let go.
    QList<QPointer<Model>> saving;
    QList<QPointer<Model>> lettingGo;
    for (qsizetype row = 0; row < d->named.size(); ++row)
        (rows.contains(int(row)) ? saving : lettingGo).append(d->named.at(row));
    const QPointer<SaveQuestions> self(this);
    bool saved = true;
    for (const QPointer<Model>& model : std::as_const(saving))
    {
        // Written from what was edited, whichever model is current by now.
        if (model && d->scene && d->scene->holds(model))
            saved = d->save(model) && saved;
        if (!self)
            return;
    }
    // A document that kept its edits keeps the step from replacing it: the user was told why.
    if (!saved)
        return finish(false);
    for (const QPointer<Model>& model : std::as_const(lettingGo))
    {
        if (model)
            model->letEditsGo();
    }
    finish(true);
}

void SaveQuestions::discard()
{
    if (!d->shown)
        return;
    for (const QPointer<Model>& model : std::as_const(d->named))
    {
        if (model)
            model->letEditsGo();
    }
    finish(true);
}

void SaveQuestions::cancel()
{
    if (d->shown)
        finish(false);
}

void SaveQuestions::onSceneObjectRemoved()
{
    if (!d->shown)
        return;
    for (const QPointer<Model>& model : std::as_const(d->named))
    {
        if (!model || !d->scene || !d->scene->holds(model))
        {
            qInfo().noquote() << "A document of the save question left the scene; the question ends";
            // Must leave the loop here, as finish clears the list being walked.
            return finish(false);
        }
    }
}

bool SaveQuestions::isOpen() const
{
    return d->shown.has_value();
}

SaveQuestions::Step SaveQuestions::step() const
{
    return d->shown ? d->shown->step : Step::Close;
}

QString SaveQuestions::stepName() const
{
    switch (step())
    {
    case Step::ApplyScene:
        return QStringLiteral("scene");
    case Step::ChangeModel:
        return QStringLiteral("model");
    case Step::Close:
        break;
    }
    // Also the answer while no question shows, because step gives Close then.
    return QStringLiteral("close");
}

bool SaveQuestions::isAboutCurrentModel() const
{
    return d->aboutCurrentModel;
}

QStringList SaveQuestions::labels() const
{
    return d->labels;
}

QStringList SaveQuestions::files() const
{
    return d->files;
}

bool SaveQuestions::keysElsewhere() const
{
    return d->keysElsewhere;
}

void SaveQuestions::setKeysElsewhere(bool elsewhere)
{
    if (d->keysElsewhere == elsewhere)
        return;
    d->keysElsewhere = elsewhere;
    Q_EMIT keysElsewhereChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
