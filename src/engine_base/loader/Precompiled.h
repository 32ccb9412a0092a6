#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/value/Value.h"

/// The content of a precompiled file: plain data, in which nothing is executed. Unlike JSON text it keeps every digit
/// of a number and every byte of a text.
namespace gamelayer::Precompiled {

/// Starts every file. It changes whenever the form does, so that older files count as unreadable.
inline constexpr std::string_view formatName = "gamelayer-lbc-1";

/// Throws a `DataError` if the value is nested too deep to be read back.
std::string encode(const Value& value);
/// None if the bytes are of another form, cut short or damaged.
std::optional<Value> decode(std::string_view bytes);

} // namespace gamelayer::Precompiled
