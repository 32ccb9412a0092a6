#include "support/Playtest.h"

namespace gamelayer::g1029 {
namespace {

using namespace playtest;

TEST(TowerDefence, Starts) {
    Playtest game{"g1029"};
    game.join<1>();
    game.run(std::chrono::seconds{2});
}

} // namespace
} // namespace gamelayer::g1029
