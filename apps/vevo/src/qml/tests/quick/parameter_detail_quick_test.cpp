// The detail panel and its curve area under Qt Quick Test, over panels of the sample character's
// rows in a real hub (private HOME): the QML asks "panels" for the panel of a kind of connection,
// and hands it the curve area to show the shared painter in, as the parameter window's context
// does. Any QML warning fails the run.
#include "qml/curve/curve_painter.hpp"
#include "qml/curve/curve_painter_interface.hpp"
#include "qml/curve/parameter_detail_panel.hpp"
#include "sample_hub_quick_test.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;
using Tracking = Framework::VevoSettings::TrackingConnection;
using Automation = Framework::VevoSettings::AutomationConnection;

class Panels : public QObject
{
    Q_OBJECT

public:
    explicit Panels(Vevo::Model* model) : m_model(model)
    {
        Framework::VevoSettings* document = model->vevoSettings();
        for (Vevo::ControlParameter* row : model->controlParameters())
        {
            auto* parameter = qobject_cast<Vevo::TavrinControlParameter*>(row);
            if (parameter == nullptr)
                continue;
            if (parameter->isPhysicsOutput())
                m_physics = row;
            else if (!document->connection(row->id()) && m_tracked == nullptr)
                m_tracked = row;
            else if (!document->connection(row->id()) && m_automated == nullptr)
                m_automated = row;
        }
        if (m_tracked)
            document->addTrackingConnection(
                Tracking::create(QStringLiteral("CustomSource"), m_tracked->id()));
        if (m_automated)
            document->addAutomationConnection(Automation::create(m_automated->id(), 0.0f, 1.0f));
    }
    ~Panels() override { m_painter.attach(nullptr); }

    bool complete() const { return m_physics && m_tracked && m_automated; }

    // A new panel of a "tracking" (with the identity curve), "automation" or "physics" row.
    Q_INVOKABLE QObject* make(const QString& kind)
    {
        Vevo::ControlParameter* row = kind == QLatin1String("physics")      ? m_physics.data()
                                      : kind == QLatin1String("automation") ? m_automated.data()
                                                                            : m_tracked.data();
        if (row == m_tracked)
        {
            row->deserializeCurve(QStringLiteral(
                R"({"keyframes":[{"type":1,"point":{"x":0,"y":0}},{"type":0,"point":{"x":1,"y":1}}]})"));
        }
        return new Vevo::Qml::ParameterDetailPanel(row, &m_painter, this);
    }

    // Shows the painter in a curve area with the panel's curve.
    Q_INVOKABLE void attach(QQuickItem* area, QObject* panel)
    {
        auto* detail = qobject_cast<Vevo::Qml::ParameterDetailPanel*>(panel);
        m_painter.attach(area);
        m_painter.setCurveNode(std::make_unique<Vevo::Qml::CurvePainterInterface>(
            detail ? detail->parameterControl() : nullptr));
    }

    Q_INVOKABLE QVariantList points(QObject* panel) const
    {
        QVariantList result;
        if (auto* detail = qobject_cast<Vevo::Qml::ParameterDetailPanel*>(panel);
            detail && detail->parameterControl())
        {
            for (const QVector2D& p : detail->parameterControl()->curveAnchorPoints())
                result.append(QPointF(p.toPointF()));
        }
        return result;
    }

    // The interpolation type of each point of the panel's curve (1 linear, 2 step, 3 inverted
    // step, 4 Bezier).
    Q_INVOKABLE QVariantList types(QObject* panel) const
    {
        QVariantList result;
        if (auto* detail = qobject_cast<Vevo::Qml::ParameterDetailPanel*>(panel);
            detail && detail->parameterControl())
        {
            Vevo::ControlParameter* row = detail->parameterControl();
            for (int i = 0; i <= row->endCurvePointIndex(); ++i)
                result.append(int(row->curveInterpolationType(i)));
        }
        return result;
    }

    // The stored follow rate of the panel's tracking connection.
    Q_INVOKABLE double storedDelay(QObject* panel) const
    {
        auto* detail = qobject_cast<Vevo::Qml::ParameterDetailPanel*>(panel);
        return detail && detail->parameterControl()
                   ? double(detail->parameterControl()->delay().value_or(-1.0f))
                   : -1.0;
    }

private:
    Vevo::Model* m_model;
    QPointer<Vevo::ControlParameter> m_physics;
    QPointer<Vevo::ControlParameter> m_tracked;
    QPointer<Vevo::ControlParameter> m_automated;
    Vevo::CurvePainter m_painter;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(Panels* panels) : m_panels(panels) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("panels", m_panels);
    }

private:
    Panels* m_panels;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.model)
            return 1;
        Panels panels(sample.model);
        if (!panels.complete())
        {
            std::fprintf(stderr, "the sample character lacks a kind of row\n");
            return 1;
        }
        Setup setup(&panels);
        result = quicktest::runQuickTests(argc, argv, "parameter_detail", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "parameter_detail_quick_test.moc"
