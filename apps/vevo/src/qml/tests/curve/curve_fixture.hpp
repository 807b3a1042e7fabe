#pragma once
// The sample character in a hub scene, with the ids of a parameter that tracks, one that the
// physics drives and one without any connection, rows of a range the test chooses, and the map
// from curve space to the pixels of the curve area.

#include "hub_fixture.hpp"

#include "qml/curve/curve_painter.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace curvetest
{

using namespace Tavrin::Selvo;
using Vevo::ControlParameter;
using Tracking = Framework::VevoSettings::TrackingConnection;
using Automation = Framework::VevoSettings::AutomationConnection;

// A row of a model parameter whose range and default the test sets.
class RangedRow final : public Vevo::TavrinControlParameter
{
public:
    RangedRow(const QString& id, Vevo::Model* model, float min, float max, float defaultValue)
        : TavrinControlParameter(id, model), m_min(min), m_max(max), m_default(defaultValue)
    {
    }
    float defaultValue() const override { return m_default; }
    float max() const override { return m_max; }
    float min() const override { return m_min; }

private:
    float m_min;
    float m_max;
    float m_default;
};

// Item pixels of a point in curve space.
inline QPointF pixel(double x, double y)
{
    return {53.0 + 256.0 * x, 275.0 - 256.0 * y};
}

// Curve text of linear points, the last one ending the curve.
inline QString curveText(const QList<QPointF>& points, int type = 1)
{
    QJsonArray keyframes;
    for (qsizetype i = 0; i < points.size(); ++i)
    {
        keyframes.append(
            QJsonObject{{QStringLiteral("type"), i + 1 < points.size() ? type : 0},
                        {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), points[i].x()},
                                                              {QStringLiteral("y"), points[i].y()}}}});
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("keyframes"), keyframes}}).toJson(QJsonDocument::Compact));
}

class CurveTest : public Vevo::Testing::HubTest
{
protected:
    CurveTest()
    {
        auto [scene, added] = hub->addScene(Vevo::Testing::sampleUrl());
        model = added;
        if (model == nullptr)
            return;
        document = model->vevoSettings();
        const QList<QString> outputs = model->physics() ? model->physics()->outputIds() : QList<QString>();
        for (const Framework::Parameter* parameter : model->parameters())
        {
            const QString id = parameter->id();
            if (outputs.contains(id))
                physicsId = id;
            else if (document->trackingConnection(id))
                trackedId = id;
            else if (!document->connection(id))
                freeId = id;
        }
    }

    void SetUp() override
    {
        ASSERT_NE(model, nullptr);
        ASSERT_FALSE(physicsId.isEmpty());
        ASSERT_FALSE(trackedId.isEmpty());
        ASSERT_FALSE(freeId.isEmpty());
    }

    ControlParameter* row(const QString& id) const
    {
        return model->controlParameter(id, ControlParameter::Any);
    }

    // A row of freeId with a fresh tracking connection, its range and default chosen; the model
    // owns it.
    RangedRow* trackedRow(float min, float max, float defaultValue)
    {
        if (!document->connection(freeId))
            document->addTrackingConnection(Tracking::create(QStringLiteral("CustomSource"), freeId));
        return new RangedRow(freeId, model, min, max, defaultValue);
    }

    QList<QVector2D> points(const ControlParameter* r) const { return r->curveAnchorPoints(); }

    Vevo::Model* model = nullptr;
    Framework::VevoSettings* document = nullptr;
    QString physicsId;
    QString trackedId;
    QString freeId;
    Vevo::CurvePainter painter;
};

} // namespace curvetest
