/*
 * Holds the state behind the parameter window of one model: the source trees, the candidate lists,
 * one detail panel per control parameter, and the shared curve painter. Selecting a parameter id
 * looks up its panel and emits currentDetailItemChanged, which also moves the painter to that
 * panel's curve; a timer keeps the curve repainting. Candidates are sorted into connectable and
 * reconnectable for the current source id, then dimmed or filtered through proxies by the
 * drawables picked. Previews write temporary values to the model and return them to their defaults
 * once the selection is emptied. Copying, pasting, loading and saving settings go through the
 * model, whose absence most methods treat as a reason to do nothing.
 */
#include "qml/parameter/parameter_settings_context.hpp"

#include "core/clipboard.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "input/lip_sync_manager.hpp"
#include "interfaces/hands_parameters.hpp"
#include "qml/common/model_file_question.hpp"
#include "qml/curve/curve_editor.hpp"
#include "qml/curve/curve_painter.hpp"
#include "qml/curve/curve_painter_interface.hpp"
#include "qml/curve/parameter_detail_panel.hpp"
#include "qml/main/main_context.hpp"
#include "qml/parameter/candidate_control_parameter_list.hpp"
#include "qml/parameter/control_parameter_list.hpp"
#include "qml/parameter/source_parameter_tree.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/scene.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimerEvent>
#include <QUrl>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// About ten repaints a second; the coarse timer may stray from this by roughly five percent.
constexpr int curveRepaintIntervalMs = 100;
const QString vevoJsonFilter = QStringLiteral("Vevo Json (*.vevo.json)");

} // namespace

// ---- MotionSyncSettings ------------------------------------------------------------------------

MotionSyncSettings::MotionSyncSettings(Model* model, QObject* parent) : QObject(parent), m_model(model) {}

bool MotionSyncSettings::available() const
{
    return m_model && m_model->motionSync() != nullptr;
}

bool MotionSyncSettings::enabled() const
{
    const Framework::VevoSettings* settings = m_model ? m_model->vevoSettingsOrNull() : nullptr;
    // The stored switch counts only when the model has motion sync at all. A model without it
    // reports false even if its settings say true.
    return available() && settings != nullptr && settings->motionSyncEnabled();
}

void MotionSyncSettings::setEnabled(bool enabled)
{
    // Compared with the effective state and not with the stored switch: turning it off on a model
    // without motion sync returns here and leaves the settings as they are.
    if (enabled == this->enabled() || !m_model)
        return;
    m_model->setMotionSyncEnabled(enabled);
    Q_EMIT enabledChanged(enabled);
}

// ---- ParameterSettingsContext ------------------------------------------------------------------

ParameterSettingsContext::ParameterSettingsContext(Model* model, Clipboard* clipboard, QObject* parent)
    : QObject(parent), m_model(model)
{
    // Created without a parent, so the destructor has to delete it.
    m_curvePainter = new CurvePainter();
    // Each link on the way to the lip sync manager may be missing, for instance when the window
    // has no model.
    if (model != nullptr && model->scene() != nullptr && model->scene()->core() != nullptr)
        m_lipSync = model->scene()->core()->lipSyncManager();
    m_motionSyncSettings = new MotionSyncSettings(model, this);
    m_clipboard = clipboard;

    buildSourceTrees();

    m_physics = new PhysicsParameterList(this, this);
    m_automation = new AutoParameterList(this, this);

    const auto proxyOver = [this](CandidateControlParameterList* candidates)
    {
        auto* proxy = new QSortFilterProxyModel(this);
        // The text filter is matched against control ids, not display names, which is what
        // applyDrawableParameters() relies on.
        proxy->setFilterRole(CandidateControlParameterList::ControlIdRole);
        proxy->setSourceModel(candidates);
        return proxy;
    };
    // Both candidate lists start empty and are filled by resetConnectableList(). The proxies stay
    // bound to these objects, so later updates replace the rows and not the list objects.
    m_connectableCandidates = new CandidateControlParameterList({}, this, this);
    m_connectableProxy = proxyOver(m_connectableCandidates);
    m_reconnectableCandidates = new CandidateControlParameterList({}, this, this);
    m_reconnectableProxy = proxyOver(m_reconnectableCandidates);

    // Has to follow the creation of the painter and the motion sync settings: reset() passes the
    // painter to each panel it builds and calls into the settings object.
    reset();

    // The live marker of the current value moves on the curve.
    qDebug() << "Start curve update timer." << curveRepaintIntervalMs;
    startTimer(curveRepaintIntervalMs, Qt::CoarseTimer);

    // Later selections reach the painter through this connection. The null item that reset() has
    // just announced would have changed nothing there.
    connect(this, &ParameterSettingsContext::currentDetailItemChanged, this,
            &ParameterSettingsContext::handOverCurve);
}

