// The parameter window's context over live models: the add popup's preview and its reset, the
// art-mesh filter of the candidates, the detail selection, the hand swap, motion sync, physics
// and lip-sync switches, and the mapping document's copy, paste, load, save and save-as.

#include "core/clipboard.hpp"
#include "parameter_fixture.hpp"
#include "qml/curve/curve_editor.hpp"
#include "qml/curve/curve_painter.hpp"
#include "qml/curve/parameter_detail_panel.hpp"
#include "qml/parameter/candidate_control_parameter_list.hpp"
#include "qml/parameter/source_parameter_tree.hpp"

#include <framework/model/parameter.hpp>

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/save_dialog_answer.hpp>

#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <chrono>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Qml::ParameterSettingsContext;
using vevo::testsupport::answerModal;

// Exercises the parameter window's context from outside, through its setters and slots, and checks
// the effect in the model, the settings document, the lists it hands out and its signals. Most
// tests open a grid model with an editor, while the detail and saving tests build theirs
// differently. Values reach the model's parameters on a frame, so the preview tests update the
// model before they read. File dialogs are modal, so their answer is arranged before the call that
// opens them.
class ParameterSettingsContextTest : public ParameterEditorTest
{
protected:
    // The value a frame gives the parameter now.
    float valueAfterFrame(const QString& id)
    {
        // Reading the parameter without a frame would give the value of the previous one, as the
        // preview is applied during update.
        model->update(std::chrono::steady_clock::now(), std::chrono::system_clock::now());
        return model->parameter(id)->value();
    }

    // Answers the next file dialog with a path typed into its name field, as a user would.
    static void chooseFile(const QString& path, bool* answered)
    {
        // Must be called before the dialog opens, because the call that opens it does not return
        // until the dialog is closed. The answered flag has to live until then.
        answerModal<QFileDialog>(
            [path](QFileDialog& dialog)
            {
                // fileNameEdit is the object name of the line edit in Qt's own dialog, so this
                // finds nothing in a native one.
                if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                // QFileDialog declares accept() protected while QDialog has it public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog&>(dialog).accept();
            },
            answered);
    }
};

TEST_F(ParameterSettingsContextTest, ThePreviewDrivesTheChosenParametersAndPutsThemBackToRest)
{
    openGrid(3);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy stored(editor.get(), &ParameterSettingsContext::temporaryParameterValueChanged);

    editor->setSelectedParameterIds({QStringLiteral("Param0")});
    // The preview is still off, so the value is neither stored nor announced, and the parameter
    // stays at rest.
    editor->setTemporaryParameterValue(0.75f);
    EXPECT_FLOAT_EQ(editor->temporaryParameterValue(), 0.0f);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_FLOAT_EQ(valueAfterFrame(QStringLiteral("Param0")), 0.0f);

    editor->setPreviewEnabled(true);
    editor->setTemporaryParameterValue(0.75f);
    EXPECT_FLOAT_EQ(editor->temporaryParameterValue(), 0.75f);
    // 0.75 of the way from -1 to 1.
    EXPECT_FLOAT_EQ(valueAfterFrame(QStringLiteral("Param0")), 0.5f);
    // The 7 is not a string and becomes an empty id instead of being dropped, so the selection has
    // two entries.
    editor->applySelectedParameterIds(QJsonArray{QStringLiteral("Param1"), 7});
    EXPECT_EQ(editor->selectedParameterIds(), QStringList({"Param1", ""}));
    // 0 is the low end of the range: -1 + 0 * 2 = -1. The empty id beside Param1 does not stop the
    // preview.
    editor->setTemporaryParameterValue(0.0f);
    EXPECT_FLOAT_EQ(valueAfterFrame(QStringLiteral("Param1")), -1.0f);

    // Nothing chosen: every parameter previewed so far goes back to its default.
    QSignalSpy selection(editor.get(), &ParameterSettingsContext::selectedParameterIdsChanged);
    editor->applySelectedParameterIds({});
    EXPECT_EQ(selection.size(), 1);
    // The selection is already empty, so setting it again must not announce anything.
    editor->setSelectedParameterIds({});
    EXPECT_EQ(selection.size(), 1);
    // Param0 had left the selection before it was cleared, and it too must return to 0. The
    // context therefore has to remember more than the last selection.
    model->update(std::chrono::steady_clock::now(), std::chrono::system_clock::now());
    EXPECT_FLOAT_EQ(model->parameter(QStringLiteral("Param0"))->value(), 0.0f);
    EXPECT_FLOAT_EQ(model->parameter(QStringLiteral("Param1"))->value(), 0.0f);
}

