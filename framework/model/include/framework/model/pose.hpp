#pragma once

// The model's pose file and its display-info file, loaded into the user model. Neither object
// keeps state of its own; what they load outlives them.
//
// GUI thread only.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Vantor::Framework::Ex
{
class VantorUserModelEx;
}

namespace Tavrin::Selvo::Framework
{

class Pose : public QObject
{
    Q_OBJECT

public:
    Pose(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    // Replaces the pose; data the SDK cannot read leaves a pose state without a pose.
    void load(const QByteArray& data);
    // Removes the pose until the next load (putting the parts back is the model's resetPose).
    void reset();

    QString relativePath() const;
    QString path() const;

private:
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
};

class DisplayInfo : public QObject
{
    Q_OBJECT

public:
    DisplayInfo(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    // Replaces the display info. Data that is not JSON throws std::runtime_error
    // "Failed to parse json! (VantorVdiJson)" and leaves the model without display info.
    void load(const QByteArray& data);

private:
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
};

} // namespace Tavrin::Selvo::Framework
