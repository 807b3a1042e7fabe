// The camera window's adjuster row and panel under Qt Quick Test, over real row objects: the QML
// asks the context property "rows" for them and feeds their live values.
#include "qml/adjuster_item.hpp"

#include <QJSEngine>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace
{

using Tavrin::Selvo::Vevo::Qml::AdjusterItem;

class Rows : public QObject
{
    Q_OBJECT

public:
    // A row object owned here, so that the engine never collects it.
    Q_INVOKABLE QObject* make(int index, const QString& id)
    {
        auto* row = new AdjusterItem(index, id, this);
        QJSEngine::setObjectOwnership(row, QJSEngine::CppOwnership);
        return row;
    }
    Q_INVOKABLE void feed(QObject* row, float value)
    {
        if (auto* item = qobject_cast<AdjusterItem*>(row))
        {
            item->setValue(value);
        }
    }
    Q_INVOKABLE float lowerScale(QObject* row) const
    {
        auto* item = qobject_cast<AdjusterItem*>(row);
        return item ? item->lowerScale() : 0.0f;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("rows", &m_rows);
    }

private:
    Rows m_rows;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(adjuster, Setup)

#include "adjuster_quick_test.moc"
