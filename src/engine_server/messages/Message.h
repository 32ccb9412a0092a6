#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "host/server/MessageApi.h"

namespace gamelayer::server {

/// What a player is shown: a text of the client's language table with its arguments, or a literal text.
struct Message {
    static Message literal(std::string text) { return {.text = std::move(text), .isLiteral = true}; }

    std::optional<host::MessageId> id;
    /// The arguments joined by tabs, or the literal text.
    std::string text;
    bool isLiteral = false;
};

/// A message id together with the arguments that its text takes. Call it to fill them in:
///
///     inline constexpr MessageForm<Text> msgWinnerInfo{22, "msgWinnerInfo"};
///     sender.sendMsg(msgWinnerInfo(player.name));
template <class... Args>
struct MessageForm : host::MessageId {
    constexpr MessageForm(int id, std::string_view idName) : MessageId{id, idName} {}

    Message operator()(Args... args) const {
        std::string text;
        ((text += argument(args), text += TextFormat::argsSplit), ...);
        if (!text.empty()) text.pop_back();
        return {*this, std::move(text)};
    }

private:
    static std::string argument(double number) { return toText(number); }
    static std::string argument(std::string_view text) { return std::string{text}; }
};

/// As the argument of a message: a text, which may hold colour marks and references to other texts.
using Text = std::string_view;

enum TimeUnit { UNIT_MINUTE = 0, UNIT_SECOND = 1 };

/// The two arguments of a countdown: the number and its unit, or with `ifHalf` whole minutes and thirty seconds.
std::string msgTimeTick(double time, TimeUnit unit = UNIT_SECOND, bool ifHalf = false);

/// A message whose arguments are a time left.
struct CountdownForm : host::MessageId {
    constexpr CountdownForm(int id, std::string_view idName) : MessageId{id, idName} {}

    Message operator()(double time, TimeUnit unit = UNIT_SECOND, bool ifHalf = false) const {
        return {*this, msgTimeTick(time, unit, ifHalf)};
    }
};

} // namespace gamelayer::server
