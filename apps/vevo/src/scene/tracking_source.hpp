#pragma once
// What drives a model's tracking: the kinds of input a model can follow. The sources themselves
// (cameras, the phone link, motion capture, collaboration peers) derive from this class.

#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class AbstractTrackingSource : public QObject
{
    Q_OBJECT

public:
    // The numbers are stored in snapshots and passed to plug-ins; they never change.
    enum Type : int
    {
        None = 0,
        WebCamera = 1,
        CollaborationNetwork = 2,
        MobileNetwork = 3,
        Hands = 4,
        Mocopi = 5,
        Video = 6,
    };
    Q_ENUM(Type)

    using QObject::QObject;

    virtual Type type() const = 0;
};

} // namespace Tavrin::Selvo::Vevo
