#pragma once

#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine_base/value/Field.h"
#include "standin/Trace.h"

namespace gamelayer {

template <class Tag>
void PrintTo(Id<Tag> id, std::ostream* out) {
    *out << id.value();
}

inline void PrintTo(const Field& field, std::ostream* out) {
    *out << toJson(field.value());
}

inline void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << VectorUtil::hashVector3(vector);
}

inline void PrintTo(const Vector3i& vector, std::ostream* out) {
    *out << VectorUtil::hashVector3(vector);
}

namespace standin {

inline void PrintTo(const TraceEntry& entry, std::ostream* out) {
    *out << entry.text();
}

} // namespace standin

namespace test {

/// A `Value` or `Field` equals the JSON text, whatever the order of members.
MATCHER_P(IsJson, json, std::string{"is "} + json) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(arg)>, Field>) {
        return deepEqual(arg.value(), parseJson(json));
    } else {
        return deepEqual(arg, parseJson(json));
    }
}

/// A trace entry reads as the text: `Call("sendGameover(100, 23, 1)")`.
MATCHER_P(Call, text, std::string{"is "} + text) {
    return arg.text() == text;
}

/// The text of the error that the work throws; empty if it throws none.
template <class Work>
std::string errorOf(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace test
} // namespace gamelayer