ParameterSettingsContext::~ParameterSettingsContext()
{
    // The panels. curve editors, which go after this, hold the painter through guarded pointers.
    delete m_curvePainter.data();
}

void ParameterSettingsContext::handOverCurve(QObject* item)
{
    // Anything but a panel leaves the painter on the curve it drew last.
    auto* panel = qobject_cast<ParameterDetailPanel*>(item);
    // The painter takes ownership of the new curve node, so each selection hands over a fresh one.
    if (panel != nullptr && m_curvePainter)
        m_curvePainter->setCurveNode(std::make_unique<CurvePainterInterface>(panel->parameterControl()));
}

CurvePainter* ParameterSettingsContext::curvePainter() const
{
    return m_curvePainter;
}

void ParameterSettingsContext::buildSourceTrees()
{
    using List = SourceParameterList;
    const QString vevo = QString::fromLatin1(Framework::SourceAttributes::Vevo);
    const QString arkit = QStringLiteral("ARKit");
    const QString lipSync = QStringLiteral("LipSync");
    const QString mocopi = QStringLiteral("mocopi");
    const auto category = [this](SourceParameterTree* tree, const QString& name, List::Filter filter)
    {
        // The list is a child of this context, and removeConnection() depends on that: it finds
        // lists by searching the context's children.
        auto* list = new List(name, std::move(filter), this, this);
        tree->append(list, true);
        return list;
    };
    // Each pair holds the category name first and the attribute group second. {"ARKitEye", "Eye"}
    // makes a category named ARKitEye from the attributes that the creator ARKit registered under
    // the group Eye.
    const auto groups = [&](SourceParameterTree* tree, const QString& creator,
                            const QList<std::pair<QString, QString>>& namesAndGroups)
    {
        for (const auto& [name, group] : namesAndGroups)
            category(tree, name, List::byCreatorAndGroup(creator, group));
    };

    m_generalSourceTree = new SourceParameterTree(this);
    groups(m_generalSourceTree, vevo, {{"Face", "Face"}, {"Eye", "Eye"}, {"Mouth", "Mouth"}});
    category(m_generalSourceTree, lipSync, List::byCreator(lipSync));
    groups(m_generalSourceTree, vevo, {{"iOS", "iOS"}, {"Desktop", "Desktop"}});

    m_handsSourceTree = new SourceParameterTree(this);
    groups(m_handsSourceTree, vevo,
           {{"HandLeft", "HandLeft"}, {"HandRight", "HandRight"}, {"HandBoth", "HandBoth"}});

    m_arkitSourceTree = new SourceParameterTree(this);
    groups(m_arkitSourceTree, arkit,
           {{"ARKitEye", "Eye"},
            {"ARKitJaw", "Jaw"},
            {"ARKitMouth", "Mouth"},
            {"ARKitBrow", "Brow"},
            {"ARKitCheek", "Cheek"},
            {"ARKitNose", "Nose"},
            {"ARKitTongue", "Tongue"}});

    m_mocopiSourceTree = new SourceParameterTree(this);
    // The face rows are the head's ids, whoever registered them, taken once.
    List* mocopiFace = category(m_mocopiSourceTree, QStringLiteral("mocopiFace"), List::none());
    // Appended one by one, in this order. The ids are looked up at this moment, so each row keeps
    // the attribute registered when the tree is built.
    for (const char* id : {"Yaw", "Pitch", "Roll", "RollRelative", "PositionX", "PositionY", "PositionZ"})
        mocopiFace->append(Framework::SourceAttributes::attribute(QString::fromLatin1(id)));
    groups(m_mocopiSourceTree, mocopi,
           {{"mocopiBody", "Body"}, {"mocopiArmLeft", "ArmLeft"}, {"mocopiArmRight", "ArmRight"}});
    const auto handIds = [](const QString& side)
    {
        // Builds seven ids per side: "HandLeft" with the suffix "AngleX" gives "HandLeftAngleX".
        // Other ids of the same hand are left out of the set.
        QSet<QString> ids;
        for (const char* suffix :
             {"Found", "AngleX", "AngleY", "AngleZ", "PositionX", "PositionY", "PositionZ"})
            ids.insert(side + QString::fromLatin1(suffix));
        return ids;
    };
    category(m_mocopiSourceTree, QStringLiteral("mocopiHandLeft"),
             List::byIds(handIds(QStringLiteral("HandLeft"))));
    category(m_mocopiSourceTree, QStringLiteral("mocopiHandRight"),
             List::byIds(handIds(QStringLiteral("HandRight"))));
    groups(m_mocopiSourceTree, mocopi,
           {{"mocopiLegLeft", "LegLeft"},
            {"mocopiLegRight", "LegRight"},
            {"mocopiFootLeft", "FootLeft"},
            {"mocopiFootRight", "FootRight"}});

    m_userSourceTree = new SourceParameterTree(this);
    // Attributes registered before this window opened are covered by the loop, later ones by the
    // signal below. Many attributes may share a creator; addUserCategory() makes a single category
    // of them.
    for (const Framework::SourceAttributes::Attribute& attribute : Framework::SourceAttributes::attributes())
        addUserCategory(attribute.createdBy);
    // Passing this as the receiver ends the connection along with the context; the attribute
    // registry is a shared instance and may outlive it.
    connect(Framework::SourceAttributes::instance(), &Framework::SourceAttributes::appended, this,
            [this](const Framework::SourceAttributes::Attribute& attribute)
            { addUserCategory(attribute.createdBy); });
}

