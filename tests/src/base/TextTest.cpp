/*
 * Checks text splitting, number reading and printf-style formatting at the edges: empty, malformed
 * and oversized input.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/StrUtils.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StrUtils, SplitAppendsAndKeepsEmptyPiecesExceptTheLast) {
    Pieces pieces = {"old"};
    // The doubled comma gives an empty piece, the closing one gives none, and "old" stays in
    // front.
    StrUtils::split("a,,b,", ',', pieces);
    EXPECT_EQ(pieces, (Pieces{"old", "a", "", "b"}));
    EXPECT_EQ(StrUtils::split("", ','), Pieces{});
    EXPECT_EQ(StrUtils::split(",x", ','), (Pieces{"", "x"}));
}

TEST(StrUtils, ToIntReadsTheLeadingNumber) {
    const std::pair<const char*, int> cases[] = {{"12ab", 12}, {" -3", -3}, {"+4", 4}, {"x1", 0}, {"99999999999", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StrUtils::toInt(text), number) << text;
}

TEST(FormatText, AFormatThatDoesNotFitIsShownAsItIs) {
    EXPECT_EQ(formatText("%s has %02d%%", std::string("Ann %s"), 7), "Ann %s has 07%");
    EXPECT_EQ(formatText("no fields", 1), "no fields");
    // One argument is passed, so a second field, %n, a lone percent sign or a huge width returns
    // the format unchanged.
    for (const char* bad : {"%d and %d", "%n", "50%", "%999999999d"}) EXPECT_EQ(formatText(bad, 1), bad);
    EXPECT_EQ(formatText("%d", "text"), "%d");
    EXPECT_EQ(formatText(static_cast<const char*>(nullptr), 1), "");
}

}  // namespace
