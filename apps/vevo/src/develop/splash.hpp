#pragma once
// The start-up splash screen: the picture it is given, with the application version drawn over it.

#include <QSplashScreen>
#include <QString>

namespace Tavrin::Selvo::QtEx
{

class Splash : public QSplashScreen
{
    Q_OBJECT

public:
    explicit Splash(const QString& version);

    QString version() const;

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_version;
};

} // namespace Tavrin::Selvo::QtEx
