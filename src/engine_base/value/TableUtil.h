#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine_base/value/Value.h"

/// Operations on tables: the lists and objects of the dynamic value. A null counts as no entry, and a table without
/// entries counts as a list.
namespace gamelayer::TableUtil {

/// The number of entries; 0 for what is no table.
std::size_t getTableSize(const Value& table);
/// True for what is no table, too.
bool isEmpty(const Value& table);
/// A list or an empty table.
bool isArray(const Value& table);
/// An object with at least one entry.
bool isObject(const Value& table);
/// False unless both are tables.
bool isSameTable(const Value& a, const Value& b);

/// Whether an entry of the table equals the value.
bool include(const Value& table, const Value& value);
/// Removes the first entry that equals the value. A list closes up.
void tableRemove(Value& table, const Value& value);
void appendArray(Array& list, const Array& more);
/// Copies every entry of `more` over those of the table.
void mergeTable(Object& table, const Object& more);
/// The entries for which the predicate is false.
Object removeElementByFun(const Object& table, const std::function<bool(std::string_view, const Value&)>& predicate);

/// The size estimate by which saves are batched: for each entry its key, 5 and its value, in bytes of text. The keys
/// of a list are its positions from 1.
std::size_t getTableByte(const Value& table);

/// What the game-data service needs to turn the stored document into the next one; empty if they are the same.
///
/// At every level "__rm" lists the removed keys. An object marked "__add" is new as a whole, any other object is a
/// nested delta, and every other value replaces the stored one. An empty text travels as "0", and lists lose their
/// empty texts and empty tables. `stored` may be null; `next` must be an object or an empty table.
Object makeDelta(const Value& stored, const Value& next);

// The steps of `makeDelta`, in order.

/// Notes the removed keys.
void checkNotExistValue(const Value& stored, const Value& next, Object& delta);
/// Adds the new and changed values.
void deleteSameValue(const Value& stored, const Value& next, Object& delta);
/// Applies the rules on empty values, and gives every empty table the form `[]`.
void deleteEmptyValue(Object& delta);

} // namespace gamelayer::TableUtil
