/*
 * Turns well-formed payloads into ones that a receiver may not expect. A mutation walks down a
 * JSON value at random and replaces, drops or repeats a single part, taking the new part from a
 * table of odd values or deriving it from the old one. A key=value payload goes through the same
 * walk once one of its values has been wrapped as a text. The remaining texts ignore the structure
 * of their input: they are cut short, swapped for a fixed scrap, or built from nothing at 30,000
 * characters or more.
 */
#include "playtest/chaos/Mangler.h"

#include <array>

#include "engine_base/util/StringUtil.h"

namespace gamelayer::playtest {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::array oddJson{
    "null", "true", "false", "0", "1", "-1", "2", "0.5", "-0.0", "2147483647", "2147483648", "-2147483649",
    "9223372036854775807", "-9223372036854775808", "18446744073709551615", "1e308", "-1e308", "1e-320",
    R"("")", R"("0")", R"("1")", R"("-1")", R"("1e999")", R"("nan")", R"("0x10")", R"(",")", R"("1,1")", R"("1,2,3")",
    R"("{}%s%n")", R"("../..")", R"("\u0000")", R"("__add")",
    "[]", "{}", "[[]]", "[null]", "[1,2]", R"(["a",{}])", R"({"1":1})", R"({"__rm":["a"],"__add":true})"};
// clang-format on

constexpr std::array noJson{""sv, "OK"sv, "<html>502</html>"sv, "{"sv, "{\"code\":"sv, "\xff\xfe\0\xc3"sv, "&=&=="sv};

} // namespace

Value Mangler::oddValue() {
    return parseJson(random.pick(oddJson));
}

/// What an honest sender might have sent in its place, or the same in another type.
Value Mangler::neighbourOf(const Value& value) {
    const auto number = asNumber(value);
    // A number that misses this chance falls through to the branches below.
    if (number && random.chance(0.6)) return *number + random.between(-2, 3);
    if (const auto text = asText(value)) return Value(random.chance(0.5) ? *text : *text + *text);
    return oddValue();
}

void Mangler::mutate(Value& value) {
    // Rolled anew at each level. For {"a":[1]} the root is replaced with 15%, "a" is removed with
    // 0.85 * 0.15 = 12.75%, and the walk enters its list with 72.25%. Empty containers and scalars
    // are always replaced.
    constexpr double descend = 0.85, remove = 0.15;
    if (Object* object = value.if_object(); object && !object->empty() && random.chance(descend)) {
        auto& entry = random.pick(*object);
        if (!random.chance(remove)) return mutate(entry.value());
        object->erase(&entry);
    } else if (Array* list = value.if_array(); list && !list->empty() && random.chance(descend)) {
        if (!random.chance(remove)) return mutate(random.pick(*list));
        // The element is copied into a temporary before the list grows; [1,2] may become [1,2,1].
        list->push_back(Value(random.pick(*list)));
    } else {
        value = random.chance(0.5) ? neighbourOf(value) : oddValue();
    }
}

std::string Mangler::mutatePairs(std::string_view payload) {
    auto pairs = StringUtil::split(payload, "&");
    if (pairs.empty()) return toJson(oddValue());
    std::string& pair = random.pick(pairs);
    // Without a "=", npos + 1 wraps to 0, so the whole pair is taken as the value.
    const std::size_t valueStart = pair.find('=') + 1;
    Value value(pair.substr(valueStart));
    mutate(value);
    pair.replace(valueStart, std::string::npos, asText(value).value_or(toJson(value)));
    return StringUtil::join(pairs, "&");
}

std::string Mangler::broken(std::string_view text) {
    // An empty text has no position to cut at, so it is always swapped.
    const bool isCutShort = !text.empty() && random.chance(0.5);
    return std::string{isCutShort ? text.substr(0, random.index(text.size())) : random.pick(noJson)};
}

std::string Mangler::huge() {
    constexpr std::size_t size = 30'000;
    const auto repeated = [](std::string_view piece) {
        std::string text;
        while (text.size() < size) text += piece;
        return text;
    };
    switch (random.between(1, 5)) {
        case 1: return '"' + std::string(size, 'x') + '"';
        case 2: return std::string(size, '9');
        // The piece has 8 characters, so 3750 of them reach the size; the closing 1 follows the
        // last comma and keeps the list valid.
        case 3: return '[' + repeated("1234567,") + "1]";
        case 4: return '"' + repeated(",,,,,,,,") + "1,2\"";
        default: return std::string(size, '[') + std::string(size, ']');
    }
}

} // namespace gamelayer::playtest
