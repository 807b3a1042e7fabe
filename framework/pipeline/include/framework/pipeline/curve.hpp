#pragma once

// The response curve of a tracking connection: a normalised source value (0..1) in, a normalised
// control value out. A list of keyframes on the unit square sorted by anchor x; each keyframe
// says how the section up to the next anchor is evaluated. A plain value; its owner serialises
// access (the live settings, on the GUI thread).

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QVector2D>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace Tavrin::Selvo::Framework
{

class Curve
{
    Q_GADGET

public:
    // Stored as its integer; a value outside these evaluates like None and stays as read.
    enum class InterpolationType : std::int32_t
    {
        None = 0, // the last keyframe's: it starts no section
        Linear = 1,
        Step = 2,       // the left anchor's y over the section, the right one's at it
        InvertStep = 3, // the right anchor's y over the section, the left one's at it
        Bezier = 4,     // shaped by the left's next and the right's previous control, held to 0..1
    };
    Q_ENUM(InterpolationType)

    struct Keyframe
    {
        QVector2D anchor;
        // x is a fraction of the section that ends at this anchor, y an absolute output.
        std::optional<QVector2D> previousControl;
        // x is a fraction of the section that starts at this anchor, y an absolute output.
        std::optional<QVector2D> nextControl;
        InterpolationType type = InterpolationType::None;

        // A control in curve coordinates; (0, 0) when it is absent.
        QVector2D getNextControlDisplay(const QVector2D& nextAnchor) const;
        QVector2D getPreviousControlDisplay(const QVector2D& previousAnchor) const;
        // Nothing happens to an absent control.
        void setNextControlDisplay(const QVector2D& position, const QVector2D& nextAnchor);
        void setPreviousControlDisplay(const QVector2D& position, const QVector2D& previousAnchor);

        float distance(const QVector2D& p) const;
        bool isHit(const QVector2D& p, float radius) const;
        // The largest float for an absent control, which is then never hit.
        float distanceToNextControl(const QVector2D& p, const QVector2D& nextAnchor) const;
        bool isHitNextControl(const QVector2D& p, const QVector2D& nextAnchor, float radius) const;
        float distanceToPreviousControl(const QVector2D& p, const QVector2D& previousAnchor) const;
        bool isHitPreviousControl(const QVector2D& p, const QVector2D& previousAnchor, float radius) const;

        bool operator==(const Keyframe&) const = default;
    };

    // The identity: (0, 0) Linear to (1, 1).
    Curve();
    void reset();

    // Always finite for a finite input. An empty curve answers the input; past the last anchor
    // the last anchor's y.
    float interpolate(float x) const;
    // The keyframe that starts the section holding x; -1 before the first anchor.
    int findSectionIndex(float x) const;
    bool containsX(float x) const;
    // Whether moving the input from one value to another crosses the jump of a Step or
    // InvertStep section; a circular input that moves more than half the range went the short
    // way round, through 1/0. An empty curve has no jump.
    bool containsStep(float from, float to, bool circular) const;

    // A Linear keyframe with controls at its height; refused for a duplicate x, an x outside the
    // open interval 0..1, a y outside 0..1 or a coordinate that is not finite.
    bool addKeyframe(const QVector2D& anchor);
    // Throws std::logic_error for the first or the last keyframe.
    void removeKeyframe(std::size_t index);
    // The keyframe's new index and the anchor stored; its controls move vertically with it.
    std::pair<std::size_t, QVector2D> setAnchorPoint(std::size_t index, const QVector2D& anchor);
    // A display position, clamped to the section's x range and to -0.05..1.05 in y; false for
    // the keyframe without that section. Throws std::out_of_range for an index past the end.
    bool setPrevControl(std::size_t index, const QVector2D& position);
    bool setNextControl(std::size_t index, const QVector2D& position);

    QList<QVector2D> anchorPoints() const;
    bool isValid() const;

    // The compact text used to copy a curve.
    QByteArray internalSerialize() const;
    // Throws std::runtime_error "Failed to deserialize!!" and keeps the curve for text that
    // breaks a rule.
    void internalDeserialize(const QByteArray& json);

    bool operator==(const Curve&) const = default;

    QList<Keyframe> keyframes;

    static constexpr float controlMinY = -0.05f;
    static constexpr float controlMaxY = 1.05f;
    // Where a control sits in its section when nothing else says: 30 % of the section away from
    // its anchor, on either side.
    static constexpr float defaultNextControlX = 0.3f;
    static constexpr float defaultPreviousControlX = 0.7f;

private:
    void sortByX();
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::Curve)
Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::Curve::InterpolationType)
