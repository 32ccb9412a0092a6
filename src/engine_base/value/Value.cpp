/*
 * Parses and writes JSON, compares values and reads scalars as other kinds. An absent member and a
 * null one are treated alike: looking up either returns a null, `write` leaves such members out
 * and `deepEqual` ignores them. `numberText` gives numbers one spelling for both `write` and
 * `asText`, and `asInteger` decides which values are whole, both for comparing a double with an
 * integer and for user ids.
 */
#include "engine_base/value/Value.h"

#include <algorithm>
#include <cmath>

#include <boost/json/parser.hpp>
#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer {
namespace {

using Kind = boost::json::kind;

struct Parsed {
    std::optional<Value> value;
    boost::json::error_code error;
    std::size_t stoppedAt = 0;
};

Parsed parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = 64;
    // Bad bytes inside a text get through here; `writeText` replaces them on the way out.
    options.allow_invalid_utf8 = true;
    unsigned char scratch[4096];
    boost::json::parser parser{{}, options, scratch};
    Parsed parsed;
    parsed.stoppedAt = parser.write(text.data(), text.size(), parsed.error);
    if (!parsed.error) parsed.value.emplace(parser.release());
    return parsed;
}

/// The length of the well-formed UTF-8 sequence of several bytes that the text starts with; 0 if there is none.
std::size_t sequenceLength(std::string_view text) {
    // Reads 0 past the end, which fails every check below, so a sequence that is cut off gives 0.
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
    const int lead = byte(0);
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte also rules out overlong forms, surrogates and code points beyond U+10FFFF.
    const int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // ED A0 80, a surrogate, stops here because A0 is above 9F; E2 82 AC passes and gives 3.
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    return length;
}

void writeText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const char first = text.front();
        const auto code = static_cast<unsigned char>(first);
        std::size_t taken = 1;
        if (first == '"' || first == '\\') {
            out += {'\\', first};
        } else if (first == '\n' || first == '\t') {
            out += first == '\n' ? "\\n" : "\\t";
        } else if (code < 0x20) {
            out += fmt::format("\\u{:04x}", code);
        } else if (code < 0x80) {
            out += first;
        } else if (const std::size_t length = sequenceLength(text)) {
            out += text.substr(0, taken = length);
        } else {
            // One mark for each bad byte: E2 82 with its third byte cut off gives two.
            out += "\uFFFD";
        }
        text.remove_prefix(taken);
    }
    out += '"';
}

std::string numberText(const Value& number) {
    if (number.is_int64()) return toText(number.get_int64());
    if (number.is_uint64()) return toText(number.get_uint64());
    const double real = number.get_double();
    // Below 2^53 a double holds every whole number exactly, so 3.0 is written as 3; larger ones
    // keep the spelling of a double.
    const auto whole = std::abs(real) < 0x1p53 ? toInteger<std::int64_t>(real) : std::nullopt;
    return whole ? toText(*whole) : toText(real);
}

void write(std::string& out, const Value& value) {
    std::string_view separator;
    switch (value.kind()) {
        case Kind::null: out += "null"; break;
        case Kind::bool_: out += value.get_bool() ? "true" : "false"; break;
        // JSON has no way to write infinity or NaN.
        case Kind::double_: out += std::isfinite(value.get_double()) ? numberText(value) : "null"; break;
        case Kind::int64:
        case Kind::uint64: out += numberText(value); break;
        case Kind::string: writeText(out, value.get_string()); break;
        case Kind::array:
            out += '[';
            for (const Value& element : value.get_array()) {
                out += std::exchange(separator, ",");
                write(out, element);
            }
            out += ']';
            break;
        case Kind::object:
            out += '{';
            for (const auto& entry : value.get_object()) {
                // Null elements of a list are written, since leaving them out would shift the
                // rest: {"a": null, "b": [null, 1]} becomes {"b":[null,1]}.
                if (entry.value().is_null()) continue;
                out += std::exchange(separator, ",");
                writeText(out, entry.key());
                out += ':';
                write(out, entry.value());
            }
            out += '}';
            break;
    }
}

bool sameNumber(const Value& a, const Value& b) {
    if (a.is_double() && b.is_double()) return a.get_double() == b.get_double();
    // Boost compares signed and unsigned numbers by their value.
    if (!a.is_double() && !b.is_double()) return a == b;
    // A 64-bit number must not be rounded to meet a double.
    const auto whole = asInteger<std::int64_t>(a);
    // `whole` must be set, or two values that fit no signed 64-bit integer, such as 2^63 and 2.5,
    // would count as equal.
    return whole && whole == asInteger<std::int64_t>(b);
}

std::size_t presentMembers(const Value& value) {
    return static_cast<std::size_t>(
        std::ranges::count_if(members(value), [](const auto& entry) { return !entry.value().is_null(); }));
}

