#pragma once
// The context behind one scene window: it owns the scene's sub-contexts, hands the scene's state
// to QML as properties and signals, and offers the window's operations (closing, saving live
// settings, messages, the render item and capture items, model change and item attachment, hit
// testing and highlighting, moving, zooming and rotating). Pointer positions come in normalised
// device coordinates: x right and y up from -1 to 1, (0, 0) the view's centre. Created by VevoGui,
// one per scene; it deletes itself later when its scene goes. GUI thread.

#include "qml/common/user_message.hpp"

#include <framework/base/id.hpp>

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QQuickItem;

namespace Tavrin::Selvo::VCam
{
class VCam;
}

namespace Tavrin::Selvo::Vevo
{
class AccountManager;
class MaintenanceTool;
class Model;
class Scene;
class SettingsFileNotices;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CameraContext;
class EffectContext;
class ExpressionContext;
class MocopiSceneContext;
class MotionContext;
class MotionRecorderContext;
class ParameterSettingsContext;
class SaveQuestions;
class SceneContext;
class SceneModelContext;
class SceneObjectContext;

class MainContext : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("online/maintenance_tool.hpp")
    Q_MOC_INCLUDE("output/vcam.hpp")
    Q_MOC_INCLUDE("qml/camera/camera_context.hpp")
    Q_MOC_INCLUDE("qml/effect/effect_context.hpp")
    Q_MOC_INCLUDE("qml/motion/expression_context.hpp")
    Q_MOC_INCLUDE("qml/camera/mocopi_scene_context.hpp")
    Q_MOC_INCLUDE("qml/motion/motion_context.hpp")
    Q_MOC_INCLUDE("qml/parameter/parameter_settings_context.hpp")
    Q_MOC_INCLUDE("qml/main/save_questions.hpp")
    Q_MOC_INCLUDE("qml/scene/scene_context.hpp")
    Q_MOC_INCLUDE("qml/model_list/scene_model_context.hpp")
    Q_MOC_INCLUDE("qml/sceneobject/scene_object_context.hpp")
    Q_MOC_INCLUDE("recorder/motion_recorder_context.hpp")
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY sceneNameChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(int currentModelId READ currentModelId NOTIFY modelNameChanged)
    Q_PROPERTY(bool editedDocument READ editedDocument NOTIFY editedDocumentChanged)
    Q_PROPERTY(bool recording READ isRecording NOTIFY recordingChanged)
    // A text a window writes is a result it reached (or empty, to take the message away).
    Q_PROPERTY(QString userMessage READ userMessage WRITE setUserMessageText NOTIFY userMessageChanged)
    Q_PROPERTY(QString userMessageLink READ userMessageLink NOTIFY userMessageLinkChanged)
    // "success", "information" or "failure": how the message area marks the message.
    Q_PROPERTY(QString userMessageKind READ userMessageKind NOTIFY userMessageChanged)
    // The settings files whose saves fail now (native paths): the window keeps a mark while there
    // are any.
    Q_PROPERTY(QStringList unsavedSettingsFiles READ unsavedSettingsFiles NOTIFY unsavedSettingsFilesChanged)
    // Why each of those files is not saved, in the user's language, in the same order.
    Q_PROPERTY(
        QStringList unsavedSettingsReasons READ unsavedSettingsReasons NOTIFY unsavedSettingsFilesChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::MaintenanceTool* maintenanceTool READ maintenanceTool CONSTANT)
    Q_PROPERTY(QString highlightObject READ highlightObject NOTIFY highlightObjectChanged)
    Q_PROPERTY(bool hasModel MEMBER m_hasModel NOTIFY hasModelChanged)
    Q_PROPERTY(bool hasLocalModel MEMBER m_hasLocalModel NOTIFY hasLocalModelChanged)
    Q_PROPERTY(bool hasItem MEMBER m_hasItem NOTIFY hasItemChanged)
    Q_PROPERTY(bool currentModelIsLocal MEMBER m_currentModelIsLocal NOTIFY currentModelIsLocalChanged)
    Q_PROPERTY(Tavrin::Selvo::VCam::VCam* vcam READ vcam CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::CameraContext* cameraContext READ cameraContext CONSTANT)
    Q_PROPERTY(
        Tavrin::Selvo::Vevo::Qml::MocopiSceneContext* mocopiSceneContext READ mocopiSceneContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::EffectContext* effectContext READ effectContext CONSTANT)
    Q_PROPERTY(
        Tavrin::Selvo::Vevo::Qml::MotionContext* motionContext READ motionContext NOTIFY motionContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::MotionContext* itemMotionContext READ itemMotionContext NOTIFY
                   itemMotionContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ExpressionContext* expressionContext READ expressionContext NOTIFY
                   expressionContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ExpressionContext* itemExpressionContext READ itemExpressionContext
                   NOTIFY itemExpressionContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext* parameterSettingsContext READ
                   parameterSettingsContext NOTIFY parameterSettingsContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext* itemParameterSettingsContext READ
                   itemParameterSettingsContext NOTIFY itemParameterSettingsContextChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::SceneModelContext* sceneModelContext READ sceneModelContext NOTIFY
                   sceneModelContextChanged)
    Q_PROPERTY(
        Tavrin::Selvo::Vevo::Qml::SceneObjectContext* sceneObjectContext READ sceneObjectContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::SceneContext* sceneContext READ sceneContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::MotionRecorderContext* motionRecorder READ motionRecorder CONSTANT)
    // The questions asked before the window's close, a saved scene or a change of model replaces
    // edits not saved yet.
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::SaveQuestions* saveQuestions READ saveQuestions CONSTANT)
    // The window values that the least main window reads until it keeps its own.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString backgroundState READ backgroundState CONSTANT)
    Q_PROPERTY(QUrl backgroundImage READ backgroundImage CONSTANT)
    Q_PROPERTY(QPoint windowPosition READ windowPosition CONSTANT)
    Q_PROPERTY(QSize windowSize READ windowSize CONSTANT)