void ParameterSettingsContext::addUserCategory(const QString& creator)
{
    // These creators have categories in the trees built above, so they must not appear a second
    // time among the user's own.
    static const QSet<QString> known{QString::fromLatin1(Framework::SourceAttributes::Vevo),
                                     QStringLiteral("ARKit"), QStringLiteral("LipSync"),
                                     QStringLiteral("mocopi")};
    // The lookup makes repeated calls harmless: the second attribute of the same creator finds the
    // category and returns.
    if (known.contains(creator) || m_userSourceTree->findFirst(creator) != nullptr)
        return;
    // Each user category numbers its rows from 1.
    m_userSourceTree->append(
        new SourceParameterList(creator, SourceParameterList::byCreator(creator), this, this), false);
}

// Rebuilds the detail panels from the model's current control parameters and clears the selection.
// Without a model the old panels still go and no new ones are made.
void ParameterSettingsContext::reset()
{
    for (const QPointer<ParameterDetailPanel>& panel : std::as_const(m_detailPanels))
    {
        if (panel)
        {
            // Detached at once but deleted only when control returns to the event loop, so a view
            // still showing the panel keeps a valid object until it has handled the signal at the
            // end of this method.
            panel->setParent(nullptr);
            panel->deleteLater();
        }
    }
    m_detailPanels.clear();
    if (m_model)
    {
        // An equal id replaces the earlier panel.
        for (ControlParameter* parameter : m_model->findChildren<ControlParameter*>())
        {
            // The panel deleted here was made earlier in this same loop and has not been handed to
            // any view, so it can go immediately.
            if (ParameterDetailPanel* earlier = m_detailPanels.value(parameter->id()))
                delete earlier;
            m_detailPanels.insert(parameter->id(), new ParameterDetailPanel(parameter, m_curvePainter, this));
        }
    }
    if (m_model && m_model->motionSync() != nullptr && m_model->vevoSettingsOrNull() != nullptr)
        m_motionSyncSettings->setEnabled(m_model->vevoSettingsOrNull()->motionSyncEnabled());
    else
        m_motionSyncSettings->setEnabled(false);
    m_currentDetailItem = nullptr;
    // Sent even if nothing was selected, so that views drop any panel from before the reset.
    Q_EMIT currentDetailItemChanged(nullptr);
}

Framework::ModelId ParameterSettingsContext::modelId() const
{
    return m_model ? m_model->id() : Framework::ModelId();
}

QString ParameterSettingsContext::modelName() const
{
    return m_model ? m_model->displayName() : QStringLiteral("No model");
}

Model* ParameterSettingsContext::model() const
{
    return m_model;
}

QObject* ParameterSettingsContext::currentDetailItem() const
{
    return m_currentDetailItem;
}

