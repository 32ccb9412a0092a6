/*
 * Turns the trace of a run into a timed story and a closing result table. The story is
 * incremental: catchUp moves the cursor `told` through the trace, so that an entry is told at most
 * once, and tell picks those worth a line, leaving broadcasts to tellMessage. The table is built
 * afresh from the whole trace by printResult, first from what the host was told to show and, if
 * that gives no row, from the traffic with the platform. Both sources gather their rows in
 * Settled, which keeps the latest one for a player.
 */
#include "playtest/Narrator.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include <fmt/core.h>

#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::playtest {
namespace {

/// A settlement's "isWin": 1 won, 2 a match that ran out of time with the player's side still in it.
std::string_view result(int isWin) {
    // Any number but 0 and 2 reads as won; a host settlement without the field arrives here as 0
    // and so reads as lost.
    switch (isWin) {
        case 0: return "lost";
        case 2: return "no winner";
        default: return "won";
    }
}

using standin::TraceEntry;

constexpr std::string_view settlementListPath = "/games/settlement/list";
constexpr std::string_view reportListPath = "/games/reporting/list";

/// A shown text without its marks.
std::string plain(std::string text) {
    using StringUtil::replaceAll;
    const std::string_view mark = TextFormat::colorStart;
    constexpr std::size_t colorDigits = 8;
    // Erases the mark together with the eight characters after it. A text that ends sooner is
    // erased to its end, since erase stops there.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.erase(at, mark.size() + colorDigits);
    text = replaceAll(text, TextFormat::colorEnd, "");
    // The forms with a tab go before the bare "#2#" below, or their tabs would stay in the text.
    // For example, "2#1#\t5#2#" becomes "2 min 5#2#" here and "2 min 5 s" in the next step.
    text = replaceAll(replaceAll(replaceAll(text, "\t#1#", " min"), "#1#\t", " min "), "\t#2#", " s");
    return replaceAll(replaceAll(text, "#2#", " s"), TextFormat::argsSplit, ", ");
}

/// A player's last settlement, as the closing table shows it.
struct ResultRow {
    std::string rank;
    std::string player;
    // Empty means that nothing told it, which the table prints as "-", unlike a known 0.
    std::optional<double> kills;
    std::optional<std::string> gold;
    std::string result;
};

/// Each player's last settlement, in the order of their ranks and, at one rank, of their settlements.
class Settled {
public:
    // Drops the player's earlier row whole, with its kills and gold, and appends the new one, so
    // that ties in rank follow the latest settlements.
    void settle(ResultRow row) {
        std::erase_if(rows, [&](const ResultRow& earlier) { return earlier.player == row.player; });
        rows.push_back(std::move(row));
    }
    // The pointer leads into the vector, so it holds only until the next settle.
    ResultRow* find(std::string_view player) {
        const auto found = std::ranges::find(rows, player, &ResultRow::player);
        return found != rows.end() ? &*found : nullptr;
    }
    std::vector<ResultRow> byRank() && {
        // A rank that is no number sorts as 0, ahead of rank 1. The sort must be stable to keep
        // the order of settlement within a rank.
        std::ranges::stable_sort(rows, {}, [](const ResultRow& row) { return toNumber(row.rank).value_or(0); });
        return std::move(rows);
    }

private:
    // Holds at most one row for a player's name.
    std::vector<ResultRow> rows;
};

/// What the host was told to show at the ends of the match.
std::vector<ResultRow> hostSettlements(const Rig& rig) {
    Settled settled;
    for (const TraceEntry& call : rig.calls("sendGameSettlement")) {
        for (const Field& item : call.json(1)["players"].items()) {
            settled.settle({.rank = item["rank"].text(),
                            .player = plain(StringUtil::getRealName(item["name"].text())),
                            .kills = item["kills"].optionalNumber(),
                            .gold = item["gold"].exists() ? std::optional{item["gold"].text()} : std::nullopt,
                            .result = std::string{result(item["isWin"].integerOr(0))}});
        }
    }
    return std::move(settled).byRank();
}

/// What the platform was asked to pay: the list names each player's rank and its reply his gold. His kills and his
/// outcome come with the report of his match, the one that tells a rank or a win, after his settlement and before his
/// next one; reports of his time alone tell neither.
std::vector<ResultRow> platformSettlements(const Rig& rig) {
    std::map<std::int64_t, std::string> names;
    // The rig's list keeps those who have left, so their settlements find a name too. An id
    // outside it shows as, say, "user 1005".
    for (const Actor& actor : rig.actors()) names[actor.userId().value()] = actor.name();
    const auto nameOf = [&](const Field& entry) {
        const auto found = names.find(entry["userId"].int64());
        return found != names.end() ? found->second : "user " + entry["userId"].text();
    };

    Settled settled;
    for (const TraceEntry& entry : rig.trace.entries()) {
        if (entry.side != "platform") continue;
        const std::string where = entry[0].text();
        if (entry.name == "POST" && where.ends_with(settlementListPath)) {
            for (const Field& settlement : entry.json(2).items()) {
                // The "-" marks an outcome that no report has told yet; the report branch below
                // relies on it.
                settled.settle({.rank = settlement["rank"].text(), .player = nameOf(settlement), .result = "-"});
            }
        } else if (entry.name == "POST" && where.ends_with(reportListPath)) {
            for (const Field& report : entry.json(2).items()) {
                ResultRow* row = settled.find(nameOf(report));
                const bool isWin = report["isWin"].exists();
                // Skips a report for a player who has no settlement yet, and one with neither a
                // win nor a rank above 0.
                if (!row || (!isWin && report["rank"].numberOr(0) <= 0)) continue;
                // Kills add up over the reports since the settlement: 3 and then 2 give 5.
                row->kills = row->kills.value_or(0) + report["kill"].numberOr(0);
                // The mere presence of "isWin" counts as a win. A report with only a rank sets
                // "lost" if the outcome is still open, so it cannot undo an earlier win.
                if (isWin || row->result == "-") row->result = isWin ? "won" : "lost";
            }
        } else if (entry.name == "reply" && where.ends_with(settlementListPath)) {
            const auto reply = tryParseJson(entry[1].text());
            // A reply that is not JSON pays nobody here, and the gold stays unknown.
            if (!reply) continue;
            for (const Field& reward : Field{*reply, "reply"}["data"].items()) {
                if (ResultRow* row = settled.find(nameOf(reward))) row->gold = reward["golds"].text();
            }
        }
    }
    return std::move(settled).byRank();
}

} // namespace

