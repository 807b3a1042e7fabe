#include "framework/pipeline/vevo_settings.hpp"

#include <QtDebug>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

struct VevoSettings::Impl
{
    bool edited = false;
    QString path;
    std::optional<VevoSettingsDocument> document;

    static inline std::shared_ptr<ConverterInterface> converter;
};

VevoSettings::VevoSettings(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

VevoSettings::~VevoSettings() = default;

void VevoSettings::setConverter(std::shared_ptr<ConverterInterface> converter)
{
    Impl::converter = std::move(converter);
}

VevoSettingsDocument VevoSettings::compatibilityLoad(const QByteArray& bytes)
{
    VevoSettingsDocument document;
    std::optional<QByteArray> converted;
    if (Impl::converter)
    {
        converted = Impl::converter->convert(bytes);
    }
    if (!converted || converted->isEmpty())
    {
        deserialize(bytes.toStdString(), document);
    }
    else
    {
        qDebug("converted vevo.json");
        deserialize(converted->toStdString(), document);
    }
    return document;
}

void VevoSettings::fromJson(const QByteArray& bytes)
{
    setDocument(compatibilityLoad(bytes));
    emit loaded();
}

void VevoSettings::setupDefault()
{
    d->document.emplace();
}

void VevoSettings::setDocument(VevoSettingsDocument document)
{
    if (!document.isValid())
    {
        throw std::runtime_error("Invalid vevo.json!!");
    }
    d->document = std::move(document);
    emit documentChanged(*d->document);
}

QByteArray VevoSettings::toJson() const
{
    if (!d->document)
    {
        throw std::logic_error("Failed to write vevo.json! No vevo.json!!");
    }
    return QByteArray::fromStdString(serialize(*d->document));
}

QString VevoSettings::path() const
{
    return d->path;
}

void VevoSettings::setPath(const QString& path)
{
    d->path = path;
}

bool VevoSettings::isEdited() const
{
    return d->edited;
}

void VevoSettings::setEdited(bool edited)
{
    if (d->edited != edited)
    {
        d->edited = edited;
        emit this->edited(edited);
    }
}

void VevoSettings::clearEdited()
{
    setEdited(false);
}

const VevoSettingsDocument* VevoSettings::data() const
{
    return d->document ? &*d->document : nullptr;
}

VevoSettingsDocument* VevoSettings::dataDev()
{
    return d->document ? &*d->document : nullptr;
}

QString VevoSettings::modelName() const
{
    return d->document ? d->document->model.name : QString();
}

QString VevoSettings::itemName() const
{
    return d->document ? d->document->item.name : QString();
}

float VevoSettings::itemFps() const
{
    return d->document ? static_cast<float>(d->document->item.fps) : 0.0f;
}

void VevoSettings::setItemFps(float fps)
{
    if (!d->document)
    {
        qWarning("Failed to set item fps! No vevo.json!!");
        return;
    }
    // 2^31 is exact in float: every float in [-2^31, 2^31) truncates to an int32.
    constexpr float limit = 2147483648.0f;
    if (!std::isfinite(fps) || fps >= limit || fps < -limit)
    {
        qWarning("Invalid item fps: %g!!", static_cast<double>(fps));
        return;
    }
    if (fps == itemFps())
    {
        return;
    }
    d->document->item.fps = static_cast<std::int32_t>(fps);
    setEdited(true);
    emit itemFpsChanged(fps);
}

} // namespace Tavrin::Selvo::Framework
