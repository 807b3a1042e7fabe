// The editor link against the editor's stand-in: registration, the approval poll and its
// subscriptions, parameter frames with their gates and delay, reconnection, and exported models.

#include "hub_fixture.hpp"
#include "qml/vantor/vantor_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/model/parameter.hpp>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::VantorContext;

constexpr int patience = 20000;
const QString standInToken = QStringLiteral("issued-by-the-editor");

// The stand-in process and the requests it printed, in arrival order.
class EditorStandIn
{
public:
    explicit EditorStandIn(const QStringList& arguments = {})
    {
        m_process.setProgram(QStringLiteral(VEVO_EDITOR_STANDIN));
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                           QStringLiteral("--token"), standInToken} +
                               arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        m_process.start();
        EXPECT_TRUE(m_process.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([this] { return port > 0; }, patience));
    }
    ~EditorStandIn()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
        {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void command(const QByteArray& line) { m_process.write(line + '\n'); }

    QList<QJsonObject> requests(const QString& method = {}) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& request : m_requests)
        {
            if (method.isEmpty() || request.value(QLatin1String("Method")).toString() == method)
            {
                found.append(request);
            }
        }
        return found;
    }
    QStringList methods() const
    {
        QStringList names;
        for (const QJsonObject& request : m_requests)
        {
            names.append(request.value(QLatin1String("Method")).toString());
        }
        return names;
    }
    bool waitFor(const QString& method, qsizetype count) const
    {
        return QTest::qWaitFor([&] { return requests(method).size() >= count; }, patience);
    }
    // Until everything the link sent so far has been printed: requests arrive in order, so the
    // poll after the next one was sent later than all of them.
    bool flush() const
    {
        return waitFor(QStringLiteral("GetIsApproval"), requests(QStringLiteral("GetIsApproval")).size() + 2);
    }

    quint16 port = 0;
    // Set once the stand-in has stopped reading.
    bool stalled = false;

private:
    void readLines()
    {
        while (m_process.canReadLine())
        {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("listening "))
            {
                port = quint16(line.mid(10).toUInt());
            }
            else if (line == "stalled")
            {
                stalled = true;
            }
            else
            {
                m_requests.append(QJsonDocument::fromJson(line).object());
            }
        }
    }

    QProcess m_process;
    QList<QJsonObject> m_requests;
};

QJsonObject dataOf(const QJsonObject& request)
{
    return request.value(QLatin1String("Data")).toObject();
}

class EditorLinkTest : public HubTest
{
protected:
    void link(quint16 port)
    {
        hub->settings()->setVantorPort(port);
        context = std::make_unique<VantorContext>(hub.get());
        context->setActive(true);
    }

    // Frame ticks until the editor has received count parameter frames in all.
    bool tickUntilFrames(EditorStandIn& editor, qsizetype count)
    {
        const QString method = QStringLiteral("SetParameterValues");
        return QTest::qWaitFor(
            [&]
            {
                Q_EMIT hub->updated();
                return editor.requests(method).size() >= count;
            },
            patience);
    }

    Model* addSampleModel()
    {
        const auto [scene, model] = hub->addScene(sampleUrl());
        EXPECT_TRUE(model);
        return model;
    }

    std::unique_ptr<VantorContext> context;
};

const QStringList subscriptions{
    QStringLiteral("GetCurrentEditMode"),           QStringLiteral("NotifyPhysicsFileExported"),
    QStringLiteral("NotifyMocFileExported"),        QStringLiteral("NotifyMotionFileExported"),
    QStringLiteral("NotifyMotionSyncFileExported"), QStringLiteral("NotifyChangeEditMode")};

// The requests that followed the approval answer that changed: the six in order.
QStringList afterAnswer(const QStringList& methods, qsizetype from)
{
    const qsizetype start = methods.indexOf(QStringLiteral("GetCurrentEditMode"), from);
    return start < 0 ? QStringList() : methods.mid(start, subscriptions.size());
}

