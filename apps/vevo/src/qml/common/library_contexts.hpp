#pragma once
// The model, item and background libraries' application-wide contexts in their least form: what
// the scene windows use of them already. Dropping files on a scene window places them as
// temporary items of the current scene; the scene window's background falls back to the default
// picture. GUI thread.

#include <QAbstractListModel>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class Settings;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class RegisteredModelList;

// Where the libraries' file dialogs start: the settings' last chosen folder, else the desktop,
// else the home folder, whichever is the first that exists.
QString libraryStartFolder(const Settings* settings);

class MainContext;

// The model list window's operations on the model library. Failures of the user's actions end in
// an error box with their code; the settings keep what their layer left.
class RegisteredModelContext : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("qml/main/main_context.hpp")
    Q_PROPERTY(QAbstractListModel* list READ list CONSTANT)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(float progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool hasNewModel READ hasNewModel WRITE setHasNewModel NOTIFY hasNewModelChanged)

public:
    explicit RegisteredModelContext(VevoCore* core, QObject* parent = nullptr);

    QAbstractListModel* list() const;
    RegisteredModelList* modelList() const { return m_list; }
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    float progress() const { return m_progress; }
    void setProgress(float progress);
    bool hasNewModel() const;
    void setHasNewModel(bool flag);

    // A new scene window with the model; its scene's id, or -1.
    Q_INVOKABLE int addScene(const QString& path);
    // Asks for a model3.json and returns at once; `chosen` gets its path once the user has chosen,
    // or an empty text.
    Q_INVOKABLE void selectModel(const QJSValue& chosen);
    // Whether registering would overwrite an installed model folder of the same name.
    Q_INVOKABLE bool existModel(const QString& path) const;
    // The registered model3.json, which becomes a favourite; empty after the error box. A model
    // whose files cannot be read is registered all the same, and the message area of the window
    // that asked (an error box without one) says at once, by the model's name, which file keeps
    // it from opening.
    Q_INVOKABLE QString registerModel(const QString& path,
                                      Tavrin::Selvo::Vevo::Qml::MainContext* window = nullptr);
    Q_INVOKABLE void unregisterModel(const QString& urlString);
    Q_INVOKABLE void saveModel(const QString& urlString);
    Q_INVOKABLE void downloadModel(const QString& urlString);
    // Every catalogue model not installed, one at a time; ignored while a batch runs.
    Q_INVOKABLE void downloadAllModels();
    Q_INVOKABLE void updateModel(int index);
    // Asks for a picture and returns at once; `chosen` gets its file URL once the user has chosen,
    // or an empty text.
    Q_INVOKABLE void selectImage(const QJSValue& chosen);

Q_SIGNALS:
    void busyChanged();
    void progressChanged();
    void hasNewModelChanged();

private:
    void modelRegistered(const QString& srcPath, const QString& registeredPath, bool downloaded);
    // False after the [E400] box.
    bool download(const QUrl& url, const QString& text);

    QPointer<VevoCore> m_core;
    RegisteredModelList* m_list = nullptr;
    bool m_busy = false;
    float m_progress = 0.0F;
};

class RegisteredItemList;

