#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine_base/payload/DataBuilder.h"
#include "engine_base/value/Value.h"

namespace gamelayer {

/// How the payloads of a common-data key are read, and so which processor serves it.
enum class PayloadForm { Text, KeyValue, Json };

/// A message from the other side as its key's processor read it. All subscribers of the key share one.
class Payload {
public:
    explicit Payload(std::string_view payloadText) : raw(payloadText) {}

    /// The text as it arrived.
    const std::string& text() const { return raw; }
    /// Throws unless the key was registered as `KeyValue`.
    DataBuilder& builder();
    /// Throws unless the key was registered as `Json`. The sender decides what kind of value it is.
    Value& json();

private:
    friend class DataBuilderProcessor;
    friend class JsonBuilderProcessor;

    std::string raw;
    std::optional<DataBuilder> pairs;
    std::optional<Value> decoded;
};

/// Hands the text on unread.
class BaseProcessor {
public:
    virtual ~BaseProcessor() = default;
    virtual Payload processData(std::string_view key, std::string_view text) const;
};

class DataBuilderProcessor final : public BaseProcessor {
public:
    Payload processData(std::string_view key, std::string_view text) const override;
    /// From now on the key's payloads are read in the list form.
    void registerMapping(std::string_view key, DataBuilder::Mapping mapping);
    void clearMapping() { mappings.clear(); }

private:
    std::map<std::string, DataBuilder::Mapping, std::less<>> mappings;
};

class JsonBuilderProcessor final : public BaseProcessor {
public:
    /// Throws a `PayloadError` if the text is no JSON.
    Payload processData(std::string_view key, std::string_view text) const override;
};

} // namespace gamelayer
