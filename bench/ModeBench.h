#pragma once

namespace gamelayer::bench {

/// Adds the rows that every mode of the program has, in the order of `gamelayer list`.
void registerEveryMode();

} // namespace gamelayer::bench
