#pragma once

// What went wrong with a file, in the one vocabulary every loader reports in.

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Framework::Ex
{

// The numbers are stored and compared by callers; gaps are intentional.
enum class FileError : std::int32_t
{
    None = 0,
    NotExists = 1,
    Empty = 2,
    FailedToOpen = 3,
    FailedToFound = 4,
    InvalidJson = 5,
    InvalidMoc = 6,
    InvalidMocVersion = 7,
    InvalidTexture = 8,
    InvalidImage = 9,
    NoPath = 12,
    LoadFailed = 14,
    TooManyModels = 15,
    NotImpl = 16,
};

enum class FileType : std::int32_t
{
    Unknown = 0,
    ModelJson = 1,
    Moc = 2,
    Texture = 3,
    Physics = 4,
    Pose = 5,
    Motion = 6,
    Expression = 7,
    MotionSync = 8,
    DisplayInfo = 9,
    UserData = 10,
    VevoJson = 11,
    Icon = 12,
    GeneralImage = 13,
    GeneralAnimationImage = 14,
    GeneralAnimationDir = 15,
    Script = 16,
};

// Display texts. Some codes deliberately share the generic texts
// "Unknown Error!" and "Unknown!!"; numbers outside the enumerations get them too.
std::string toString(FileError error);
std::string toString(FileType type);

struct FileInfo
{
    std::string path;
    FileError error = FileError::None;
    FileType type = FileType::Unknown;
    std::string detail;

    // Three lines: error (with the detail in parentheses when there is one), kind, path.
    std::string errorString() const;
};

// Collects the failures of one load. Each class accepts only the file kinds
// its loader can produce; adding another kind is a programming error and stops
// the program.
class GeneralFileError
{
public:
    void add(const std::string& path, FileError error, FileType type, const std::string& detail);

    // The first record spelled out, then "and N errors!" when there are more.
    std::string errorString() const;

    virtual bool isValidType(FileType type) const;

    const std::vector<FileInfo>& infos() const { return m_infos; }

private:
    std::vector<FileInfo> m_infos;
};

class ModelLoadError : public GeneralFileError
{
public:
    bool isValidType(FileType type) const override;
};

class ImageLoadError : public GeneralFileError
{
public:
    bool isValidType(FileType type) const override;
};

class UnknownLoadError : public GeneralFileError
{
public:
    bool isValidType(FileType type) const override;
};

// Format version of a moc image as the core reports it: 0 unknown, 1 to 6 known.
using MocVersion = std::uint32_t;

// A static text such as "6:moc3 file version 5.3.00"; "x:Unknown" for versions we do not know.
const char* mocVersionDescription(MocVersion version);

// Packed version word: major in bits 24-31, minor in bits 16-23, patch in bits 0-15.
std::uint64_t getMajorVersion(std::uint64_t version);
std::uint64_t getMinorVersion(std::uint64_t version);
std::uint64_t getPatchNumber(std::uint64_t version);

// "major.minor.patch" in plain decimal.
std::string toVersionString(std::uint64_t version);

// The model core's own version, as toVersionString gives it (for diagnostics).
std::string vantorSdkCoreVersion();

} // namespace Vantor::Framework::Ex
