#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace gamelayer {

/// A file is missing, or a file or text does not hold what it should. The message says where to look.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The other side of the network sent something unreadable. It ends the handling of that one message.
struct PayloadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The layer was used in a way that cannot work: a fault of a mode or of the host.
struct UsageError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The line that stands for the call stack in a log: the place of the offending call.
std::string describeCaller(const std::source_location& caller);

} // namespace gamelayer
