#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::host::client {
class LanguageApi;
}

namespace gamelayer::client {

/// Fills each "%s" or "%d" of the text with the next argument; "%%" is a per cent sign. A place for which no argument
/// is left, and any other "%", stays as it is, so that no text of a language table can do harm.
std::string fillText(std::string_view text, const std::vector<std::string>& args);

/// Turns language keys into texts of the player's language.
class Lang {
public:
    explicit Lang(const host::client::LanguageApi& languageApi) : language(languageApi) {}

    void init() { isReady = true; }
    void destroy() { isReady = false; }

    /// A key without a text comes back as it is, and so does every key until the game is ready. No key gives "nil".
    std::string getString(std::optional<std::string_view> key) const;
    /// The key's text, filled with texts and numbers as by `fillText`.
    template <class... Args>
    std::string format(std::string_view key, const Args&... args) const {
        return fillText(getString(key), {textOf(args)...});
    }
    /// The message of that id in the current language, filled with its tab-separated arguments.
    std::string getTipString(int tip, std::string_view text = {}) const;
    std::string getLang() const;

private:
    template <class T>
    static std::string textOf(const T& argument) {
        if constexpr (std::is_arithmetic_v<T>) {
            return toText(argument);
        } else {
            return std::string{argument};
        }
    }

    const host::client::LanguageApi& language;
    bool isReady = false;
};

} // namespace gamelayer::client
