/*
 * Reads typed values out of a dynamic tree and throws a `DataError` that names origin, line and
 * path where a value does not fit. Every field made from another shares its `Source` and points at
 * one node. Going to a key or position makes such a child; a reader converts the node and, on
 * failure, ends in `expected` or `fail`, which do not return.
 */
#include "engine_base/value/Field.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer {

// Held as const and shared, so the tree neither changes nor moves while a field points into it.
struct Field::Source {
    Value root;
    std::string origin;
    Lines lines;

    int lineOf(std::string_view place, int fallback) const {
        const auto found = lines.find(place);
        return found == lines.end() ? fallback : found->second;
    }
};

Field::Field() : Field(Object{}, "(nothing)") {}

// `node` and `line` are set from `source`, which works because the class declares `source` before
// them.
Field::Field(Value value, std::string origin, Lines lines)
    : source(std::make_shared<Source>(std::move(value), std::move(origin), std::move(lines))),
      node(&source->root),
      line(source->lineOf("", 0)) {}

std::string Field::pathOf(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string{key} : fmt::format("{}.{}", parent, key);
}

std::string Field::pathOf(std::string_view parent, std::size_t index) {
    return fmt::format("{}[{}]", parent, index);
}

// The line is looked up before the path is moved away. A place without a line of its own keeps
// this field's line, so a missing key is reported at its parent.
Field Field::child(const Value& value, std::string childPath, std::string_view key) const {
    Field field = *this;
    field.node = &value;
    field.line = source->lineOf(childPath, line);
    field.path = std::move(childPath);
    field.name = key;
    return field;
}

Field Field::operator[](std::string_view key) const {
    return child(member(*node, key), pathOf(path, key), key);
}

// Past the end, `member` returns the one static null, not a part of the temporary, so the pointer
// stays valid.
Field Field::operator[](std::size_t index) const {
    const auto all = elements(*node);
    return child(index < all.size() ? all[index] : member(Value{}, ""), pathOf(path, index), "");
}

bool Field::hasValue() const {
    return exists() && !(node->is_string() && node->get_string() == "#");
}

Field Field::required() const {
    if (!exists()) expected("a value");
    return *this;
}

double Field::number() const {
    if (const auto result = asNumber(*node)) return *result;
    expected("a number");
}

int Field::integer() const {
    if (const auto result = asInteger(*node)) return *result;
    expected("a whole number");
}

std::int64_t Field::int64() const {
    if (const auto result = asInteger<std::int64_t>(*node)) return *result;
    expected("a whole number");
}

int Field::integerKey() const {
    if (const auto number = toNumber(name)) {
        if (const auto whole = toInteger<int>(*number)) return *whole;
    }
    fail(fmt::format("expected a whole number as key, found \"{}\"", name));
}

// -1 stands for what is no whole number, so "abc" and -3 fail with the same message.
int Field::count() const {
    if (const int result = asInteger(*node).value_or(-1); result >= 0) return result;
    expected("a whole number, 0 or more");
}

int Field::seconds() const {
    if (const int result = asInteger(*node).value_or(-1); result >= 0) return result;
    expected("whole seconds, 0 or more");
}

std::string Field::text() const {
    if (auto result = asText(*node)) return std::move(*result);
    expected("a text");
}

// Compares the text form, so a real boolean and the text "true" both pass, while 1 and "yes" are
// refused.
bool Field::boolean() const {
    const auto word = asText(*node);
    if (word == "true" || word == "True" || word == "TRUE") return true;
    if (word == "false" || word == "False" || word == "FALSE") return false;
    expected("true or false");
}

Vector3 Field::vector3() const {
    if (node->is_object()) return {(*this)["x"].number(), (*this)["y"].number(), (*this)["z"].number()};
    if (!node->is_array()) expected("a position");
    const auto components = numbers(3);
    return {components[0], components[1], components[2]};
}

std::vector<double> Field::numbers(std::size_t amount) const {
    if (!node->is_array()) expected(fmt::format("a list of {} numbers", amount));
    if (size() < amount) fail(fmt::format("expected {} numbers, found {}", amount, size()));
    std::vector<double> result;
    for (std::size_t index = 0; index < amount; ++index) result.push_back((*this)[index].number());
    return result;
}

// An empty map passes as an empty list, since it has no members to contradict it.
std::vector<Field> Field::items() const {
    if (!isTable(*node) || !members(*node).empty()) expected("a list");
    std::vector<Field> result;
    for (std::size_t index = 0; index < size(); ++index) result.push_back((*this)[index]);
    return result;
}

std::vector<Field> Field::nonEmptyItems() const {
    auto result = items();
    if (result.empty()) fail("expected at least one entry, found none");
    return result;
}

// The mirror of `items`: an empty list passes as an empty map. Members without a value are
// returned too, as fields that do not exist.
std::vector<Field> Field::entries() const {
    if (!isTable(*node) || !elements(*node).empty()) expected("a map");
    std::vector<Field> result;
    for (const auto& entry : members(*node)) result.push_back((*this)[entry.key()]);
    return result;
}

// Leaves out an unknown line and an empty path: `Field()["a"].number()` fails with `(nothing): a:
// expected a number, found nothing`.
void Field::fail(std::string_view reason) const {
    std::string place = source->origin;
    if (line > 0) place += fmt::format(":{}", line);
    if (!path.empty()) place += ": " + path;
    throw DataError(fmt::format("{}: {}", place, reason));
}

void Field::expected(std::string_view what) const {
    const std::string found = !exists()           ? "nothing"
                              : node->is_array()  ? "a list"
                              : node->is_object() ? "a map"
                                                  : toJson(*node);
    fail(fmt::format("expected {}, found {}", what, found));
}

} // namespace gamelayer