public:
    MainContext(VevoCore* core, Framework::SceneId sceneId, AccountManager* accountManager, QObject* parent);
    ~MainContext() override;

    // The scene's number; -1 when the scene id is invalid.
    int id() const;
    // "MainContext<id>": the key of this context in VevoGui's contexts.
    QString contextId() const;
    // The scene's number (-1 for an invalid id) and the context id of that scene.
    static int numberOf(Framework::SceneId id);
    static QString contextIdOf(Framework::SceneId id);
    // The scene of the id, or the hub's current scene when the id is invalid; null when gone.
    Scene* scene() const;

    // "<id> <first model's display name> <application name> <version>", the name left out
    // while the scene has no own model.
    QString sceneName() const;
    QString modelName() const;
    // The current model's id as an integer; -1 without one.
    int currentModelId() const;
    bool editedDocument() const;
    bool isRecording() const;
    QString userMessage() const;
    QString userMessageLink() const;
    QString userMessageKind() const;
    // Stores all three and emits both change signals, also when nothing changed.
    void setUserMessage(const QString& message, const QString& link = QString(),
                        MessageKind kind = MessageKind::Information);
    void setUserMessageText(const QString& message);
    // Tells in the message area, as other losses are told, that the relay dropped this window's
    // collaboration from its room and the room window went.
    Q_INVOKABLE void tellRoomLost();
    QStringList unsavedSettingsFiles() const;
    QStringList unsavedSettingsReasons() const;
    // Whether the windows' settings file holds the window's place, a moment after the window moved;
    // a place that did not reach the disk is told as a failed save.
    Q_INVOKABLE void checkWindowPlaceStored(int x, int y);
    MaintenanceTool* maintenanceTool() const;
    // The highlighted scene object's id as decimal text; empty for none.
    QString highlightObject() const;
    int permanentCollaborationUserNo() const;
    bool isObsPluginEnabled() const;
    bool isImageCaptureEnabled() const;

    VCam::VCam* vcam() const;
    CameraContext* cameraContext() const;
    MocopiSceneContext* mocopiSceneContext() const;
    EffectContext* effectContext() const;
    MotionContext* motionContext() const;
    MotionContext* itemMotionContext() const;
    ExpressionContext* expressionContext() const;
    ExpressionContext* itemExpressionContext() const;
    ParameterSettingsContext* parameterSettingsContext() const;
    ParameterSettingsContext* itemParameterSettingsContext() const;
    SceneModelContext* sceneModelContext() const;
    SceneObjectContext* sceneObjectContext() const;
    SceneContext* sceneContext() const;
    MotionRecorderContext* motionRecorder() const;
    SaveQuestions* saveQuestions() const;

    QColor backgroundColor() const;
    QString backgroundState() const;
    QUrl backgroundImage() const;
    QPoint windowPosition() const;
    QSize windowSize() const;

    // ---- Scene and application
    Q_INVOKABLE void close();
    Q_INVOKABLE void quit();
    Q_INVOKABLE void startRecord();
    Q_INVOKABLE void stopRecord();
    // Replaces the current model by the model at url (adds it when there is no current model);
    // a failed load shows its error boxes, and the old model stays. While the model holds edits
    // not saved yet, the save question comes first, and the change waits for its answer.
    Q_INVOKABLE void changeModel(const QUrl& url);
    Q_INVOKABLE void addModel(const QUrl& url);

    // ---- Live settings documents
    Q_INVOKABLE void saveVevoSettings();
    Q_INVOKABLE QList<int> editedVevoSettingsIds() const;
    Q_INVOKABLE QStringList editedVevoSettingsFiles() const;
    Q_INVOKABLE QStringList editedVevoSettingsMessages() const;
    // Ids of models or of items carrying one; an id naming neither is skipped with a warning.
    Q_INVOKABLE void saveMultiVevoSettings(const QList<int>& sceneObjectIds);
    // Writes the live settings of a model or an item's model; false, after the error box, when
    // they could not be written.
    bool saveDocument(Model* model);

    // ---- View
    Q_INVOKABLE void setViewportWidth(int width);
    Q_INVOKABLE void setViewportHeight(int height);
    Q_INVOKABLE void setCurrentScene();
    Q_INVOKABLE bool isCurrent() const;
    // The pointer as the "Mouse" tracking input of every model, unclamped.
    Q_INVOKABLE void setNormalizedMouseX(double x);
    Q_INVOKABLE void setNormalizedMouseY(double y);

    // ---- Hit testing and selection
    // Pre-selects the front-most object at the point; false on empty canvas.
    Q_INVOKABLE bool hitTest(const QPointF& ndc);
    Q_INVOKABLE bool hitTest() { return hitTest(QPointF()); }
    // The current model's front-most visible drawable at the point (hit areas left out), or "".
    Q_INVOKABLE QString hitTestDrawable(const QPointF& ndc);
    Q_INVOKABLE QString hitTestDrawable() { return hitTestDrawable(QPointF()); }
    Q_INVOKABLE QStringList hitTestDrawables(const QPointF& ndc);
    Q_INVOKABLE QStringList hitTestDrawables() { return hitTestDrawables(QPointF()); }
    Q_INVOKABLE void updateSelection();
    Q_INVOKABLE void selectCurrentModel();
    Q_INVOKABLE void detachSelectedItems();
    // Attaches the current item to the front-most attachable drawable at the point, or leaves
    // it free.
    Q_INVOKABLE void updateItemAttach(const QPointF& ndc);
    Q_INVOKABLE void updateItemAttach() { updateItemAttach(QPointF()); }
    // Outlines in window pixels.
    Q_INVOKABLE QList<QList<QPointF>> hitPolygons() const;
    Q_INVOKABLE QList<QList<QPointF>> hitPolygonEdges() const;
    Q_INVOKABLE QList<QList<QPointF>> highlightPolygons() const;
    Q_INVOKABLE QList<QList<QPointF>> highlightPolygonEdges() const;
    Q_INVOKABLE QList<QList<QPointF>> highlightDrawable(const QString& id) const;
    Q_INVOKABLE QList<QList<QPointF>> highlightDrawables(const QStringList& ids) const;
    Q_INVOKABLE void resetHighlightObject();
    Q_INVOKABLE void clearItemSelection();

    // ---- Background
    Q_INVOKABLE void setBackgroundColor(const QColor& color);
    // Nothing when the URL names no existing local file.
    Q_INVOKABLE void setBackgroundImageUrl(const QUrl& url);
    Q_INVOKABLE void setBackgroundInvisible();

    // ---- Navigation: the selected items, else the selected models; locked items never move
    Q_INVOKABLE void zoom(float scale, const QPointF& center);
    Q_INVOKABLE void zoom(float scale) { zoom(scale, QPointF()); }
    Q_INVOKABLE void zoomScene(float scale, const QPointF& center);
    Q_INVOKABLE void zoomScene(float scale) { zoomScene(scale, QPointF()); }
    Q_INVOKABLE void rotate(float degree, const QPointF& center);
    Q_INVOKABLE void move(const QPointF& current, const QPointF& last);
    Q_INVOKABLE void moveScene(const QPointF& current, const QPointF& last);
    Q_INVOKABLE void reset();
    // The view, every own model and every free item back to their start placement.
    Q_INVOKABLE void resetAll();

    // ---- Frames and capture
    // Both ask for the next delivered frame and return the request's number. The quick one saves
    // it as a screenshot file; the other stores it in the image provider as
    // "screenshot/<id>/<number>" and announces that id with screenshotCaptured.
    Q_INVOKABLE int quickCaptureImage();
    Q_INVOKABLE int captureImage();
    // The stored capture cropped by fractions of its width and height, saved or copied; a crop
    // leaving the image takes the whole image.
    Q_INVOKABLE void saveCaptureImage(const QString& path, float cropX, float cropY, float cropW,
                                      float cropH);
    Q_INVOKABLE bool copyCaptureImage(const QString& path, float cropX, float cropY, float cropW,
                                      float cropH);
    Q_INVOKABLE void removeCaptureImage(const QString& path);
    // Copies the image to the clipboard and writes it as "selvo VEVO <date> <time>.png" into the
    // screenshot folder; false, after a warning box, when no file was written.
    Q_INVOKABLE bool saveImage(const QImage& image);
    // Remembers whether the virtual camera runs, so that the next start turns it on again.
    Q_INVOKABLE void saveVCamActive();
    // Grabs of `scene` after each scene update while a frame consumer is active; `captureArea`
    // goes to the video outputs under "selvo VEVO <id>".
    Q_INVOKABLE void setCaptureItems(QQuickItem* scene, QQuickItem* captureArea);
    // One frame to the consumers: the virtual camera, the pending capture requests and the
    // running recorder.
    void sendImage(QImage image);
    Q_INVOKABLE void setCurrentItemModelId(int modelId);
    Q_INVOKABLE bool fileExists(const QUrl& url) const;
    Q_INVOKABLE QPoint cursorPos() const;
    // The render item under `parent`, following its size and drawing the scene once per tick.
    Q_INVOKABLE void createRhiTextureItem(QQuickItem* parent);
    Q_INVOKABLE void setRenderSizeFixed(bool fixed);
    Q_INVOKABLE void saveWindowPosition(int x, int y);

