/*
 * Keeps one document and signals after storing it, so that a slot reads the new value; an equal
 * value signals nothing.
 */
#include "core/clipboard.hpp"

namespace Tavrin::Selvo::Vevo
{

Clipboard::Clipboard(QObject* parent) : QObject(parent) {}

void Clipboard::setVevoJson(const QByteArray& value)
{
    if (value == document)
    {
        return;
    }
    document = value;
    Q_EMIT vevoJsonChanged();
}

QByteArray Clipboard::vevoJson() const
{
    return document;
}

} // namespace Tavrin::Selvo::Vevo
