/*
 * Describes file loading failures and version numbers as text. Failures are collected through
 * GeneralFileError::add as FileInfo records, and errorString turns them into one message using the
 * two toString overloads. The error classes differ in which file types their isValidType accepts.
 * The version helpers are separate from this: they unpack a packed number into major, minor and
 * patch and join them with dots.
 */
#include "vantor_file.hpp"

#include "vantor_assert.hpp"
#include "vtrCore.h"

namespace Vantor::Framework::Ex
{

std::string toString(FileError error)
{
    switch (error)
    {
    case FileError::None:
        return "None";
    case FileError::NotExists:
        return "NotExists";
    case FileError::Empty:
        return "Empty";
    case FileError::FailedToOpen:
        return "FailedToOpen";
    case FileError::FailedToFound:
        return "FailedToFound";
    case FileError::InvalidJson:
        return "InvalidJson";
    case FileError::InvalidMoc:
        return "InvalidMoc";
    case FileError::InvalidMocVersion:
        return "InvalidMocVersion";
    case FileError::InvalidTexture:
        return "InvalidTexture";
    case FileError::NoPath:
        return "NoPath";
    case FileError::NotImpl:
        return "NotImpl";
    // These three have never had a text of their own; users know them by the generic one.
    case FileError::InvalidImage:
    case FileError::LoadFailed:
    case FileError::TooManyModels:
        break;
    }
    // Reached by the three values that break above and by a number outside the enum, so the
    // function returns a text in either case.
    return "Unknown Error!";
}

std::string toString(FileType type)
{
    switch (type)
    {
    case FileType::Unknown:
        return "Unknown";
    case FileType::ModelJson:
        return "ModelJson";
    case FileType::Moc:
        return "Moc";
    case FileType::Texture:
        return "Texture";
    case FileType::Physics:
        return "Physics";
    case FileType::Pose:
        return "Pose";
    case FileType::Motion:
        return "Motion";
    case FileType::Expression:
        return "Expression";
    case FileType::MotionSync:
        return "MotionSync";
    case FileType::DisplayInfo:
        return "DisplayInfo";
    case FileType::UserData:
        return "UserData";
    case FileType::VevoJson:
        return "VevoJson";
    case FileType::Icon:
        return "Icon";
    case FileType::GeneralImage:
        return "GeneralImage";
    case FileType::GeneralAnimationImage:
        return "GeneralAnimationImage";
    case FileType::GeneralAnimationDir:
        return "GeneralAnimationDir";
    // Script shares the fallback text "Unknown!!", which differs from the "Unknown" given for
    // FileType::Unknown.
    case FileType::Script:
        break;
    }
    return "Unknown!!";
}

// The detail is put in parentheses only when present: InvalidJson with detail ZeroSize starts
// "error:InvalidJson(ZeroSize)". The file type and the path follow on lines of their own.
std::string FileInfo::errorString() const
{
    std::string text = "error:" + toString(error);
    if (!detail.empty())
        text += "(" + detail + ")";
    text += " \nfile:" + toString(type) + " \npath:" + path;
    return text;
}

void GeneralFileError::add(const std::string& path, FileError error, FileType type, const std::string& detail)
{
    VTR_EX_ASSERT(isValidType(type), "vantor_file");
    m_infos.push_back(FileInfo{path, error, type, detail});
}

// Spells out only the first entry in full; further ones add just a closing count. The early return
// also keeps front() from being called on an empty vector.
std::string GeneralFileError::errorString() const
{
    if (m_infos.empty())
        return {};
    std::string text = m_infos.front().errorString();
    if (m_infos.size() > 1)
        text += "and " + std::to_string(m_infos.size()) + " errors!";
    return text;
}

// Accepts any type; the classes below narrow the choice to the files their kind of load deals
// with.
bool GeneralFileError::isValidType(FileType) const
{
    return true;
}

bool ModelLoadError::isValidType(FileType type) const
{
    return type == FileType::ModelJson || type == FileType::Moc || type == FileType::Texture;
}

bool ImageLoadError::isValidType(FileType type) const
{
    return type == FileType::GeneralImage || type == FileType::GeneralAnimationImage ||
           type == FileType::GeneralAnimationDir;
}

bool UnknownLoadError::isValidType(FileType type) const
{
    return type == FileType::Unknown;
}

// The number before the colon is the version itself. Zero is a listed value, while one outside the
// list, such as 7, gives "x:Unknown". The results are string literals, so the caller must not free
// them.
const char* mocVersionDescription(MocVersion version)
{
    switch (version)
    {
    case 0:
        return "0:Unknown";
    case 1:
        return "1:moc3 file version 3.0.00 - 3.2.07";
    case 2:
        return "2:moc3 file version 3.3.00 - 3.3.03";
    case 3:
        return "3:moc3 file version 4.0.00";
    case 4:
        return "4:moc3 file version 4.2.00";
    case 5:
        return "5:moc3 file version 5.0.00";
    case 6:
        return "6:moc3 file version 5.3.00";
    default:
        return "x:Unknown";
    }
}

// The version is packed into 32 bits: 8 for major, 8 for minor, 16 for patch. 0x05010002 gives 5,
// 1 and 2, which toVersionString writes as "5.1.2". The masks drop anything above bit 31.
std::uint64_t getMajorVersion(std::uint64_t version)
{
    return (version & 0xFF000000u) >> 24;
}

std::uint64_t getMinorVersion(std::uint64_t version)
{
    return (version & 0x00FF0000u) >> 16;
}

std::uint64_t getPatchNumber(std::uint64_t version)
{
    return version & 0xFFFFu;
}

std::string toVersionString(std::uint64_t version)
{
    return std::to_string(getMajorVersion(version)) + "." + std::to_string(getMinorVersion(version)) + "." +
           std::to_string(getPatchNumber(version));
}

std::string vantorSdkCoreVersion()
{
    return toVersionString(vtrGetVersion());
}

} // namespace Vantor::Framework::Ex