public Q_SLOTS:
    void resetParameterSettingsWindow();
    void resetItemParameterSettingsWindow();

Q_SIGNALS:
    void motionContextChanged();
    void expressionContextChanged();
    void parameterSettingsContextChanged();
    void itemParameterSettingsContextChanged();
    void itemMotionContextChanged();
    void itemExpressionContextChanged();
    void sceneNameChanged();
    void modelNameChanged();
    void editedDocumentChanged();
    void recordingChanged();
    void userMessageChanged(const QString& message);
    void userMessageLinkChanged(const QString& link);
    void unsavedSettingsFilesChanged();
    void closeRequested();
    void closed();
    void afterSceneUpdating();
    void sceneModelContextChanged();
    void itemAttachChanged();
    void imageCaptured(int number, const QImage& image);
    void screenshotCaptured(const QString& path);
    void stayOnTopChanged(bool onTop);
    void highlightObjectChanged();
    void hasModelChanged();
    void hasLocalModelChanged();
    void hasItemChanged();
    void currentModelIsLocalChanged();
    void renderSizeFixedChanged(bool fixed);
    void currentModelIdChanged();

private:
    struct Private;

    void connectScene(Scene* scene);
    // Tells what waits of the settings file's notices and every later one, and follows whether its
    // saves fail.
    void followSettingsNotices(SettingsFileNotices* notices);
    // Those of settings.ini (while there is a hub) and of the windows' own file.
    QList<const SettingsFileNotices*> settingsNotices() const;
    void onCurrentModelChanged(Model* model);
    void onItemRemoved(Framework::SceneObjectId id);
    // The model, asked about or not, replaced by the model at url.
    void replaceModel(Model* model, const QUrl& url);
    void updateHasModel();
    void updateHasLocalModel();
    void updateHasItem();
    void updateCurrentModelIsLocal();
    // After the current model's settings were written.
    void currentModelSaved();
    void grabFrame(QQuickItem* scene);
    // The next request number, whose frame goes to `onFrame` once.
    int requestCapture(std::function<void(int, const QImage&)> onFrame);
    // Empty when the picture is written; otherwise the reason in a person's words.
    QString writeScreenshot(const QImage& image, const QString& folder, const QString& fileName);

    bool m_hasModel = false;
    bool m_hasLocalModel = false;
    bool m_hasItem = false;
    bool m_currentModelIsLocal = false;
    QPointer<VCam::VCam> m_vcam;
    QPointer<CameraContext> m_cameraContext;
    QPointer<MocopiSceneContext> m_mocopiSceneContext;
    QPointer<EffectContext> m_effectContext;
    QPointer<MotionContext> m_motionContext;
    QPointer<MotionContext> m_itemMotionContext;
    QPointer<ExpressionContext> m_expressionContext;
    QPointer<ExpressionContext> m_itemExpressionContext;
    QPointer<ParameterSettingsContext> m_parameterSettingsContext;
    QPointer<ParameterSettingsContext> m_itemParameterSettingsContext;
    QPointer<SceneModelContext> m_sceneModelContext;
    QPointer<SceneObjectContext> m_sceneObjectContext;
    QPointer<SceneContext> m_sceneContext;
    QPointer<MotionRecorderContext> m_motionRecorder;
    QPointer<SaveQuestions> m_saveQuestions;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