TEST_F(ParameterSettingsContextTest, TheArtMeshFilterTakesParameterIdsAsText)
{
    // Mesh0 is keyed on "A.C" and Param1, Mesh1 on Param1 and Param2; "ABC" would pass an
    // unescaped "A.C".
    openGrid(4, {{"Param0", "A.C"}, {"Param3", "ABC"}});
    ASSERT_FALSE(HasFatalFailure());
    editor->resetConnectableList();
    QAbstractItemModel* connectable = editor->connectableList();
    const QAbstractItemModelTester tester(connectable, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Kept as the unfiltered order, to compare with once the filter is lifted.
    const QStringList all = idsOf(*connectable);
    // If ABC were not offered at all, its absence after filtering would prove nothing about how
    // the dot is treated.
    ASSERT_TRUE(all.contains(QStringLiteral("ABC")));

    editor->updateDrawableId(QStringLiteral("Mesh0"), true);
    // ABC is absent, so the dot in "A.C" was matched as a plain dot and not as a pattern for any
    // character.
    EXPECT_EQ(idsOf(*connectable), QStringList({"A.C", "Param1"}));

    // Without the strong filter the rows stay and the related ones light up.
    editor->updateDrawableIds({QStringLiteral("Mesh0"), QStringLiteral("Mesh1"), QStringLiteral("Nope")},
                              false);
    // These rows are left over from the strong filter set before, which a weak call does not
    // widen.
    EXPECT_EQ(idsOf(*connectable), QStringList({"A.C", "Param1"}));
    // The highlight is read below the proxy, because the proxy still hides Param2.
    auto* source = qobject_cast<QSortFilterProxyModel*>(connectable)->sourceModel();
    QStringList lit;
    for (int row = 0; row < source->rowCount(); ++row)
    {
        if (source->data(source->index(row, 0), Qml::CandidateControlParameterList::HighlightRole).toBool())
            lit.append(source->data(source->index(row, 0), Qt::UserRole).toString());
    }
    // Param1 belongs to both meshes and is listed once, Param2 is lit although it is hidden, and
    // the unknown mesh is skipped.
    EXPECT_EQ(lit, QStringList({"A.C", "Param1", "Param2"}));

    // An unknown drawable changes nothing; none at all shows everything again.
    editor->updateDrawableId(QStringLiteral("Nope"), true);
    EXPECT_EQ(idsOf(*connectable), QStringList({"A.C", "Param1"}));
    editor->updateDrawableIds({}, true);
    // An empty list of drawables lifts the filter, whereas an unknown drawable keeps it.
    EXPECT_EQ(idsOf(*connectable), all);
}

TEST_F(ParameterSettingsContextTest, CandidatesSplitIntoFreeAndTakenFromOtherInputs)
{
    openGrid(4);
    ASSERT_FALSE(HasFatalFailure());
    model->addTrackingConnection(QStringLiteral("SourceA"), QStringLiteral("Param0"));
    model->addTrackingConnection(QStringLiteral("SourceB"), QStringLiteral("Param1"));
    // The split depends on the current input: what SourceA already drives is neither free nor
    // offered for taking over.
    editor->setCurrentSourceId(QStringLiteral("SourceA"));
    editor->resetConnectableList();
    const QStringList free = idsOf(*editor->connectableList());
    EXPECT_TRUE(free.contains(QStringLiteral("Param2")));
    EXPECT_FALSE(free.contains(QStringLiteral("Param0")));
    EXPECT_FALSE(free.contains(QStringLiteral("Param1")));
    // Param0 already follows SourceA; the position rows follow the default mapping's inputs.
    const QStringList taken = idsOf(*editor->reconnectableList());
    EXPECT_TRUE(taken.contains(QStringLiteral("Param1")));
    // Param0 is in neither list. It is connected, so it is not free, and it already follows the
    // current input, so there is nothing to move.
    EXPECT_FALSE(taken.contains(QStringLiteral("Param0")));
    EXPECT_FALSE(taken.contains(QStringLiteral("Param2")));
}

TEST_F(ParameterSettingsContextTest, SelectingADetailNeedsAKnownParameter)
{
    openGrid(2);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy changed(editor.get(), &ParameterSettingsContext::currentDetailItemChanged);
    vevo::testsupport::LogCapture log;
    // An unknown id is logged and leaves the selection alone, so it must not clear the current
    // detail.
    editor->select(QStringLiteral("Nope"));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(logged(log, QStringLiteral("Parameter detail not found:")));
    // An empty id is a valid request to show no detail. It is announced with a null item.
    editor->select(QString());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QObject*>(), nullptr);
}

