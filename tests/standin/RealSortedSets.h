#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include <hiredis/hiredis.h>
#include <sys/types.h>

#include "support/TempFolder.h"

namespace gamelayer::test {

/// A real sorted-set server of its own on a free loopback port, started and stopped with this object. It keeps
/// nothing on disk beyond a folder that goes with it.
class RealSortedSets {
public:
    struct ReplyFree {
        void operator()(redisReply* reply) const { freeReplyObject(reply); }
    };
    using Reply = std::unique_ptr<redisReply, ReplyFree>;

    /// Throws, saying what to do, if the server is not installed or does not come up.
    RealSortedSets();
    RealSortedSets(const RealSortedSets&) = delete;
    RealSortedSets& operator=(const RealSortedSets&) = delete;
    ~RealSortedSets();

    /// Throws if the connection fails; an error reply is a reply.
    Reply command(std::initializer_list<std::string> words);

private:
    void stop();

    TempFolder folder;
    pid_t pid = -1;
    redisContext* context = nullptr;
};

} // namespace gamelayer::test