// The item list window's operations on the item library, and the drops of files on a scene
// window. Failures of the user's actions end in an error box with their code; nothing is thrown
// to QML.
class RegisteredItemContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* list READ list CONSTANT)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(float progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(
        bool hasNewTavrinItem READ hasNewTavrinItem WRITE setHasNewTavrinItem NOTIFY hasNewTavrinItemChanged)
    Q_PROPERTY(bool hasNewAnimatedItem READ hasNewAnimatedItem WRITE setHasNewAnimatedItem NOTIFY
                   hasNewAnimatedItemChanged)
    Q_PROPERTY(
        bool hasNewStillItem READ hasNewStillItem WRITE setHasNewStillItem NOTIFY hasNewStillItemChanged)

public:
    explicit RegisteredItemContext(VevoCore* core, QObject* parent = nullptr);

    QAbstractListModel* list() const;
    RegisteredItemList* itemList() const { return m_list; }
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    float progress() const { return m_progress; }
    void setProgress(float progress);
    // The settings' new-entry flags of the three kinds; each setter signals on every call.
    bool hasNewTavrinItem() const;
    void setHasNewTavrinItem(bool flag);
    bool hasNewAnimatedItem() const;
    void setHasNewAnimatedItem(bool flag);
    bool hasNewStillItem() const;
    void setHasNewStillItem(bool flag);

    // Asks for a file (or, for animated items, a folder of frames) of the kind ("Tavrin",
    // "still", "animated") and registers it as a favourite; any other kind asks nothing.
    Q_INVOKABLE void registerItem(const QString& itemType, bool animatedFolder = false);
    Q_INVOKABLE void unregisterItem(const QString& urlString);
    // Places a registered item in front of the current scene's objects.
    Q_INVOKABLE void addItem(const QString& urlString);
    // Places the picture, model file or folder of frames in the current scene without
    // registering it. An empty address, a folder without pictures or no current scene adds
    // nothing; a file that fails to load is reported in an error box.
    Q_INVOKABLE void addTemporaryItem(const QUrl& url);
    // Reads the properties of a chosen .vevo.json into the item's entry (in memory; itemLoaded
    // then offers to save); a failure leaves the entry as it was.
    Q_INVOKABLE void loadItem(const QString& urlString);
    Q_INVOKABLE void saveItem(const QString& urlString);
    Q_INVOKABLE void downloadItem(const QString& urlString, const QString& itemType);
    // Every catalogue item not installed, one at a time; ignored while a batch runs.
    Q_INVOKABLE void downloadAllItems();
    Q_INVOKABLE void updateItem(int index);

Q_SIGNALS:
    void itemLoaded();
    void busyChanged();
    void progressChanged();
    void hasNewTavrinItemChanged();
    void hasNewAnimatedItemChanged();
    void hasNewStillItemChanged();

private:
    void itemRegistered(const QString& srcPath, const QString& registeredPath, bool downloaded);
    // The current-scene step of both adds.
    void addToScene(const QUrl& url);
    // False after the [E400] box.
    bool download(const QUrl& url, const QString& text);

    RegisteredItemList* m_list = nullptr;
    QPointer<VevoCore> m_core;
    bool m_busy = false;
    float m_progress = 0.0F;
};

class BackgroundList;

// The background window's operations on the background library. Failures end in an error box
// with their code; nothing is thrown to QML.
class BackgroundContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* list READ list CONSTANT)
    Q_PROPERTY(QUrl defaultBackground READ defaultBackground CONSTANT)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(float progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(
        bool hasNewBackground READ hasNewBackground WRITE setHasNewBackground NOTIFY hasNewBackgroundChanged)

public:
    // Videos from this size on are registered only after the user confirms.
    static constexpr qint64 largeVideoBytes = 100 * 1024 * 1024;

    explicit BackgroundContext(VevoCore* core, QObject* parent = nullptr);

    QAbstractListModel* list() const;
    BackgroundList* backgroundList() const { return m_list; }
    // The local-file address of the default background picture, whether or not it exists.
    QUrl defaultBackground() const;
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    float progress() const { return m_progress; }
    void setProgress(float progress);
    bool hasNewBackground() const;
    // Emits on every call, also when the flag does not change.
    void setHasNewBackground(bool flag);

    Q_INVOKABLE void registerBackground();
    Q_INVOKABLE void registerVideo();
    Q_INVOKABLE void registerVideo(const QString& path);
    Q_INVOKABLE void unregisterBackground(const QString& urlString);
    Q_INVOKABLE void downloadBackground(int index);
    Q_INVOKABLE void downloadAllBackgrounds();
    Q_INVOKABLE void updateBackground(int index);

Q_SIGNALS:
    void busyChanged();
    void progressChanged();
    void hasNewBackgroundChanged();
    void sizeCheckRequired(const QString& path);

private:
    // Asks for a file and returns at once; `chosen` gets it once chosen, when its type begins with
    // prefix (not when cancelled, nor after the box that says its type is wrong).
    void chooseFile(const QString& caption, const QString& filter, const QString& prefix,
                    std::function<void(const QString&)> chosen);
    // False after the [E400] box.
    bool download(int index);

    BackgroundList* m_list = nullptr;
    QPointer<VevoCore> m_core;
    bool m_busy = false;
    float m_progress = 0.0F;
};

} // namespace Tavrin::Selvo::Vevo::Qml
