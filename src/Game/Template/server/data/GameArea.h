#pragma once

namespace gamelayer::g11037 {

/// The place for a part of the map that has rules of its own. `IArea` tells whether a position lies in a box.
class GameArea {};

} // namespace gamelayer::g11037
