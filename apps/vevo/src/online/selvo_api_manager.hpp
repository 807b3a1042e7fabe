#pragma once
// The marketplace search client. GUI thread.

#include <QObject>

class QNetworkAccessManager;

namespace Tavrin::Selvo::Vevo
{

class SelvoApiManager : public QObject
{
    Q_OBJECT

public:
    explicit SelvoApiManager(QNetworkAccessManager* network, QObject* parent = nullptr);

private:
    QNetworkAccessManager* m_network;
};

} // namespace Tavrin::Selvo::Vevo
