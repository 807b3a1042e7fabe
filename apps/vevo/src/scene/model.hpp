#pragma once
// A live model of a scene: a framework model with the application's frame update (tracking
// prediction, automatic blinking, plug-in and script values, the live settings' mapping onto the
// parameters, the values set straight onto them, then the framework's own update), the rows and
// actions the user interface lists, its live settings files, its tracking set-up and its part in
// a collaboration room. Made and loaded by its scene; a child of the scene. GUI thread only.

#include "scene/parameter_rows.hpp"
#include "scene/script_component.hpp"
#include "scene/source_value_overlay.hpp"
#include "settings/ini_settings.hpp"
#include "tracking/tracking_source.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/model/model.hpp>
#include <framework/pipeline/auto_blinker.hpp>
#include <framework/pipeline/parameters_buffer.hpp>
#include <framework/pipeline/source_parameters.hpp>
#include <framework/pipeline/source_parameters_buffer.hpp>
#include <framework/pipeline/source_parameters_estimator.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/scene/items.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVector2D>
#include <QVector3D>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The relayed removal request reads the item class.
Q_MOC_INCLUDE("scene/item.hpp")

namespace Tavrin::Selvo::Framework
{
class ModelLoadManager;
class VevoSettings;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Action;
class ClearExpressionAction;
class ClearMotionAction;
class StopMotionAction;
class HotkeysManager;
class ExpressionAction;
class Item;
class FaceAnalyzerSource;
class HandsAnalyzerSource;
class MobileReceiveSource;
class MocopiSource;
class MotionAction;
class Scene;
class Settings;
class VevoCore;

class Model : public Framework::Model
{
    Q_OBJECT

public:
    using LoadError = Vantor::Framework::Ex::ModelLoadError;

    // Local: the model's own pipeline. Remote: a collaboration peer's model, driven by what the
    // peer sends.
    enum class UpdateMode : int
    {
        Local = 0,
        Remote = 1,
    };

    // How one pushed tracking sample counts.
    struct TrackingOptions
    {
        // When the sample was taken.
        Framework::TrackingClock::TimePoint time = Framework::TrackingClock::now();
        // How strongly this input counts where several carry the same source id.
        float weight = 1.0f;
        // The input's smoothing window in milliseconds; empty for the estimator's default.
        std::optional<qint64> correctionDuration;
    };

    // The share of the physics wind that each frame that moves the model on takes away.
    static inline float devPhysicsWindDecay = 0.1f;

    // isItem marks a model made for an item rather than one of the scene's own models.
    Model(Scene* scene, bool isItem, QObject* parent);
    ~Model() override;

    // The one loader every model loads through; the application core sets it once.
    static void setLoadManager(Framework::ModelLoadManager* manager);
    static Framework::ModelLoadManager* loadManager();

    // Empty on success. From a local model3.json file, a model folder or an archive file.
    std::optional<LoadError> load(const QUrl& url);
    // From an archive held in memory (a collaboration peer's model).
    std::optional<LoadError> load(const QByteArray& data);

    Scene* scene() const;
    bool isItem() const { return m_isItem; }
    // The model's model3.json file.
    QUrl url() const;
    // Throws std::runtime_error "Null live settings!!" when the model has none.
    Framework::VevoSettings* vevoSettings() const;
    // Null when the model has none.
    Framework::VevoSettings* vevoSettingsOrNull() const;
    bool isEdited() const;
    // Whether its live settings hold edits not saved that the user has not answered for (never for
    // a peer's copy). Edits the user chose not to keep (letEditsGo, for the edits it holds now)
    // are not asked about again, and their loss is not told; a later edit is a new one. keepEdits
    // takes that choice back, as when the step it was made for did not happen.
    bool holdsUnansweredEdits() const;
    void letEditsGo();
    void keepEdits();
    // The bounding rectangle right after loading.
    QRectF initialBoundingRect() const { return m_initialBoundingRect; }
    void reloadScript();
    // A playing motion reached one of its user events: the scripts hear of it.
    void userMotionEvent(const QString& value) override;
    ScriptComponent& scriptComponent() { return m_scriptComponent; }

