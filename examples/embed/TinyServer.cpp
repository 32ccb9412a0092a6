// The least that hosts a room: an engine without world, players or network, and a mode that closes after three seconds.

#include <iostream>
#include <list>

#include "Game/ServerModes.h"
#include "engine_base/Clock.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/Room.h"
#include "engine_server/task/GameTimeTask.h"
#include "host/EngineApi.h"
#include "host/EventBus.h"
#include "host/HttpApi.h"
#include "host/PrefsApi.h"
#include "host/server/AnalyticsApi.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/MatchApi.h"
#include "host/server/NetworkApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/RoomManagerApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SoundApi.h"

using namespace gamelayer;
using namespace gamelayer::host;
using namespace std::chrono_literals;
using std::string_view;

namespace {

/// Time that passes only in `step`, and the timers that run on it.
class Time final : public Clock, public TimerApi {
public:
    // The division drops the fraction: after 2900 ms this is still 2.
    UnixTime now() const override { return passed / 1s; }
    int utcOffset(UnixTime) const override { return 0; }
    std::int64_t milliseconds() const override { return passed.count(); }

    // The timer is created stopped, with no due time; `startTimer` gives it one. The handle refers
    // to its entry in the list, where adding further timers does not move it.
    std::unique_ptr<SecTimer> createTimerWithPeriod(std::function<void(Ticks)> onTick,
                                                    std::chrono::milliseconds period) override {
        return std::make_unique<Handle>(timers.emplace_back(Timer{std::move(onTick), period}), passed);
    }

    // Moves the clock on by 100 ms, then calls each timer that has come due, at most once per
    // step. A timer of 1000 ms started at 0 fires in the tenth step and is then due at 2000. The
    // next due time is counted from the last one, not from now, so a late call does not shift
    // those that follow.
    void step() {
        passed += 100ms;
        for (Timer& timer : timers) {
            // A stopped timer has no due time and is passed over. Entries are never removed, so a
            // callback may drop its handle or create a timer without upsetting this loop.
            if (!timer.due || *timer.due > passed) continue;
            *timer.due += timer.period;
            // The due time has already moved on, so a callback that stops its own timer has the
            // last word. The first call gets 1.
            timer.onTick(++timer.ticks);
        }
    }

private:
    // What `Time` keeps for each timer. The count of ticks goes on after a stop and a new start.
    struct Timer {
        std::function<void(Ticks)> onTick;
        std::chrono::milliseconds period;
        // Empty while the timer is stopped.
        std::optional<std::chrono::milliseconds> due;
        Ticks ticks = 0;
    };

    // What the owner of a timer holds. It refers into `Time`, which must therefore outlive each
    // handle.
    struct Handle final : SecTimer {
        Handle(Timer& itsTimer, const std::chrono::milliseconds& clock) : timer(itsTimer), passed(clock) {}
        // Once the handle is gone the callback is not called again, so the callback may refer to
        // the handle's owner.
        ~Handle() override { stopTimer(); }
        // Starting a running timer keeps its due time: with a period of 1000 ms, a start at 300
        // makes it due at 1300, and another at 500 changes nothing.
        void startTimer() override { timer.due = timer.due.value_or(passed + timer.period); }
        void stopTimer() override { timer.due.reset(); }

        Timer& timer;
        // A reference, because a start must count from the time at that moment and not from when
        // the handle was made.
        const std::chrono::milliseconds& passed;
    };