QQuickItem* ParameterSettingsContext::paintedItemParent() const
{
    return m_paintedItemParent;
}

void ParameterSettingsContext::setPaintedItemParent(QQuickItem* item)
{
    // A null item is stored but not passed to the painter, which stays attached to its previous
    // item.
    if (item != nullptr && m_curvePainter)
    {
        qDebug() << "set painted item parent";
        m_curvePainter->attach(item);
    }
    m_paintedItemParent = item;
}

QObject* ParameterSettingsContext::lipSync() const
{
    return m_lipSync;
}

QObject* ParameterSettingsContext::motionSyncSettings() const
{
    return m_motionSyncSettings;
}

float ParameterSettingsContext::physicsWeight() const
{
    const Framework::VevoSettings* settings = m_model ? m_model->vevoSettingsOrNull() : nullptr;
    return settings != nullptr ? settings->physicsWeightWhole() : 0.0f;
}

void ParameterSettingsContext::setPhysicsWeight(float weight)
{
    // The settings check comes before the comparison because physicsWeight() reports 0 when there
    // are none. An unchanged weight is dropped here and causes no signals.
    if (!m_model || m_model->vevoSettingsOrNull() == nullptr || weight == physicsWeight())
        return;
    m_model->setPhysicsWeight(weight);
    Q_EMIT physicsWeightChanged();
    // The current panel shows the weight of its parameter times the whole.
    if (m_currentDetailItem)
        Q_EMIT m_currentDetailItem->weightChanged();
}

bool ParameterSettingsContext::currentModelLipSyncEnabled() const
{
    // Without a model this reports true, while the setter does nothing.
    return m_model ? m_model->lipSyncEnabled() : true;
}

void ParameterSettingsContext::setCurrentModelLipSyncEnabled(bool enabled)
{
    if (!m_model || enabled == m_model->lipSyncEnabled())
        return;
    m_model->setLipSyncEnabled(enabled);
    Q_EMIT currentModelLipSyncEnabledChanged(enabled);
}

QAbstractListModel* ParameterSettingsContext::generalSourceTree() const
{
    return m_generalSourceTree;
}

QAbstractListModel* ParameterSettingsContext::handsSourceTree() const
{
    return m_handsSourceTree;
}

QAbstractListModel* ParameterSettingsContext::arkitSourceTree() const
{
    return m_arkitSourceTree;
}

QAbstractListModel* ParameterSettingsContext::mocopiSourceTree() const
{
    return m_mocopiSourceTree;
}

QAbstractListModel* ParameterSettingsContext::userSourceTree() const
{
    return m_userSourceTree;
}

QAbstractListModel* ParameterSettingsContext::physics() const
{
    return m_physics;
}

QAbstractListModel* ParameterSettingsContext::automation() const
{
    return m_automation;
}

QAbstractItemModel* ParameterSettingsContext::connectableList() const
{
    return m_connectableProxy;
}

QAbstractItemModel* ParameterSettingsContext::reconnectableList() const
{
    return m_reconnectableProxy;
}

void ParameterSettingsContext::setPreviewEnabled(bool enabled)
{
    if (enabled == m_previewEnabled)
        return;
    m_previewEnabled = enabled;
    Q_EMIT previewEnabledChanged(enabled);
}

void ParameterSettingsContext::setCurrentSourceId(const QString& id)
{
    if (id == m_currentSourceId)
        return;
    // Only stores the id. resetConnectableList() reads it to tell which parameters this source
    // drives already, so it has to be called after the id changes for the candidates to fit.
    m_currentSourceId = id;
    Q_EMIT currentSourceIdChanged();
}

void ParameterSettingsContext::setSelectedParameterIds(const QStringList& ids)
{
    // The order counts: the same ids in a different order are a new selection and are announced.
    if (ids == m_selectedParameterIds)
        return;
    m_selectedParameterIds = ids;
    if (!ids.isEmpty())
    {
        // Ids pile up over successive selections. Choosing A, then B, then nothing brings both A
        // and B back to their defaults, although only B was selected last.
        for (const QString& id : ids)
            m_previewedParameterIds.insert(id);
    }
    else if (m_model)
    {
        // The model comes back to rest after a preview.
        for (const QString& id : std::as_const(m_previewedParameterIds))
        {
            // Ids that the model does not know are skipped, as there is no default to return to.
            if (const Framework::Parameter* parameter = m_model->parameter(id))
                m_model->setTemporaryControlParameterValue(id, parameter->defaultValue());
        }
    }
    m_connectableCandidates->selectionChanged();
    m_reconnectableCandidates->selectionChanged();
    Q_EMIT selectedParameterIdsChanged();
}

