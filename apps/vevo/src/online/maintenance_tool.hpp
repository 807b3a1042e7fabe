#pragma once
// The wrapper of the application's update tool. GUI thread.

#include <QObject>

class QNetworkAccessManager;

namespace Tavrin::Selvo::Vevo
{

class MaintenanceTool : public QObject
{
    Q_OBJECT

public:
    explicit MaintenanceTool(QNetworkAccessManager* network, QObject* parent = nullptr);

private:
    QNetworkAccessManager* m_network;
};

} // namespace Tavrin::Selvo::Vevo
