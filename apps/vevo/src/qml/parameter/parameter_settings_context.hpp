#pragma once
// The tracking and parameter settings of one model, behind the parameter window: the source
// trees of the movement tabs, the automation and physics lists, the add popup's candidates with
// their preview, and the model's whole mapping document (copy, paste, load, save). Made by the
// scene window's main context for its current model (and for the model of the item chosen for
// the item windows), and made anew when that model changes. GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSortFilterProxyModel;

namespace Tavrin::Selvo::Vevo
{
class Clipboard;
class CurvePainter;
class LipSyncManager;
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CandidateControlParameterList;
class ControlParameterList;
class ParameterDetailPanel;
class SourceParameterTree;

// Whether the model's voice drives its mouth through motion sync, as its mapping document says.
class MotionSyncSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    MotionSyncSettings(Model* model, QObject* parent);

    // The model has motion sync.
    bool available() const;
    bool enabled() const;
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    QPointer<Model> m_model;
};

class ParameterSettingsContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QObject* currentDetailItem READ currentDetailItem NOTIFY currentDetailItemChanged)
    Q_PROPERTY(QQuickItem* paintedItemParent READ paintedItemParent WRITE setPaintedItemParent)
    Q_PROPERTY(QObject* lipSync READ lipSync CONSTANT)
    Q_PROPERTY(QObject* motionSyncSettings READ motionSyncSettings CONSTANT)
    Q_PROPERTY(float physicsWeight READ physicsWeight WRITE setPhysicsWeight NOTIFY physicsWeightChanged)
    Q_PROPERTY(bool currentModelLipSyncEnabled READ currentModelLipSyncEnabled WRITE
                   setCurrentModelLipSyncEnabled NOTIFY currentModelLipSyncEnabledChanged)
    Q_PROPERTY(QAbstractListModel* generalSourceTree READ generalSourceTree CONSTANT)
    Q_PROPERTY(QAbstractListModel* handsSourceTree READ handsSourceTree CONSTANT)
    Q_PROPERTY(QAbstractListModel* arkitSourceTree READ arkitSourceTree CONSTANT)
    Q_PROPERTY(QAbstractListModel* mocopiSourceTree READ mocopiSourceTree CONSTANT)
    Q_PROPERTY(QAbstractListModel* userSourceTree READ userSourceTree CONSTANT)
    Q_PROPERTY(QAbstractListModel* physics READ physics CONSTANT)
    Q_PROPERTY(QAbstractListModel* automation READ automation CONSTANT)
    Q_PROPERTY(QAbstractItemModel* connectableList READ connectableList CONSTANT)
    Q_PROPERTY(QAbstractItemModel* reconnectableList READ reconnectableList CONSTANT)
    Q_PROPERTY(bool previewEnabled READ previewEnabled WRITE setPreviewEnabled NOTIFY previewEnabledChanged)
    Q_PROPERTY(QStringList selectedParameterIds READ selectedParameterIds WRITE setSelectedParameterIds NOTIFY
                   selectedParameterIdsChanged)
    Q_PROPERTY(
        QString currentSourceId READ currentSourceId WRITE setCurrentSourceId NOTIFY currentSourceIdChanged)
    Q_PROPERTY(float temporaryParameterValue READ temporaryParameterValue WRITE setTemporaryParameterValue
                   NOTIFY temporaryParameterValueChanged)

