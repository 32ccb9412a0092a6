#pragma once

#include <string>
#include <string_view>

namespace gamelayer::host {

/// Switches and values by which the layer sets the host's behaviour. An unset key reads as false, 0 or empty.
class PrefsApi {
public:
    virtual ~PrefsApi() = default;

    virtual void putBoolPrefs(std::string_view key, bool value) = 0;
    virtual bool getBoolPrefs(std::string_view key) const = 0;
    virtual void putIntPrefs(std::string_view key, int value) = 0;
    virtual int getIntPrefs(std::string_view key) const = 0;
    virtual void putFloatPrefs(std::string_view key, double value) = 0;
    virtual double getFloatPrefs(std::string_view key) const = 0;
    virtual void putStringPrefs(std::string_view key, std::string_view value) = 0;
    virtual std::string getStringPrefs(std::string_view key) const = 0;
};

} // namespace gamelayer::host