TEST_F(EditorLinkTest, RegistersOnceThenPollsAndSubscribesOnEveryChangeOfTheAnswer)
{
    EditorStandIn editor;
    link(editor.port);
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetIsApproval"), 5));
    const QList<QJsonObject> registrations = editor.requests(QStringLiteral("RegisterPlugin"));
    ASSERT_EQ(registrations.size(), 1);
    EXPECT_EQ(editor.methods().first(), QStringLiteral("RegisterPlugin"));
    EXPECT_EQ(dataOf(registrations.first()),
              (QJsonObject{{QStringLiteral("Name"), QStringLiteral("selvo VEVO")},
                           {QStringLiteral("Token"), QString()}}));
    EXPECT_EQ(registrations.first().value(QLatin1String("Version")).toString(), QStringLiteral("0.9.3"));
    EXPECT_EQ(registrations.first().value(QLatin1String("Type")).toString(), QStringLiteral("Request"));
    // The issued token is kept for the next registration, in the keychain only.
    EXPECT_EQ(context->token(), standInToken);
    hub->settings()->save();
    EXPECT_EQ(secretEntries->value(Ini::Settings::vantorTokenSecretName()), standInToken);

    // Polls come at the poll interval (on average: a late tick is followed by an early one), and
    // without the model question until approved.
    const QList<QJsonObject> polls = editor.requests(QStringLiteral("GetIsApproval"));
    const auto sentAt = [](const QJsonObject& request)
    { return request.value(QLatin1String("Timestamp")).toInteger(); };
    EXPECT_GE((sentAt(polls.last()) - sentAt(polls.first())) / (polls.size() - 1), 90);
    EXPECT_TRUE(editor.requests(QStringLiteral("GetCurrentModelUID")).isEmpty());
    EXPECT_TRUE(editor.requests(QStringLiteral("GetCurrentEditMode")).isEmpty());

    // Replies that are no JSON object, or of no known kind, change nothing.
    editor.command("send this is no JSON");
    editor.command("send [1, 2, 3]");
    editor.command(R"(send {"Type": "Response", "Method": "GetIsApproval", "Data": []})");

    qsizetype before = editor.methods().size();
    editor.command("approve");
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetCurrentModelUID"), 3));
    EXPECT_EQ(afterAnswer(editor.methods(), before), subscriptions);
    for (const QJsonObject& request : editor.requests())
    {
        const QString method = request.value(QLatin1String("Method")).toString();
        if (method.startsWith(QLatin1String("Notify")))
        {
            EXPECT_EQ(dataOf(request), (QJsonObject{{QStringLiteral("Enabled"), true}}));
        }
    }
    // Repeated true answers send the six no more.
    EXPECT_EQ(editor.requests(QStringLiteral("GetCurrentEditMode")).size(), 1);

    before = editor.methods().size();
    editor.command("deny");
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetCurrentEditMode"), 2));
    ASSERT_TRUE(editor.waitFor(QStringLiteral("NotifyChangeEditMode"), 2));
    EXPECT_EQ(afterAnswer(editor.methods(), before), subscriptions);
    EXPECT_EQ(editor.requests(QStringLiteral("RegisterPlugin")).size(), 1);
}

