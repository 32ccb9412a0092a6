/*
 * Collects key and value texts in the order they are added and turns them into a payload, or takes
 * a payload apart into such pairs. The adding methods all end in the text form of `addParam`, and
 * the typed getters all parse what `getParam` finds. Order matters: it decides which of two equal
 * keys is found and which position a value gets in a list payload.
 */
#include "engine_base/payload/DataBuilder.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer {

DataBuilder& DataBuilder::addParam(std::string_view key, const Value& value) {
    return addParam(key, value.is_double() ? toText(value.get_double()) : asText(value).value_or("nil"));
}

DataBuilder& DataBuilder::addParam(std::string_view key, const std::string& value) {
    // Nothing is replaced: adding a key again leaves `getParam` with the old value, while
    // `getData` writes both pairs.
    params.emplace_back(key, value);
    return *this;
}

DataBuilder& DataBuilder::addVector2Param(std::string_view key, const Vector2& vector) {
    return addParam(key, toText(vector.x) + ':' + toText(vector.y));
}

DataBuilder& DataBuilder::addVector3Param(std::string_view key, const Vector3& vector) {
    return addParam(key, VectorUtil::hashVector3(vector));
}

DataBuilder& DataBuilder::fromTable(const Object& table) {
    for (const auto& entry : table) {
        // A null entry is left out here, whereas `addParam` would write it as "nil".
        if (!entry.value().is_null()) addParam(entry.key(), entry.value());
    }
    return *this;
}

DataBuilder& DataBuilder::fromData(std::string_view payload) {
    for (const std::string& piece : StringUtil::split(payload, "&")) {
        const auto parts = StringUtil::split(piece, "=");
        // A piece such as "a=b=c" splits into three parts and is dropped whole.
        if (parts.size() == 2) addParam(parts[0], parts[1]);
    }
    return *this;
}

DataBuilder& DataBuilder::fromListData(std::string_view payload, const Mapping& mapping) {
    int position = 0;
    for (const std::string& piece : StringUtil::split(payload, "&")) {
        // Positions start at 1, hence the increment before the lookup. With a mapping of 1 to
        // "id", the payload "5&7" gives "id" the value 5 and puts 7 under its position, 2.
        const auto name = mapping.find(++position);
        addParam(name != mapping.end() ? name->second : toText(position), piece);
    }
    return *this;
}

std::optional<std::string> DataBuilder::getParam(std::string_view key) const {
    for (const auto& [name, value] : params) {
        if (name == key) return value;
    }
    return std::nullopt;
}

std::optional<double> DataBuilder::getNumberParam(std::string_view key) const {
    return toNumber(getParam(key).value_or("0"));
}

std::optional<Vector2> DataBuilder::getVector2Param(std::string_view key) const {
    const auto numbers = StringUtil::splitToNumbers(getParam(key).value_or("0:0"), ":");
    // Components after the second are ignored, so "1:2:3" reads as 1 and 2, but one unreadable
    // number among the first two makes the whole vector none.
    if (numbers.size() < 2 || !numbers[0] || !numbers[1]) return std::nullopt;
    return Vector2{*numbers[0], *numbers[1]};
}

std::optional<Vector3> DataBuilder::getVector3Param(std::string_view key) const {
    const auto text = getParam(key);
    return text ? VectorUtil::str2Vector3(*text, ":") : VectorUtil::ZERO;
}

Vector3i DataBuilder::getVector3iParam(std::string_view key) const {
    return VectorUtil::str2Vector3i(getParam(key).value_or(""), ":");
}

std::string DataBuilder::getData() const {
    std::vector<std::string> pieces;
    pieces.reserve(params.size());
    for (const auto& [key, value] : params) pieces.push_back(std::string{key}.append(1, '=').append(value));
    return StringUtil::join(pieces, "&");
}

// The keys are lost, so the reader can tell values apart only by the order in which they were
// added.
std::string DataBuilder::getListData() const {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : params) pieces.push_back(value);
    return StringUtil::join(pieces, "&");
}

} // namespace gamelayer
