#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gamelayer::server {

/// An entry of a record board. The mode chooses the value: a user id, a name, a team.
struct MaxRecord {
    std::string value;
    double score = 0;
};

/// Turns the stored values of record boards into the texts that clients get. A mode may derive its own.
class MaxRecordBuilder {
public:
    virtual ~MaxRecordBuilder() = default;

    /// Runs before the values of a message are built. It must call `endCallback` once: at once, or after work of its
    /// own such as looking up names.
    virtual void getRecordStart(const std::string& /*key*/, const std::vector<MaxRecord>& /*list*/,
                                std::function<void()> endCallback) {
        endCallback();
    }

    /// None keeps the value. Nothing is escaped on the way, so the text must hold none of : ' & =
    virtual std::optional<std::string> buildValue(const std::string& /*key*/, const std::string& value) {
        return value;
    }
};

} // namespace gamelayer::server