void ParameterSettingsContext::applySelectedParameterIds(const QJsonArray& ids)
{
    QStringList list;
    // An entry that is not a string becomes an empty id, so the list keeps its length and
    // positions.
    for (const QJsonValue& id : ids)
        list.append(id.isString() ? id.toString() : QString());
    setSelectedParameterIds(list);
}

void ParameterSettingsContext::setTemporaryParameterValue(float v)
{
    // With the preview off, the call is dropped completely: neither the model nor the stored value
    // changes.
    if (!m_previewEnabled || !m_model)
        return;
    for (const QString& id : std::as_const(m_selectedParameterIds))
    {
        const Framework::Parameter* parameter = m_model->parameter(id);
        // v is a share of the range, the reverse of the candidates' normalized value. With a range
        // of -30 to 30, a v of 0.25 becomes -30 + 0.25 * 60 = -15, so one slider position suits
        // parameters of different ranges. An id without a parameter gets v as it is.
        const float value =
            parameter != nullptr ? parameter->min() + v * (parameter->max() - parameter->min()) : v;
        m_model->setTemporaryControlParameterValue(id, value);
    }
    // Announced once after all values are written, so the views do not read a half-applied
    // preview.
    m_connectableCandidates->valueChanged();
    m_reconnectableCandidates->valueChanged();
    m_temporaryParameterValue = v;
    Q_EMIT temporaryParameterValueChanged();
}

// Sorts the model's control parameters into the two candidate lists for the current source.
// Without a model or settings the lists keep the rows they had.
void ParameterSettingsContext::resetConnectableList()
{
    if (!m_model || m_model->vevoSettingsOrNull() == nullptr)
        return;
    const QList<ControlParameter*> all = m_model->controlParameters();
    const QList<ControlParameter*> related = m_model->relatedControlParameters(m_currentSourceId);
    QList<ControlParameter*> connectable;
    QList<ControlParameter*> reconnectable;
    for (ControlParameter* parameter : all)
    {
        // A parameter lands in one list at most, and being connectable is tested first. One that
        // can be disconnected is offered for moving unless the current source already drives it;
        // what fits neither test is not offered.
        if (parameter->canConnect())
            connectable.append(parameter);
        else if (parameter->canDisconnect() && !related.contains(parameter))
            reconnectable.append(parameter);
    }
    m_connectableCandidates->setSourceList(connectable);
    m_reconnectableCandidates->setSourceList(reconnectable);
}

void ParameterSettingsContext::clearDrawableFilter()
{
    // An empty pattern matches every id, so all candidates come back. The empty highlight lists
    // below remove the dimming as well.
    for (QSortFilterProxyModel* proxy : {m_connectableProxy.data(), m_reconnectableProxy.data()})
        proxy->setFilterRegularExpression(QString());
    m_connectableCandidates->setHighlightList({});
    m_reconnectableCandidates->setHighlightList({});
}

void ParameterSettingsContext::applyDrawableParameters(const QStringList& parameterIds, bool strongFilter)
{
    // The weak form keeps the rows and only marks which ones stand out; the strong form hides rows
    // through the proxies.
    if (!strongFilter)
    {
        m_connectableCandidates->setHighlightList(parameterIds);
        m_reconnectableCandidates->setHighlightList(parameterIds);
        return;
    }
    // Each id is taken as text: a candidate stays when its id contains one of them.
    QStringList escaped;
    for (const QString& id : parameterIds)
        escaped.append(QRegularExpression::escape(id));
    // The ids "A.B" and "C" become A\.B|C. Without the escaping, the dot would match any character
    // and let in unrelated ids. With no ids the pattern is empty and every candidate stays.
    const QRegularExpression pattern(escaped.join(QLatin1Char('|')));
    for (QSortFilterProxyModel* proxy : {m_connectableProxy.data(), m_reconnectableProxy.data()})
        proxy->setFilterRegularExpression(pattern);
    // What remains after filtering is shown undimmed, so a highlight left from an earlier weak
    // filter has to go.
    m_connectableCandidates->setHighlightList({});
    m_reconnectableCandidates->setHighlightList({});
}

