#pragma once
// The one object every script sees as both "Vevo" and "vevo": application facts, the scenes,
// models and items, the registry of input parameters, messages, opening files, colours, dialogs
// and timers. It reaches the application only through the delegate of the shared state, read at
// each call. GUI thread.

#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>

#include <QColor>
#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;

namespace Tavrin::Selvo::Framework
{

// True for the names of the event functions that answer the user's input.
bool isInputEvent(const QString& name);

class ScriptGlobalObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QJsonArray parameters READ parametersCached)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptScene*> scenes READ scenes)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptModel*> models READ models)
    Q_PROPERTY(QList<Tavrin::Selvo::Framework::ScriptItem*> items READ items)
    Q_PROPERTY(QString applicationVersion READ applicationVersion CONSTANT)
    Q_PROPERTY(QObject* currentModel READ currentModel)
    Q_PROPERTY(QObject* currentScene READ currentScene)
    Q_PROPERTY(QString iniPath READ iniPath CONSTANT)
    Q_PROPERTY(QString qmlIniPath READ qmlIniPath CONSTANT)
    Q_PROPERTY(int currentWindow READ currentWindow WRITE setCurrentWindow)
    Q_PROPERTY(QString currentSceneId READ currentSceneId)
    Q_PROPERTY(QJsonArray registeredModels READ registeredModelsCached)
    Q_PROPERTY(QJsonArray registeredItems READ registeredItemsCached)
    Q_PROPERTY(int fps READ fps CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(QStringList shaderEffectLayerIds READ shaderEffectLayerIdsCached CONSTANT)

public:
    // One scheduled call: the function and the four arguments it always receives.
    struct Callback
    {
        QJSValue callback;
        QJSValue arg0;
        QJSValue arg1;
        QJSValue arg2;
        QJSValue arg3;
    };

    explicit ScriptGlobalObject(QObject* parent = nullptr);
    ~ScriptGlobalObject() override;

    // The object under which the script scenes are searched.
    void setRoot(QObject* root);
    // Empties the four cached lists.
    void resetCache();

    QString version() const;
    QJsonArray parameters() const;
    QJsonArray parametersCached();
    QList<ScriptScene*> scenes() const;
    QList<ScriptModel*> models() const;
    QList<ScriptItem*> items() const;
    QString applicationVersion() const;
    QObject* currentModel() const;
    QObject* currentScene() const;
    QString iniPath() const;
    QString qmlIniPath() const;
    int currentWindow() const;
    // A negative number names no scene and is refused with a warning.
    void setCurrentWindow(int number);
    QString currentSceneId() const;
    QJsonArray registeredModels() const;
    QJsonArray registeredModelsCached();
    QJsonArray registeredItems() const;
    QJsonArray registeredItemsCached();
    int fps() const;
    int width() const;
    int height() const;
    QStringList shaderEffectLayerIds() const;
    QStringList shaderEffectLayerIdsCached();

    // Dialogs. Each is modal and returns at once: its answer comes to the callbacks later, from
    // the event loop. One dialog (or openFile question) at a time: a request while one is open
    // is refused with a warning.
    Q_INVOKABLE void openColorDialog(const QJSValue& selectedCallback, const QJSValue& canceledCallback = {},
                                     const QJSValue& changedCallback = {});
    Q_INVOKABLE void openListDialog(const QString& title, const QString& text, const QStringList& list,
                                    const QJSValue& selectedCallback, const QJSValue& canceledCallback = {},
                                    const QJSValue& changedCallback = {});
    Q_INVOKABLE void openTextDialog(const QString& title, const QString& text,
                                    const QJSValue& selectedCallback, const QJSValue& canceledCallback = {},
                                    const QJSValue& changedCallback = {});
    Q_INVOKABLE void openMultiTextDialog(const QString& title, const QString& text,
                                         const QJSValue& selectedCallback,
                                         const QJSValue& canceledCallback = {},
                                         const QJSValue& changedCallback = {});
    Q_INVOKABLE void openIntDialog(const QString& title, const QString& text, int min = 0, int value = 0,
                                   int max = 100, const QJSValue& selectedCallback = {},
                                   const QJSValue& canceledCallback = {},
                                   const QJSValue& changedCallback = {});
    Q_INVOKABLE void openFloatDialog(const QString& title, const QString& text, float min = 0.0f,
                                     float value = 0.0f, float max = 100.0f,
                                     const QJSValue& selectedCallback = {},
                                     const QJSValue& canceledCallback = {},
                                     const QJSValue& changedCallback = {});
    Q_INVOKABLE void openErrorDialog(const QString& title, const QString& text,
                                     const QJSValue& acceptedCallback = {});
    Q_INVOKABLE void openMessageDialog(const QString& title, const QString& text,
                                       const QJSValue& acceptedCallback = {},
                                       const QJSValue& canceledCallback = {},
                                       const QString& detail = QString());

    Q_INVOKABLE QColor rgba(float r, float g, float b, float a) const;
    Q_INVOKABLE QColor rgb(float r, float g, float b) const;
    // Registers one input parameter made by a script; an object without "Id" registers nothing.
    Q_INVOKABLE void insertParameter(const QJSValue& json);

    // Timers: the function always receives four arguments. A period under 1 ms runs at 1 ms.
    Q_INVOKABLE int setInterval(int intervalMs, QJSValue callback, QJSValue arg0 = {}, QJSValue arg1 = {},
                                QJSValue arg2 = {}, QJSValue arg3 = {});
    // -1 stops the intervals of every script.
    Q_INVOKABLE void clearInterval(int id = -1);
    // Always 0: a one-shot timer has no id and cannot be stopped.
    Q_INVOKABLE int setTimeout(int intervalMs, QJSValue callback, QJSValue arg0 = {}, QJSValue arg1 = {},
                               QJSValue arg2 = {}, QJSValue arg3 = {});

    Q_INVOKABLE void showMessage(const QString& text);
    // Only from an input event function, for something that exists: asks the user and returns
    // at once, true when the question was asked; the file opens once the user has said Yes.
    Q_INVOKABLE bool openFile(const QString& path);
    Q_INVOKABLE QJsonArray currentParameters(const QString& modelId = QString());

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // False, with a warning, while another dialog of the scripts is open.
    bool beginModal(const char* what);
    // Shows the dialog as the one open dialog of the scripts; it goes once closed.
    void showModal(QDialog* dialog);
    // One input dialog, set up by the caller, shown with showModal.
    template <typename Setup>
    void runInputDialog(const char* what, const QString& title, const QJSValue& canceledCallback,
                        Setup&& setup);

    QHash<int, Callback> m_callbacks;
    QPointer<QObject> m_root;
    std::optional<QJsonArray> m_parameters;
    std::optional<QJsonArray> m_registeredModels;
    std::optional<QJsonArray> m_registeredItems;
    std::optional<QStringList> m_shaderEffectLayerIds;
    QPointer<QDialog> m_modal; // the open dialog, until it goes
};

} // namespace Tavrin::Selvo::Framework
