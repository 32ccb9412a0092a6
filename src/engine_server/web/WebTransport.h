#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine_base/value/Value.h"
#include "host/HttpApi.h"

namespace gamelayer {
class Guard;
class LogUtil;
} // namespace gamelayer

namespace gamelayer::server {

/// The codes of a web reply that the layer tells apart.
namespace WebCode {
/// No reply came, or it could not be read.
inline constexpr int Unreadable = 0;
inline constexpr int Success = 1;
/// The game-data service refused a save: the stored documents must be read again.
inline constexpr int SaveRefused = 3;
/// The game-data service holds no such document.
inline constexpr int NoDocument = 11;
} // namespace WebCode

/// Sends a request to a full address and reads the platform's reply form {code, data, message}.
///
/// A callback runs once, later, and guarded. It gets null for "no data"; data is handed on under any code.
/// A body that is a text is sent as it is, none as "{}", and any other as JSON.
/// With `queue` a request waits its turn while 20 others of its kind are in flight.
class WebTransport {
public:
    using ReplyCallback = std::function<void(const Value& data, int code, const std::string& message)>;

    WebTransport(host::HttpApi& httpApi, const LogUtil& logUtil, Guard& failureGuard);
    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;

    void asyncGet(std::string url, host::QueryParams params, ReplyCallback callback = {}, bool queue = false);
    void asyncPost(std::string url, host::QueryParams params, const Value& body = {}, ReplyCallback callback = {},
                   bool queue = false);
    void asyncPut(std::string url, host::QueryParams params, const Value& body = {}, ReplyCallback callback = {},
                  bool queue = false);
    void asyncDelete(std::string url, host::QueryParams params, const Value& body = {}, ReplyCallback callback = {},
                     bool queue = false);

protected:
    const LogUtil& log;

private:
    enum class Method { Get, Post, Put, Delete };

    struct Request {
        Method method;
        std::string url;
        host::QueryParams params;
        std::string body;
        ReplyCallback callback;
        bool isQueued;
    };

    void submit(Request request);
    void send(const Request& request);
    void passPlaceOn();

    host::HttpApi& http;
    Guard& guard;
    int queuedInFlight = 0;
    std::deque<Request> waiting;
};

} // namespace gamelayer::server