TEST_F(ParameterSettingsContextTest, EachControlParameterHasADetailPanelThatTheListsOpen)
{
    model = addGrid(3);
    ASSERT_NE(model, nullptr);
    model->addTrackingConnection(QStringLiteral("DetailSource"), QStringLiteral("Param1"));
    editor = editorFor(model);
    auto* list = new Qml::ControlParameterList(QStringLiteral("DetailSource"), editor.get(), editor.get());
    QSignalSpy changed(editor.get(), &ParameterSettingsContext::currentDetailItemChanged);

    // The input drives one parameter, so row 0 is Param1.
    list->openDetail(0);
    ASSERT_EQ(changed.size(), 1);
    auto* panel = qobject_cast<Qml::ParameterDetailPanel*>(editor->currentDetailItem());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->vantorId(), QStringLiteral("Param1"));
    EXPECT_EQ(changed.at(0).at(0).value<QObject*>(), panel);
    // Panels exist for the unconnected control parameters too, not only for the ones that appear
    // in a list.
    for (const ControlParameter* parameter : model->controlParameters())
    {
        editor->select(parameter->id());
        ASSERT_NE(editor->currentDetailItem(), nullptr) << parameter->id().toStdString();
    }

    // The whole physics weight changes what the current panel shows.
    editor->select(QStringLiteral("Param1"));
    QSignalSpy weight(panel, &Qml::ParameterDetailPanel::weightChanged);
    editor->setPhysicsWeight(0.5f);
    EXPECT_EQ(weight.size(), 1);

    // Saving makes the curve as it is now the one a reset returns to.
    ControlParameter* row =
        model->controlParameter(QStringLiteral("Param1"), ControlParameter::ModelParameter);
    ASSERT_TRUE(row->addCurvePoint(QVector2D(0.5f, 0.2f)));
    const QString saved = row->serializeCurve();
    // Makes the curve with the first added point the starting curve. The second point, added
    // afterwards, is what the reset must take away.
    editor->resetInitialCurves();
    ASSERT_TRUE(row->addCurvePoint(QVector2D(0.25f, 0.9f)));
    // If the second point did not change the curve, the comparison after the reset would pass
    // without any reset.
    ASSERT_NE(row->serializeCurve(), saved);
    panel->curveEditor()->resetCurve();
    // The reset returns to the curve with the first point, not to the one the panel was opened
    // with.
    EXPECT_EQ(row->serializeCurve().toStdString(), saved.toStdString());
}

TEST_F(ParameterSettingsContextTest, ThePainterOutlivesTheCurveAreasThatShowIt)
{
    openGrid(2);
    ASSERT_FALSE(HasFatalFailure());
    // A QPointer turns null when its object is deleted, which lets the test tell a detached
    // painter from a destroyed one.
    QPointer<CurvePainter> painter = editor->curvePainter();
    ASSERT_NE(painter, nullptr);
    {
        // The host lives on the stack and dies at the end of this block, as a closed curve area
        // would, while the painter is still its visual child.
        QQuickItem host;
        host.setSize(QSizeF(346, 331));
        editor->setPaintedItemParent(&host);
        EXPECT_EQ(editor->paintedItemParent(), &host);
        EXPECT_EQ(painter->parentItem(), &host);
        // The painter takes over the size of the area it is placed in.
        EXPECT_EQ(painter->size(), QSizeF(346, 331));
    }
    // The painter lost its visual parent but was not deleted with it, so it can be put into the
    // next area below.
    ASSERT_FALSE(painter.isNull());
    EXPECT_EQ(painter->parentItem(), nullptr);
    EXPECT_EQ(editor->paintedItemParent(), nullptr);
    QQuickItem next;
    editor->setPaintedItemParent(&next);
    EXPECT_EQ(painter->parentItem(), &next);
    editor.reset();
    // The editor decides how long the painter lives, so the painter goes with it even while it
    // sits in an area.
    EXPECT_TRUE(painter.isNull());
}