    std::chrono::milliseconds passed{};
    // A list, since handles and the loop in `step` hold references to entries while more are
    // added.
    std::list<Timer> timers;
};

/// A real engine gives each subject a class of its own. With nobody connected, most have nothing to do.
struct TinyEngine final : HostApi,
                          AnalyticsApi,
                          EngineApi,
                          HttpApi,
                          ItemApi,
                          MatchApi,
                          MessageApi,
                          NetworkApi,
                          PlatformApi,
                          PlayerApi,
                          PrefsApi,
                          RoomManagerApi,
                          ServerApi,
                          ShopApi,
                          SoundApi {
    Time time;
    bool hasStopped = false;
    /// Replies come later, never inside the call.
    std::vector<HttpApi::Handler> requests;

    // Answers the waiting requests first and then lets time pass. The requests are swapped out
    // beforehand: a reply that sends another request adds it to the emptied list, and it is
    // answered in the next step.
    void step() {
        for (const auto& reply : std::exchange(requests, {})) reply("", 0);
        time.step();
    }

    // One object plays all the parts, so these getters return the engine itself. Only the timers
    // come from elsewhere, from `time`.
    AnalyticsApi& analytics() override { return *this; }
    EngineApi& engine() override { return *this; }
    HttpApi& http() override { return *this; }
    ItemApi& items() override { return *this; }
    MatchApi& match() override { return *this; }
    MessageApi& messages() override { return *this; }
    NetworkApi& network() override { return *this; }
    PlatformApi& platform() override { return *this; }
    PlayerApi& players() override { return *this; }
    PrefsApi& prefs() override { return *this; }
    RoomManagerApi& roomManager() override { return *this; }
    ServerApi& server() override { return *this; }
    ShopApi& shop() override { return *this; }
    SoundApi& sounds() override { return *this; }
    TimerApi& timers() override { return time; }

    // The optional number that comes with the text is not printed.
    void log(string_view text, std::optional<int>) override { std::cout << text << '\n'; }
    void print(string_view text) override { std::cout << text << '\n'; }
    int getEngineVersion() const override { return 1; }
    Platform getQeldPlatform() const override { return {Platform::Type::Linux}; }
    void setServerGameType(string_view gameType) override { std::cout << "hosting " << gameType << '\n'; }
    // Only sets the flag. The step in progress runs to its end, and the loop in `main` then stops.
    void stopServer() override { hasStopped = true; }

    // All four kinds of request keep nothing but the handler, which `step` calls later with the
    // same fixed answer. Address, parameters and body are dropped.
    void asyncGet(const std::string&, const QueryParams&, Handler reply) override { requests.push_back(reply); }
    void asyncPost(const std::string&, const QueryParams&, const std::string&, Handler reply) override {
        requests.push_back(reply);
    }
    void asyncPut(const std::string&, const QueryParams&, const std::string&, Handler reply) override {
        requests.push_back(reply);
    }
    void asyncDelete(const std::string&, const QueryParams&, const std::string&, Handler reply) override {
        requests.push_back(reply);
    }

    // Preferences are not stored: what is put is dropped, and each read gives the empty value of
    // its type, such as false or 0.
    void putBoolPrefs(string_view, bool) override {}
    bool getBoolPrefs(string_view) const override { return {}; }
    void putIntPrefs(string_view, int) override {}
    int getIntPrefs(string_view) const override { return {}; }
    void putFloatPrefs(string_view, double) override {}
    double getFloatPrefs(string_view) const override { return {}; }
    void putStringPrefs(string_view, string_view) override {}
    std::string getStringPrefs(string_view) const override { return {}; }
    void asyncInit(int) override {}
    void asyncEvents(Rakssid, string_view, int) override {}
    // `{}` is an empty optional here: this engine knows no limit for any item.
    std::optional<int> getItemStackLimit(int) const override { return {}; }
    bool isGunItem(int) const override { return {}; }
    void sendStartGame(int, std::optional<bool>) override {}
    void sendGameStatus(Rakssid, GameStatus) override {}
    void broadCastPlayerLifeStatus(UserId, bool) override {}
    void sendPlayerSettlement(Rakssid, string_view, bool) override {}
    void sendGameSettlement(Rakssid, string_view, bool) override {}
    void sendGameover(Rakssid, MessageId, GameOverCode) override {}
    void sendGameoverByPlatformUserId(UserId, string_view, GameOverCode) override {}
    void resetMap() override {}
    void sendResetGame(int) override {}
    void sendSettlement(Rakssid, string_view, string_view) override {}
    void sendPlayerTeamInfo(string_view) override {}
    void changePlayerTeam(Rakssid, UserId, int) override {}
    void updateMemberLeftAndKill(Rakssid, int, int) override {}
    void syncGameTimeShowUi(Rakssid, bool, int) override {}
    void broadCastMsgByType(Rakssid, DisplayKind, int, MessageId, string_view) override {}
    void broadCastMsg(Rakssid, DisplayKind, int, string_view) override {}
    void notifyGetItem(Rakssid, int, int, int) override {}
    void notifyKills(Rakssid, string_view, int, int, int) override {}
    void sendSupplyTip(Rakssid, int, string_view, double) override {}
    void notifyGetGoods(Rakssid, string_view, double) override {}
    void sendKillMsg(Rakssid, string_view) override {}
    void sendPlayerDBDataReady(Rakssid) override {}
    void sendInitMoney(Rakssid, std::int64_t, std::int64_t, std::int64_t) override {}
    void sendServerCommonData(Rakssid, string_view, string_view, string_view) override {}
    void broadCastServerCommonData(string_view, string_view, string_view) override {}
    void sendServerCommonDataToTrackingPlayers(EntityId, string_view, string_view, string_view) override {}
    void platformOrderDispose(UserId, string_view, string_view, bool) override {}
    void sendEnterOtherGame(Rakssid, string_view, UserId, string_view) override {}
    void sendAppExpResult(const ExpResult&) override {}
    void sendRankData(Rakssid, EntityId, string_view) override {}
    void resetPos(Rakssid, const Vector3&) override {}
    void resetPosWithYaw(Rakssid, const Vector3&, double) override {}
    void sendRefreshActor(EntityId) override {}
    void showPlayerOperation(Rakssid, UserId) override {}
    void sendSetMoveState(Rakssid, int) override {}
    void setDisarmament(Rakssid, bool) override {}
    void sendRespawnCountDown(Rakssid, int) override {}
    // Empty for each user, as nobody is ever connected.
    std::optional<UserAttr> getUserAttrInfo(UserId) const override { return {}; }
    void sendUserOut(UserId, string_view) override {}
    void setInitPos(const Vector3&) override {}
    bool getEnableRoom() const override { return {}; }
    void addCommodity(int, int, const Commodity&) override {}
    void changeCommodityList(EntityId, Rakssid, int) override {}
    void addCoinMapping(int, int) override {}
    void shopOpenShopByEntityId(Rakssid, EntityId) override {}
    void sendPlaySound(Rakssid, SoundId) override {}
};

// The mode that the room runs. Its task is its only state, and the third tick closes the server,
// which `main` sees through `hasStopped`.
struct ThreeSeconds final : server::Mode {
    // The task gets no function in the second place and one that is called with the tick count in
    // the third. The task is started last, after the game type has been set.
    explicit ThreeSeconds(server::Room& room)
        : task(room, nullptr, [&room](Ticks ticks) {
              // Tests for equality, so that later ticks do not ask for the close again.
              if (ticks == 3) room.gameServer().closeServer();
          }) {
        room.baseMain().setGameType("g0003");
        task.start();
    }

