#include "vantor_log_parser.hpp"

#include <gtest/gtest.h>

#include <string>

using Vantor::Framework::Ex::MessageParser;

namespace
{

struct LineCase
{
    const char* line;
    int level;
    const char* text;
};

} // namespace

TEST(MessageParser, SplitsLevelAndText)
{
    const LineCase cases[] = {
        {"[VTR][E]Inconsistent MOC3.\n", 4, "Inconsistent MOC3."},
        {"[VTR] [W]RotationDeformer: Not found transformed Direction.\n", 3,
         "RotationDeformer: Not found transformed Direction."},
        {"[VTR] [E]InitializeDeformers(): Unknown Deformer Type.\n", 4,
         "InitializeDeformers(): Unknown Deformer Type."},
        {"[VTR][I]x\n", 2, "x"},
        {"[VTR][V]v\n", 0, "v"},
        {"[VTR][D]d\n", 1, "d"},
        {"[VTR][E]\n", 4, ""},
        {"[VTR][e]lower case\n", 5, "lower case"},    // exact comparison
        {"[VTR][XE]two letters\n", 4, "two letters"}, // only the byte before "]" counts
        {"[VTR][E]no line feed", 4, "no line fee"},   // the last byte goes unexamined
        {"[VTR][E]a]b\n", 4, "a]b"},
    };
    for (const auto& c : cases)
    {
        const MessageParser parser(c.line);
        EXPECT_EQ(parser.type(), c.level) << c.line;
        EXPECT_EQ(parser.message(), c.text) << c.line;
    }
}

TEST(MessageParser, WithoutTagStartsAtTheLevelLetter)
{
    EXPECT_EQ(MessageParser("[VTR][E]t\n").withoutTag(), "E]t\n");
    // The core puts a blank between tag and level; the level letter still comes first.
    EXPECT_EQ(MessageParser("[VTR] [W]t\n").withoutTag(), "W]t\n");
    EXPECT_EQ(MessageParser("[VTR][I]t\n").typeString(), "I");
    EXPECT_EQ(MessageParser("plain\n").withoutTag(), "plain\n");
}

// Lines not of the SDK's shapes, the malformed ones included, come back whole
// at level 5; none of them may read outside the line.
TEST(MessageParser, ForeignAndMalformedLinesComeBackWhole)
{
    const char* const lines[] = {
        "no bracket at all\n",
        "",
        "[VTR]",      // first "]" is the last byte
        "[VTR][",     // nothing after the skipped byte
        "[VTR][]x\n", // empty level bracket
        "[VTR][E]",   // nothing at all after the level bracket
        "[VTR]text without level\n",
        "]",
    };
    for (const char* l : lines)
    {
        const MessageParser parser(l);
        EXPECT_EQ(parser.type(), 5) << l;
        EXPECT_EQ(parser.typeString(), "") << l;
        EXPECT_EQ(parser.message(), l) << l;
        // A view into the caller's line, not a copy.
        if (*l != '\0')
        {
            EXPECT_EQ(parser.message().data(), l) << l;
        }
    }

    const MessageParser none(nullptr);
    EXPECT_EQ(none.type(), 5);
    EXPECT_TRUE(none.message().empty());
    EXPECT_TRUE(none.withoutTag().empty());
}