TEST_F(ParameterSettingsContextTest, SwappingHandsTwiceLeavesTheConnectionsAsTheyWere)
{
    openGrid(3);
    ASSERT_FALSE(HasFatalFailure());
    // One connection for each hand, so the swap has to move both ways at once. Moving one side
    // first and then the other would carry the first one back.
    model->addTrackingConnection(QStringLiteral("HandLeftAngleX"), QStringLiteral("Param0"));
    model->addTrackingConnection(QStringLiteral("HandRightFingerPinky"), QStringLiteral("Param1"));
    auto* hands = qobject_cast<Qml::SourceParameterTree*>(editor->handsSourceTree());
    Qml::SourceParameterList* left = hands->findFirst(QStringLiteral("HandLeft"));
    const QAbstractItemModelTester tester(left, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy leftReset(left, &QAbstractItemModel::modelReset);
    const QByteArray before = model->vevoSettings()->toJson();
    // The connection is dereferenced unchecked, so this works only for parameters that have one.
    const auto sourceOf = [&](const char* id)
    { return model->vevoSettings()->trackingConnection(QString::fromLatin1(id))->sourceId; };

    editor->swapModelHands();
    EXPECT_EQ(sourceOf("Param0"), QStringLiteral("HandRightAngleX"));
    EXPECT_EQ(sourceOf("Param1"), QStringLiteral("HandLeftFingerPinky"));
    // A connection leaves the left hand and another arrives, yet the list resets once for the
    // whole swap.
    EXPECT_EQ(leftReset.size(), 1);
    editor->swapModelHands();
    // The bytes are equal, so two swaps restore the complete document, not only the two inputs.
    EXPECT_EQ(model->vevoSettings()->toJson(), before);
}

TEST_F(ParameterSettingsContextTest, SwitchesWriteThroughToTheModelOnlyOnAChange)
{
    openGrid(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(editor->modelName(), model->displayName());
    QSignalSpy weight(editor.get(), &ParameterSettingsContext::physicsWeightChanged);
    editor->setPhysicsWeight(1.5f);
    // The same value again is no change and must not be announced, so the count stays at 1.
    editor->setPhysicsWeight(1.5f);
    EXPECT_EQ(weight.size(), 1);
    // The weight is stored as given, so a value above 1 is not cut down to 1.
    EXPECT_FLOAT_EQ(model->vevoSettings()->physicsWeightWhole(), 1.5f);

    QSignalSpy lipSync(editor.get(), &ParameterSettingsContext::currentModelLipSyncEnabledChanged);
    editor->setCurrentModelLipSyncEnabled(false);
    editor->setCurrentModelLipSyncEnabled(false);
    EXPECT_EQ(lipSync.size(), 1);
    EXPECT_FALSE(model->lipSyncEnabled());

    // The grid has no motion sync: the switch stays off.
    auto* motionSync = qobject_cast<Qml::MotionSyncSettings*>(editor->motionSyncSettings());
    ASSERT_NE(motionSync, nullptr);
    EXPECT_FALSE(motionSync->available());
    QSignalSpy enabled(motionSync, &Qml::MotionSyncSettings::enabledChanged);
    // Without motion sync in the model the request has no effect, so the getter keeps answering
    // false.
    motionSync->setEnabled(true);
    EXPECT_FALSE(motionSync->enabled());

    // Once the model is gone the getters fall back.
    scene->removeModel(model->id());
    flushDeletes();
    // The editor outlives its model here, so each getter has to check for the model first.
    EXPECT_EQ(editor->modelName(), QStringLiteral("No model"));
    // The weight was 1.5 before, so 0 is the fallback and not a remembered value.
    EXPECT_FLOAT_EQ(editor->physicsWeight(), 0.0f);
    // Lip sync was switched off above, yet the fallback is true. The value therefore does not come
    // from the removed model.
    EXPECT_TRUE(editor->currentModelLipSyncEnabled());
    EXPECT_EQ(editor->automation()->rowCount(), 0);
}

TEST_F(ParameterSettingsContextTest, CopyAndPasteGoThroughTheApplicationClipboard)
{
    openGrid(2);
    ASSERT_FALSE(HasFatalFailure());
    QSignalSpy detail(editor.get(), &ParameterSettingsContext::currentDetailItemChanged);
    vevo::testsupport::LogCapture log;
    editor->pasteVevoSettings();
    EXPECT_TRUE(logged(log, QStringLiteral("Failed to paste!! Clipboard is Empty!!")));
    // A paste with nothing to paste must not make the window refresh its detail.
    EXPECT_TRUE(detail.isEmpty());

    model->addTrackingConnection(QStringLiteral("CopiedSource"), QStringLiteral("Param0"));
    editor->copyVevoSettings();
    EXPECT_EQ(hub->clipboard()->vevoJson(), model->vevoSettings()->toJson());
    // Taking the connection away first makes the paste visible, as the document would otherwise
    // already hold what is pasted.
    model->removeParameterSettingsItem(QStringLiteral("Param0"));
    editor->pasteVevoSettings();
    // A successful paste announces the detail item once, because the settings behind the open
    // panel may have been replaced.
    EXPECT_EQ(detail.size(), 1);
    // This has to be an ASSERT, since the next line dereferences the connection.
    ASSERT_TRUE(model->vevoSettings()->trackingConnection(QStringLiteral("Param0")));
    EXPECT_EQ(model->vevoSettings()->trackingConnection(QStringLiteral("Param0"))->sourceId,
              QStringLiteral("CopiedSource"));
}

TEST_F(ParameterSettingsContextTest, ABrokenFileOnLoadShowsTheLoadErrorAndKeepsTheDocument)
{
    openGrid(2);
    ASSERT_FALSE(HasFatalFailure());
    model->addTrackingConnection(QStringLiteral("KeptSource"), QStringLiteral("Param0"));
    const QByteArray before = model->vevoSettings()->toJson();
    const QString broken = QDir::home().filePath(QStringLiteral("broken.vevo.json"));
    // The text breaks off in the middle of a word and leaves its brackets open, so it cannot be
    // parsed as JSON.
    writeFile(broken, QByteArray("{\"Version\": 3, \"ParameterSettings\": [tru"));

    bool answered = false;
    chooseFile(broken, &answered);
    editor->loadVevoSettings();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    ASSERT_EQ(boxes.texts.size(), 1);
    // Only the start is compared, because the text after it describes the particular failure.
    EXPECT_TRUE(boxes.texts.at(0).startsWith(QStringLiteral("Load Error: Failed to serialize. ")))
        << boxes.texts.at(0).toStdString();
    // The connection to KeptSource is still there, so a failed load leaves the old document whole
    // instead of half replaced.
    EXPECT_EQ(model->vevoSettings()->toJson(), before);

    // A cancelled dialog loads nothing.
    vevo::testsupport::LogCapture log;
    answerModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); }, &answered);
    editor->loadVevoSettings();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(logged(log, QStringLiteral("Canceled")));
}

