#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gamelayer::host {

/// Query parameters in their order. The host encodes them.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

/// The layer's only way to the platform's web services.
///
/// Every request gets exactly one call of its handler: later, never inside the call, and on the layer's thread.
class HttpApi {
public:
    /// Gets the text of the reply, which is empty after a network error or a time-out, and the HTTP status.
    using Handler = std::function<void(std::string_view reply, int status)>;

    virtual ~HttpApi() = default;

    virtual void asyncGet(const std::string& url, const QueryParams& params, Handler handler) = 0;
    virtual void asyncPost(const std::string& url, const QueryParams& params, const std::string& body,
                           Handler handler) = 0;
    virtual void asyncPut(const std::string& url, const QueryParams& params, const std::string& body,
                          Handler handler) = 0;
    virtual void asyncDelete(const std::string& url, const QueryParams& params, const std::string& body,
                             Handler handler) = 0;
};

} // namespace gamelayer::host
