#pragma once

namespace gamelayer {
class LogUtil;
}

/// Stands for what the server and the client share, such as keys and payloads. Put yours in its place.
namespace gamelayer::g11037::BaseTest {

/// Shows on the standard output that this side has reached the shared folder.
void print(const LogUtil& log);

} // namespace gamelayer::g11037::BaseTest
