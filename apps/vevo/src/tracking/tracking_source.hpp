#pragma once
// What drives a model's tracking: the base of every input a model can follow (cameras and video
// files through the analysers, the phone link, motion capture, collaboration peers). It carries the
// kind of the input and the three signals a consumer listens to; everything else belongs to the
// source itself, but for the rest that every source brings its values back to when its input
// goes. Created, signalled and destroyed on the GUI thread.

#include "framework/pipeline/source_parameters.hpp"

#include <QObject>
#include <QString>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

class AbstractTrackingSource : public QObject
{
    Q_OBJECT

public:
    // The numbers are stored in snapshots and passed to plug-ins; they never change. Consumers
    // cast by kind, so a source never answers with a kind of another class.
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

    explicit AbstractTrackingSource(QObject* parent = nullptr);

    virtual Type type() const;
    // The key of type() ("WebCamera"); empty for a value outside the enumeration.
    QString typeName() const;

    // The consumer is done with the source (switched off or replaced): the source ends its input,
    // brings what it drove back to rest as an input that goes does, and deletes itself after that.
    void retire();
    bool isResting() const { return m_resting.isActive(); }

Q_SIGNALS:
    // A new set of values; it may hold only some of the source's ids (a lost face sends only
    // "FaceFound").
    void parametersChanged(Tavrin::Selvo::Framework::SourceParameters parameters);
    // The input failed; the text is meant for the user.
    void errorOccurred(QString message);
    // An input with an end (a video file) reached it.
    void finished();

protected:
    // The input went. For as long as the tracking pipeline remembers a silent input, which it
    // smooths over, every id of `last` is emitted at its rest value with the face found no more,
    // so that a model comes back to rest instead of keeping the input's last pose. Empty values
    // start nothing (a rest already under way goes on).
    void comeToRest(const Framework::SourceParameters& last);
    // Values came again: the rest ends.
    void stopResting();
    // Stops the input for good and rests from what it gave; the base has no input.
    virtual void endInput() {}

private:
    Framework::SourceParameters m_rest;
    QTimer m_resting;
    int m_restTicks = 0;
    bool m_retired = false;
};

} // namespace Tavrin::Selvo::Vevo
