#pragma once

namespace gamelayer::g1025 {

class GameMatch;

/// The dialog answers, platform payments, watched adverts and rewards.
void registerCustomListener(GameMatch& match);
/// The stored documents and the save function.
void registerDBDataListener(GameMatch& match);
/// The sorted-set replies of the leaderboards.
void registerRankListener(GameMatch& match);

} // namespace gamelayer::g1025