    // ---- Live settings files (each throws std::exception with a short text on failure)
    // Replaces the document with the file's; the old one stays when the file does not parse.
    void importVevoSettings(const QUrl& url);
    // Writes the document to a local file, replacing it only once the whole text is written; on
    // failure the text of the exception is the reason in a person's words.
    void exportVevoSettings(const QUrl& url);
    // To the document's own file, or to the default one beside the model.
    void exportVevoSettings();
    // Takes the connections of a copied document that fit this model, and its physics weights.
    void pasteVevoSettings(const QByteArray& json);
    // The names of parameter rows whose parameter the model lacks, one per line.
    QString checkError() const;

    // ---- Rows and actions
    // After a load of one of the scene's own models: the default mapping (and its file) when
    // the model came without one, the rows and actions, and their rebuild on every document
    // load.
    void initAnimationGraph();
    // Logs "Already setup ui object" when the rows exist.
    void setupUiObjects();
    // Old rows and actions are deleted later; new ones are made at once.
    void resetUiObjects();
    QList<Action*> actions() const { return m_actions; }
    QList<ControlParameter*> controlParameters() const;
    // Null when none of the kind carries the id.
    ControlParameter* controlParameter(const QString& id, ControlParameter::ParameterType type) const;
    bool hasVantorParameter(const QString& id) const;
    // The rows the live settings connect to the source id, in the document's order.
    QList<ControlParameter*> relatedControlParameters(const QString& sourceId) const;
    QList<ControlParameter*> physicsControlParameters() const { return m_physicsControlRows; }
    void createSourceParameter(const QString& id);
    // The first row of the id, or null.
    SourceParameter* sourceParameter(const QString& id) const;

    // ---- Pushed values
    // One sample of one producer; key is the producer's source key ("Face%1", "Mouse", ...).
    void pushTrackingValues(const QString& key, const Framework::SourceParameters& values,
                            const TrackingOptions& options);
    // Now, weight 1 and the estimator's default window.
    void pushTrackingValues(const QString& key, const Framework::SourceParameters& values);
    // Each value lapses 500 ms after it was last pushed.
    void setPluginSourceValues(const QHash<QString, float>& values);
    void setPluginControlValues(const QHash<QString, float>& values);
    void setTemporaryControlParameterValue(const QString& id, float value);
    // A peer's parameter values and part opacities, in model order.
    void setDirectTavrinParameterValues(const std::vector<float>& values,
                                        Framework::TrackingClock::TimePoint time);
    void setDirectTavrinOpacities(const std::vector<float>& values, Framework::TrackingClock::TimePoint time);

    // One frame: now for the frame's steps, wallNow for the tracking samples' time.
    void update(std::chrono::steady_clock::time_point now, std::chrono::system_clock::time_point wallNow);
    // The next update counts as the first (a zero step).
    void clearLastUpdatedTime();
    UpdateMode updateMode() const { return m_updateMode; }
    void setUpdateMode(UpdateMode mode);

    // The tracking samples of every input; the frame update reads its prediction.
    Framework::SourceParametersEstimator& estimator() { return m_estimator; }
    // The source values of the last frame.
    const Framework::SourceParameters& sourceValues() const { return m_sourceValues; }

    // Null when the index is out of range.
    ExpressionAction* expression(int index) const;
    MotionAction* motion(int index) const;
    QList<ExpressionAction*> expressionActions() const { return m_expressions; }
    QList<MotionAction*> motionActions() const { return m_motions; }
    // What a snapshot keeps of them: the active expressions, every motion, and the running
    // looped motions.
    QList<int> activeExpressionIndices() const;
    QList<Ini::Motion> motionRecords() const;
    QList<int> runningLoopIndices() const;
    // The actions by kind; null when there is none.
    ClearMotionAction* clearMotionAct() const;
    StopMotionAction* stopMotionAct() const;
    ClearExpressionAction* clearExpressionAct() const;
    // A negative index throws std::logic_error "Invalid motion index!!"; one past the motions
    // gives false.
    bool startMotion(int index);
    bool stopMotion(int index);
    // Every framework expression off, whether an action holds it on or not.
    bool resetAllExpression();
    // Take a file into the model: a motion is copied to the top of the model folder, an
    // expression already inside the folder stays where it is. A file already in the model gives
    // its action and changes nothing. std::logic_error "Invalid motion!!" ("Invalid
    // expression!!") for a path that names no regular file; std::runtime_error for a file that
    // cannot be read, does not load or cannot be copied, leaving the model, its live settings
    // and the folder as they were.
    MotionAction* addMotion(const QString& path);
    ExpressionAction* addExpression(const QString& path);
    // By absolute path; the file stays on disk. False when the model has no such file.
    bool removeMotion(const QString& path);
    bool removeExpression(const QString& path);
    void activateActions(QKeyCombination combination);
    void deactivateActions(QKeyCombination combination);
    // The item name for an item, else the model name, from the live settings; empty without.
    QString name() const override;
    // The name, else the model file's base name, else "No Name".
    QString displayName() const;
    // What the scene's lists show: the name, and for a copy of a peer's model the peer's name
    // after it, so that copies of one character can be told apart.
    QString listedName() const;
    // Another user's model shows its received icon through the image provider; an own model
    // the icon file its live settings name inside the model folder.
    QUrl iconUrl() const override;

