#pragma once
// The effect targets of one scene window (background, models, the whole picture), as the effect
// window edits them: applies whole scene effect objects, resets the targets, and takes the
// background out of the model picture while the background or model target is on. Its preset
// side saves the targets as effect presets, applies, imports, removes and downloads them; the
// failures of the user's actions end in an error box with their code. Object name "Effect".
// GUI thread.

#include "effects/effect.hpp"

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class EffectList;

class EffectContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* backgroundEffect READ backgroundEffect CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* modelEffect READ modelEffect CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* overallEffect READ overallEffect CONSTANT)
    Q_PROPERTY(bool hasNewEffect READ hasNewEffect WRITE setHasNewEffect NOTIFY hasNewEffectChanged)
    Q_PROPERTY(QAbstractListModel* list READ list CONSTANT)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY imagePathChanged)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(float progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    // Looks the scene up once; from then on it applies the scene's restored effect objects.
    EffectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The scene's targets; null without the scene.
    Effect* backgroundEffect() const;
    Effect* modelEffect() const;
    Effect* overallEffect() const;
    // Whether effect presets arrived that the user has not seen; the settings keep it.
    bool hasNewEffect() const;
    void setHasNewEffect(bool value);

    // Each target from its member of a scene effect object; a target without one is reset.
    void loadEffect(const QJsonObject& effect);

    Q_INVOKABLE void resetAllEffect();
    Q_INVOKABLE void resetBackgroundEffect();
    Q_INVOKABLE void resetModelEffect();
    Q_INVOKABLE void resetOverallEffect();

    // ---- Presets
    QAbstractListModel* list() const;
    EffectList* effectPresetList() const { return m_list; }
    // The name typed for the preset being saved, and the image provider key of its captured
    // picture; both setters always emit.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name);
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& path);
    // A download of every catalogue preset runs, and the share of it already handled.
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    float progress() const { return m_progress; }
    void setProgress(float progress);
    // The rows' display names, in row order.
    QStringList effectList() const;

    // Whether an installed preset file carries the typed name before ".effect.json".
    Q_INVOKABLE bool existEffect() const;
    Q_INVOKABLE void registerEffect();
    Q_INVOKABLE void registerEffects();
    // Every "*.effect.json" below path, following no links and at most 16 folders deep.
    Q_INVOKABLE void registerEffects(const QString& path);
    // The scene's current effects as the preset named fileName, its icon cut from the picture at
    // imagePath by fractions of the picture's width and height.
    Q_INVOKABLE void createEffect(float cropX, float cropY, float cropW, float cropH);
    // Removes the preset folder that holds the file urlString names, when it lies directly in the
    // user effect folder.
    Q_INVOKABLE void unregisterEffect(const QString& urlString);
    // Applies row i's preset; an unreadable file ends in an error box and changes nothing.
    Q_INVOKABLE void loadEffect(int i);
    // Applies the first row named name (case-sensitive); no such row changes nothing. Throws
    // std::runtime_error like loadEffectObject.
    void loadEffect(const QString& name);
    // The preset file's object; empty when the text is not a JSON object. Throws
    // std::runtime_error "Failed to open json file!" when it cannot be read.
    QJsonObject loadEffectObject(const QUrl& url) const;
    Q_INVOKABLE void downloadEffect(int index);
    // Every catalogue preset not installed, one at a time; ignored while a batch runs.
    Q_INVOKABLE void downloadAllEffects();
    Q_INVOKABLE void updateEffect(int index);

Q_SIGNALS:
    void hasNewEffectChanged();
    void fileNameChanged();
    void imagePathChanged();
    void busyChanged();
    void progressChanged();

public Q_SLOTS:
    // Called with a target's combined flag. The background leaves the scene (mode 0) when the
    // first of the background and model targets switches on, and the mode it had comes back when
    // the last of them switches off; repeated calls change nothing.
    void updateSceneSepareate(bool separate);

private:
    // Row i's preset applied; throws like loadEffectObject.
    void applyPreset(int i);
    void registerEffectsBelow(const QString& path, int depth);
    // False after the [E400] box.
    bool download(int index);

    QPointer<VevoCore> m_core;
    QPointer<Scene> m_scene;
    bool m_separated = false;
    EffectList* m_list = nullptr;
    QString m_fileName;
    QString m_imagePath;
    bool m_busy = false;
    float m_progress = 0.0F;
};

} // namespace Tavrin::Selvo::Vevo::Qml
