/*
 * Decides for web requests and sorted-set replies whether they fail, get lost or come late, until
 * a fixed end on the platform's clock. The constructor draws the rates and the outages once and
 * installs faultOf as the web platform's fault plan. There, failureOf chooses the kind of failure,
 * and garble rewrites a reply. The sorted sets have a plan and a generator of their own, but share
 * the delay rate and the end. Both plans point back to this object, so it must live as long as
 * they are in use.
 */
#include "playtest/chaos/HostilePlatform.h"

#include <algorithm>
#include <array>

#include "playtest/chaos/Traffic.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"

namespace gamelayer::playtest {
namespace {

using standin::WebFault;
using standin::WebRequest;

// One rate of each array is drawn for the whole run, and 0.0 leaves that trouble out.
constexpr std::array delayRates{0.0, 0.2, 0.6, 1.0};
constexpr std::array failureRates{0.0, 0.03, 0.1, 0.4};
/// Everything, whatever names the first user, and single services.
constexpr std::array outagePatterns{"",           "1001",   "/api/v2/game/data", "GET /api/v2/game/data", "/pay/",
                                    "/game/api/", "/user/", "/activity/"};
constexpr std::array sortedSetLossRates{0.0, 0.02, 0.2};
constexpr std::array sortedSetHoldRates{0.0, 0.05, 0.3};
constexpr std::array errorCodes{0, 2, 4, 500, -1};
constexpr std::array wrongEnvelopes{
    R"({"code":"1"})",         R"({"code":null,"message":[]})", R"({"code":1e99,"data":"x"})",
    R"({"code":2,"data":{}})", R"({"code":2,"data":[]})",       R"([{"code":1}])"};
constexpr std::array wrongData{"null", "true", "7", R"("text")", "[1]", "[[]]"};

} // namespace

HostilePlatform::HostilePlatform(standin::WebPlatform& webPlatform, Random generator, Duration span)
    : platform(webPlatform),
      random(generator),
      mangler(random.fork()),
      end(Duration{platform.clock().milliseconds()} + span),
      delayRate(random.pick(delayRates)),
      failureRate(random.pick(failureRates)) {
    const auto planOutage = [&](const char* pattern, std::int64_t longest) {
        // Here end - span is the present, so an outage begins in the first half of the span:
        // within 30 s if it is 60 s. It may be planned past the end, where faultOf no longer heeds
        // it.
        const Duration from = end - span + Duration{random.between<std::int64_t>(0, span.count() / 2)};
        outages.push_back({pattern, from, from + Duration{random.between<std::int64_t>(0, longest)}});
    };
    for (int count = random.between(0, 2); count > 0; --count) planOutage(random.pick(outagePatterns), 60'000);
    // Saves get more than their share, and for longer: three failed cycles can take two minutes.
    if (random.chance(0.5)) planOutage("POST /api/v2/game/data", 200'000);
    platform.setFaultPlan(std::bind_front(&HostilePlatform::faultOf, this));
}

void HostilePlatform::recover() {
    platform.recover();
    if (sortedSetRandom) platform.service<standin::SortedSetStore>().recover();
}

void HostilePlatform::troubleSortedSets(Random generator) {
    // The plan below keeps a reference to this generator, which therefore lives in a member and
    // not on the stack.
    Random& draws = sortedSetRandom.emplace(generator);
    const double loseRate = draws.pick(sortedSetLossRates);
    const double holdRate = draws.pick(sortedSetHoldRates);
    platform.service<standin::SortedSetStore>().setFaultPlan(
        [this, &draws, loseRate, holdRate](std::string_view, std::string_view) {
            using Fault = standin::SortedSetStore::ReplyFault;
            if (Duration{platform.clock().milliseconds()} >= end) return std::optional<Fault>{};
            Fault fault;
            if (draws.chance(delayRate))
                fault.delay = Duration{draws.between<Duration::rep>(0, longestDelay.count() / 2)};
            fault.isLost = draws.chance(loseRate);
            // A lost reply cannot be held as well. With rates of 0.2 and 0.3, 20% are lost and 0.8
            // * 0.3 = 24% are held.
            fault.isHeld = !fault.isLost && draws.chance(holdRate);
            return std::optional{fault};
        });
}

std::optional<WebFault> HostilePlatform::faultOf(const WebRequest& request) {
    const Duration now{platform.clock().milliseconds()};
    if (now >= end) return std::nullopt;
    const bool isDown = std::ranges::any_of(outages, [&](const Outage& outage) {
        return now >= outage.from && now < outage.to && request.text().find(outage.pattern) != std::string::npos;
    });
    // A request that does not fail is applied as usual, but may still be late.
    WebFault fault = isDown || random.chance(failureRate) ? failureOf(request) : WebFault{.isApplied = true};
    if (random.chance(delayRate)) {
        // Two separate draws, so that requests can overtake one another on the way in, and replies
        // on the way back.
        fault.requestDelay = delay();
        fault.replyDelay = delay();
    }
    return fault;
}

WebFault HostilePlatform::failureOf(const WebRequest& request) {
    constexpr double refusalRate = 0.2;
    const bool isRefused = Traffic::isSave(request) && random.chance(refusalRate);
    // A save is refused in 20% of its failures, gets a code or an empty text in 0.8 * 0.5 = 40%,
    // and is garbled in the other 40%. Other requests are split evenly between the last two.
    if (isRefused || random.chance(0.5)) {
        WebFault fault = isRefused            ? WebFault::code(standin::GameDataService::refused)
                         : random.chance(0.5) ? WebFault::code(random.pick(errorCodes))
                                              : WebFault::text("");
        // The caller cannot tell from the error whether its request took effect: in 40% of these
        // cases it did.
        fault.isApplied = random.chance(0.4);
        return fault;
    }
    // Mutated data could pass for a real answer, so saves, reads and purchases get data of a wrong
    // type instead.
    const bool mayChangeData = !Traffic::isSave(request) && !Traffic::isRead(request) && !Traffic::isPurchase(request);
    return {.isApplied = true,
            .garble = [this, mayChangeData](const std::string& reply) { return garble(reply, mayChangeData); }};
}

std::string HostilePlatform::garble(const std::string& reply, bool mayChangeData) {
    auto envelope = tryParseJson(reply);
    // A quarter of the replies break as text, a quarter of the rest get a wrong envelope, and
    // about 56% go on to have their data changed.
    if (!envelope || random.chance(0.25)) return mangler.broken(reply);
    if (random.chance(0.25)) return random.pick(wrongEnvelopes);
    // Adds a null member if the reply has no data, so there is something to change in either case.
    Value& data = envelope->as_object()["data"];
    if (mayChangeData) {
        for (int count = random.between(1, 3); count > 0; --count) mangler.mutate(data);
    } else {
        data = parseJson(random.pick(wrongData));
    }
    return toJson(*envelope);
}

/// Mostly short, and half of the longest at most, as request and reply each get one.
HostilePlatform::Duration HostilePlatform::delay() {
    constexpr std::array<Duration::rep, 5> limits{0, 50, 400, 2'000, longestDelay.count() / 2};
    // Each limit is as likely as the others, so a delay exceeds 2 s in only about 16% of the
    // draws: 1/5 for the longest limit times 8/10 of its range.
    return Duration{random.between<Duration::rep>(0, random.pick(limits))};
}

} // namespace gamelayer::playtest
