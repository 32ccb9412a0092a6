/*
 * Turns pairs of JSON documents into deltas and checks that applying a delta to the older document
 * gives the newer one. The path is the same in both Delta tests: makeDelta compares two values,
 * afterSave sends the result through text and applies it, and the outcome is compared with what
 * was wanted. One test pins the exact text of small deltas, the other keeps one stored document
 * alive through a long random run. The TableUtil tests cover the helpers for size, emptiness,
 * search, removal and merging.
 */
#include "engine_base/Errors.h"
#include "engine_base/Random.h"
#include "engine_base/value/TableUtil.h"
#include "standin/platform/DeltaMerge.h"
#include "support/Matchers.h"

namespace gamelayer::TableUtil {
namespace {

using namespace test;

/// What the service holds once the delta has reached it over the wire, twice.
Object afterSave(Object stored, const Object& delta) {
    // The delta is written out and parsed again because the service only gets text. Whatever
    // toJson changes on the way, such as dropping null members, is thereby part of the check.
    const Object sent = parseJson(toJson(delta)).as_object();
    standin::applyDelta(stored, sent);
    // The state after the first application is the reference for the second. A delta has to hold
    // resulting values rather than steps, or a repeated one would change the document again.
    const Object once = stored;
    standin::applyDelta(stored, sent);
    EXPECT_TRUE(deepEqual(stored, once)) << toJson(delta);
    return stored;
}

// Removed keys are listed under __rm, changed objects are compared member by member, and lists are
// sent whole. From {"bag":{"x":1,"y":2}} to {"bag":{"x":5}} the delta names only y as removed and
// x as 5. An object with entries that replaces a number, a list or an empty or absent value
// carries __add.
TEST(Delta, HasTheServicesFormAndBringsTheStoredDocumentUpToDate) {
    struct Case {
        const char *stored, *next, *delta;
        /// Where empty values make it differ from `next`.
        const char* saved = nullptr;
    };
    // A null in the next document counts as a removal, and a difference only between {} and [] or
    // 1 and 1.0 gives no delta. Empty strings become "0" as members but vanish from lists, and a
    // list left empty that way vanishes from the list around it. The last two rows therefore need
    // their own saved text.
    const Case cases[] = {
        {R"({"a":1,"b":2})", R"({"a":1,"b":3,"c":4})", R"({"b":3,"c":4})"},
        {R"({"a":1,"b":2})", R"({"a":1})", R"({"__rm":["b"]})"},
        {R"({"a":1,"b":2})", R"({"b":null,"a":false})", R"({"__rm":["b"],"a":false})"},
        {R"({"a":1,"b":{}})", R"({"b":[],"a":1.0})", "{}"},
        {R"({"n":1})", R"({"n":"1"})", R"({"n":"1"})"},
        {R"({"a":1})", "[]", R"({"__rm":["a"]})"},
        {R"({"bag":{"x":1,"y":2}})", R"({"bag":{"x":5}})", R"({"bag":{"__rm":["y"],"x":5}})"},
        {"{}", R"({"bag":{"in":{"x":1}}})", R"({"bag":{"in":{"x":1},"__add":true}})"},
        {R"({"bag":3})", R"({"bag":{"x":1}})", R"({"bag":{"x":1,"__add":true}})"},
        {R"({"bag":{"x":1}})", R"({"bag":{}})", R"({"bag":[]})"},
        {R"({"bag":{"x":1}})", R"({"bag":[7]})", R"({"bag":[7]})"},
        {R"({"list":[1,2,3]})", R"({"list":[1,2]})", R"({"list":[1,2]})"},
        {R"({"list":{}})", R"({"list":{"x":1}})", R"({"list":{"x":1,"__add":true}})"},
        {R"({"list":[1,2]})", R"({"list":{"x":1}})", R"({"list":{"x":1,"__add":true}})"},
        {R"({"hp":20,"xp":1.5})", R"({"hp":1.5,"xp":1.5,"honor":-0.25})", R"({"hp":1.5,"honor":-0.25})"},
        {R"({"name":"a"})", R"({"name":""})", R"({"name":"0"})", R"({"name":"0"})"},
        {"{}", R"({"l":["a","",[[""]],{"t":"","e":{}}]})", R"({"l":["a",{"t":"0","e":[]}]})",
         R"({"l":["a",{"t":"0","e":[]}]})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{each.stored} + " to " + each.next);
        const Value stored = parseJson(each.stored);
        const Object delta = makeDelta(stored, parseJson(each.next));
        EXPECT_EQ(toJson(delta), each.delta);
        EXPECT_THAT(afterSave(stored.as_object(), delta), IsJson(each.saved ? each.saved : each.next));
    }
    // A null stored value is treated like an empty document. A next value that is a list with
    // entries is refused, while the empty list in the table above passes as an empty object.
    EXPECT_THAT(makeDelta(nullptr, Object{{"a", 1}}), IsJson(R"({"a":1})"));
    EXPECT_THROW(makeDelta(Object{}, Array{1, 2}), UsageError);
}

// Builds a document of at most four members, since the keys are single letters from a to d and a
// repeated letter overwrites the earlier value. At depth 0 the pick stops at 3, so the default
// branch is out of reach and the recursion ends. Empty strings are left out on purpose: they would
// be saved as "0" and no longer equal the next document.
Object randomDocument(Random& random, int depth) {
    Object document;
    for (int count = random.between(0, 4); count > 0; --count) {
        Value& value = document[std::string(1, random.between('a', 'd'))];
        switch (random.between(0, depth > 0 ? 6 : 3)) {
            case 0: value = random.between(0, 1); break;
            case 1: value = "0"; break;
            case 2: value = nullptr; break;
            case 3: value = Array(random.index(3), Value(7)); break;
            default: value = randomDocument(random, depth - 1);
        }
    }
    return document;
}

// The service document changes only through deltas, while the cached one is replaced whole, so an
// error in one save stays visible in later ones. The fixed seed makes a failing run repeatable.
TEST(Delta, ALongRunOfRandomSavesNeverDrifts) {
    Random random{1};
    Object service, cached;
    for (int save = 0; save < 3000; ++save) {
        const Object next = randomDocument(random, 3);
        const Object delta = makeDelta(cached, next);
        // An empty delta must mean exactly that nothing changed by content; otherwise a change
        // would be lost or a save wasted.
        ASSERT_EQ(delta.empty(), deepEqual(cached, next));
        service = afterSave(service, delta);
        ASSERT_TRUE(deepEqual(service, next)) << toJson(cached) << " to " << toJson(next);
        cached = next;
    }
}

TEST(TableUtil, EstimatesTheSizeOfADocument) {
    EXPECT_EQ(getTableByte(parseJson(R"({"ab":"xyz"})")), 10);
    EXPECT_EQ(getTableByte(parseJson(R"({"t":{"k":1}})")), 13);
    // The three terms belong to the three entries in order.
    EXPECT_EQ(getTableByte(parseJson("[false,2.50,3.0]")), 11 + 9 + 7);
    EXPECT_EQ(getTableByte(nullptr), 0);
}

// A member holding null does not count, so {"a":null} is an empty table and thus a list. False
// does count, which gives size 1 for the last document. Two nulls are not the same table because
// neither is a table.
TEST(TableUtil, AnEmptyTableIsAListAndNullIsNoEntry) {
    const Value hollow = Object{{"a", nullptr}};
    EXPECT_TRUE(isArray(hollow) && isEmpty(hollow) && !isObject(hollow));
    EXPECT_TRUE(isEmpty(nullptr) && !isArray(nullptr) && !isObject(nullptr) && !isSameTable(nullptr, nullptr));
    EXPECT_EQ(getTableSize(parseJson(R"({"a":false,"b":null})")), 1);
}

TEST(TableUtil, FindsRemovesAndMergesEntries) {
    Value list = Array{1, 2, 3, 2};
    EXPECT_TRUE(include(list, 3.0) && !include(list, "3"));
    // Removal goes by value and takes only the first match: [1,2,3,2] becomes [1,3,2].
    tableRemove(list, 2);
    // Source and target are the same list here, so the append must stop after the three original
    // entries although the list grows.
    appendArray(list.as_array(), list.as_array());
    EXPECT_THAT(list, IsJson("[1,3,2,1,3,2]"));

    Value map = Object{{"a", 1}, {"b", 2}};
    // A null in the source neither erases nor overwrites, so a stays 1 while b becomes 3 and c is
    // added. The next line removes c by its value 4.
    mergeTable(map.as_object(), {{"a", nullptr}, {"b", 3}, {"c", 4}});
    tableRemove(map, 4);
    EXPECT_THAT(map, IsJson(R"({"a":1,"b":3})"));
    EXPECT_THAT(removeElementByFun(map.as_object(), [](auto key, const Value&) { return key == "a"; }),
                IsJson(R"({"b":3})"));
}

} // namespace
} // namespace gamelayer::TableUtil
