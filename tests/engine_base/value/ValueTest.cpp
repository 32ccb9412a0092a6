/*
 * Pins how a Value is written, parsed, compared, read leniently and dumped for debugging. Most
 * tests start from JSON text or a literal value and compare the result with fixed text or a fixed
 * answer. Two rules run through them: an empty object equals an empty list, and a null member
 * counts as absent.
 */
#include "engine_base/Errors.h"
#include "engine_base/value/DebugText.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace test;

// Whole doubles lose their fraction, -0.0 loses its sign, and infinity becomes null because JSON
// has no form for it. Members keep the order in which they were added. In broken UTF-8 each bad
// byte becomes one replacement character, so the three-byte surrogate yields three.
TEST(Value, IsWrittenAsValidJsonWithWholeNumbersBare) {
    EXPECT_EQ(toJson(Array{3.0, -0.0, 0.1 + 0.2, 1e15, 9007199254740993, HUGE_VAL, false}),
              "[3,0,0.3,1000000000000000,9007199254740993,null,false]");
    EXPECT_EQ(toJson(Object{{"b", "\"\\\n\x01"}, {"gone", nullptr}, {"a", Array{}}}), R"({"b":"\"\\\n\u0001","a":[]})");
    // A sequence cut short, an overlong form and a surrogate.
    EXPECT_EQ(toJson("é▢\xE2\x96|\xC0\xAF|\xED\xA0\x80"), "\"é▢\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\"");
}

// The same text gives nullopt from one parser and DataError from the other. The run of 100,000
// opening brackets must end as an ordinary failure too, not exhaust the stack through nesting.
TEST(Value, BrokenOrAbsurdlyDeepJsonIsAFailureThatCanBeCaught) {
    for (const std::string& text :
         std::vector<std::string>{"", "{", "{} x", "[1,]", "nan", std::string(100'000, '[')}) {
        EXPECT_EQ(tryParseJson(text), std::nullopt);
        EXPECT_THROW(parseJson(text), DataError);
    }
    // The message starts with the given name and the line of the error, which is 3 because two
    // line breaks come before the stray bracket.
    EXPECT_THAT(errorOf([] { parseJson("{\n\"a\": 1,\n]", "a.json"); }), testing::StartsWith("a.json:3: "));
}

// The integer 9007199254740993 has no exact double. Converting it for the comparison would round
// it to 9007199254740992 and make the two equal, so the kinds must be compared exactly.
TEST(Value, ComparesByContent) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1", "1.0", true},
        {"1", R"("1")", false},
        {"false", "null", false},
        {"9007199254740993", "9007199254740992.0", false},
        {"{}", "[]", true},
        {"[]", "null", false},
        {"[1,2]", "[2,1]", false},
        {R"({"a":null})", "[]", true},
        {R"({"a":1,"b":{"c":[]}})", R"({"b":{"c":{}},"x":null,"a":1.0})", true},
        {R"({"a":1})", R"({"a":1,"b":false})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"c":2})", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(deepEqual(parseJson(a), parseJson(b)), equal) << a << " and " << b;
        // The swapped call catches a comparison that only walks the members of its first argument.
        EXPECT_EQ(deepEqual(parseJson(b), parseJson(a)), equal) << b << " and " << a;
    }
}

TEST(Value, LenientReadersCheckKindAndRange) {
    EXPECT_EQ(asInteger("12"), 12);
    EXPECT_EQ(asInteger(12.0), 12);
    // 2147483648 is one more than a signed 32-bit integer can hold. User ids have a wider range
    // and must be read from text without passing through a double.
    for (const Value& value : Array{1.5, 1e300, 2147483648, UINT64_MAX, "x", true, nullptr, Array{1, 2}}) {
        EXPECT_EQ(asInteger(value), std::nullopt) << toJson(value);
    }
    EXPECT_EQ(asUserId("9007199254740993"), UserId{9007199254740993});
    EXPECT_TRUE(member(Value(3), "a").is_null());

    Object document{{"bag", Array{}}};
    // The empty list at bag is turned into an object in place, and the returned reference writes
    // into the document itself.
    objectAt(document, "bag")["x"] = 1;
    EXPECT_THAT(document, IsJson(R"({"bag":{"x":1}})"));
}

TEST(Value, HasDebugTexts) {
    const Value value = parseJson(R"({"n":1.5,"on":true,"list":["a",{}]})");
    EXPECT_EQ(VarDump(value), R"({["n"] = 1.5,["on"] = nil,["list"] = {[1] = "a",[2] = {},},})");
    EXPECT_EQ(v2s(value),
              "{\n  [\"n\"] = 1.5,\n  [\"on\"] = true,\n  [\"list\"] = {\n    [1] = \"a\",\n    [2] = {}\n  }\n}");
    // The second argument limits the depth: at 1 the inner list is shown only as dots. Indexes in
    // both dumps count from 1.
    EXPECT_EQ(v2s(parseJson("[[1]]"), 1), "{\n  [1] = ...\n}");
}

} // namespace
} // namespace gamelayer
