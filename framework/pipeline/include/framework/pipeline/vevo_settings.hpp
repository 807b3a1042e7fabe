#pragma once

// The live settings of one model or image item: its ".vevo.json" document, the file it belongs
// to and whether it was edited since it was loaded or saved. Lives on the GUI thread.

#include "framework/pipeline/converter_interface.hpp"
#include "framework/pipeline/source_parameters.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QVector2D>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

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

    // Empty without a document.
    QString modelName() const;
    QString itemName() const;

    // The item's whole frame rate; 0 without a document.
    float itemFps() const;
    // Stores the rate cut toward zero when it differs from itemFps(), raises the edited flag and
    // emits itemFpsChanged with the rate as given. A rate that is not finite or whose whole part
    // does not fit the stored integer is refused with a warning.
    void setItemFps(float fps);

signals:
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
