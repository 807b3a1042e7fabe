#pragma once
// The save questions of one scene window, asked before a step would replace documents holding
// edits that the user has not answered for (Model::holdsUnansweredEdits): the window's close, a
// saved scene applied over the scene's content, a change of the current model. One question shows
// at a time; a step asked for meanwhile waits its turn with its own follow-up (a later request of
// the same step takes the follow-up of the one that waits or shows). A question is bound to the
// documents it names when it shows: Save writes exactly those (of a list, the ticked ones) and lets
// the others go, Do not save lets exactly their edits go, and a document that leaves the scene
// while the question shows ends it unanswered: the scene tells that its edits were lost. Once every
// document is saved or let go, the step's follow-up runs; after a cancel, or a save that failed
// (the saver told it), it does not. The window shows the question from the properties and answers
// with save, discard or cancel. Child of the main context; GUI thread.

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
class Model;
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SaveQuestions : public QObject
{
    Q_OBJECT
    // Whether a question shows.
    Q_PROPERTY(bool open READ isOpen NOTIFY questionChanged)
    // What the shown question comes before: "close", "scene" or "model".
    Q_PROPERTY(QString step READ stepName NOTIFY questionChanged)
    // Whether it names one model of the scene alone: the current one, or the one a change replaces.
    Q_PROPERTY(bool aboutCurrentModel READ isAboutCurrentModel NOTIFY questionChanged)
    // One label per document it names: the model's name for the current model alone, otherwise
    // the file's name and the model's; and the documents' files, in the same order.
    Q_PROPERTY(QStringList labels READ labels NOTIFY questionChanged)
    Q_PROPERTY(QStringList files READ files NOTIFY questionChanged)
    // Whether no window of the program had the keys when the shown question came (a saved scene's
    // key from the background key hook while a game has them), and none has them since.
    Q_PROPERTY(bool keysElsewhere READ keysElsewhere NOTIFY keysElsewhereChanged)

public:
    enum class Step
    {
        Close,
        ApplyScene,
        ChangeModel,
    };
    // Writes one document; a failure is told by the saver, and gives false.
    using Saver = std::function<bool(Model*)>;

    SaveQuestions(Scene* scene, VevoCore* core, Saver save, QObject* parent);
    ~SaveQuestions() override;

    // Asks before `step`, which replaces `documents`, or (an empty list) every document of the
    // scene. False when none of them holds unanswered edits: nothing is asked, and the caller goes
    // on at once. Otherwise the question is put, at once or after those before it, and `then`
    // runs once the user has saved or let go every document it names.
    bool ask(Step step, const QList<Model*>& documents, std::function<void()> then);
    // The window's close (only while the scene has a model of its own) and a saved scene applied
    // over the scene, each with a function of the window as its follow-up.
    Q_INVOKABLE bool askBeforeClosing(const QJSValue& then);
    Q_INVOKABLE bool askBeforeApplyingScene(const QJSValue& then);

    // The answers to the shown question. save takes the rows of the documents to write (of a
    // list, those ticked); without any it logs "No selection!" and the question stays.
    Q_INVOKABLE void save(const QList<int>& rows);
    Q_INVOKABLE void discard();
    Q_INVOKABLE void cancel();

    // Where saving the model's live settings writes (the file they came from, else the one beside
    // the model), and how a list names that document: the file's name, with the model's after it.
    static QString documentFile(const Model* model);
    static QString documentLabel(const Model* model);

    bool isOpen() const;
    Step step() const;
    QString stepName() const;
    bool isAboutCurrentModel() const;
    QStringList labels() const;
    QStringList files() const;
    bool keysElsewhere() const;

Q_SIGNALS:
    void questionChanged();
    void keysElsewhereChanged();

private:
    struct Request;
    struct Private;

    // The next request that still names a document with unanswered edits shows; those before it
    // that name none any more go on at once.
    void showNext();
    // The shown question ends; with goOn its follow-up runs, then the next question comes.
    void finish(bool goOn);
    // A document of the shown question left the scene.
    void onSceneObjectRemoved();
    void setKeysElsewhere(bool elsewhere);

    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
