/*
 * Sends HTTP requests for the platform and turns each raw reply text into data, a code and a
 * message for the callback. The public methods pack their arguments into a Request, which submit
 * either sends at once or parks in `waiting`. When a reply comes, the handler made in send reads
 * it, runs the callback and then lets passPlaceOn start the next parked request.
 */
#include "engine_server/web/WebTransport.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"

namespace gamelayer::server {
namespace {

// Counted for each transport object; requests sent without `queue` neither count towards it nor
// wait for it.
constexpr int maxQueuedInFlight = 20;

struct Reply {
    Value data;
    int code = WebCode::Unreadable;
    std::string message;
};

// A text skips toJson, which would wrap it in quotes as a JSON string.
std::string bodyText(const Value& body) {
    if (body.is_string()) return std::string{body.get_string()};
    return body.is_null() ? "{}" : toJson(body);
}

/// Null unless the text is a reply of the platform.
Value decode(std::string_view url, std::string_view text, const LogUtil& log) {
    if (text.empty()) return {};
    // A cheap test on the raw text, so that an HTML error page stops here before parsing. The
    // match is exact: white space before the brace, or between the key and its colon, is refused
    // as well.
    if (!text.starts_with('{') || text.find("\"code\":") == std::string_view::npos) {
        log.log(fmt::format("[Error] http request failed: {}", text), LogLevel::Error);
        return {};
    }
    try {
        return parseJson(text);
    } catch (const DataError& error) {
        log.log(fmt::format("[Http Response Error][url]={} [result]={}", url, error.what()), LogLevel::Error);
        return {};
    }
}

Reply normalise(std::string_view url, std::string_view text, const LogUtil& log) {
    Value decoded = decode(url, text, log);
    if (!decoded.is_object()) return {};

    Reply reply;
    // Without a numeric code the reply keeps Unreadable, though its data is still handed on.
    if (const Value& code = member(decoded, "code"); code.is_number()) reply.code = asInteger(code).value_or(0);
    reply.message = asText(member(decoded, "message")).value_or("");
    reply.data = std::move(decoded.get_object()["data"]);
    // {"code":11} gives code 11, null data and a log entry, while {"code":3,"data":{}} keeps its
    // data and logs nothing.
    if (reply.code != WebCode::Success && reply.data.is_null()) {
        log.log(fmt::format("[Http Response Error][url]={} [code]={} [message]={}", url, reply.code, reply.message),
                LogLevel::Error);
    }
    return reply;
}

} // namespace

WebTransport::WebTransport(host::HttpApi& httpApi, const LogUtil& logUtil, Guard& failureGuard)
    : log(logUtil), http(httpApi), guard(failureGuard) {}

void WebTransport::asyncGet(std::string url, host::QueryParams params, ReplyCallback callback, bool queue) {
    submit({Method::Get, std::move(url), std::move(params), "", std::move(callback), queue});
}

void WebTransport::asyncPost(std::string url, host::QueryParams params, const Value& body, ReplyCallback callback,
                             bool queue) {
    submit({Method::Post, std::move(url), std::move(params), bodyText(body), std::move(callback), queue});
}

void WebTransport::asyncPut(std::string url, host::QueryParams params, const Value& body, ReplyCallback callback,
                            bool queue) {
    submit({Method::Put, std::move(url), std::move(params), bodyText(body), std::move(callback), queue});
}

void WebTransport::asyncDelete(std::string url, host::QueryParams params, const Value& body, ReplyCallback callback,
                               bool queue) {
    submit({Method::Delete, std::move(url), std::move(params), bodyText(body), std::move(callback), queue});
}

void WebTransport::submit(Request request) {
    if (request.isQueued) {
        if (queuedInFlight == maxQueuedInFlight) return waiting.push_back(std::move(request));
        ++queuedInFlight;
    }
    send(request);
}

void WebTransport::send(const Request& request) {
    // The request may be gone when the reply comes, so the handler takes copies of what it needs.
    host::HttpApi::Handler handler =
        guard.wrap("web reply", [this, url = request.url, callback = request.callback, isQueued = request.isQueued](
                                    std::string_view text, int /*status*/) {
            // Guarded on its own, so that a failing callback cannot keep its place in the queue.
            guard.run(url, [&] {
                const Reply reply = normalise(url, text, log);
                if (callback) callback(reply.data, reply.code, reply.message);
            });
            if (isQueued) passPlaceOn();
        });
    switch (request.method) {
        case Method::Get: return http.asyncGet(request.url, request.params, std::move(handler));
        case Method::Post: return http.asyncPost(request.url, request.params, request.body, std::move(handler));
        case Method::Put: return http.asyncPut(request.url, request.params, request.body, std::move(handler));
        case Method::Delete: return http.asyncDelete(request.url, request.params, request.body, std::move(handler));
    }
}

// The place is given up before the next request is submitted; otherwise submit would still see 20
// and park it again at the back. With 20 in flight and 3 waiting, the count goes to 19 and back to
// 20, leaving 2 waiting.
void WebTransport::passPlaceOn() {
    --queuedInFlight;
    if (waiting.empty()) return;
    Request next = std::move(waiting.front());
    waiting.pop_front();
    submit(std::move(next));
}

} // namespace gamelayer::server
