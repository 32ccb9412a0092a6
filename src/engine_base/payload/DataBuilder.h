#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"

namespace gamelayer {

/// The key=value payload: pairs joined by "&". Nothing is escaped, so keys and values must hold no "&" or "=", and
/// an empty value is lost on the way. Of several pairs with one key the first counts.
class DataBuilder {
public:
    /// The names of the positions (from 1) of a list payload.
    using Mapping = std::map<int, std::string>;

    /// Takes a text, a number or a boolean; anything else is written as "nil".
    DataBuilder& addParam(std::string_view key, const Value& value);
    DataBuilder& addParam(std::string_view key, const std::string& value);
    DataBuilder& addParam(std::string_view key, const char* value) {
        return addParam(key, std::string{value ? value : "nil"});
    }
    /// Without it a literal 0 would be taken for a null text.
    template <class Number>
    requires std::is_arithmetic_v<Number> DataBuilder& addParam(std::string_view key, Number value) {
        return addParam(key, Value(value));
    }
    DataBuilder& addVector2Param(std::string_view key, const Vector2& vector);
    DataBuilder& addVector3Param(std::string_view key, const Vector3& vector);
    DataBuilder& fromTable(const Object& table);
    /// Appends the pairs of a payload; malformed pieces are dropped.
    DataBuilder& fromData(std::string_view payload);
    /// Appends the values of a list payload, under their names or else their positions.
    DataBuilder& fromListData(std::string_view payload, const Mapping& mapping = {});

    std::optional<std::string> getParam(std::string_view key) const;
    bool hasParam(std::string_view key) const { return getParam(key).has_value(); }
    /// True only for the text "true".
    bool getBoolParam(std::string_view key) const { return getParam(key) == "true"; }

    // An absent key reads as zero; a value that cannot be read gives none.
    std::optional<double> getNumberParam(std::string_view key) const;
    std::optional<Vector2> getVector2Param(std::string_view key) const;
    std::optional<Vector3> getVector3Param(std::string_view key) const;
    /// A component that cannot be read is 0.
    Vector3i getVector3iParam(std::string_view key) const;

    std::string getData() const;
    /// Only the values, joined by "&".
    std::string getListData() const;

private:
    std::vector<std::pair<std::string, std::string>> params;
};

} // namespace gamelayer
