#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Game/common/random/ClockSeed.h"
#include "Game/g1032/tests/HallFixture.h"
#include "engine_base/Random.h"
#include "standin/platform/GameDataService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1032::halltest {

/// The first second from `from` on whose forge roll lies between `low` and `high`.
inline UnixTime secondRolling(UnixTime from, int low, int high) {
    Random random{0};
    for (UnixTime second = from;; ++second) {
        random.reseed(common::reversedSecondSeed(second));
        const int roll = random.between(1, 100);
        if (roll >= low && roll <= high) return second;
    }
}

/// Whether the value is that JSON, whatever the order of its members.
inline bool sameAs(const Value& value, std::string_view json) {
    return deepEqual(value, parseJson(json));
}

/// The hall with visitors who bring a stored record, and what their panels were sent.
struct Visit : Hall {
    using Hall::Hall;

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1032", actor.userId(), "1"}); }

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        documents().preset({"g1032", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }

    /// What went to his entity under that name, each decoded.
    std::vector<Field> sentTo(const Actor& actor, std::string_view call) const {
        std::vector<Field> sent;
        for (const auto& entry : calls(call))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry.json(1));
        return sent;
    }
    /// His whole panel as last sent; empty if none was.
    Field panel(const Actor& actor) const {
        const auto sent = sentTo(actor, "changeCustomProps");
        return sent.empty() ? Field{} : sent.back();
    }
    /// The changes of his panel since the last look, as compact JSON texts.
    std::vector<std::string> newChanges(const Actor& actor) {
        const auto sent = sentTo(actor, "updateCustomProps");
        std::vector<std::string> texts;
        std::size_t& seen = seenChanges[actor.userId()];
        for (std::size_t index = seen; index < sent.size(); ++index) texts.push_back(toJson(sent[index].value()));
        seen = sent.size();
        return texts;
    }

    /// The chat messages of that id that went to him.
    int chatsTo(const Actor& actor, host::MessageId message) const {
        int count = 0;
        for (const auto& sent : messages(message))
            if (sent[0].int64() == actor.rakssid().value() && sent[1].integer() == 0) ++count;
        return count;
    }

    /// The panel sounds that he heard.
    int panelSoundsTo(const Actor& actor) const {
        int count = 0;
        for (const auto& played : calls("sendPlaySound"))
            if (played.text() == fmt::format("sendPlaySound({}, 301)", actor.rakssid().value())) ++count;
        return count;
    }

private:
    std::map<UserId, std::size_t> seenChanges;
};

} // namespace gamelayer::g1032::halltest
