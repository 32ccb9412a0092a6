#pragma once

#include "engine_base/LogUtil.h"
#include "engine_base/define/Platform.h"

namespace gamelayer::host {

/// The engine itself, on either side: its log, its standard output, and what it is.
class EngineApi : public LogSink {
public:
    /// From this version on the engine is a test build.
    static constexpr int firstTestVersion = 90000;

    virtual int getEngineVersion() const = 0;
    /// Asked anew each time.
    virtual Platform getQeldPlatform() const = 0;
};

} // namespace gamelayer::host
