#pragma once

/// The kinds of score points. Texts, since they are the keys of a JSON object in settlements.
namespace gamelayer::server::ScoreID {

inline constexpr char KILL[] = "1";
inline constexpr char DIE[] = "2";
inline constexpr char LIVE[] = "3";
inline constexpr char SERIAL_KILL[] = "4";
inline constexpr char DESTROY_BED[] = "5";
inline constexpr char FLAG[] = "6";
inline constexpr char POINT[] = "7";
inline constexpr char WIN[] = "8";

} // namespace gamelayer::server::ScoreID
