/*
 * Turns an optional file reference into a string, or into a path behind the model's home
 * directory; an empty string stands for no reference.
 */
#include "model_file_path.hpp"

#include <vantor_user_model.hpp>

namespace Tavrin::Selvo::Framework
{

QString relativeFilePath(const std::optional<std::string>& reference)
{
    return reference.has_value() ? QString::fromStdString(*reference) : QString();
}

QString modelFilePath(const Vantor::Framework::Ex::VantorUserModelEx& userModel,
                      const std::optional<std::string>& reference)
{
    const QString relative = relativeFilePath(reference);
    // This also catches a reference that is present but empty, which would otherwise yield the
    // bare home directory.
    if (relative.isEmpty())
        return {};
    return QString::fromStdString(userModel.homeDirectory) + relative;
}

} // namespace Tavrin::Selvo::Framework
