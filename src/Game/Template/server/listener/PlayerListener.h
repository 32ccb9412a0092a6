#pragma once

namespace gamelayer::g11037 {

class GameMatch;

namespace PlayerListener {

/// Registers the mode's answers to what players do.
void init(GameMatch& match);

} // namespace PlayerListener
} // namespace gamelayer::g11037
