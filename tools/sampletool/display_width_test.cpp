#include "display_width.h"

#include <gtest/gtest.h>

namespace
{

TEST(DisplayWidth, WideCharactersTakeTwoColumnsAndMarksNone)
{
    const struct
    {
        const char* text;
        int columns;
    } cases[] = {
        {"", 0},
        {"ParamAngleX", 11},
        {"\xE8\xA7\x92\xE5\xBA\xA6 X", 6}, // 角度 X
        {"\xE3\x81\x8B\xE3\x82\x99", 2},   // か with a combining voiced mark
        {"\xEF\xBC\xA1\xEF\xBD\xB1", 3},   // fullwidth Ａ, halfwidth ｱ
        {"\xED\x95\x9C", 2},               // 한
        {"\xC3\xA9t\xC3\xA9", 3},          // été
        {"\xF0\x9F\x98\x80", 2},           // an emoji
        {"\xF0\xA0\x80\x8B", 2},           // a CJK extension B ideograph
        {"a\xFF"
         "b",
         3},             // a stray byte is one column
        {"\xE8\xA7", 2}, // a cut sequence: each byte one column
        {"\xC0\xAF", 2}, // an overlong form is no character
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(sampletool::displayWidth(c.text), c.columns) << c.text;
    }
}

TEST(DisplayWidth, PaddingFillsColumnsNotBytes)
{
    EXPECT_EQ(sampletool::padToWidth("\xE9\xAB\xAA", 6),
              "\xE9\xAB\xAA    "); // 髪: two columns and four blanks
    EXPECT_EQ(sampletool::padToWidth("abc", 5), "abc  ");
    EXPECT_EQ(sampletool::padToWidth("abcdef", 3), "abcdef"); // never cut
}

} // namespace
