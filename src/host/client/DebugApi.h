#pragma once

#include <string_view>

namespace gamelayer::host::client {

/// The engine's tools for testers, which only the GM panel uses.
class DebugApi {
public:
    virtual ~DebugApi() = default;

    /// The overlay of debug messages. The float prefs "DebugInfoRenderOffsetX" and "...Y" move it.
    virtual void toggleDebugMessageShown(bool shown) = 0;

    /// Whether the performance statistics measure the CPU.
    virtual void setCPUTimerEnabled(bool enabled) = 0;
    /// Whether they measure the GPU.
    virtual void setGPUTimerEnabled(bool enabled) = 0;
    /// Whether they measure the time that a frame takes to render.
    virtual void SetEnabledRenderFrameTimer(bool enabled) = 0;
    /// Prints what they have measured; the meaning of the number is the engine's.
    virtual void printResults(int detail) = 0;

    /// Loads all shaders again.
    virtual void updateAllShaders() = 0;
    /// Whether shaders are loaded again when their files change.
    virtual void setNeedMonitorShader(bool monitor) = 0;
    /// Sets the flag of a render experiment, such as "DrawCallDisabled".
    virtual void setRenderExperiment(std::string_view flag, bool on) = 0;
    /// Nothing is drawn from now on.
    virtual void disableGraphicAPI() = 0;
};

} // namespace gamelayer::host::client
