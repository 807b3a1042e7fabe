#pragma once
// The plug-in window's context: the plug-in API server's switch and port, the registered and the
// downloadable plug-ins, and their row operations. It holds nothing of its own: everything is the
// plug-in manager's, and a write equal to the current value calls nothing. GUI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class ApiPluginManager;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ApiPluginContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)
    Q_PROPERTY(QAbstractListModel* list READ list CONSTANT)
    Q_PROPERTY(QAbstractListModel* downloadList READ downloadList CONSTANT)

public:
    explicit ApiPluginContext(ApiPluginManager* plugins, QObject* parent = nullptr);

    int port() const;
    // Refused by the manager while the server listens.
    void setPort(int port);
    bool listening() const;
    void setListening(bool listening);
    QAbstractListModel* list() const;
    QAbstractListModel* downloadList() const;

    // A connected plug-in is told its launch button was clicked; any other is started after its
    // digest check.
    Q_INVOKABLE void launchPlugin(qsizetype row);
    Q_INVOKABLE void openParentDirectory(qsizetype row);
    Q_INVOKABLE void downloadPlugin(qsizetype row);
    Q_INVOKABLE void openDownloadDirectory(qsizetype row);
    Q_INVOKABLE void removePlugin(qsizetype row);

Q_SIGNALS:
    void portChanged(int port);
    void listeningChanged(bool listening);

private:
    QPointer<ApiPluginManager> m_plugins;
};

} // namespace Tavrin::Selvo::Vevo::Qml