bool sameMembers(const Value& a, const Value& b) {
    const auto ours = members(a), theirs = members(b);
    // Two states of one document mostly keep their members in one order, which saves every look-up.
    std::size_t at = 0;
    for (; at < ours.size() && at < theirs.size() && ours[at].key() == theirs[at].key(); ++at) {
        if (!deepEqual(ours[at].value(), theirs[at].value())) return false;
    }
    if (at == ours.size() && at == theirs.size()) return true;
    // The counts reveal members that only `b` has, which the walk over `a` would miss. A null
    // member of `a` matches an absent one, so {x: 1, y: null} equals {x: 1}.
    return presentMembers(a) == presentMembers(b) && std::ranges::all_of(ours.subspan(at), [&](const auto& entry) {
               return deepEqual(entry.value(), member(b, entry.key()));
           });
}

const Value& absent() {
    // One null for the whole program, so references and pointers to it stay valid.
    static const Value null;
    return null;
}

} // namespace

Value parseJson(std::string_view text, std::string_view origin) {
    Parsed parsed = parse(text);
    if (parsed.value) return std::move(*parsed.value);
    // Line breaks before the stop, plus one, since lines count from 1.
    const auto line = std::ranges::count(text.substr(0, parsed.stoppedAt), '\n') + 1;
    throw DataError(fmt::format("{}:{}: {}", origin, line, parsed.error.message()));
}

// The text `null` gives a value that is null, while broken text gives none.
std::optional<Value> tryParseJson(std::string_view text) {
    return parse(text).value;
}

std::string toJson(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

bool deepEqual(const Value& a, const Value& b) {
    if (a.kind() == b.kind()) {
        switch (a.kind()) {
            case Kind::null: return true;
            case Kind::bool_: return a.get_bool() == b.get_bool();
            case Kind::int64: return a.get_int64() == b.get_int64();
            case Kind::uint64:
            case Kind::double_: return sameNumber(a, b);
            case Kind::string: return a.get_string() == b.get_string();
            // Nulls count in a list: [1] and [1, null] differ.
            case Kind::array: return std::ranges::equal(a.get_array(), b.get_array(), deepEqual);
            case Kind::object: return sameMembers(a, b);
        }
    }
    // Kinds that differ can still match: 3 equals 3.0, and {} equals [].
    if (a.is_number() && b.is_number()) return sameNumber(a, b);
    const auto isEmptyTable = [](const Value& value) {
        return isTable(value) && elements(value).empty() && presentMembers(value) == 0;
    };
    return isEmptyTable(a) && isEmptyTable(b);
}

// The result refers into `value`, or to the shared null if there is no such member or no object.
const Value& member(const Value& value, std::string_view key) {
    return value.is_object() ? member(value.get_object(), key) : absent();
}

const Value& member(const Object& object, std::string_view key) {
    const Value* found = object.if_contains(key);
    return found ? *found : absent();
}

// A view, not a copy: it must not be used after the list has grown or is gone.
std::span<const Value> elements(const Value& value) {
    if (!value.is_array()) return {};
    return {value.get_array().begin(), value.get_array().end()};
}

std::span<const boost::json::key_value_pair> members(const Value& value) {
    if (!value.is_object()) return {};
    return {value.get_object().begin(), value.get_object().end()};
}

// Whatever else stood under the key is replaced by an empty object.
Object& objectAt(Object& object, std::string_view key) {
    Value& value = object[key];
    return value.is_object() ? value.get_object() : value.emplace_object();
}

std::optional<double> asNumber(const Value& value) {
    if (value.is_string()) return toNumber(value.get_string());
    if (!value.is_number()) return std::nullopt;
    const auto number = value.to_number<double>();
    return std::isfinite(number) ? std::optional{number} : std::nullopt;
}

template <>
std::optional<std::int64_t> asInteger<std::int64_t>(const Value& value) {
    switch (value.kind()) {
        case Kind::int64: return value.get_int64();
        case Kind::uint64:
            // Above 2^63 - 1 there is none, where a cast would turn negative.
            if (!std::in_range<std::int64_t>(value.get_uint64())) return std::nullopt;
            return static_cast<std::int64_t>(value.get_uint64());
        case Kind::double_: return toInteger<std::int64_t>(value.get_double());
        case Kind::string: return toInt64(value.get_string());
        default: return std::nullopt;
    }
}

// Null, lists and objects give none; the double 3.0 gives "3".
std::optional<std::string> asText(const Value& value) {
    if (value.is_string()) return std::string{value.get_string()};
    if (value.is_number()) return numberText(value);
    if (value.is_bool()) return value.get_bool() ? "true" : "false";
    return std::nullopt;
}

std::optional<UserId> asUserId(const Value& value) {
    const auto number = asInteger<std::int64_t>(value);
    return number ? std::optional{UserId{*number}} : std::nullopt;
}

} // namespace gamelayer
