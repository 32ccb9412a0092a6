#pragma once

namespace gamelayer::g1043 {

class GameMatch;

// The listeners of the host's events and of the client's requests, registered at game init in this order.

/// Login, logout, ready, respawn, hurt, death, moves, pickups, money, the item in hand, names, adverts, glides, and
/// the five client requests.
void initPlayerListener(GameMatch& match);
/// Blocks: breaking, placing, blueprints, gun damage, explosions.
void initBlockListener(GameMatch& match);
/// The hall documents and the save function.
void initDBDataListener(GameMatch& match);
/// Item entities and item skills.
void initLogicListener(GameMatch& match);
/// The GM commands of the server.
void loadGMCommands(GameMatch& match);

} // namespace gamelayer::g1043
