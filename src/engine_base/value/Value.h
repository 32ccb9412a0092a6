#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <boost/json/value.hpp>

#include "engine_base/Ids.h"

namespace gamelayer {

/// The dynamic value of player documents, payloads, replies and parsed files.
///
/// Null counts as absent, and an empty object and an empty list are the same empty table. Write and compare values
/// with `toJson` and `deepEqual` only: the library's own writer and `==` do not keep to that.
/// Build one as `Object{{"key", 1}}` or `Array{1, 2}`, and copy one with `=`, since `Value{other}` makes a list.
using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

/// Throws a `DataError` that names `origin` and the line if the text is no JSON or is nested absurdly deep.
Value parseJson(std::string_view text, std::string_view origin = "JSON");
std::optional<Value> tryParseJson(std::string_view text);

/// Always valid JSON: members in their order, whole numbers without a point, others to 14 significant digits, a
/// number that is not finite as null, and U+FFFD for bytes that are no UTF-8.
std::string toJson(const Value& value);

/// Numbers compare by value, a number never equals a text, and the order of members does not matter.
bool deepEqual(const Value& a, const Value& b);

// The readers below never fail, and suit what a peer or a service sent. For files, see `Field`.

/// An object or a list.
inline bool isTable(const Value& value) {
    return value.is_structured();
}

/// The member of that name; null if there is none or the value is no object.
const Value& member(const Value& value, std::string_view key);
const Value& member(const Object& object, std::string_view key);
/// The elements of a list; none for any other value.
std::span<const Value> elements(const Value& value);
/// The members of an object; none for any other value.
std::span<const boost::json::key_value_pair> members(const Value& value);
/// The object under that name, to change in place. Whatever else stood there, such as `[]`, becomes an empty object.
Object& objectAt(Object& object, std::string_view key);

/// A number, or a text that holds one.
std::optional<double> asNumber(const Value& value);
/// A whole number that fits `T`, or a text that holds one.
template <std::signed_integral T = int>
std::optional<T> asInteger(const Value& value);
template <>
std::optional<std::int64_t> asInteger<std::int64_t>(const Value& value);
/// A text, or the text form of a number or boolean.
std::optional<std::string> asText(const Value& value);
/// The wire carries user ids as numbers in some places and as texts in others.
std::optional<UserId> asUserId(const Value& value);

template <std::signed_integral T>
std::optional<T> asInteger(const Value& value) {
    const auto wide = asInteger<std::int64_t>(value);
    if (!wide || !std::in_range<T>(*wide)) return std::nullopt;
    return static_cast<T>(*wide);
}

} // namespace gamelayer
