#include "framework/model/pose.hpp"

#include "model_file_path.hpp"
#include "sdk_input.hpp"

#include <vantor_user_model.hpp>

#include <stdexcept>
#include <string_view>

namespace Tavrin::Selvo::Framework
{

Pose::Pose(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel)
{
}

void Pose::load(const QByteArray& data)
{
    m_userModel->pose.reset();
    // Text that is no JSON would pass the SDK's lenient reader as a pose without groups.
    m_userModel->pose.emplace(isJsonObject(data) ? viewOf(data) : std::string_view());
}

void Pose::reset()
{
    m_userModel->pose.reset();
}

QString Pose::relativePath() const
{
    return relativeFilePath(m_userModel->modelSetting.pose);
}

QString Pose::path() const
{
    return modelFilePath(*m_userModel, m_userModel->modelSetting.pose);
}

DisplayInfo::DisplayInfo(Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_userModel(userModel)
{
}

void DisplayInfo::load(const QByteArray& data)
{
    // Gone first: a file that fails leaves no stale names behind.
    m_userModel->displayInfo.reset();
    // The SDK's reader takes some text that is no JSON at all for a document.
    if (!isJsonObject(data))
        throw std::runtime_error("Failed to parse json! (VantorVdiJson)");
    m_userModel->displayInfo.emplace(viewOf(data));
}

} // namespace Tavrin::Selvo::Framework
