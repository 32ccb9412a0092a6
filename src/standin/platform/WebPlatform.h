#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine_base/value/Value.h"
#include "host/HttpApi.h"
#include "standin/Scheduler.h"
#include "standin/Trace.h"

namespace gamelayer::standin {

struct WebRequest {
    std::string method;
    /// The base address, and the path after it.
    std::string address;
    std::string path;
    host::QueryParams params;
    std::string body;

    /// Empty if the request has no such parameter.
    std::string param(std::string_view name) const;
    /// The parameter, to be read checked.
    Field field(std::string_view name) const;
    /// The parameter "userId".
    UserId userId() const;
    /// The body, decoded.
    Field json() const;
    /// "GET /path?a=1&b=2", then the body if there is one.
    std::string text() const;
};

/// What a service answers.
struct WebReply {
    Value data;
    int code = 1;
    std::string message = "SUCCESS";
};

/// What goes wrong with one request.
struct WebFault {
    /// Whether the service carries the request out all the same.
    bool isApplied = false;
    /// Arrives in place of the service's reply.
    std::optional<std::string> reply;
    /// Added to the time that the request takes to reach the service, and to that of the reply.
    Scheduler::Duration requestDelay{};
    Scheduler::Duration replyDelay{};
    /// The reply waits for `release`.
    bool isHeld = false;
    /// Changes the text of the reply on its way.
    std::function<std::string(const std::string&)> garble;

    /// The service answers with that code and does nothing.
    static WebFault code(int code);
    /// That text comes back and the service does nothing. A network error gives the empty text.
    static WebFault text(std::string text) { return {.reply = std::move(text)}; }
    /// The service does its work, but the reply is lost.
    static WebFault lostReply() { return {.isApplied = true, .reply = ""}; }
    static WebFault held() { return {.isApplied = true, .isHeld = true}; }
    static WebFault delayed(Scheduler::Duration delay) { return {.isApplied = true, .replyDelay = delay}; }
};

/// The platform's web services, in memory, behind the host's HTTP object. It outlives the rooms that use it.
/// This class carries requests to their services and lets a test interfere; `service` gives a service's state.
class WebPlatform final : public host::HttpApi {
public:
    using Route = std::function<WebReply(const WebRequest&)>;
    using FaultPlan = std::function<std::optional<WebFault>(const WebRequest&)>;
    /// Neither may call into the layer.
    struct Observer {
        std::function<void(const WebRequest&)> onRequest;
        /// Just before the layer gets the reply.
        std::function<void(const WebRequest&, std::string_view reply)> onReply;
    };

    static constexpr std::string_view platformAddress = "http://platform.test";
    static constexpr std::string_view gameDataAddress = "http://data.test";
    static constexpr std::string_view gameDataRetryAddress = "http://data-retry.test";
    static constexpr std::string_view dispatchAddress = "http://dispatch.test";
    static constexpr int always = std::numeric_limits<int>::max();

    WebPlatform(Scheduler& time, Trace& trace);
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    /// A service is a class that is made from the platform and adds its routes then. It is made on first use.
    template <class Service>
    Service& service() {
        auto& instance = services[typeid(Service)];
        if (!instance) instance = std::make_shared<Service>(*this);
        return *static_cast<Service*>(instance.get());
    }

    /// Serves that path at that address. "{}" in the path stands for any one segment.
    void route(std::string_view method, std::string_view address, std::string_view path, Route serve);
    // The same at the platform address.
    void get(std::string_view path, Route serve) { route("GET", platformAddress, path, std::move(serve)); }
    void post(std::string_view path, Route serve) { route("POST", platformAddress, path, std::move(serve)); }
    const Clock& clock() const { return scheduler; }
    /// The clock and the queue of later work that the platform runs on.
    Scheduler& queue() { return scheduler; }

    /// The next so many requests whose `text` holds the pattern suffer the fault, as in
    /// `fail("POST /api/v2/game/data", WebFault::code(2), 4)`. Of several that match, the earliest counts.
    void fail(std::string_view pattern, WebFault fault, int times = 1);
    /// Decides for every request that no `fail` takes.
    void setFaultPlan(FaultPlan faultPlan) { plan = std::move(faultPlan); }
    /// Ends all faults and lets the held replies go, in their order.
    void recover();
    std::size_t heldCount() const { return heldReplies.size(); }
    /// Lets one held reply go; the oldest is 0.
    void release(std::size_t index = 0);

    void observe(Observer observer) { observers.push_back(std::move(observer)); }
    /// The requests so far whose `text` holds the pattern. They are kept while the trace is on.
    std::vector<WebRequest> requests(std::string_view pattern = {}) const;
    /// Requests that no service knows, or that a service could not read. Each is a fault of the layer.
    const std::vector<std::string>& badRequests() const { return unserved; }

    void asyncGet(const std::string& url, const host::QueryParams& params, Handler handler) override;
    void asyncPost(const std::string& url, const host::QueryParams& params, const std::string& body,
                   Handler handler) override;
    void asyncPut(const std::string& url, const host::QueryParams& params, const std::string& body,
                  Handler handler) override;
    void asyncDelete(const std::string& url, const host::QueryParams& params, const std::string& body,
                     Handler handler) override;

private:
    struct RouteEntry {
        std::string method;
        std::string address;
        std::vector<std::string> segments;
        Route serve;
    };
    struct PlannedFault {
        std::string pattern;
        WebFault fault;
        int times;
    };

    void send(std::string_view method, const std::string& url, const host::QueryParams& params, const std::string& body,
              Handler handler);
    WebFault faultOf(const WebRequest& request);
    std::string serve(const WebRequest& request);

    Scheduler& scheduler;
    Trace& history;
    Recorder record;
    std::vector<RouteEntry> routes;
    std::vector<PlannedFault> faults;
    FaultPlan plan;
    std::vector<Observer> observers;
    std::vector<Scheduler::Work> heldReplies;
    std::vector<WebRequest> received;
    std::vector<std::string> unserved;
    std::map<std::type_index, std::shared_ptr<void>> services;
};

} // namespace gamelayer::standin
