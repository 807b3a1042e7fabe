#pragma once
// Keeps a Qt Quick item as large as its parent item, whatever parent it gets later. Owned by the
// item it resizes.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace Tavrin::Selvo::Vevo
{

class ParentFiller : public QObject
{
    Q_OBJECT

public:
    explicit ParentFiller(QQuickItem* target);

private Q_SLOTS:
    void resetParent(QQuickItem* parent);

private:
    void resize();

    QPointer<QQuickItem> target;
    QMetaObject::Connection widthConnection;
    QMetaObject::Connection heightConnection;
};

} // namespace Tavrin::Selvo::Vevo
