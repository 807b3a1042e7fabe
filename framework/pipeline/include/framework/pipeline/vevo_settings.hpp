#pragma once

// The live settings of one model or image item: its ".vevo.json" document, the file it belongs
// to and whether it was edited since it was loaded or saved. Lives on the GUI thread.

#include "framework/pipeline/converter_interface.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::Framework
{

class VevoSettings : public QObject
{
    Q_OBJECT

public:
    explicit VevoSettings(QObject* parent);
    ~VevoSettings() override;

    // Installs the converter for every instance, replacing any earlier one.
    static void setConverter(std::shared_ptr<ConverterInterface> converter);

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

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Framework
