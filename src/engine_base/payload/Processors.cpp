/*
 * Reads an incoming text in the form chosen for its key. Each processor starts from a `Payload`
 * that holds the raw text and fills at most one of its two optional parts; the accessors throw a
 * `UsageError` when the part they need was not filled.
 */
#include "engine_base/payload/Processors.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"

namespace gamelayer {

DataBuilder& Payload::builder() {
    if (!pairs) throw UsageError("the key's payloads are not read as key=value pairs");
    return *pairs;
}

Value& Payload::json() {
    if (!decoded) throw UsageError("the key's payloads are not read as JSON");
    return *decoded;
}

Payload BaseProcessor::processData(std::string_view /*key*/, std::string_view text) const {
    return Payload{text};
}

Payload DataBuilderProcessor::processData(std::string_view key, std::string_view text) const {
    Payload payload{text};
    // The presence of a mapping selects the list form, so even an empty one does, and the values
    // then go under their positions.
    if (const auto mapping = mappings.find(key); mapping != mappings.end()) {
        payload.pairs.emplace().fromListData(text, mapping->second);
    } else {
        payload.pairs.emplace().fromData(text);
    }
    return payload;
}

void DataBuilderProcessor::registerMapping(std::string_view key, DataBuilder::Mapping mapping) {
    mappings[std::string{key}] = std::move(mapping);
}

Payload JsonBuilderProcessor::processData(std::string_view key, std::string_view text) const {
    Payload payload{text};
    payload.decoded = tryParseJson(text);
    if (!payload.decoded) throw PayloadError(fmt::format("the payload of {} is no JSON", key));
    return payload;
}

} // namespace gamelayer