void ParameterSettingsContext::updateDrawableId(const QString& drawableId, bool strongFilter)
{
    // An empty id means that no drawable is picked and lifts the filter. An id unknown to the
    // model, further down, leaves the previous filter in place.
    if (drawableId.isEmpty())
        return clearDrawableFilter();
    if (!m_model)
        return;
    const Framework::Drawable* drawable = m_model->drawable(drawableId);
    if (drawable == nullptr)
        return;
    QStringList ids;
    for (const Framework::Parameter* parameter : drawable->relatedParameters())
    {
        if (parameter != nullptr)
            ids.append(parameter->id());
    }
    applyDrawableParameters(ids, strongFilter);
}

void ParameterSettingsContext::updateDrawableIds(const QStringList& drawableIds, bool strongFilter)
{
    if (drawableIds.isEmpty())
        return clearDrawableFilter();
    if (!m_model)
        return;
    QStringList ids;
    for (const QString& drawableId : drawableIds)
    {
        const Framework::Drawable* drawable = m_model->drawable(drawableId);
        // Unknown drawables are passed over and the others still count. If none is known, the id
        // list stays empty and applyDrawableParameters() shows every candidate undimmed or
        // unfiltered.
        if (drawable == nullptr)
            continue;
        for (const Framework::Parameter* parameter : drawable->relatedParameters())
        {
            // Drawables often share parameters; each id is taken once, in the order of its first
            // appearance.
            if (parameter != nullptr && !ids.contains(parameter->id()))
                ids.append(parameter->id());
        }
    }
    applyDrawableParameters(ids, strongFilter);
}

// Makes the panel of the given id current; an empty id clears the selection. An id without a panel
// is logged and leaves the current panel untouched, with no signal.
void ParameterSettingsContext::select(const QString& vantorId)
{
    if (vantorId.isEmpty())
    {
        m_currentDetailItem = nullptr;
    }
    else
    {
        const auto found = m_detailPanels.constFind(vantorId);
        // The map holds guarded pointers, so an entry can outlive its panel and has to be tested
        // for null too.
        if (found == m_detailPanels.constEnd() || found->isNull())
        {
            qWarning() << "Parameter detail not found:" << vantorId;
            return;
        }
        m_currentDetailItem = found->data();
    }
    // Emitted even when the same panel is chosen again. handOverCurve() listens to it and gives
    // the painter the panel's curve; after a deselection the painter keeps the last one.
    Q_EMIT currentDetailItemChanged(m_currentDetailItem);
}

// Driven by the timer started in the constructor. The curve is repainted without checking whether
// the value moved.
void ParameterSettingsContext::timerEvent(QTimerEvent*)
{
    if (m_curvePainter)
        m_curvePainter->update();
}

void ParameterSettingsContext::resetInitialCurves()
{
    for (const QPointer<ParameterDetailPanel>& panel : std::as_const(m_detailPanels))
    {
        // A panel may have no curve editor, in which case it has no initial curve to reset.
        if (panel && panel->curveEditor() != nullptr)
            panel->curveEditor()->resetInitialCurve();
    }
}

void ParameterSettingsContext::swapModelHands()
{
    if (!m_model)
        return;
    SourceParameterList* left = m_handsSourceTree->findFirst(QStringLiteral("HandLeft"));
    SourceParameterList* right = m_handsSourceTree->findFirst(QStringLiteral("HandRight"));
    // Checked before either reset begins, since returning between a begin and its end would leave
    // a list stuck in a reset.
    if (left == nullptr || right == nullptr)
        return;
    // Each swap changes rows on both sides, so both lists are put into reset before the first swap
    // and released after the last.
    left->beginResetModel();
    right->beginResetModel();
    using Hands = Framework::HandsParameters;
    // The pairing rests on the layout of the enum: left-hand values start at 0 and the right-hand
    // ones follow in the same order. The left value 3 is then swapped with HandRightFound + 3. An
    // entry inserted on one side only would pair the wrong inputs.
    for (int i = Hands::HandLeftFound; i <= Hands::HandLeftFingerPinky; ++i)
        m_model->swapConnections(Hands::toString(Hands::Type(i)),
                                 Hands::toString(Hands::Type(i + Hands::HandRightFound)));
    right->endResetModel();
    left->endResetModel();
}