    // The hotkeys manager of the application core, or of the owner the scene stands under; null
    // for a model outside both.
    HotkeysManager* hotkeysManager() const;

    // Per-file action settings in the live settings, by the file's path relative to the model
    // folder. A missing record (or document) reads as empty name, no key, background and toggle
    // on, no event, unset fades and no physics override, and reading creates none; a setter adds
    // the record first (std::runtime_error "Null live settings!!" without a document).
    QString motionName(const QString& key) const;
    void setMotionName(const QString& key, const QString& name);
    QKeyCombination motionHotkey(const QString& key) const;
    void setMotionHotkey(const QString& key, QKeyCombination hotkey);
    bool motionHotkeyBackground(const QString& key) const;
    void setMotionHotkeyBackground(const QString& key, bool enabled);
    bool motionHotkeyToggle(const QString& key) const;
    void setMotionHotkeyToggle(const QString& key, bool enabled);
    void setMotionEvent(const QString& key, const QString& event);
    void setMotionFadeIn(const QString& key, std::chrono::milliseconds fade);
    void setMotionFadeOut(const QString& key, std::chrono::milliseconds fade);
    void setMotionOverridingPhysics(const QString& key, bool enabled);
    QString expressionName(const QString& key) const;
    void setExpressionName(const QString& key, const QString& name);
    QKeyCombination expressionHotkey(const QString& key) const;
    void setExpressionHotkey(const QString& key, QKeyCombination hotkey);
    bool expressionHotkeyBackground(const QString& key) const;
    void setExpressionHotkeyBackground(const QString& key, bool enabled);
    bool expressionHotkeyToggle(const QString& key) const;
    void setExpressionHotkeyToggle(const QString& key, bool enabled);
    std::optional<std::chrono::milliseconds> expressionFadeIn(const QString& key) const;
    void setExpressionFadeIn(const QString& key, std::chrono::milliseconds fade);
    std::optional<std::chrono::milliseconds> expressionFadeOut(const QString& key) const;
    void setExpressionFadeOut(const QString& key, std::chrono::milliseconds fade);
    // Fires every action bound to the combination, as a press of it would.
    void triggerActions(QKeyCombination combination);

    // Switches on the expressions and starts the motions of a snapshot; indices that name
    // nothing are passed over.
    void applyActions(const QList<int>& expressionIndices, const QList<int>& motionIndices);

