/*
 * Writes one fixed line sixteen times, a number that the tests count on both sides.
 */
#include "Game/Template/base/BaseTest.h"

#include "engine_base/LogUtil.h"

namespace gamelayer::g11037::BaseTest {

void print(const LogUtil& log) {
    constexpr int lines = 16;
    for (int line = 0; line < lines; ++line) log.print("BaseTest");
}

} // namespace gamelayer::g11037::BaseTest
