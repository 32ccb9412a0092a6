/*
 * Fills the places in a text in one pass from left to right, and fetches texts from the host's
 * language service.
 */
#include "engine_client/util/Lang.h"

#include "host/client/LanguageApi.h"

namespace gamelayer::client {

std::string fillText(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    auto nextArgument = args.begin();
    // With the single argument "5", "%d of %s, 50%%" becomes "5 of %s, 50%": the second place
    // finds no argument left and is copied character by character. An inserted argument goes
    // straight to the output, so marks inside it are not filled.
    while (!text.empty()) {
        const std::string_view mark = text.substr(0, 2);
        if (mark == "%%") {
            filled += '%';
            text.remove_prefix(mark.size());
        } else if ((mark == "%s" || mark == "%d") && nextArgument != args.end()) {
            filled += *nextArgument++;
            text.remove_prefix(mark.size());
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string Lang::getString(std::optional<std::string_view> key) const {
    if (!key) return "nil";
    return isReady ? language.getString(*key) : std::string{*key};
}

std::string Lang::getTipString(int tip, std::string_view text) const {
    // Unlike getString, this asks the service even before init.
    return language.getMessageToLua(getLang(), tip, text);
}

std::string Lang::getLang() const {
    return language.getCurrentLanguage();
}

} // namespace gamelayer::client
