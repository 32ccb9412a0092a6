#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"

namespace gamelayer {

/// The checked reader: a place in a YAML file, a table or a JSON text, which may hold nothing.
///
/// Going to a key or position never fails. Reading throws a `DataError` that tells a map maker where to look, as in
/// `config.yml:14: respawn[1].price: expected 3 numbers, found 2`. A scalar reads as a number or a text on demand.
/// A field keeps its whole file alive and is cheap to copy.
class Field {
public:
    /// The line of each place in a file, by its path.
    using Lines = std::map<std::string, int, std::less<>>;

    /// An empty map.
    Field();
    /// The top of a value that came from `origin`, usually a file.
    Field(Value value, std::string origin, Lines lines = {});

    static std::string pathOf(std::string_view parent, std::string_view key);
    static std::string pathOf(std::string_view parent, std::size_t index);

    Field operator[](std::string_view key) const;
    /// Counts from 0.
    Field operator[](std::size_t index) const;

    /// False for a missing key and for a key without a value.
    bool exists() const { return !node->is_null(); }
    /// As `exists`, and also false for "#", which tables write for a cell without a value.
    bool hasValue() const;
    /// This field, which must exist.
    Field required() const;
    const Value& value() const { return *node; }
    /// The key under which it stands; for a row of a table, its first cell.
    const std::string& key() const { return name; }
    /// The key as a whole number, for maps keyed by numbers.
    int integerKey() const;

    double number() const;
    int integer() const;
    std::int64_t int64() const;
    /// A whole number, 0 or more.
    int count() const;
    /// Whole seconds, 0 or more.
    int seconds() const;
    std::string text() const;
    bool boolean() const;
    /// From `[x, y, z]` or `{x: .., y: .., z: ..}`.
    Vector3 vector3() const;
    /// The first `amount` elements of a list of at least so many numbers.
    std::vector<double> numbers(std::size_t amount) const;

    // The fallback stands in where the field has no value. A value of the wrong kind is still an error.
    double numberOr(double fallback) const { return hasValue() ? number() : fallback; }
    int integerOr(int fallback) const { return hasValue() ? integer() : fallback; }
    int secondsOr(int fallback) const { return hasValue() ? seconds() : fallback; }
    bool booleanOr(bool fallback) const { return hasValue() ? boolean() : fallback; }
    /// Here "#" is a text like any other.
    std::string textOr(std::string_view fallback) const { return exists() ? text() : std::string{fallback}; }
    /// None for whatever is no number.
    std::optional<double> optionalNumber() const { return asNumber(*node); }

    /// The elements of a list.
    std::vector<Field> items() const;
    std::vector<Field> nonEmptyItems() const;
    /// The members of a map or the rows of a table, in file order; see `key`.
    std::vector<Field> entries() const;
    /// The number of elements or members; 0 for anything else.
    std::size_t size() const { return elements(*node).size() + members(*node).size(); }

    /// Every element of a list, read by `read`: `config["initPos"].list(&Field::vector3)`.
    template <class Read>
    auto list(Read read) const {
        return readEach(items(), read);
    }
    template <class Read>
    auto nonEmptyList(Read read) const {
        return readEach(nonEmptyItems(), read);
    }

    /// Refuses the value for a reason of the caller's.
    [[noreturn]] void fail(std::string_view reason) const;

private:
    struct Source;

    Field child(const Value& value, std::string childPath, std::string_view key) const;
    [[noreturn]] void expected(std::string_view what) const;

    template <class Read>
    static auto readEach(const std::vector<Field>& fields, Read& read) {
        std::vector<std::decay_t<std::invoke_result_t<Read&, const Field&>>> results;
        results.reserve(fields.size());
        for (const Field& field : fields) results.push_back(std::invoke(read, field));
        return results;
    }

    std::shared_ptr<const Source> source;
    const Value* node;
    std::string path;
    std::string name;
    /// Its own line, or that of the nearest place above it that has one; 0 if none has.
    int line = 0;
};

} // namespace gamelayer
