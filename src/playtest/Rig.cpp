#include "playtest/Rig.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "standin/platform/PayService.h"

namespace gamelayer::playtest {
namespace {

std::string nameOf(int index) {
    constexpr std::array names{"ann", "bob", "cat", "dan", "eve", "fay", "gus", "hal",
                               "ivy", "jon", "kim", "lou", "max", "ned", "oli", "pam"};
    // Past the sixteen names a round number is added: index 16 gives "ann2" and index 17 gives
    // "bob2".
    const auto [round, place] = std::div(index, static_cast<int>(names.size()));
    return names.at(static_cast<std::size_t>(place)) + (round > 0 ? std::to_string(round + 1) : "");
}

} // namespace

Rig::Rig(const Scenario& scenario, RigOptions options)
    : stage(options.stage ? options.stage : std::make_shared<Stage>()),
      scheduler(stage->scheduler),
      trace(stage->trace),
      platform(stage->platform),
      host(scheduler, trace, platform),
      config(standin::ServerHost::defaultConfig(scenario.mode.gameTypes.at(0))),
      mapFolder(options.map.empty() ? scenario.mapFolder() : options.map),
      random(options.seed) {
    config.maxPlayers = options.maxPlayers.value_or(scenario.maxPlayers);
    // Only the default directory is replaced; one that the caller chose stays.
    if (options.settings.designLogDirectory == server::RoomSettings{}.designLogDirectory) {
        options.settings.designLogDirectory = std::filesystem::temp_directory_path() / "gamelayer-standin";
    }
    if (scenario.buildWorld) scenario.buildWorld(*this);
    // Comes after the scenario's world, so it can change what that built, and before the room,
    // which takes its settings below.
    if (options.prepare) options.prepare(*this);

    ownRoom = std::make_unique<server::Room>(host, scheduler, random.fork(), options.settings, scenario.mode.make);
    // Failures while the room was being made came before the handler below was set, so they are
    // picked up here, as one entry with the last error.
    if (ownRoom->guard().failureCount() > 0) caught.push_back({"making the mode", ownRoom->guard().lastError()});
    ownRoom->guard().onFailure([this](const Guard::Failure& failure) { caught.push_back(failure); });
    host.link->attach(ownRoom->events());

    const std::string gamePath = std::filesystem::path{mapFolder} / "config.yml";
    const std::shared_ptr<host::World> world = host.world;
    isStarted = raise<host::GameInitEvent>(gamePath, std::string{"1"}, world, config);
    // The room is kept even so, which leaves phase() and the failures readable.
    if (!isStarted) host.link->detach();
}

Rig::~Rig() {
    // The link lets go of the room's events before the room dies. The room is destroyed here and
    // not with the members, because its failure handler writes to `caught`, which is declared
    // later and would be gone by then.
    host.link->detach();
    ownRoom.reset();
}

standin::User Rig::newUser() {
    // The counter only grows, so an id and a name are not given twice within a rig.
    const int index = usersMade++;
    const UserId userId{1001 + index};
    return {.attr = {.userId = userId, .requestId = "request-" + userId.text(), .name = nameOf(index)}};
}

Actor Rig::connect(const standin::User& user) {
    // The copy returned and the one stored share their current connection, so a reconnect through
    // either shows in both.
    return everybody.emplace_back(*this, host.connect(user));
}

Actor Rig::join(const standin::User& user) {
    Actor actor = connect(user);
    actor.connection().login();
    // Runs what the login has queued for this instant, so the caller gets him as far as he can
    // come without time passing.
    settle();
    return actor;
}

Actor Rig::joinTeam(int team) {
    standin::User user = newUser();
    user.attr.team = team;
    return join(user);
}

Actor Rig::follow(const Actor& followed, host::FollowEnterType how) {
    standin::User user = newUser();
    user.attr.followEnterType = how;
    user.attr.targetUserId = followed.userId();
    return join(user);
}

std::vector<Actor> Rig::standing() const {
    std::vector<Actor> found;
    std::ranges::copy_if(everybody, std::back_inserter(found), &Actor::isStanding);
    return found;
}

void Rig::runUntil(const std::function<bool()>& condition, std::string_view what, Duration limit) {
    const Duration end = scheduler.elapsed() + limit;
    settle();
    // The condition is tested before the limit and the stop, so it may still come true at the last
    // step or by the stop itself, as runUntilStopped needs. Steps are whole: a limit of 250 ms
    // gives up at 300.
    while (!condition()) {
        if (scheduler.elapsed() >= end || hasStopped()) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        run(100ms);
    }
}

void Rig::runUntilMessage(host::MessageId message) {
    // Counted before the wait settles, so that a sending already queued for this instant counts as
    // the new one.
    const int before = timesSent(message);
    runUntil([&] { return timesSent(message) > before; }, message.name);
}

void Rig::runUntilPhase(std::string_view name) {
    runUntil([&] { return phase() == name; }, name);
}

void Rig::runUntilStopped() {
    runUntil([&] { return host.wasAskedToStop; }, "stopServer");
}

std::vector<std::string> Rig::callTexts(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> texts;
    for (const standin::TraceEntry& entry : trace.entries()) {
        if (entry.side == "server" && std::ranges::count(names, entry.name) > 0) texts.push_back(entry.text());
    }
    return texts;
}

std::vector<standin::TraceEntry> Rig::messages(host::MessageId message) const {
    auto sent = calls("broadCastMsgByType");
    std::erase_if(sent, [&](const standin::TraceEntry& entry) { return asInteger(entry.args[3]) != message.number; });
    return sent;
}

int Rig::timesSent(host::MessageId message) const {
    const auto found = host.sentMessages.find(message.number);
    return found != host.sentMessages.end() ? found->second.times : 0;
}

std::vector<std::string> Rig::commonData(const Actor& receiver, std::string_view key) const {
    std::vector<std::string> payloads;
    for (const standin::TraceEntry& entry : trace.entries()) {
        // A broadcast counts even if it went out before he connected. What was sent to him alone
        // is matched by his present connection id, so after a reconnect the earlier ones drop out.
        const bool reachesHim =
            entry.name == "broadCastServerCommonData" ||
            (entry.name == "sendServerCommonData" && entry[0].int64() == receiver.rakssid().value());
        if (entry.side != "server" || !reachesHim) continue;
        // Key and payload are the last two arguments of both calls, so they are counted from the
        // end.
        if (entry[entry.args.size() - 2].text() == key) payloads.push_back(entry[entry.args.size() - 1].text());
    }
    return payloads;
}

std::vector<std::string> Rig::logLines(std::string_view text) const {
    std::vector<std::string> lines;
    for (const standin::TraceEntry& entry : trace.entries()) {
        if (entry.side != "server" || (entry.name != "log" && entry.name != "print")) continue;
        // An empty text is found in every line, so the default returns them all.
        if (std::string line = entry[0].text(); line.find(text) != std::string::npos) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Rig::takeFailures() {
    std::vector<std::string> errors;
    // The exchange empties the list, so faults() no longer reports what was taken here.
    for (const Guard::Failure& failure : std::exchange(caught, {})) errors.push_back(failure.error);
    return errors;
}

std::vector<std::string> Rig::faults() const {
    std::vector<std::string> found;
    for (const Guard::Failure& failure : caught) found.push_back(failure.where + " failed: " + failure.error);
    std::ranges::copy(platform.badRequests(), std::back_inserter(found));
    std::ranges::copy(platform.service<standin::PayService>().breaches(), std::back_inserter(found));
    return found;
}

void Rig::narrate(std::string_view line) {
    // Recorded under the side "script", which keeps it out of calls() and the other readers of the
    // server's entries.
    standin::Recorder{trace, "script"}.add(standin::TraceEntry::Kind::Event, "note", line);
}

} // namespace gamelayer::playtest