    // ---- Tracking set-up
    // At most one face-level source at a time (a camera or a video file through the face
    // analyser, a phone, a collaboration peer); its setters do nothing for an unchanged value
    // and refuse with the warning "Tracking Locked" on another user's model. A source that
    // fails is dropped and its message passed on through sourceErrorOccured, or through
    // videoFileFailed with the file's path when it was a video file.
    // A camera the face source cannot open leaves the model without a face-level source.
    void setCameraDeviceId(const QString& id);
    void setVideoFile(const QString& path);
    // The face source takes the application's current face analyser again.
    void resetTrackingPlugin();
    // A new phone source each time: waiting for the first phone, or the phone at id.
    void setMobileWaiting();
    void setMobileUserId(const QString& id);
    void setCollaborationUserNo(int userNo);
    // Nothing on another user's model.
    void clearTrackingSource();
    AbstractTrackingSource::Type trackingType() const;
    // Empty unless the face source follows a camera (a video file).
    QString cameraDeviceId() const;
    QString videoFile() const;
    // The phone source's address; empty without one or while it waits.
    QString mobileUserId() const;
    bool isMobileWaiting() const;
    // -1 unless the model follows a collaboration peer.
    int collaborationUserNo() const;
    // The name of that peer while the room lists it; empty otherwise.
    QString collaborationUserName() const;
    // The hands and motion-capture sources live as long as the model. An empty device or
    // address stops them, also on another user's model; another is refused there (debug lines
    // "Hand Tracking Device Locked", "Mocopi Device Locked").
    void setHandTrackingDeviceId(const QString& id);
    void clearHandTrackingSource();
    bool isUsingHandTracking() const;
    // Empty unless the hands source has a working camera.
    QString handTrackingDeviceId() const;
    void setMocopiAddress(const QString& address);
    void setMocopiWaiting();
    QString mocopiAddress() const;
    bool isMocopiWaiting() const;
    // Follows the other model's camera, phone, hand-tracking camera and motion-capture sender
    // from now on (null: stops following, keeping the sources). A parent that takes a video
    // file or a peer, or drops its source, makes the follower drop its own.
    void setTrackingParent(Model* parent);
    bool isTrackingSourceLocked() const { return m_otherUserModel; }
    void setLipSyncEnabled(bool enabled);
    // Never while the model follows a collaboration peer.
    bool lipSyncEnabled() const { return m_lipSyncEnabled && collaborationUserNo() == -1; }
    // The live settings' flag, never while the model follows a collaboration peer.
    bool motionSyncEnabled() const;
    // Stored in the live settings; logs "Failed to set motion sync! No motion sync!" for a
    // model without motion sync.
    void setMotionSyncEnabled(bool enabled);
    // How strongly a lip-sync sample counts against the camera's mouth: 10 to the power
    // clamp(2 s - 1, -1, 1) for the vowel sum s, so 0.1 when silent and 10 for loud vowels.
    static float lipSyncSampleWeight(const Framework::SourceParameters& values);
    // One hands analysis: the left, right and both-hands values pushed under one key, each
    // group weighted by how surely its hand was found (at least 0.1).
    void pushHandsValues(const Framework::SourceParameters& values);
    // The microphone's vowels under "Microphone%1" with the input device, while lip sync is on
    // and the model follows no collaboration peer.
    void pushLipSyncValues(const Framework::SourceParameters& values);

    // ---- Physics
    // The weight of one physics output parameter; every output's weight is then stored in the
    // live settings. Logs "Failed to set physics weight! No physics!" for a model without physics.
    void setPhysicsWeight(const QString& parameterId, float weight);
    // The whole physics' weight; stored in the live settings also without physics.
    void setPhysicsWeight(float weight);
    // Nothing without physics.
    void setPhysicsEnabled(bool enabled);
    // The physics gravity for a model turned by angle radians (counter-clockwise on screen):
    // (0, -1) when gravity does not follow the model, else (-sin, -|cos|).
    static QVector2D gravityFor(bool followsRotation, double angle);
    // The wind a move from one on-screen transform to the next makes: the displacement, the
    // relative zoom and a hundredth of the rotation change in degrees (taken in [-180, 180)),
    // the last two on both components.
    static QVector2D movementWind(const Framework::Transform2D& previous,
                                  const Framework::Transform2D& current);
    // The synthetic breeze at a UTC time in milliseconds: a slow term that steps every 2 s and a
    // fast one that cycles every second; empty at strength 0 and in the frames where the slow
    // term jumps.
    static std::optional<QVector2D> breezeWind(qint64 utcMs, float direction, float strength);

    // ---- Collaboration
    // Makes this the shown model of participant userNo: placed by matrix, physics and events
    // off, driven remotely.
    void setCollaborationModel(int userNo, QMatrix4x4 matrix);
    // Takes matrix (without its depth) as the placement received matrices are measured from;
    // nothing moves.
    void initCollaborationMatrix(QMatrix4x4 matrix);
    // -1 unless the model shows a participant.
    // The participant given to setCollaborationModel, -1 before.
    int permanentCollaborationUserNo() const { return m_permanentCollaborationUserNo; }
    bool isOtherUserModel() const { return m_otherUserModel; }
    QMatrix4x4 collaborationMatrix() const { return m_collaborationMatrix; }
    // A received matrix, applied relative to the last one.
    void setCollaborationMatrix(QMatrix4x4 matrix);
    // Buffered; the next remote frame applies it.
    void setCollaborationMatrix(const QMatrix4x4& matrix, Framework::TrackingClock::TimePoint time);

