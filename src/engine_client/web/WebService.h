#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine_base/value/Value.h"
#include "host/HttpApi.h"

namespace gamelayer {
class Guard;
class LogUtil;
} // namespace gamelayer

namespace gamelayer::host::client {
class ClientHostApi;
}

namespace gamelayer::client {

/// Requests to the platform's client web service. A reply that comes after its game has ended is dropped.
class WebService {
public:
    /// A failure gives null data, with the service's code, or with 0 if no readable reply came. Data may also come
    /// with a code other than 1.
    using Callback = std::function<void(const Value& data, int code)>;

    WebService(host::client::ClientHostApi& hostApi, const LogUtil& logUtil, Guard& failureGuard, std::string address)
        : host(hostApi), log(logUtil), guard(failureGuard), baseUrl(std::move(address)) {}

    /// Takes the service's address from the host.
    void init();
    void destroy() { pending.clear(); }

    // A body that is a text is sent as it is, and any other as JSON; null is the empty object.
    void asyncGet(std::string_view path, const host::QueryParams& params, Callback callback = {});
    void asyncPost(std::string_view path, const host::QueryParams& params, const Value& body, Callback callback = {});
    void asyncPut(std::string_view path, const host::QueryParams& params, const Value& body, Callback callback = {});
    void asyncDelete(std::string_view path, const host::QueryParams& params, const Value& body, Callback callback = {});
    void friendOperation(int type, UserId user);

private:
    std::string urlOf(std::string_view path) const { return baseUrl + std::string{path}; }
    host::HttpApi::Handler await(std::string_view path, Callback callback);
    void onReply(std::int64_t request, const std::string& url, std::string_view text);
    /// Null, after a log line, if the text is no reply of the service's.
    Value decode(const std::string& url, std::string_view text) const;

    host::client::ClientHostApi& host;
    const LogUtil& log;
    Guard& guard;
    std::string baseUrl;
    std::int64_t requestCount = 0;
    std::map<std::int64_t, Callback> pending;
};

} // namespace gamelayer::client