// Tells the entries stamped before `phaseBegan`, then the heading of a new phase, then the rest.
// At 5000 ms, an entry stamped 5000 follows the heading when the limit is 5000 and precedes it
// when the limit is 5001. Names are refreshed first because tell looks them up, and are not
// removed, so that a connection since replaced still has its name.
void Narrator::catchUp(std::int64_t phaseBegan) {
    for (const Actor& actor : rig.actors()) names[actor.rakssid().value()] = actor.name();
    const auto& entries = rig.trace.entries();
    while (told < entries.size() && entries[told].milliseconds < phaseBegan) tell(entries[told++]);
    // The assignment inside the call stores the new phase as well as printing it, so the same
    // phase is not headed again at the next call.
    if (phase != rig.phase()) say(rig.scheduler.milliseconds(), fmt::format("== {} ==", phase = rig.phase()));
    while (told < entries.size()) tell(entries[told++]);
}

void Narrator::tell(const TraceEntry& entry) {
    const auto line = [&](const std::string& text) { say(entry.milliseconds, text); };
    const std::string& name = entry.name;
    // Notes from the script are told word for word; below, what is not the server's own, such as
    // platform requests, is left out.
    if (entry.side == "script") return line(entry[0].text());
    if (entry.side != "server") return;

    if (name == "broadCastMsgByType" || name == "broadCastMsg") return tellMessage(entry);
    if (name == "GameInitEvent") return line(fmt::format("{} starts", entry[3]["gameType"].text()));
    if (name == "print") {
        // The exchange remembers the new text and compares the old one with it. Only a direct
        // repeat is silent: A, A, B, A is told as A, B, A.
        if (std::exchange(lastPrint, entry[0].text()) != entry[0].text()) line(lastPrint);
        return;
    }
    if (name == "stopServer") return line("the server stops");
    if (name == "PlayerLoginEvent") return line(who(entry.args[0]) + " joins");
    if (name == "PlayerLogoutEvent") return line(who(entry.args[0]) + " leaves");
    if (name == "PlayerRespawnEvent") return line(who(entry.args[0]) + " is back");
    if (name == "showBuyRespawn") return line(who(entry.args[0]) + " is offered a respawn");
    if (name == "sendGameover") return line(who(entry.args[0]) + " is sent off: " + messageName(entry.args[1]));
    if (name == "sendPlayerSettlement") {
        return line(fmt::format("{} is out and settled: {} gold", who(entry.args[0]), entry.json(1)["gold"].text()));
    }
    if (name == "PlayerDieEvent") {
        // The third argument is the killer, and is absent when he died without one.
        return line(entry[2].exists() ? who(entry.args[2]) + " kills " + who(entry.args[0])
                                      : who(entry.args[0]) + " dies");
    }
}