    // ---- Placement and items
    // The user-control transform taken at once from a local matrix.
    void setMatrix(const QMatrix4x4& matrix);
    // Upright at unit size in the view that the reference matrix maps into.
    void resetUserControlTransform(const QMatrix4x4& reference);
    // The same in the model's present view.
    void resetUserControlTransform();
    // Position X, Y and Z parameters.
    QVector3D positionParameters() const;
    void setPositionParameters(const QVector3D& position);
    float scale() const;
    bool isSelected() const;
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    // The outlines of the drawables the pointer picks the model by, and of their union.
    QList<QPolygonF> hitArea() const;
    QList<QPolygonF> hitAreaEdges() const;
    QList<QString> drawableIds() const;
    // The model's id when it shows another user, else the invalid id.
    Framework::ModelId collaborationModelId() const;
    // Hangs the item on the front-most drawable under the screen point that takes items
    // (never a "HitArea" one); the drawable's id, or empty when nothing took it or the item may
    // not be attached.
    QString tryAttach(Item* item, const QVector2D& screenPosition);
    void attach(Item* item, const Framework::ItemAttachTarget& target);
    // Attaches the item to the drawable at these attachment values (a stored record); false,
    // with a warning, when the drawable is missing or the values do not fit it. The last value
    // is not used.
    bool attach(Item* item, const QString& drawableId, const std::array<int, 3>& index,
                const QVector3D& weight, const QVector3D& controlWeight, const QVector2D& attachPosition,
                const QVector3D& reserved);
    // std::invalid_argument for null or an item not attached here; an item model follows the
    // scene's base model again.
    void detach(Item* item);
    bool isAttached(const Item* item) const;
    void detachAllItems();
    QList<Item*> attachedItems() const;
    // For an item model: where it hangs, and on which model.
    std::optional<Framework::ItemAttachTarget> itemAttachTarget() const;
    Model* parentModel() const;

    // ---- Connection editing (the parameter-settings editor)
    // A control id the model has as a parameter connects to that parameter, any other id (the
    // transform ids) by name.
    void addTrackingConnection(const QString& sourceId, const QString& controlId);
    void addAutomationConnection(const QString& controlId, float min, float max);
    bool hasConnection(const QString& controlId) const;
    void removeParameterSettingsItem(const QString& controlId);
    // The tracking connections of source a go to source b and those of b to a; false, and
    // nothing changed, when neither source has one.
    bool swapConnections(const QString& a, const QString& b);
    // The selected point of the control's curve from the selected kind on (anchor 1, previous
    // control point 2, next control point 3), with its kind; empty without a tracking connection.
    std::optional<std::pair<QVector2D, int>> curveSelectedPoint(const QString& controlId) const;

Q_SIGNALS:
    void trackingTypeChanged(Tavrin::Selvo::Vevo::AbstractTrackingSource::Type type);
    void lipSyncEnabledChanged(bool enabled);
    void cameraDeviceIdChanged(const QString& id);
    void videoFileChanged(const QString& path);
    void mobileUserIdChanged(const QString& id);
    void collaborationUserNoChanged(int userNo);
    void isUsingHandTrackingChanged(bool used);
    void handTrackingDeviceIdChanged(const QString& id);
    void mocopiAddressChanged(const QString& address);
    // Relayed from the collaboration source.
    void requestRemoveCollaborationItems(int userNo, QList<QPointer<Tavrin::Selvo::Vevo::Item>> items);
    // This copy of a peer's model lost its peer (the peer left or the collaboration ended).
    void collaborationExpired(Tavrin::Selvo::Framework::ModelId id);
    // A source failed and was dropped; the text is for the user.
    void sourceErrorOccured(const QString& message);
    // The video file the face tracked could not be played and was dropped.
    void videoFileFailed(const QString& path, const QString& message);
    void sourceValuesChanged(const Tavrin::Selvo::Framework::SourceParameters& values);
    void nameChanged(const QString& name);
    void motionCountChanged();
    void expressionCountChanged();
    void motionAdded(const QString& source, const QString& copied);
    void expressionAdded(const QString& source, const QString& copied);
    void vevoJsonEdited();
    void vevoJsonLoaded();
    void vevoJsonSaved();
    void trackingConnectionAdded();
    void automationConnectionAdded();
    void attached(Tavrin::Selvo::Vevo::Item* item);
    void detached(Tavrin::Selvo::Vevo::Item* item);

private:
    // The action lists again, after an action came or went.
    void collectActions();
    // The face-level source, whose samples go under the key that key() gives (none: the source
    // pushes them itself). The previous one loses its connections and retires: it rests what it
    // drove, under the key it had, and then goes.
    void setTrackingSource(AbstractTrackingSource* source, std::function<QString()> key = {});
    // Drops the face-level source, announcing the type None when announce is set.
    void dropTrackingSource(bool announce);
    MobileReceiveSource* newMobileSource();
    // The input the phone source's samples go under.
    QString mobileKey() const;
    // The face-level source when it is the face analyser, else null.
    FaceAnalyzerSource* faceSource() const;
    // The present face source, or a new one whose samples go under the key that key() gives.
    FaceAnalyzerSource* faceSourceFor(std::function<QString()> key);
    // A camera id, or a video file's path when video is set.
    void setFaceInput(const QString& input, bool video);
    void createOwnSources();
    // The motion sync follows the live settings' flag with every microphone buffer.
    void feedMotionSync(const QByteArray& buffer);
    VevoCore* core() const;
    // The loaded file set into the framework model; bytes marks a peer's archive.
    std::optional<LoadError> install(const Framework::ModelLoadResult& files, bool bytes);
    void firstPose();
    void connectDocumentEdits();
    // A peer's model icon, for the participant list.
    void registerIcon();
    void updateLocal(qint64 tMs, std::chrono::milliseconds dt, Settings* settings);
    void updateRemote();
    void applyMappedControlValues(const QHash<QString, float>& controls);
    void applyDirectControlValues(const Framework::SourceParameters& controls);
    void refreshRows(std::chrono::steady_clock::time_point now);
    Settings* settings() const;
    void connectPhysicsReactions();
    void followGravity(bool on);
    void windFromMovement();
    void blowBreeze();

