#pragma once

#include <cstdint>

namespace gamelayer::client {

/// The few values that the services of one game leave to those of the next.
struct ProcessState {
    bool enableIndie = false;
    bool lowerDevice = false;
    bool isCommonDataDebug = false;
    /// The last window id that was handed out.
    std::int64_t windowCount = 0;
};

} // namespace gamelayer::client