void Narrator::tellMessage(const TraceEntry& entry) {
    // The two calls differ in layout: a literal message has its text at index 3, while the other
    // has the message number there and the arguments at index 4.
    const bool isLiteral = entry.name == "broadCastMsg";
    const std::string title = isLiteral ? "text" : messageName(entry.args[3]);
    if (entry[1].integer() != static_cast<int>(host::DisplayKind::Chat)) {
        constexpr std::int64_t repeatWithin = 2000;
        // On first sight this stores the current time, so the gap below would be 0; `isFirst`
        // keeps that first showing from being taken for a repeat.
        const auto [last, isFirst] = lastTips.try_emplace(title, entry.milliseconds);
        // The time is renewed even when the tip is held back. Shown at 0, 1000, 2000 and 3000 ms,
        // a tip is told once, and again only after a gap above 2000 ms. Arguments and target play
        // no part, since the key is the title alone.
        if (entry.milliseconds - std::exchange(last->second, entry.milliseconds) <= repeatWithin && !isFirst) return;
    }
    const std::string args = plain(entry[isLiteral ? 3 : 4].text());
    const std::string target = entry[0].int64() == everyone.value() ? "" : " to " + who(entry.args[0]);
    say(entry.milliseconds, fmt::format("  {}{}{}", title, args.empty() ? "" : "(" + args + ")", target));
}

void Narrator::say(std::int64_t milliseconds, const std::string& line) {
    // Part seconds are cut off and minutes run on past the hour: 3725000 ms prints as 62:05.
    const std::int64_t seconds = milliseconds / 1000;
    out << fmt::format("{:2}:{:02}  {}\n", seconds / 60, seconds % 60, line);
}

std::string Narrator::who(const Value& rakssid) const {
    // An id that has no name yet is printed raw, so the line is not lost.
    const auto found = names.find(asInteger<std::int64_t>(rakssid).value_or(0));
    return found != names.end() ? found->second : "connection " + toJson(rakssid);
}

std::string Narrator::messageName(const Value& number) const {
    const auto found = rig.host.sentMessages.find(asInteger(number).value_or(0));
    return found != rig.host.sentMessages.end() ? std::string{found->second.name} : "message " + toJson(number);
}

void Narrator::printResult() const {
    if (rig.actors().empty()) return;
    std::vector<ResultRow> rows = hostSettlements(rig);
    // The two sources are not mixed: a single row from the host is enough to leave the platform's
    // out.
    if (rows.empty()) rows = platformSettlements(rig);
    if (rows.empty()) {
        out << fmt::format("\n{} played; the mode settles nobody.\n", rig.actors().size());
        return;
    }
    // The heading and the rows share this format, so that the columns line up; a name longer than
    // 16 characters is not cut but shifts its row.
    constexpr std::string_view row = "{:>4}  {:<16}{:>6}{:>6}  {}\n";
    out << '\n' << fmt::format(row, "rank", "player", "kills", "gold", "result");
    for (const ResultRow& result : rows) {
        out << fmt::format(row, result.rank, result.player, result.kills ? toText(*result.kills) : "-",
                           result.gold.value_or("-"), result.result);
    }
}

} // namespace gamelayer::playtest