TEST_F(ParameterSettingsContextTest, SavingWritesTheDocumentAndTellsTheWindow)
{
    model = addGrid(2);
    ASSERT_NE(model, nullptr);
    Qml::MainContext& main = makeContext();
    // This local editor hides the fixture's member of the same name, which stays null in this
    // test. The one used here belongs to the main context.
    ParameterSettingsContext* editor = main.parameterSettingsContext();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->model(), model);
    model->addTrackingConnection(QStringLiteral("SavedSource"), QStringLiteral("Param1"));
    QSignalSpy motions(&main, &Qml::MainContext::motionContextChanged);
    QSignalSpy expressions(&main, &Qml::MainContext::expressionContextChanged);
    // Saving goes through the editor, but the signals spied on are the main context's. This checks
    // the link between the two.
    editor->saveVevoSettings();
    EXPECT_EQ(motions.size(), 1);
    EXPECT_EQ(expressions.size(), 1);
    // A document that has no path yet is written to its default path, so the test looks where the
    // save is expected to have gone.
    const QString file = model->vevoSettings()->path().isEmpty()
                             ? model->vevoSettings()->defaultVevoJsonPath()
                             : model->vevoSettings()->path();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_TRUE(saved.readAll().contains("SavedSource"));
    // Adding the connection was an edit, and saving has to clear that mark.
    EXPECT_FALSE(model->isEdited());

    OpenedFolders opened;
    // Routes file addresses to the recorder, so no file manager opens during the test and the
    // request can be checked.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const QString copy = QDir::home().filePath(QStringLiteral("exported/copy.vevo.json"));
    // The target folder is created first, as the dialog is answered with a path inside it.
    QDir().mkpath(QFileInfo(copy).path());
    bool answered = false;
    vevo::testsupport::answerSaveDialog(copy, &answered);
    editor->saveAsVevoSettings();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    // The handler is a local object, so it is unregistered before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The address opened is the folder that holds the copy, not the copy itself.
    EXPECT_EQ(opened.urls, QList<QUrl>({QUrl::fromLocalFile(QFileInfo(copy).absolutePath())}));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
