/*
 * Pins down how numbers and texts are converted: writing and parsing numbers, narrowing to
 * integers, splitting, and wrapping player names in colour codes. Conversions that cannot succeed
 * give no value instead of a partial one, whereas an empty separator is an error of the caller and
 * throws.
 */
#include "engine_base/Errors.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace StringUtil;
using namespace testing;

TEST(Numbers, AreWrittenToFourteenDigits) {
    // Fourteen significant digits decide the form: 99999999999999 just fits, while 1e14 needs
    // fifteen and gets an exponent. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {{12, "12"},
                                                    {0.5, "0.5"},
                                                    {-0.0, "0"},
                                                    {1e15, "1e+15"},
                                                    {1e-5, "1e-05"},
                                                    {1.0 / 3, "0.33333333333333"},
                                                    {99999999999999, "99999999999999"},
                                                    {-99999999999999, "-99999999999999"},
                                                    {1e14, "1e+14"},
                                                    {-3, "-3"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(toText(number), text);
}

TEST(Numbers, OnlyAWholeFiniteTextIsANumber) {
    EXPECT_EQ(toNumber(" +1.5e1\t"), 15);
    EXPECT_EQ(toNumber("-.5"), -0.5);
    // Text that parses but is not finite, such as nan or 1e999, is refused like trailing letters.
    for (const char* text : {"12abc", "#", "", " ", "nan", "inf", "1e999", "1 2", "+-1", "1,5"}) {
        EXPECT_EQ(toNumber(text), std::nullopt) << text;
    }
    EXPECT_EQ(toInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(toInt64("9223372036854775808"), std::nullopt);
}

TEST(Numbers, BecomeIntegersOnlyWithinRange) {
    EXPECT_EQ(truncateTo(-2.7), -2);
    EXPECT_EQ(toInteger(-2147483648.0), INT32_MIN);
    // The first number is one above INT32_MAX.
    for (const double number : {2147483648.0, 0.5, HUGE_VAL, std::nan("")}) EXPECT_EQ(toInteger(number), std::nullopt);
    EXPECT_EQ(floorMod(-90, 360), 270);
    EXPECT_EQ(floorMod(-90.5, 360.0), 269.5);
    // Adding 360 to so small a negative number rounds to 360 itself, which is outside the range,
    // so 0 is expected.
    EXPECT_EQ(floorMod(-1e-20, 360.0), 0);
}

TEST(Texts, SplitDropsEmptyPiecesUnlessAskedToKeepThem) {
    EXPECT_THAT(split(",a,,b;c;", ",;"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitKeepBlank("a\tb\t", "\t"), ElementsAre("a", "b", ""));
    EXPECT_THAT(splitKeepBlank("", "\t"), ElementsAre(""));
    // An unreadable piece keeps its place as no value, so later numbers do not move.
    EXPECT_THAT(splitToNumbers("1:x:3", ":"), ElementsAre(1, std::nullopt, 3));
    EXPECT_THROW(splitKeepBlank("a", ""), UsageError);
}

TEST(Texts, ADisplayNameCarriesOnlyThePlatformsColours) {
    // At most three colours are used and blank ones are skipped. In the fourth case removing the
    // inner ▢ joins the outer bytes into another ▢, which must go as well. A name already wrapped
    // keeps its colour.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ab", "1-2--3-4-5-6-7", "&$[1-2-3]$ab$&"}, {"é", "1-2-3-4", "&$[1-2-3]$é$&"},
        {"a\nb▢FFFF0000▥", "", "a bFFFF0000▥"},     {"\xE2\x96▢\xA2", "", ""},
        {"&$[1]$ab$&", "2", "&$[1]$ab$&"},
    };
    for (const auto& [name, colors, shown] : cases) EXPECT_EQ(reconstructName(name, colors), shown);
    // Inside a complete wrapper further $ signs are dropped too. An unfinished wrapper loses just
    // its $, and a name without the opening stays as it is.
    EXPECT_EQ(getRealName("&$[1-2]$a$b$&"), "ab");
    EXPECT_EQ(getRealName("&$[1]"), "&[1]");
    EXPECT_EQ(getRealName("a$b"), "a$b");
}

TEST(Texts, ReferencesAreEnclosedInMarks) {
    EXPECT_EQ(TextFormat::getTipType(98), "#98#");
    EXPECT_EQ(TextFormat::getTipType2(7), "##7##");
}

} // namespace
} // namespace gamelayer