TEST_F(EditorLinkTest, StreamsTheLinkedModelThroughItsGatesAndDelay)
{
    EditorStandIn editor({QStringLiteral("--approve-after"), QStringLiteral("1")});
    link(editor.port);
    Model* model = addSampleModel();
    ASSERT_TRUE(model);
    ASSERT_EQ(context->modelName(), model->name());
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetCurrentModelUID"), 2));

    // Nothing before streaming is switched on.
    for (int i = 0; i < 5; ++i)
    {
        Q_EMIT hub->updated();
    }
    EXPECT_TRUE(editor.requests(QStringLiteral("SetParameterValues")).isEmpty());

    QStringList physicsFree;
    QStringList all;
    for (const Framework::Parameter* parameter : model->parameters())
    {
        all.append(parameter->id());
        if (!parameter->isPhysicsOutput())
        {
            physicsFree.append(parameter->id());
        }
    }
    ASSERT_LT(physicsFree.size(), all.size()) << "the sample character has physics";
    Framework::Parameter* first = model->parameters().first();
    ASSERT_FALSE(first->isPhysicsOutput());
    first->setValue(0.1f);
    const auto ids = [](const QJsonObject& request)
    {
        QStringList found;
        for (const QJsonValue& record : dataOf(request).value(QLatin1String("Parameters")).toArray())
        {
            found.append(record.toObject().value(QLatin1String("Id")).toString());
        }
        return found;
    };

    context->setSendingParameters(true);
    ASSERT_TRUE(tickUntilFrames(editor, 1));
    const QJsonObject frame = editor.requests(QStringLiteral("SetParameterValues")).first();
    EXPECT_EQ(dataOf(frame).value(QLatin1String("ModelUID")).toString(), QStringLiteral("model-1"));
    EXPECT_EQ(ids(frame), physicsFree);
    const QJsonObject record = dataOf(frame).value(QLatin1String("Parameters")).toArray().first().toObject();
    EXPECT_EQ(record.value(QLatin1String("Value")).toDouble(), double(0.1f));

    context->setIncludesPhysics(true);
    ASSERT_TRUE(editor.flush());
    qsizetype sent = editor.requests(QStringLiteral("SetParameterValues")).size();
    ASSERT_TRUE(tickUntilFrames(editor, sent + 1));
    EXPECT_EQ(ids(editor.requests(QStringLiteral("SetParameterValues")).at(sent)), all);

    // The physics gate: nothing until the editor is on its physics screen.
    context->setPhysicsWindowOnly(true);
    ASSERT_TRUE(editor.flush());
    sent = editor.requests(QStringLiteral("SetParameterValues")).size();
    for (int i = 0; i < 5; ++i)
    {
        Q_EMIT hub->updated();
    }
    editor.command("mode Modeling");
    for (int i = 0; i < 5; ++i)
    {
        Q_EMIT hub->updated();
    }
    ASSERT_TRUE(editor.flush());
    EXPECT_EQ(editor.requests(QStringLiteral("SetParameterValues")).size(), sent);
    editor.command("mode Physics");
    ASSERT_TRUE(tickUntilFrames(editor, sent + 1));
    context->setPhysicsWindowOnly(false);

    // One frame for every frame tick.
    ASSERT_TRUE(editor.flush());
    sent = editor.requests(QStringLiteral("SetParameterValues")).size();
    for (int i = 0; i < 20; ++i)
    {
        Q_EMIT hub->updated();
    }
    ASSERT_TRUE(editor.flush());
    EXPECT_EQ(editor.requests(QStringLiteral("SetParameterValues")).size(), sent + 20);

    // Delayed frames: a change reaches the editor no sooner than the delay after it was made.
    context->setDelayMs(1000);
    context->setInsertDelay(true);
    QElapsedTimer sinceChange;
    sinceChange.start();
    Q_EMIT hub->updated(); // the last frame with the old value
    first->setValue(0.5f);
    const auto firstValue = [](const QJsonObject& request)
    {
        return dataOf(request)
            .value(QLatin1String("Parameters"))
            .toArray()
            .first()
            .toObject()
            .value(QLatin1String("Value"))
            .toDouble();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            Q_EMIT hub->updated();
            const QList<QJsonObject> frames = editor.requests(QStringLiteral("SetParameterValues"));
            return !frames.isEmpty() && firstValue(frames.last()) == 0.5;
        },
        patience));
    // The link's clock counts whole milliseconds, so the lag may read a millisecond short.
    EXPECT_GE(sinceChange.elapsed(), 999);
}

