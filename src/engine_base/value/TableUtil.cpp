/*
 * Compares, edits and measures tables, and works out the delta between two states of a document.
 * `makeDelta` passes one delta object through three steps: `checkNotExistValue` notes removed
 * keys, `deleteSameValue` adds new and changed values, also to the nested deltas the first step
 * began, and `deleteEmptyValue` brings empty values into their final form. A member that is null
 * counts as absent in both states.
 */
#include "engine_base/value/TableUtil.h"

#include <algorithm>

#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::TableUtil {
namespace {

using Entry = boost::json::key_value_pair;

constexpr std::string_view removedKeys = "__rm";
constexpr std::string_view addedMark = "__add";
constexpr std::size_t bytesPerEntry = 5;

bool isPresent(const Entry& entry) {
    return !entry.value().is_null();
}

bool isEmptyText(const Value& value) {
    return value.is_string() && value.get_string().empty();
}

/// Finds the members of one state of a document while another is walked. The two mostly keep their members in one
/// order, so trying the member after the last one found saves nearly every look-up.
class Counterpart {
public:
    // What is no object has no members to find, so a null document works as an empty one. The
    // table must not change while this is in use.
    explicit Counterpart(const Value& table)
        : object(table.if_object()), expected(object ? object->begin() : nullptr) {}

    /// Null if the member is absent.
    const Value* find(boost::json::string_view key) {
        if (!object) return nullptr;
        const Entry* found = expected != object->end() && expected->key() == key ? expected : object->find(key);
        if (found == object->end()) return nullptr;
        expected = found + 1;
        return isPresent(*found) ? &found->value() : nullptr;
    }

private:
    const Object* object;
    const Entry* expected;
};

// The number 12 under the key "level" counts 5 + 5 + 2 = 12. The last branch gets only whole
// numbers and booleans, for which `asText` has a text.
std::size_t entryBytes(std::string_view key, const Value& value) {
    if (value.is_null()) return 0;
    const std::size_t valueBytes = isTable(value)      ? getTableByte(value)
                                   : value.is_string() ? value.get_string().size()
                                   : value.is_double() ? toText(value.get_double()).size()
                                                       : asText(value)->size();
    return key.size() + bytesPerEntry + valueBytes;
}

void cleanTable(Value& table) {
    if (Array* list = table.if_array()) {
        // Elements go first, so that one which becomes empty is dropped as well: [[""], "a"] turns
        // into [[], "a"] and then ["a"].
        for (Value& element : *list) cleanTable(element);
        const auto dropped = std::ranges::remove_if(
            *list, [](const Value& element) { return isEmptyText(element) || (isTable(element) && isEmpty(element)); });
        list->erase(dropped.begin(), dropped.end());
    } else if (isObject(table)) {
        deleteEmptyValue(table.get_object());
    } else if (table.is_object()) {
        // As `{}` the service would read it as a nested delta that changes nothing.
        table.emplace_array();
    }
}

} // namespace

std::size_t getTableSize(const Value& table) {
    return static_cast<std::size_t>(std::ranges::count_if(members(table), isPresent) +
                                    std::ranges::count_if(elements(table), std::not_fn(&Value::is_null)));
}

bool isEmpty(const Value& table) {
    return !isObject(table) && std::ranges::all_of(elements(table), &Value::is_null);
}

bool isArray(const Value& table) {
    return isTable(table) && !isObject(table);
}

bool isObject(const Value& table) {
    return table.is_object() && std::ranges::any_of(table.get_object(), isPresent);
}

bool isSameTable(const Value& a, const Value& b) {
    return isTable(a) && isTable(b) && deepEqual(a, b);
}

bool include(const Value& table, const Value& value) {
    const auto matches = [&](const Value& other) { return !other.is_null() && deepEqual(other, value); };
    return std::ranges::any_of(elements(table), matches) ||
           std::ranges::any_of(members(table), [&](const Entry& entry) { return matches(entry.value()); });
}

void tableRemove(Value& table, const Value& value) {
    const auto matches = [&](const Value& other) { return deepEqual(other, value); };
    if (Array* list = table.if_array()) {
        if (const auto found = std::ranges::find_if(*list, matches); found != list->end()) list->erase(found);
    } else if (Object* object = table.if_object()) {
        const auto found = std::ranges::find_if(*object, [&](const Entry& entry) { return matches(entry.value()); });
        // Boost's `erase` moves the last member into the gap, so an object may change its order.
        if (found != object->end()) object->erase(found);
    }
}

