#pragma once

// The live settings of one model or image item: its ".vevo.json" document, the file it belongs
// to and whether it was edited since it was loaded or saved. Lives on the GUI thread.

#include "framework/pipeline/converter_interface.hpp"
#include "framework/pipeline/source_parameters.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QTransform>
#include <QVector2D>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace Tavrin::Selvo::Framework
{

class VevoSettings : public QObject
{
    Q_OBJECT

public:
    // Which point of a keyframe the curve editor picked.
    enum CurvePointType : std::int32_t
    {
        NoPoint = 0,
        AnchorPoint = 1,
        PreviousControlPoint = 2,
        NextControlPoint = 3,
    };
    Q_ENUM(CurvePointType)

    // What defaultVevoJsonPath needs of the model that owns the settings.
    struct ModelFiles
    {
        QString baseFileName;
        QString homeDir;
    };
    // The model files of the parent when the parent is a model, else nothing. The model library
    // sits above this one, so it installs the lookup; without one no parent is a model.
    using ModelFilesLookup = std::function<std::optional<ModelFiles>(const QObject* parent)>;

    using TrackingConnection = ParameterSettings::TrackingConnection;
    using AutomationConnection = ParameterSettings::AutomationConnection;

    explicit VevoSettings(QObject* parent);
    ~VevoSettings() override;

    // Installs the converter for every instance, replacing any earlier one.
    static void setConverter(std::shared_ptr<ConverterInterface> converter);
    // Installs the model lookup for every instance, replacing any earlier one.
    static void setModelFilesLookup(ModelFilesLookup lookup);

    // A document from ".vevo.json" bytes, converted first when the installed converter returns
    // something. Throws what deserialize throws.
    static VevoSettingsDocument compatibilityLoad(const QByteArray& bytes);

    // setDocument(compatibilityLoad(bytes)), then loaded().
    void fromJson(const QByteArray& bytes);
    // A default document; no signal, no check.
    void setupDefault();
    // Throws std::runtime_error "Invalid vevo.json!!" for an invalid document and keeps the old
    // one; otherwise stores it and emits documentChanged.
    void setDocument(VevoSettingsDocument document);
    // The document as the ".vevo.json" writer writes it. Throws std::logic_error without a
    // document rather than write one that would replace the file's content.
    QByteArray toJson() const;

    // "<base file name>.vevo.json" in the owning model's home directory ("default" with a
    // warning for a model without a base file name); empty when the parent is not a model.
    QString defaultVevoJsonPath() const;

    QString path() const;
    // Emits nothing and leaves the edited flag alone.
    void setPath(const QString& path);

    bool isEdited() const;
    // How many edits raised the flag since the document was made, counted also while it was
    // raised already: a question about the edits it holds tells them from later ones by it.
    quint64 editCount() const;
    void setEdited(bool edited);
    void clearEdited();

    // Null while there is no document.
    const VevoSettingsDocument* data() const;
    // Writable; changes through it raise no flag and no signal.
    VevoSettingsDocument* dataDev();

    // The control's tracking connection, else its automation connection, else nothing (also
    // without a document). The operations that change connections throw std::logic_error
    // without a document.
    std::optional<std::variant<TrackingConnection, AutomationConnection>>
    connection(const QString& controlId) const;
    std::optional<TrackingConnection> trackingConnection(const QString& controlId) const;
    std::optional<AutomationConnection> automationConnection(const QString& controlId) const;
    // These let the std::runtime_error of the parameter settings through and then leave the
    // edited flag alone; on success they raise it.
    void addTrackingConnection(const TrackingConnection& connection);
    void addAutomationConnection(const AutomationConnection& connection);
    void setTrackingConnection(const TrackingConnection& connection);
    void setAutomationConnection(const AutomationConnection& connection);
    void setParameterSettings(const ParameterSettings& settings);
    // Also discards the control's evaluation states.
    void removeParameterSettingsItem(const QString& controlId);
    // Drops every connection on a control not in the list; no flag, no signal.
    void removeInvalidConnection(QList<QString> controlIds);
    QList<QString> relatedControlIds(const QString& sourceId) const;

    // Control id to value for this frame: tracking connections whose source value is present
    // and finite, then automation connections, which win over tracking on the same control.
    // Empty without a document or parameter settings.
    QHash<QString, float> update(std::chrono::milliseconds dt, const SourceParameters& sources);
    // The latest normalised input of the control's curve and the curve's answer; (0, 0) before
    // its first evaluation.
    QVector2D currentNormalizedCurvePoint(const QString& controlId) const;

    // The model and item texts, motionSyncEnabled and physicsWeightWhole answer without a
    // document; every other accessor throws std::logic_error without one. Each setter does
    // nothing for the value already held; else it stores it, raises the edited flag and emits
    // its signal, in that order.
    QString modelName() const;
    void setModelName(const QString& name);
    QString modelDescription() const;
    void setModelDescription(const QString& description);
    QString modelIconPath() const;
    void setModelIconPath(const QString& path);
    QString itemName() const;
    void setItemName(const QString& name);
    QString itemDescription() const;
    void setItemDescription(const QString& description);
    QString itemIconPath() const;
    void setItemIconPath(const QString& path);
    // The model's icon, else the item's.
    QString iconPath() const;

    // The item's whole frame rate; 0 without a document.
    float itemFps() const;
    // Stores the rate cut toward zero when it differs from itemFps(), raises the edited flag and
    // emits itemFpsChanged with the rate as given. A rate that is not finite or whose whole part
    // does not fit the stored integer is refused with a warning, as is any rate without a
    // document.
    void setItemFps(float fps);
    float itemEffectorWeight() const;
    // A NaN always counts as a change.
    void setItemEffectorWeight(float weight);
    bool hasItemProperty() const;

    // True without a document.
    bool motionSyncEnabled() const;
    void setMotionSyncEnabled(bool enabled);
    // 0 without a document.
    float physicsWeightWhole() const;
    void setPhysicsWeightWhole(float weight);
    // Always a change, even for the same values.
    void setPhysicsWeight(const std::vector<float>& weights);

    // Motions and expressions by file key. Getters of names, hotkeys and their switches and
    // every setter throw std::runtime_error for an unlisted key; the event, the fades and the
    // physics switch read as unset then. Motion setters emit before they raise the edited flag,
    // expression setters after.
    QString motionName(const QString& fileKey) const;
    void setMotionName(const QString& fileKey, const QString& name);
    QKeyCombination motionHotkey(const QString& fileKey) const;
    void setMotionHotkey(const QString& fileKey, QKeyCombination hotkey);
    bool motionHotkeyBackground(const QString& fileKey) const;
    void setMotionHotkeyBackground(const QString& fileKey, bool enabled);
    bool motionHotkeyToggle(const QString& fileKey) const;
    void setMotionHotkeyToggle(const QString& fileKey, bool enabled);
    QString motionEvent(const QString& fileKey) const;
    void setMotionEvent(const QString& fileKey, const QString& event);
    std::optional<std::chrono::milliseconds> motionFadeIn(const QString& fileKey) const;
    void setMotionFadeIn(const QString& fileKey, std::chrono::milliseconds fade);
    std::optional<std::chrono::milliseconds> motionFadeOut(const QString& fileKey) const;
    void setMotionFadeOut(const QString& fileKey, std::chrono::milliseconds fade);
    bool motionOverridingPhysics(const QString& fileKey) const;
    void setMotionOverridingPhysics(const QString& fileKey, bool enabled);

    QString expressionName(const QString& fileKey) const;
    void setExpressionName(const QString& fileKey, const QString& name);
    QKeyCombination expressionHotkey(const QString& fileKey) const;
    void setExpressionHotkey(const QString& fileKey, QKeyCombination hotkey);
    bool expressionHotkeyBackground(const QString& fileKey) const;
    void setExpressionHotkeyBackground(const QString& fileKey, bool enabled);
    bool expressionHotkeyToggle(const QString& fileKey) const;
    void setExpressionHotkeyToggle(const QString& fileKey, bool enabled);
    std::optional<std::chrono::milliseconds> expressionFadeIn(const QString& fileKey) const;
    void setExpressionFadeIn(const QString& fileKey, std::chrono::milliseconds fade);
    std::optional<std::chrono::milliseconds> expressionFadeOut(const QString& fileKey) const;
    void setExpressionFadeOut(const QString& fileKey, std::chrono::milliseconds fade);

    // The document's add and remove (and their exceptions), then the signal, then the flag.
    bool hasMotionProperty(const QString& fileKey) const;
    void addMotionProperty(const QString& fileKey);
    void removeMotionProperty(const QString& fileKey);
    bool hasExpressionProperty(const QString& fileKey) const;
    void addExpressionProperty(const QString& fileKey);
    void removeExpressionProperty(const QString& fileKey);

    // The curve editor, in curve coordinates (the unit square). A control without a tracking
    // connection has no curve: the reading operations throw std::logic_error "Null curve!!",
    // the edits std::runtime_error "Failed to get curve". The selection survives document
    // changes, so the edits check the keyframe index and throw std::out_of_range past the list.
    const Curve& curve(const QString& controlId) const;
    QString internalSerializeCurve(const QString& controlId);
    // Replaces the curve with the text's, clears the selection and emits curveChanged; false
    // with a warning, and nothing changed, for text that is not a curve or a control without one.
    bool internalDeserializeCurve(const QString& controlId, const QString& json);

    bool trySelectCurve(const QString& controlId, const QVector2D& point);
    bool tryPreSelectCurve(const QString& controlId, const QVector2D& point);
    void selectCurve(const QString& controlId, int index, CurvePointType type);
    void clearSelectCurve(const QString& controlId);
    // Emits nothing.
    void setSelectedIndex(const QString& controlId, int index);
    CurvePointType selectionType(const QString& controlId) const;
    std::optional<int> currentCurvePointIndex(const QString& controlId) const;
    int candidateCurvePointIndex(const QString& controlId) const;
    std::optional<QVector2D> currentAnchorPoint(const QString& controlId) const;
    std::optional<QVector2D> selectedAnchorPoint(const QString& controlId) const;
    // The control as stored: x a fraction of its section. std::out_of_range for a selected
    // index past the keyframes.
    std::optional<QVector2D> selectedPreviousControlPoint(const QString& controlId) const;
    std::optional<QVector2D> selectedNextControlPoint(const QString& controlId) const;

    // Moves the point of the keyframe that the selection's type names; end anchors stay at their
    // x, and a dragged inner anchor keeps its selection when it passes a neighbour.
    bool setCurvePoint(const QString& controlId, int index, const QVector2D& point);
    // Raises the flag and signals also when the curve refuses the point.
    void addCurvePoint(const QString& controlId, const QVector2D& point);
    void removeCurvePoint(const QString& controlId, int index);
    // No signal.
    void setInterpolationType(const QString& controlId, int index, Curve::InterpolationType type);

    // Sections, Bézier handles, anchors and the current value, mapped through transform.
    void paintCurve(const QString& controlId, QPainter* painter, const QTransform& transform);

Q_SIGNALS:
    void edited(bool edited);
    void loaded();
    void documentChanged(const Tavrin::Selvo::Framework::VevoSettingsDocument& document);
    void modelNameChanged(const QString& name);
    void modelDescriptionChanged(const QString& description);
    void modelIconPathChanged(const QString& path);
    void itemNameChanged(const QString& name);
    void itemDescriptionChanged(const QString& description);
    void itemIconPathChanged(const QString& path);
    void itemFpsChanged(float fps);
    void itemEffectorWeightChanged(float weight);
    void curveSelectionChanged(const QString& controlId, int i,
                               Tavrin::Selvo::Framework::VevoSettings::CurvePointType t);
    void curvePreSelectionChanged(const QString& controlId, int i,
                                  Tavrin::Selvo::Framework::VevoSettings::CurvePointType t);
    void curvePointAdded(const QString& controlId, const QVector2D& point);
    void curveInterpolationTypeChanged(const QString& controlId, int i,
                                       Tavrin::Selvo::Framework::Curve::InterpolationType t);
    void curveReset(const QString& controlId);
    void curveChanged(const QString& controlId);
    void motionPropertyAdded(const QString& fileKey);
    void motionPropertyRemoved(const QString& fileKey);
    void motionNameChanged(const QString& fileKey, const QString& name);
    void motionHotkeyChanged(const QString& fileKey, QKeyCombination hotkey);
    void motionHotkeyBackgroundChanged(const QString& fileKey, bool enabled);
    void motionHotkeyToggleChanged(const QString& fileKey, bool enabled);
    void motionEventChanged(const QString& fileKey, const QString& event);
    void motionFadeInChanged(const QString& fileKey, std::chrono::milliseconds fade);
    void motionFadeOutChanged(const QString& fileKey, std::chrono::milliseconds fade);
    void motionOverridingPhysicsChanged(const QString& fileKey, bool enabled);
    void expressionPropertyAdded(const QString& fileKey);
    void expressionPropertyRemoved(const QString& fileKey);
    void expressionNameChanged(const QString& fileKey, const QString& name);
    void expressionHotkeyChanged(const QString& fileKey, QKeyCombination hotkey);
    void expressionHotkeyBackgroundChanged(const QString& fileKey, bool enabled);
    void expressionHotkeyToggleChanged(const QString& fileKey, bool enabled);
    void expressionFadeInChanged(const QString& fileKey, std::chrono::milliseconds fade);
    void expressionFadeOutChanged(const QString& fileKey, std::chrono::milliseconds fade);
    void motionSyncEnabledChanged(bool enabled);
    void physicsWeightChanged();
    void physicsWeightWholeChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> d;

    VevoSettingsDocument& document();
    const VevoSettingsDocument& document() const;
};

} // namespace Tavrin::Selvo::Framework