TEST_F(EditorLinkTest, ADisconnectClearsTheLinkAndStreamingWaitsForANewApproval)
{
    EditorStandIn editor;
    link(editor.port);
    addSampleModel();
    context->setSendingParameters(true);
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetIsApproval"), 1));
    editor.command("approve");
    ASSERT_TRUE(tickUntilFrames(editor, 1));

    editor.command("deny");
    editor.command("close");
    ASSERT_TRUE(editor.waitFor(QStringLiteral("RegisterPlugin"), 2));
    // The second registration presents the token the first one was issued.
    EXPECT_EQ(dataOf(editor.requests(QStringLiteral("RegisterPlugin")).last()).value(QLatin1String("Token")),
              standInToken);
    const qsizetype polls = editor.requests(QStringLiteral("GetIsApproval")).size();
    ASSERT_TRUE(editor.waitFor(QStringLiteral("GetIsApproval"), polls + 3));
    const qsizetype sent = editor.requests(QStringLiteral("SetParameterValues")).size();
    for (int i = 0; i < 10; ++i)
    {
        Q_EMIT hub->updated();
    }
    ASSERT_TRUE(editor.flush());
    EXPECT_EQ(editor.requests(QStringLiteral("SetParameterValues")).size(), sent);
    editor.command("approve");
    ASSERT_TRUE(tickUntilFrames(editor, sent + 1));
}

TEST_F(EditorLinkTest, FramesAreSkippedWhileTooMuchWaitsUnsentAndFollowAgainOnceTheEditorReads)
{
    EditorStandIn editor({QStringLiteral("--approve-after"), QStringLiteral("1")});
    link(editor.port);
    Model* model = addSampleModel();
    ASSERT_TRUE(model);
    context->setSendingParameters(true);
    ASSERT_TRUE(tickUntilFrames(editor, 1));
    ASSERT_TRUE(editor.flush());
    const QString method = QStringLiteral("SetParameterValues");
    const qsizetype before = editor.requests(method).size();
    // A frame's text as the link writes it (the stand-in prints it re-encoded).
    const qsizetype frameBytes =
        Qml::editorRequest(method,
                           {{QStringLiteral("ModelUID"), QStringLiteral("model-1")},
                            {QStringLiteral("Parameters"), Qml::editorParameterFrame(*model, false)}},
                           QDateTime::currentMSecsSinceEpoch())
            .size();

    editor.command("stall");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stalled; }, patience));
    // One burst of frame ticks: what is sent stays in the link's socket until the event loop
    // runs, so three times the bound is offered and only the bound's worth may wait.
    const qsizetype ticks = 3 * VantorContext::maximumUnsentBytes / frameBytes + 1;
    for (qsizetype i = 0; i < ticks; ++i)
    {
        Q_EMIT hub->updated();
    }
    QCoreApplication::processEvents();

    // Read again, a changed value arrives after what waited.
    editor.command("resume");
    Framework::Parameter* first = model->parameters().first();
    ASSERT_FALSE(first->isPhysicsOutput());
    first->setValue(0.75f);
    const auto changed = [](const QJsonObject& request)
    {
        const QJsonArray parameters = dataOf(request).value(QLatin1String("Parameters")).toArray();
        return !parameters.isEmpty() &&
               parameters.first().toObject().value(QLatin1String("Value")).toDouble() == 0.75;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            Q_EMIT hub->updated();
            const QList<QJsonObject> frames = editor.requests(method);
            return frames.size() > before && changed(frames.last());
        },
        60000));
    const QList<QJsonObject> frames = editor.requests(method);
    qsizetype waited = 0;
    while (before + waited < frames.size() && !changed(frames.at(before + waited)))
    {
        ++waited;
    }
    // About the bound's worth (a third of the burst) waited and arrived; the rest was skipped.
    EXPECT_GE(waited, ticks / 4);
    EXPECT_LT(waited, ticks / 2);
}

