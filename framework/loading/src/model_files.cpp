/*
 * Looks up an entry's bytes by path, first as given, then in each Unicode normal form.
 */
#include "framework/loading/model_files.hpp"

namespace Tavrin::Selvo::Framework
{

QByteArray ModelFiles::findEntry(const QString& path) const
{
    if (const auto it = entries.constFind(path); it != entries.cend())
        return *it;
    // Only the requested path is normalized, not the stored keys.
    for (auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D,
                      QString::NormalizationForm_KC, QString::NormalizationForm_KD})
    {
        if (const auto it = entries.constFind(path.normalized(form)); it != entries.cend())
            return *it;
    }
    // A missing entry looks the same as an empty one.
    return {};
}

} // namespace Tavrin::Selvo::Framework
