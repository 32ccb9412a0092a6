#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/Playtest.h"

namespace gamelayer::test {

/// For a test that calls the services itself: a mode without rules.
inline void noRules(server::Room&) {}

/// The entries of all lists that were posted to a path, as one list.
inline Value postedEntries(const playtest::Rig& game, std::string_view path) {
    Array entries;
    for (const auto& request : game.platform.requests(path)) {
        for (const Field& entry : request.json().items()) entries.push_back(entry.value());
    }
    return entries;
}

/// One member of each entry of a list, as texts. An absent one is "-".
inline std::vector<std::string> column(const Value& list, std::string_view name) {
    std::vector<std::string> texts;
    for (const Value& entry : elements(list)) texts.push_back(asText(member(entry, name)).value_or("-"));
    return texts;
}

/// The analytics events that have left for him, in their order.
inline Value analyticsEvents(const playtest::Rig& game, const playtest::Actor& actor) {
    Array events;
    for (const auto& call : game.calls("asyncEvents")) {
        if (call[0].int64() != actor.rakssid().value()) continue;
        for (const Field& event : call.json(1).items()) events.push_back(event.value());
    }
    return events;
}

inline playtest::Actor joinWithClientInfo(playtest::Rig& game, std::string clientInfo) {
    standin::User user = game.newUser();
    user.clientInfo = std::move(clientInfo);
    return game.join(user);
}

/// A successful reply with that JSON as its data.
inline standin::WebFault replyWith(std::string_view data) {
    return standin::WebFault::text(R"({"code":1,"data":)" + std::string{data} + "}");
}

} // namespace gamelayer::test