public:
    ParameterSettingsContext(Model* model, Clipboard* clipboard, QObject* parent);
    ~ParameterSettingsContext() override;

    // Invalid once the model is gone.
    Framework::ModelId modelId() const;
    QString modelName() const;
    Model* model() const;

    QObject* currentDetailItem() const;
    // The painter every detail panel's curve editor draws on.
    CurvePainter* curvePainter() const;
    QQuickItem* paintedItemParent() const;
    void setPaintedItemParent(QQuickItem* item);
    QObject* lipSync() const;
    QObject* motionSyncSettings() const;
    float physicsWeight() const;
    void setPhysicsWeight(float weight);
    bool currentModelLipSyncEnabled() const;
    void setCurrentModelLipSyncEnabled(bool enabled);
    QAbstractListModel* generalSourceTree() const;
    QAbstractListModel* handsSourceTree() const;
    QAbstractListModel* arkitSourceTree() const;
    QAbstractListModel* mocopiSourceTree() const;
    QAbstractListModel* userSourceTree() const;
    QAbstractListModel* physics() const;
    QAbstractListModel* automation() const;
    QAbstractItemModel* connectableList() const;
    QAbstractItemModel* reconnectableList() const;
    bool previewEnabled() const { return m_previewEnabled; }
    void setPreviewEnabled(bool enabled);
    QStringList selectedParameterIds() const { return m_selectedParameterIds; }
    // Ids chosen earlier and no longer chosen go back to their defaults once nothing is chosen.
    void setSelectedParameterIds(const QStringList& ids);
    QString currentSourceId() const { return m_currentSourceId; }
    void setCurrentSourceId(const QString& id);
    float temporaryParameterValue() const { return m_temporaryParameterValue; }
    // Drives the chosen parameters to v (0 to 1 of each one's range) while the preview is on.
    void setTemporaryParameterValue(float v);

    // Each detail panel's curve editor takes its curve as the initial one again.
    Q_INVOKABLE void resetInitialCurves();

    Q_INVOKABLE void swapModelHands();
    Q_INVOKABLE void copyVevoSettings();
    Q_INVOKABLE void pasteVevoSettings();
    Q_INVOKABLE void loadVevoSettings();
    Q_INVOKABLE void saveVevoSettings();
    Q_INVOKABLE void saveAsVevoSettings();
    // Refills the add popup's candidates for the current source id.
    Q_INVOKABLE void resetConnectableList();
    Q_INVOKABLE void applySelectedParameterIds(const QJsonArray& ids);
    // Narrows (strongFilter) or highlights the candidates to the parameters the drawables
    // relate to; an empty id shows every candidate again.
    Q_INVOKABLE void updateDrawableId(const QString& drawableId, bool strongFilter);
    Q_INVOKABLE void updateDrawableIds(const QStringList& drawableIds, bool strongFilter);

public Q_SLOTS:
    // The detail panel of a control parameter; empty for none.
    void select(const QString& vantorId);

Q_SIGNALS:
    void currentDetailItemChanged(QObject* item);
    void physicsWeightChanged();
    void currentModelLipSyncEnabledChanged(bool enabled);
    void previewEnabledChanged(bool enabled);
    void temporaryParameterValueChanged();
    void selectedParameterIdsChanged();
    void currentSourceIdChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void buildSourceTrees();
    // A category of its own in the user tree for a creator the application does not know.
    void addUserCategory(const QString& creator);
    void reset();
    void applyDrawableParameters(const QStringList& parameterIds, bool strongFilter);
    void clearDrawableFilter();
    // The painter draws the curve of the panel that became current.
    void handOverCurve(QObject* item);

    QPointer<Model> m_model;
    QPointer<ParameterDetailPanel> m_currentDetailItem;
    QMap<QString, QPointer<ParameterDetailPanel>> m_detailPanels;
    QPointer<QQuickItem> m_paintedItemParent;
    // Owned here and lent to the curve area that is shown; it outlives each of them.
    QPointer<CurvePainter> m_curvePainter;
    QPointer<LipSyncManager> m_lipSync;
    QPointer<MotionSyncSettings> m_motionSyncSettings;
    QPointer<SourceParameterTree> m_generalSourceTree;
    QPointer<SourceParameterTree> m_handsSourceTree;
    QPointer<SourceParameterTree> m_arkitSourceTree;
    QPointer<SourceParameterTree> m_mocopiSourceTree;
    QPointer<SourceParameterTree> m_userSourceTree;
    QPointer<ControlParameterList> m_physics;
    QPointer<ControlParameterList> m_automation;
    bool m_previewEnabled = false;
    QStringList m_selectedParameterIds;
    QString m_currentSourceId;
    QPointer<CandidateControlParameterList> m_connectableCandidates;
    QPointer<QSortFilterProxyModel> m_connectableProxy;
    QPointer<CandidateControlParameterList> m_reconnectableCandidates;
    QPointer<QSortFilterProxyModel> m_reconnectableProxy;
    float m_temporaryParameterValue = 0.0f;
    QSet<QString> m_previewedParameterIds;
    QPointer<Clipboard> m_clipboard;
};

} // namespace Tavrin::Selvo::Vevo::Qml
