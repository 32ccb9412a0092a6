/*
 * Raises client messages with payloads drawn from known samples, most of them altered first. The
 * samples start with the framework's own, and learn adds what the trace shows others sending. For
 * each act, a key is picked from those the room listens to, payloadFor builds the text for it, and
 * the message goes out through the host's link. While it does, isSending keeps learn from taking
 * these payloads for samples.
 */
#include "playtest/chaos/HostileClients.h"

#include <algorithm>

#include "engine_server/network/CommonDataEvents.h"
#include "host/server/NetworkApi.h"

namespace gamelayer::playtest {
namespace {

std::map<std::string, std::vector<std::string>> frameworkSamples() {
    const auto command = [](std::string_view name, const Array& params = {}) {
        return toJson(Object{{"name", name}, {"params", params}});
    };
    // Without "clearDBAndLogout", whose very purpose is to lose a player's state.
    return {
        {"GMCommand",
         {command("setAllowFlying"), command("findLifePlayer"), command("addItem", {264}), command("addGameTime"),
          command("openCommonPacketDebug"), command("closeCommonPacketDebug"), command("changeCloth", {"clothes_tops"}),
          command("resetCloth", {"clothes_tops"}), command("clearInventory"), command("resetSumRecharge"),
          command("receiveExchangeProps"), command("addExchangeProps", {"Item:264", 1, 60})}},
        {"GetRecord", {"key=board&endIndex=10&requestId=1"}},
    };
}

} // namespace

HostileClients::HostileClients(Rig& playedRig, Random generator)
    : rig(playedRig), random(generator), mangler(random.fork()), samples(frameworkSamples()) {
    rig.trace.observe(std::bind_front(&HostileClients::learn, this));
}

void HostileClients::learn(const standin::TraceEntry& entry) {
    if (isSending || entry.name != host::ClientCommonDataEvent::name) return;
    // This may create an empty list, but the next line fills it at once, so payloadFor never picks
    // from an empty one.
    std::vector<std::string>& known = samples[entry[1].text()];
    // Each payload is kept once, so that one sent every second does not crowd out the rarer ones.
    if (std::string payload = entry[2].text(); std::ranges::count(known, payload) == 0) known.push_back(payload);
}

void HostileClients::act() {
    const auto keys = rig.room().commonDataEvents().keys();
    if (keys.empty() || rig.actors().empty()) return;
    const auto& [key, form] = random.pick(keys);
    const std::string payload = payloadFor(key, form);
    // The host vouches for the sender, but a message may still arrive just after he has gone.
    const auto connections = rig.host.connections();
    const bool isLate = connections.empty() || random.chance(0.05);
    // A late sender is drawn from all actors, so he may also be one who is still connected.
    const UserId sender = isLate ? random.pick(rig.actors()).userId() : random.pick(connections)->getPlatformUserId();

    isSending = true;
    // The repeat carries the same payload, as from a double click.
    for (int times = random.chance(0.2) ? 2 : 1; times > 0; --times) {
        rig.host.link->raise<host::ClientCommonDataEvent>(sender, key, payload);
    }
    isSending = false;
}

std::string HostileClients::payloadFor(const std::string& key, PayloadForm form) {
    // Another key's payload is the nearest thing to a valid one where none is known.
    const auto own = samples.find(key);
    const bool takesOwn = own != samples.end() && random.chance(0.95);
    std::string sample = random.pick(takesOwn ? own->second : random.pick(samples).second);

    // Of 100 payloads, about 35 stay as they are, 40 are mutated, 12 are odd values, 11 are broken
    // and 2 are huge.
    const int percent = random.between(1, 100);
    if (percent <= 35) return sample;
    if (percent <= 75) return mutated(sample, form);
    if (percent <= 87) return toJson(mangler.oddValue());
    if (percent <= 98) return mangler.broken(sample);
    // Huge as a whole, or only in its last member.
    const std::size_t lastValue = random.chance(0.5) ? sample.find_last_of(":=") + 1 : 0;
    // For "a=1&b=2" the prefix is "a=1&b=", and the huge text replaces the 2. A sample without ":"
    // or "=" gives npos + 1, which is 0, so all of it is replaced. The brace is put back because
    // the cut took it away.
    return sample.substr(0, lastValue) + mangler.huge() + (lastValue > 0 && sample.ends_with('}') ? "}" : "");
}

std::string HostileClients::mutated(const std::string& sample, PayloadForm form) {
    auto value = form == PayloadForm::KeyValue ? std::nullopt : tryParseJson(sample);
    // Also takes samples that should be JSON but do not parse.
    if (!value) return mangler.mutatePairs(sample);
    mangler.mutate(*value);
    return toJson(*value);
}

} // namespace gamelayer::playtest