void ParameterSettingsContext::copyVevoSettings()
{
    if (!m_model)
        return void(qWarning() << "Failed to copy!! No model!!");
    if (!m_clipboard)
        return void(qWarning() << "Failed to copy!! No Clipboard!!");
    // The clipboard receives the settings as JSON made at this moment, so later edits to the model
    // do not reach the copy.
    m_clipboard->setVevoJson(m_model->vevoSettings()->toJson());
}

void ParameterSettingsContext::pasteVevoSettings()
{
    if (!m_model)
        return void(qWarning() << "Failed to paste!! No model!!");
    if (!m_clipboard)
        return void(qWarning() << "Failed to paste!! No Clipboard!!");
    const QByteArray text = m_clipboard->vevoJson();
    // Stops before the model is touched, so an empty clipboard does not wipe the current settings.
    if (text.isEmpty())
        return void(qWarning() << "Failed to paste!! Clipboard is Empty!!");
    m_model->pasteVevoSettings(text);
    // The detail view and its curve read the pasted connection.
    Q_EMIT currentDetailItemChanged(m_currentDetailItem);
}

void ParameterSettingsContext::loadVevoSettings()
{
    if (!m_model)
        return void(qWarning() << "Failed to load!! No model!!");
    // The file goes into the model the dialog was opened for, not the one this window shows by
    // then; this context itself goes when the window's model changes.
    askForFileAbout(m_model,
                    {QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Load Vevo Settings"),
                     m_model->homeDir(), vevoJsonFilter},
                    [](Model& model, const QString& path)
                    {
                        // The callback needs its own handler because it runs when the dialog is
                        // answered, not under a try block of the method that opened it. It
                        // captures nothing, so it does not depend on this context still existing.
                        try
                        {
                            model.importVevoSettings(QUrl::fromLocalFile(path));
                        }
                        catch (const std::exception& e)
                        {
                            qWarning() << "Failed to load vevo.json:" << e.what();
                            QtEx::showWarningBox(
                                QStringLiteral("Load Error"),
                                QStringLiteral("Failed to serialize. %1")
                                    .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
                        }
                    });
}

void ParameterSettingsContext::saveVevoSettings()
{
    if (!m_model)
        return void(qWarning() << "Failed to save!! No model!!");
    try
    {
        m_model->exportVevoSettings();
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        QtEx::showWarningBox(
            QStringLiteral("Error"),
            tr("保存に失敗しました。 %1").arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        // After a failed export the main context is not told of a change, and the initial curves
        // keep their earlier state.
        return;
    }
    // The refresh after saving needs a MainContext as parent. With another parent the settings are
    // still written, but neither signal is sent and the curves are not reset; only the log shows
    // it.
    if (auto* main = qobject_cast<MainContext*>(parent()))
    {
        Q_EMIT main->motionContextChanged();
        Q_EMIT main->expressionContextChanged();
        // Comes after a successful export only, so the panels' curve editors reset their initial
        // curves once the settings are written.
        resetInitialCurves();
    }
    else
    {
        qWarning() << "Failed to call saveVevoSettings";
    }
}

void ParameterSettingsContext::saveAsVevoSettings()
{
    if (!m_model)
        return;
    // The directory and the file name are joined without a separator, so homeDir() has to end with
    // one. arg() applies to the literal alone, which leaves a percent sign in the directory
    // untouched.
    const QString proposed = m_model->homeDir() + QStringLiteral("%1.vevo.json").arg(m_model->displayName());
    // The model the dialog was opened for is written, not the one this window shows by then.
    askForFileAbout(m_model,
                    QtEx::FileQuestion::save(
                        QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Save vevo.json"),
                        proposed, vevoJsonFilter),
                    [](Model& model, const QString& path)
                    {
                        try
                        {
                            model.exportVevoSettings(QUrl::fromLocalFile(path));
                            // Opens the folder that holds the new file, not the file itself. An
                            // export that throws skips this line, so the folder opens only after a
                            // successful write.
                            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
                        }
                        catch (const std::exception& e)
                        {
                            qWarning() << e.what();
                            QtEx::showWarningBox(
                                QStringLiteral("Save Error"),
                                tr("エクスポートに失敗しました。 %1")
                                    .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
                        }
                    });
}

} // namespace Tavrin::Selvo::Vevo::Qml
