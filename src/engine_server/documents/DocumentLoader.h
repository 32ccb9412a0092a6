#pragma once

#include <functional>

#include "engine_base/value/Value.h"
#include "engine_server/documents/DocumentContext.h"
#include "engine_server/documents/DocumentKey.h"

namespace gamelayer {
class LuaTimer;
}

namespace gamelayer::server {

/// Finds the newest state of a document: in the cache, or else at the service once no save of it is pending.
class DocumentLoader : private DocumentContext {
public:
    /// Gets a copy of its own, and whether it came from the cache.
    using Receiver = std::function<void(Object& document, bool isCached)>;

    DocumentLoader(const DocumentContext& context, LuaTimer& luaTimer) : DocumentContext(context), timer(luaTimer) {}

    /// A cached document arrives inside the call. None arrives for a computer-driven player, nor after four failed
    /// requests, which send the user off.
    void read(const DocumentKey& key, Receiver receiver) { attempt({key, std::move(receiver)}); }

private:
    struct Read {
        DocumentKey key;
        Receiver receiver;
        int failedRequests = 0;
    };

    void attempt(const Read& read);
    void onReply(Read read, const Value& data, bool isOutdated);
    void giveUp(const DocumentKey& key);

    LuaTimer& timer;
};

} // namespace gamelayer::server
