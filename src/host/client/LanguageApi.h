#pragma once

#include <string>
#include <string_view>

namespace gamelayer::host::client {

/// The texts of the player's language.
class LanguageApi {
public:
    virtual ~LanguageApi() = default;
    /// The text of a key. A key without one comes back as it is, and callers rely on that.
    virtual std::string getString(std::string_view key) const = 0;
    /// Such as "en_US".
    virtual std::string getCurrentLanguage() const = 0;
    /// The message of that id, filled with its tab-separated arguments.
    virtual std::string getMessageToLua(std::string_view language, int tip, std::string_view args) const = 0;
};

} // namespace gamelayer::host::client