    QPointer<Scene> m_scene;
    bool m_isItem = false;
    // The live settings' edit count when the user let its edits go.
    std::optional<quint64> m_editsLetGo;
    UpdateMode m_updateMode = UpdateMode::Local;
    std::chrono::steady_clock::time_point m_lastRowRefreshTime{};
    std::chrono::steady_clock::time_point m_lastUpdateTime{};
    ScriptComponent m_scriptComponent;
    QPointer<Framework::VevoSettings> m_vevoSettings;
    Framework::SourceParameters m_sourceValues;
    Framework::SourceParameters m_scriptTrackingValues;
    Framework::SourceParametersEstimator m_estimator;
    Framework::AutoBlinker m_autoBlinker;
    Framework::SourceParametersBuffer m_pluginSourceBuffer{1, 500};
    SourceValueOverlay m_pluginOverlay;
    Framework::SourceParametersBuffer m_pluginControlBuffer{1, 500};
    Framework::SourceParametersBuffer m_temporaryControlBuffer{1, 500};
    Framework::ParametersBuffer m_remoteParameterBuffer;
    Framework::ParametersBuffer m_remoteOpacityBuffer;
    Framework::ParametersBuffer m_remoteMatrixBuffer;
    QRectF m_initialBoundingRect;
    // The decomposed on-screen transform of the last world-matrix change, for the next one's wind.
    Framework::Transform2D m_lastWorldTransform;
    QList<ControlParameter*> m_controlRows;
    QHash<QString, QPointer<ControlParameter>> m_controlRowsById;
    QList<ControlParameter*> m_physicsControlRows;
    QList<SourceParameter*> m_sourceRows;
    QList<Action*> m_actions;
    QList<ExpressionAction*> m_expressions;
    QList<MotionAction*> m_motions;
    bool m_graphConnected = false;

    // Owned: replaced and failed sources retire and delete themselves later, as they may be the
    // sender of the signal that replaces them.
    QPointer<AbstractTrackingSource> m_trackingSource;
    std::function<QString()> m_trackingKey;
    QPointer<HandsAnalyzerSource> m_handsSource;
    QPointer<MocopiSource> m_mocopiSource;
    QList<QMetaObject::Connection> m_trackingParentConnections;
    bool m_lipSyncEnabled = true;
    bool m_otherUserModel = false;
    int m_permanentCollaborationUserNo = -1;
    QMatrix4x4 m_collaborationMatrix;

    bool m_locked = false;
};

} // namespace Tavrin::Selvo::Vevo
