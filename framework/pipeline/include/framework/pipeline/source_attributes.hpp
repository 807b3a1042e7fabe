#pragma once

// The process-wide registry of source ids: who registered each, the group pickers list it under,
// its raw range, its resting value and whether the range wraps. The 49 built-in ids come first;
// the phone link, lip sync, motion capture, plug-ins and scripts add theirs at run time.
// GUI thread only (only its creation is safe from any thread).

#include "framework/pipeline/source_parameters.hpp"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class SourceAttributes : public QObject
{
    Q_OBJECT

public:
    struct Attribute
    {
        QString id;
        QString createdBy;
        QString group;
        float max = 0.0f;
        float min = 0.0f;
        float base = 0.0f;   // the value at rest, pivot of a connection's scale
        bool repeat = false; // the two ends of the range are the same position

        bool normalizable() const { return max != min; }
        // (value - min) / (max - min), not clamped; ask normalizable() first.
        float normalized(float value) const { return (value - min) / (max - min); }
        // The empty attribute of an unregistered id is not.
        bool isValid() const { return !id.isEmpty(); }
    };

    static inline const char* const PositionX = "PositionX";
    static inline const char* const PositionY = "PositionY";
    static inline const char* const PositionZ = "PositionZ";
    static inline const char* const EyeOpenLeft = "EyeOpenLeft";
    static inline const char* const EyeOpenRight = "EyeOpenRight";
    static inline const char* const MouthOpen = "MouthOpen";
    static inline const char* const MouthSpread = "MouthSpread";
    static inline const char* const MouseX = "MouseX";
    static inline const char* const MouseY = "MouseY";
    // The creator of the built-in ids.
    static inline const char* const Vevo = "selvo VEVO";

    static SourceAttributes* instance();

    static bool contains(const QString& id);
    // The empty attribute for an unregistered id.
    static Attribute attribute(const QString& id);
    // In registration order, the built-in table first.
    static QList<Attribute> attributes();
    // Registers a new id at the end and emits appended; false, and no signal, for a known id.
    static bool append(const Attribute& attribute);
    // Emits removed for a registered id; an unknown id changes nothing.
    static void remove(const QString& id);
    // Every registered id with its resting value.
    static SourceParameters defaultValues();

Q_SIGNALS:
    void appended(const Tavrin::Selvo::Framework::SourceAttributes::Attribute& attribute);
    void removed(const QString& id);

private:
    SourceAttributes();
    void add(const Attribute& attribute);

    QList<Attribute> m_attributes;
    QHash<QString, int> m_index; // id to position in m_attributes
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::SourceAttributes::Attribute)
