#pragma once
// The start-up splash screen: the picture it is given, with the application version drawn over it.

#include <QSplashScreen>
#include <QString>

namespace Tavrin::Selvo::QtEx
{

// Registers the widget pictures (":/widget/..."), which live in a static library; the splash
// does it itself.
void initWidgetResources();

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
