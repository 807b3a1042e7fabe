#pragma once
// The application's own clipboard for a model's live settings document, so that the tracking
// settings of one model can be pasted onto another. Not saved; lives on the GUI thread.

#include <QByteArray>
#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class Clipboard : public QObject
{
    Q_OBJECT

public:
    explicit Clipboard(QObject* parent = nullptr);

    void setVevoJson(const QByteArray& document);
    QByteArray vevoJson() const;

Q_SIGNALS:
    void vevoJsonChanged();

private:
    QByteArray document;
};

} // namespace Tavrin::Selvo::Vevo
