#pragma once
// The start-up splash screen: only the picture it is given. The version, a status text and a text
// colour are kept for its owner but never drawn over the picture.

#include <QColor>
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
    QString status() const;
    QColor textColor() const;
    void setTextColor(const QColor& color);
    // A new text repaints the window at once, even while start-up blocks the event loop, and is
    // announced; the current text changes nothing.
    void setStatus(const QString& status);

Q_SIGNALS:
    void statusChanged(const QString& status);

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_version;
    QString m_status;
    QColor m_textColor = Qt::white;
};

} // namespace Tavrin::Selvo::QtEx
