#include "support/Playtest.h"

namespace gamelayer::g1019 {
namespace {

using namespace playtest;

TEST(WaveDefence, Starts) {
    Playtest game{"g1019"};
}

} // namespace
} // namespace gamelayer::g1019
