#pragma once
// Makes the family the application carries among its resources the application font at start.
// GUI thread.

#include <QFont>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class FontManager : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* carriedFamily = "Noto Sans JP";
    static constexpr const char* regularFontFile = ":/qml/fonts/NotoSansJP-Regular.otf";
    static constexpr const char* boldFontFile = ":/qml/fonts/NotoSansJP-Bold.otf";

    explicit FontManager(QObject* parent = nullptr);

    void setFont(const QString& family);
    QFont font();
};

} // namespace Tavrin::Selvo::Vevo
