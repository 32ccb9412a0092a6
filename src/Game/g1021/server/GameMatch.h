#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/timer/TickWheel.h"
#include "Game/g1021/server/GameConfig.h"
#include "Game/g1021/server/GamePlayer.h"
#include "Game/g1021/server/Rankings.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"

namespace gamelayer::g1021 {

using define::Stage;

/// The race: round after round for as long as the process lives. Each round draws a course, waits for enough players,
/// holds them in the start area for a countdown, lets them race for a fixed time, ranks them by score and settles
/// them. Every stage runs on the wheel, one tick a second.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the race and the document that a player needs before he enters.
    static void onLoad(Room& room);

    std::string_view phase() const;

    Room& room;
    const GameConfig config;
    common::TickWheel timer;
    Rankings rank;
    Players<GamePlayer> players{room.playerManager()};

    Stage stage() const { return curStage; }
    const Site& site_conf() const { return config.sites.at(site_idx); }
    const std::string& site_name() const { return site_conf().name; }
    int player_count() const { return players.count(); }
    /// Higher score first; for equal scores, whose score last rose earlier.
    std::vector<std::shared_ptr<GamePlayer>> sort_players() const;
    bool is_all_player_reward_end() const;

private:
    void registerListeners();

    // The rounds, in the order of play.
    void on_open();
    void reset();
    void enterWait();
    void enterReady();
    void enterStart();
    void enterClose();
    void endRound();
    void setStage(Stage from, Stage to);
    void force_reset_game();
    void request_rank_data(const std::string& site);

    // What happens to a player.
    LoginAnswer on_player_login(const host::ClientPeerPtr& peer);
    void on_player_logout(GamePlayer& player);
    void onPlayerReady(GamePlayer& player);
    bool onPlayerMove(host::PlayerEntity& body, const Vector3& to);
    void onPickupItemEnd(Rakssid rakssid, int itemId, int count);
    void onBoardAnswered(const std::string& site);

    Stage curStage = Stage::MATCH_STAGE_NONE;
    std::size_t site_idx = 0;
    std::vector<common::TickWheel::TimerId> spawn_timers;
    std::optional<common::TickWheel::TimerId> game_timer;
};

} // namespace gamelayer::g1021