// The count is fixed up front, so a list appended to itself ends: [1, 2] becomes [1, 2, 1, 2].
// Each element is copied first, since growing may move the storage.
void appendArray(Array& list, const Array& more) {
    // By position, since `more` may be the list itself.
    for (std::size_t index = 0, count = more.size(); index < count; ++index) list.push_back(Value(more[index]));
}

void mergeTable(Object& table, const Object& more) {
    for (const Entry& entry : more) {
        if (isPresent(entry)) table[entry.key()] = entry.value();
    }
}

Object removeElementByFun(const Object& table, const std::function<bool(std::string_view, const Value&)>& predicate) {
    Object kept;
    for (const Entry& entry : table) {
        if (isPresent(entry) && !predicate(entry.key(), entry.value())) kept.emplace(entry.key(), entry.value());
    }
    return kept;
}

// A null adds no bytes but still takes up a position: [null, "ab"] counts only "ab" under the key
// 2, which is 1 + 5 + 2 = 8.
std::size_t getTableByte(const Value& table) {
    std::size_t bytes = 0, position = 0;
    for (const Value& element : elements(table)) bytes += entryBytes(toText(++position), element);
    for (const Entry& entry : members(table)) bytes += entryBytes(entry.key(), entry.value());
    return bytes;
}

// From {a: 1, b: 2} to {a: 1, c: ""} the steps give {__rm: [b]}, then add c as "", then make it
// "0". An empty list as `next` removes every key.
Object makeDelta(const Value& stored, const Value& next) {
    if (!isTable(next) || !elements(next).empty()) throw UsageError("a player document must be an object");
    Object delta;
    checkNotExistValue(stored, next, delta);
    deleteSameValue(stored, next, delta);
    deleteEmptyValue(delta);
    return delta;
}

void checkNotExistValue(const Value& stored, const Value& next, Object& delta) {
    Counterpart counterpart{next};
    for (const Entry& entry : members(stored)) {
        if (!isPresent(entry)) continue;
        const Value* kept = counterpart.find(entry.key());
        if (!kept) {
            Value& keys = delta[removedKeys];
            (keys.is_array() ? keys.get_array() : keys.emplace_array()).emplace_back(entry.key());
        } else if (entry.value().is_object() && isObject(*kept)) {
            // Every other pair of values is carried whole by the next step.
            Object nested;
            checkNotExistValue(entry.value(), *kept, nested);
            // Only when something below was removed, so that an unchanged object leaves no trace.
            if (!nested.empty()) delta[entry.key()] = std::move(nested);
        }
    }
}

void deleteSameValue(const Value& stored, const Value& next, Object& delta) {
    Counterpart counterpart{stored};
    for (const Entry& entry : members(next)) {
        if (!isPresent(entry)) continue;
        const Value* old = counterpart.find(entry.key());
        if (!isObject(entry.value())) {
            // `deepEqual` takes {} and [] as the same, so a change between them is not sent. A
            // list with one changed element is sent whole.
            if (!old || !deepEqual(*old, entry.value())) delta[entry.key()] = entry.value();
        } else if (!old || !isObject(*old)) {
            (delta[entry.key()] = entry.value()).get_object()[addedMark] = true;
        } else if (delta.contains(entry.key())) {
            // The first step has already put "__rm" here, and the changes must join it: {pos: {x:
            // 1, y: 2}} to {pos: {x: 5}} gives {pos: {__rm: [y], x: 5}}.
            deleteSameValue(*old, entry.value(), objectAt(delta, entry.key()));
        } else {
            Object nested;
            deleteSameValue(*old, entry.value(), nested);
            if (!nested.empty()) delta[entry.key()] = std::move(nested);
        }
    }
}

void deleteEmptyValue(Object& delta) {
    for (Entry& entry : delta) {
        // Only in objects does an empty text become "0"; in lists `cleanTable` drops it. The two
        // functions call each other down through the nested tables.
        if (isEmptyText(entry.value())) entry.value() = "0";
        cleanTable(entry.value());
    }
}

} // namespace gamelayer::TableUtil
