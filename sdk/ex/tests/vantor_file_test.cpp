/*
 * Pins the texts and acceptance rules of file error reporting. Numbers cast to the enums become
 * names, a FileInfo joins those names with path and detail, and a GeneralFileError collects such
 * records and sums them up in one string. The derived error classes narrow which kinds may be
 * added, checked both by asking isValidType and by letting a wrong add() end the process. Further
 * tests cover moc version texts and the version unpacked from one integer.
 */
#include "vantor_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Vantor::Framework::Ex;

TEST(FileErrorText, EveryCodeAndUnknownNumbers)
{
    // The named codes are not contiguous: 9 to 11 and 13 to 15 give the fallback although 12 and
    // 16 have names, so a plain range check would not do.
    const std::pair<int, const char*> cases[] = {
        {0, "None"},           {1, "NotExists"},       {2, "Empty"},           {3, "FailedToOpen"},
        {4, "FailedToFound"},  {5, "InvalidJson"},     {6, "InvalidMoc"},      {7, "InvalidMocVersion"},
        {8, "InvalidTexture"}, {9, "Unknown Error!"},  {10, "Unknown Error!"}, {11, "Unknown Error!"},
        {12, "NoPath"},        {13, "Unknown Error!"}, {14, "Unknown Error!"}, {15, "Unknown Error!"},
        {16, "NotImpl"},       {17, "Unknown Error!"}, {-1, "Unknown Error!"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(toString(static_cast<FileError>(number)), text) << number;
}

TEST(FileTypeText, EveryKindAndUnknownNumbers)
{
    // The position in this array is the number cast to FileType, so an entry put in the middle
    // shifts the later ones. Entry 16 is the fallback, which differs from the plain "Unknown" of
    // 0.
    const char* const texts[] = {"Unknown",
                                 "ModelJson",
                                 "Moc",
                                 "Texture",
                                 "Physics",
                                 "Pose",
                                 "Motion",
                                 "Expression",
                                 "MotionSync",
                                 "DisplayInfo",
                                 "UserData",
                                 "VevoJson",
                                 "Icon",
                                 "GeneralImage",
                                 "GeneralAnimationImage",
                                 "GeneralAnimationDir",
                                 "Unknown!!"};
    for (int number = 0; number <= 16; ++number)
        EXPECT_EQ(toString(static_cast<FileType>(number)), texts[number]) << number;
    // 17 and -3 would index outside texts, so they are checked apart from the loop.
    EXPECT_EQ(toString(static_cast<FileType>(17)), "Unknown!!");
    EXPECT_EQ(toString(static_cast<FileType>(-3)), "Unknown!!");
}

TEST(FileInfoErrorString, DetailInParenthesesOnlyWhenPresent)
{
    const FileInfo withDetail{"/m/a.moc3", FileError::Empty, FileType::Moc,
                              "Failed to load moc! Empty file."};
    EXPECT_EQ(withDetail.errorString(),
              "error:Empty(Failed to load moc! Empty file.) \nfile:Moc \npath:/m/a.moc3");

    // InvalidImage and Script are enumerators that print the fallback texts. An empty path keeps
    // its label, and the blank before the line break stays without a detail.
    const FileInfo withoutDetail{"", FileError::InvalidImage, FileType::Script, ""};
    EXPECT_EQ(withoutDetail.errorString(), "error:Unknown Error! \nfile:Unknown!! \npath:");
}

TEST(GeneralFileErrorString, EmptyOneAndMany)
{
    GeneralFileError errors;
    EXPECT_EQ(errors.errorString(), "");

    errors.add("/m/x.model3.json", FileError::InvalidJson, FileType::ModelJson, "");
    const std::string first = "error:InvalidJson \nfile:ModelJson \npath:/m/x.model3.json";
    EXPECT_EQ(errors.errorString(), first);

    errors.add("/m/a.png", FileError::InvalidTexture, FileType::Texture, "bad");
    // The first record alone is written out, and the number after it is the total, that record
    // included. No separator stands between the path and "and 2 errors!".
    EXPECT_EQ(errors.errorString(), first + "and 2 errors!");
    errors.add("/m/b.png", FileError::Empty, FileType::Texture, "");
    EXPECT_EQ(errors.errorString(), first + "and 3 errors!");

    ASSERT_EQ(errors.infos().size(), 3u);
    EXPECT_EQ(errors.infos()[1].path, "/m/a.png");
    EXPECT_EQ(errors.infos()[1].detail, "bad");
    EXPECT_EQ(errors.infos()[2].error, FileError::Empty);
}

TEST(LoadErrorClasses, AcceptOnlyTheirKinds)
{
    const GeneralFileError general;
    const ModelLoadError model;
    const ImageLoadError image;
    const UnknownLoadError unknown;
    for (int number = 0; number <= 16; ++number)
    {
        const auto type = static_cast<FileType>(number);
        EXPECT_TRUE(general.isValidType(type));
        EXPECT_EQ(model.isValidType(type),
                  type == FileType::ModelJson || type == FileType::Moc || type == FileType::Texture)
            << number;
        EXPECT_EQ(image.isValidType(type), type == FileType::GeneralImage ||
                                               type == FileType::GeneralAnimationImage ||
                                               type == FileType::GeneralAnimationDir)
            << number;
        EXPECT_EQ(unknown.isValidType(type), type == FileType::Unknown) << number;
    }
}

TEST(LoadErrorClasses, CopiesKeepRecordsAndCheckThroughTheVirtualSlot)
{
    ModelLoadError original;
    original.add("/m/a.moc3", FileError::InvalidMoc, FileType::Moc, "inconsistent moc");
    // The copy has its own list: adding to it leaves the original at one record.
    ModelLoadError copy = original;
    copy.add("/m/t.png", FileError::InvalidTexture, FileType::Texture, "");
    EXPECT_EQ(original.infos().size(), 1u);
    EXPECT_EQ(copy.infos().size(), 2u);

    // A plain GeneralFileError accepts GeneralImage, so false here can come only from the
    // ModelLoadError check reached through the base reference.
    const GeneralFileError& base = copy;
    EXPECT_FALSE(base.isValidType(FileType::GeneralImage));
}

using LoadErrorDeathTest = ::testing::Test;

// The statements run in child processes that must die with stderr matching the pattern. Its
// parentheses are escaped because it is a regular expression. Were the check compiled out, add()
// would return and the test would fail.
TEST_F(LoadErrorDeathTest, AddingAForeignKindStops)
{
    EXPECT_DEATH(ModelLoadError().add("/i.png", FileError::InvalidImage, FileType::GeneralImage, ""),
                 "vantor_file.*isValidType\\(type\\)");
    EXPECT_DEATH(UnknownLoadError().add("/m.moc3", FileError::InvalidMoc, FileType::Moc, ""),
                 "vantor_file.*isValidType\\(type\\)");
    // Through a base reference the derived check still decides.
    ImageLoadError image;
    GeneralFileError& base = image;
    EXPECT_DEATH(base.add("/m.json", FileError::InvalidJson, FileType::ModelJson, ""),
                 "isValidType\\(type\\)");
}

TEST(MocVersionDescription, KnownAndUnknown)
{
    // 0 is unknown but still prints its number, while 7 and the largest 32-bit value get a literal
    // x instead.
    const std::pair<MocVersion, const char*> cases[] = {
        {0, "0:Unknown"},
        {1, "1:moc3 file version 3.0.00 - 3.2.07"},
        {2, "2:moc3 file version 3.3.00 - 3.3.03"},
        {3, "3:moc3 file version 4.0.00"},
        {4, "4:moc3 file version 4.2.00"},
        {5, "5:moc3 file version 5.0.00"},
        {6, "6:moc3 file version 5.3.00"},
        {7, "x:Unknown"},
        {0xFFFFFFFFu, "x:Unknown"},
    };
    // The function returns a C string, so EXPECT_EQ would compare pointers instead of characters.
    for (const auto& [version, text] : cases)
        EXPECT_STREQ(mocVersionDescription(version), text) << version;
}

TEST(VersionString, FieldsOfThePackedWord)
{
    // Major is bits 24 to 31, minor bits 16 to 23, patch bits 0 to 15: 0x05030000 splits into
    // 0x05, 0x03 and 0x0000, giving 5.3.0.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0x05030000u, "5.3.0"},
        {0x06000001u, "6.0.1"},
        {0x0102ABCDu, "1.2.43981"}, // the patch takes all 16 low bits
        {0u, "0.0.0"},
        {0xFFFFFFFFu, "255.255.65535"},
        {0x1'0A0B000Cull, "10.11.12"}, // bits above 31 belong to no field
    };
    for (const auto& [word, text] : cases)
        EXPECT_EQ(toVersionString(word), text) << std::hex << word;
}

TEST(VersionString, CoreVersion)
{
    EXPECT_EQ(vantorSdkCoreVersion(), "6.0.1");
}
