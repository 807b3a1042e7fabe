#pragma once

// The model's physics, seen from the application: load, output weights, the on/off switch,
// gravity and wind. The state itself lives in the user model (its PhysicsEx) and outlives this
// object.
//
// GUI thread only.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector2D>

#include <vector>

namespace Vantor::Framework::Ex
{
class VantorUserModelEx;
}

namespace Tavrin::Selvo::Framework
{

class Physics : public QObject
{
    Q_OBJECT

public:
    Physics(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    // Replaces the model's physics, weights included, and resolves the outputs against the
    // model. Data the SDK cannot read (empty data among it) leaves the physics disabled and
    // without outputs.
    void load(const QByteArray& data);

    QList<QString> outputIds() const;
    void setWeight(float weight);
    // The first output's weight; 0 without outputs.
    float weight() const;
    void setWeightToAll(float weight);
    void setWeight(int parameterIndex, float weight);
    float weight(int parameterIndex) const;
    float fixedTime() const;
    void setFixedTime(float fixedTime);
    void setEnabled(bool enabled);
    bool isEnabled() const;
    std::vector<float> exportWeightValues() const;
    // False, changing nothing, unless there is exactly one value per output.
    bool importWeightValues(std::vector<float> values);

    QString relativePath() const;
    QString path() const;

    // Without SDK physics (a load that failed) gravity and wind read (0, 0), the setters and
    // reset change nothing and nothing is emitted.
    QVector2D gravity() const;
    QVector2D wind() const;
    void setGravity(const QVector2D& gravity);
    void setWind(const QVector2D& wind);
    void addWind(const QVector2D& wind);
    // Gravity (0, -1), wind (0, 0) and every particle back at its start; emits nothing.
    void reset();

Q_SIGNALS:
    void gravityEdited(const QVector2D& gravity);
    void windEdited(const QVector2D& wind);

private:
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
};

} // namespace Tavrin::Selvo::Framework