TEST_F(EditorLinkTest, AnEditorThatDropsEveryConnectionIsRetriedWithGrowingPauses)
{
    QTcpServer refusing;
    ASSERT_TRUE(refusing.listen(QHostAddress::LocalHost));
    int attempts = 0;
    QObject::connect(&refusing, &QTcpServer::newConnection,
                     [&]
                     {
                         while (QTcpSocket* socket = refusing.nextPendingConnection())
                         {
                             ++attempts;
                             socket->abort();
                             socket->deleteLater();
                         }
                     });
    link(refusing.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return attempts >= 3; }, patience));
    // 250, 500, 1000 and 2000 ms apart: a loop without pauses would make hundreds here.
    QTest::qWait(1500);
    EXPECT_LE(attempts, 6);
    context->setActive(false);
    const int stopped = attempts;
    QTest::qWait(600);
    EXPECT_EQ(attempts, stopped);
}

TEST_F(EditorLinkTest, AnExportIsOfferedThenRegisteredAndReplacesTheLinkedModelOrIsAdded)
{
    // An export folder holding the sample character under the editor's name for it.
    const QString folder = environment.home.filePath(QStringLiteral("export/linked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(copySampleModel(folder));
    const QString moc = folder + QStringLiteral("/vevo_sample.moc3");
    ASSERT_TRUE(QFileInfo::exists(moc));

    EditorStandIn editor({QStringLiteral("--approve-after"), QStringLiteral("1")});
    link(editor.port);
    ASSERT_TRUE(editor.waitFor(QStringLiteral("NotifyMocFileExported"), 1));
    QSignalSpy offered(context.get(), &VantorContext::modelExported);
    context->setNotifyExported(true);
    editor.command("export " + moc.toUtf8());
    ASSERT_TRUE(offered.wait(20000));
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered.first().at(0).toString(), moc);
    EXPECT_FALSE(offered.first().at(1).toBool()); // nothing of that name registered yet

    // No linked model and no scene: the model is only registered.
    context->importFile(moc);
    const QString registered = userModelDir() + QStringLiteral("/vevo_sample/vevo_sample.model3.json");
    EXPECT_TRUE(QFileInfo::exists(registered));
    EXPECT_TRUE(hub->scenes().isEmpty());

    // A second offer of the same name now replaces the registered one.
    editor.command("export " + moc.toUtf8());
    ASSERT_TRUE(offered.wait(20000));
    EXPECT_TRUE(offered.last().at(1).toBool());

    // The registered copy as the linked model: a re-export reloads it in its place.
    const auto [scene, model] = hub->addScene(QUrl::fromLocalFile(registered));
    ASSERT_TRUE(model);
    ASSERT_EQ(context->modelName(), model->name());
    QPointer<Model> old = model;
    context->importFile(moc);
    flushDeletes();
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    EXPECT_FALSE(old);
    EXPECT_EQ(scene->modelsExcludeItem().first()->modelJsonPath(), registered);

    // Another model's export is added beside the linked one, at once when overwriting is forced.
    const QString other = environment.home.filePath(QStringLiteral("export/other"));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(copySampleModel(other));
    const auto file = [&](const char* name) { return other + u'/' + QLatin1String(name); };
    ASSERT_TRUE(QFile::rename(file("vevo_sample.model3.json"), file("second.model3.json")));
    for (const char* name : {"second.moc3", "upper.MOC3", "lonely.moc3"})
    {
        ASSERT_TRUE(QFile::copy(file("vevo_sample.moc3"), file(name)));
    }
    ASSERT_TRUE(QFile::copy(file("second.model3.json"), file("upper.model3.json")));
    // The suffix is compared as it stands, and a ".moc3" needs its ".model3.json" beside it.
    context->importFile(file("upper.MOC3"));
    context->importFile(file("lonely.moc3"));
    EXPECT_EQ(scene->modelsExcludeItem().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(userModelDir() + QStringLiteral("/upper")));
    context->setForceOverwriting(true);
    const qsizetype offers = offered.count();
    editor.command("export " + file("second.moc3").toUtf8());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene->modelsExcludeItem().size() == 2; }, patience));
    EXPECT_EQ(offered.count(), offers);
    EXPECT_TRUE(QFileInfo::exists(userModelDir() + QStringLiteral("/second")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