    server::GameTimeTask task;
};

} // namespace

// Starts the room, turns the engine's clock by hand until the server stops, and reports the
// outcome in the exit code. No real time is waited for: each step is 100 ms of the engine's own
// clock, so three seconds take some 30 steps.
int main() {
    // An engine with a world would hand `serverModeOf(config.gameType)` to the room.
    std::cout << serverModes().size() << " modes are linked\n";

    // Declared before the room, so it is destroyed after it: the room refers to the engine and its
    // clock until the end.
    TinyEngine engine;
    // The clock passed here is the object that also runs the timers, so the room's time and its
    // ticks cannot drift apart.
    server::Room room{engine, engine.time, Random::fromSystemEntropy(), {}, [](server::Room& itsRoom) {
                          return std::make_unique<ThreeSeconds>(itsRoom);
                      }};
    // The room starts through the event that a host raises. If that yields nothing, the program
    // ends with 1 before any time has passed.
    if (!room.events().raise<GameInitEvent>("config.yml", "1", nullptr, ServerConfig{.gameType = "g0003"})) return 1;

    while (!engine.hasStopped && engine.time.now() < 60) engine.step();
    std::cout << "stopped after " << engine.time.now() << " seconds\n";
    // Success takes both: the mode closed the server itself, rather than the loop running into its
    // limit of 60 seconds, and the room's guard counted no failure.
    return engine.hasStopped && room.guard().failureCount() == 0 ? 0 : 1;
}
