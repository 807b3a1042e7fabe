#pragma once
// The model editor link: a WebSocket client of the editor's external API that registers with the
// editor, polls for its approval, streams the linked model's parameter values on every frame and
// imports the models the editor exports. The settings hold every value but the lock; the token
// is kept in the keychain through them and never logged. GUI thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace Tavrin::Selvo::Framework
{
class Model;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// One request of the editor's API as the text that is sent: indented JSON, keys in the writer's
// order.
QByteArray editorRequest(const QString& method, const QJsonObject& data, qint64 timestamp);
// The model's parameters in its order as {"Id", "Value"} records; physics outputs only on request.
QJsonArray editorParameterFrame(const Framework::Model& model, bool includesPhysics);

class VantorContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl modelIcon READ modelIcon NOTIFY modelIconChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(bool modelLocked READ modelLocked WRITE setModelLocked NOTIFY modelLockedChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool sendingParameters READ sendingParameters WRITE setSendingParameters NOTIFY
                   sendingParametersChanged)
    Q_PROPERTY(
        bool includesPhysics READ includesPhysics WRITE setIncludesPhysics NOTIFY includesPhysicsChanged)
    Q_PROPERTY(bool physicsWindowOnly READ physicsWindowOnly WRITE setPhysicsWindowOnly NOTIFY
                   physicsWindowOnlyChanged)
    Q_PROPERTY(bool insertDelay READ insertDelay WRITE setInsertDelay NOTIFY insertDelayChanged)
    Q_PROPERTY(int maximumDelayMs READ maximumDelayMs CONSTANT)
    Q_PROPERTY(int delayMs READ delayMs WRITE setDelayMs NOTIFY delayMsChanged)
    Q_PROPERTY(bool notifyExported READ notifyExported WRITE setNotifyExported NOTIFY notifyExportedChanged)
    Q_PROPERTY(
        bool forceOverwriting READ forceOverwriting WRITE setForceOverwriting NOTIFY forceOverwritingChanged)

public:
    static constexpr int maximumDelay = 5000;

    // Frames are dropped while this much is still unsent to an editor that does not read.
    static constexpr qint64 maximumUnsentBytes = 4 * 1024 * 1024;

    explicit VantorContext(VevoCore* core, QObject* parent = nullptr);
    ~VantorContext() override;

    QUrl modelIcon() const;
    QString modelName() const;
    bool modelLocked() const;
    void setModelLocked(bool locked);
    int port() const;
    void setPort(int port);
    QString token() const;
    void setToken(const QString& token);
    bool active() const;
    void setActive(bool active);
    bool sendingParameters() const;
    void setSendingParameters(bool value);
    bool includesPhysics() const;
    void setIncludesPhysics(bool value);
    bool physicsWindowOnly() const;
    void setPhysicsWindowOnly(bool value);
    bool insertDelay() const;
    void setInsertDelay(bool value);
    int maximumDelayMs() const { return maximumDelay; }
    int delayMs() const;
    void setDelayMs(int value);
    bool notifyExported() const;
    void setNotifyExported(bool value);
    bool forceOverwriting() const;
    void setForceOverwriting(bool value);

    // Registers the model of an exported ".moc3" (the ".model3.json" beside it), then reloads
    // the linked model in place when the copy is its own file, else adds the copy to the linked
    // model's scene (the current scene without a linked model; only registered without either).
    Q_INVOKABLE void importFile(const QString& filePath);

    // The editor exported filePath: nothing unless offers are on; imported at once when
    // overwriting is forced; otherwise offered through modelExported.
    void handleExported(const QString& filePath);

Q_SIGNALS:
    void modelIconChanged(QUrl icon);
    void modelNameChanged(QString name);
    void modelLockedChanged(bool locked);
    void portChanged(int port);
    void tokenChanged(QString token);
    void activeChanged(bool active);
    void sendingParametersChanged(bool value);
    void includesPhysicsChanged(bool value);
    void physicsWindowOnlyChanged(bool value);
    void insertDelayChanged(bool value);
    void delayMsChanged(int value);
    void notifyExportedChanged(bool value);
    void forceOverwritingChanged(bool value);
    void modelExported(QString filePath, bool overwrite);

private:
    struct Private;
    QPointer<VevoCore> m_core;
    bool m_modelLocked = false;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
