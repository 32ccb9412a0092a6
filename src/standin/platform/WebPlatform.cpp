#include "standin/platform/WebPlatform.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/util/StringUtil.h"
#include "standin/platform/Services.h"

namespace gamelayer::standin {
namespace {

std::string textOf(const WebReply& reply) {
    return toJson(Object{{"code", reply.code}, {"message", reply.message}, {"data", reply.data}});
}

bool matches(const WebRequest& request, std::string_view pattern) {
    return request.text().find(pattern) != std::string::npos;
}

} // namespace

std::string WebRequest::param(std::string_view name) const {
    const auto found = std::ranges::find(params, name, &host::QueryParams::value_type::first);
    return found != params.end() ? found->second : "";
}

Field WebRequest::field(std::string_view name) const {
    return {Value(param(name)), fmt::format("parameter {}", name)};
}

UserId WebRequest::userId() const {
    return UserId{field("userId").int64()};
}

Field WebRequest::json() const {
    return {parseJson(body, "body"), "body"};
}

std::string WebRequest::text() const {
    std::string result = method + ' ' + path;
    char separator = '?';
    for (const auto& [name, value] : params)
        result.append(1, std::exchange(separator, '&')).append(name).append(1, '=').append(value);
    return body.empty() ? result : result + ' ' + body;
}

WebFault WebFault::code(int code) {
    return text(textOf({.code = code, .message = "FAILED"}));
}

WebPlatform::WebPlatform(Scheduler& time, Trace& trace) : scheduler(time), history(trace), record(trace, "platform") {
    addServices(*this);
}

void WebPlatform::route(std::string_view method, std::string_view address, std::string_view path, Route serve) {
    routes.push_back(
        {std::string{method}, std::string{address}, StringUtil::splitKeepBlank(path, "/"), std::move(serve)});
}

void WebPlatform::fail(std::string_view pattern, WebFault fault, int times) {
    faults.push_back({std::string{pattern}, std::move(fault), times});
}

void WebPlatform::recover() {
    faults.clear();
    plan = {};
    while (!heldReplies.empty()) release();
}

void WebPlatform::release(std::size_t index) {
    scheduler.post(heldReplies.at(index));
    heldReplies.erase(heldReplies.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<WebRequest> WebPlatform::requests(std::string_view pattern) const {
    std::vector<WebRequest> found = received;
    std::erase_if(found, [&](const WebRequest& request) { return !matches(request, pattern); });
    return found;
}

void WebPlatform::asyncGet(const std::string& url, const host::QueryParams& params, Handler handler) {
    send("GET", url, params, "", std::move(handler));
}

void WebPlatform::asyncPost(const std::string& url, const host::QueryParams& params, const std::string& body,
                            Handler handler) {
    send("POST", url, params, body, std::move(handler));
}

void WebPlatform::asyncPut(const std::string& url, const host::QueryParams& params, const std::string& body,
                           Handler handler) {
    send("PUT", url, params, body, std::move(handler));
}

void WebPlatform::asyncDelete(const std::string& url, const host::QueryParams& params, const std::string& body,
                              Handler handler) {
    send("DELETE", url, params, body, std::move(handler));
}

void WebPlatform::send(std::string_view method, const std::string& url, const host::QueryParams& params,
                       const std::string& body, Handler handler) {
    const std::size_t pathStart = std::min(url.find('/', std::string_view{"https://"}.size()), url.size());
    WebRequest request{std::string{method}, url.substr(0, pathStart), url.substr(pathStart), params, body};
    if (history.enabled()) {
        Object query;
        for (const auto& [name, value] : params) query[name] = value;
        record.add(TraceEntry::Kind::Web, method, url, query, body);
        received.push_back(request);
    }

    for (const Observer& observer : observers) {
        if (observer.onRequest) observer.onRequest(request);
    }

    const WebFault fault = faultOf(request);
    scheduler.after(fault.requestDelay, [this, fault, request = std::move(request), handler = std::move(handler)] {
        std::string reply = fault.reply.value_or(fault.isApplied ? serve(request) : "");
        if (fault.garble) reply = fault.garble(reply);
        Scheduler::Work deliver = [this, handler, request, reply] {
            record.add(TraceEntry::Kind::Web, "reply", request.path, reply);
            for (const Observer& observer : observers) {
                if (observer.onReply) observer.onReply(request, reply);
            }
            handler(reply, reply.empty() ? 0 : 200);
        };
        if (fault.isHeld) {
            heldReplies.push_back(std::move(deliver));
        } else {
            scheduler.after(fault.replyDelay, std::move(deliver));
        }
    });
}

WebFault WebPlatform::faultOf(const WebRequest& request) {
    for (PlannedFault& planned : faults) {
        if (planned.times == 0 || !matches(request, planned.pattern)) continue;
        --planned.times;
        return planned.fault;
    }
    return (plan ? plan(request) : std::nullopt).value_or(WebFault{.isApplied = true});
}

std::string WebPlatform::serve(const WebRequest& request) {
    const auto segments = StringUtil::splitKeepBlank(request.path, "/");
    const auto fits = [](const std::string& wanted, const std::string& given) {
        return wanted == "{}" || wanted == given;
    };
    const auto found = std::ranges::find_if(routes, [&](const RouteEntry& entry) {
        return entry.method == request.method && entry.address == request.address &&
               std::ranges::equal(entry.segments, segments, fits);
    });
    try {
        if (found == routes.end()) throw DataError("no service has this path at " + request.address);
        return textOf(found->serve(request));
    } catch (const DataError& error) {
        unserved.push_back(fmt::format("{}: {}", request.text(), error.what()));
        return "Bad Request";
    }
}

} // namespace gamelayer::standin
