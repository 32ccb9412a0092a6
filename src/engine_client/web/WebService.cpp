/*
 * Sends requests to the web service and brings each reply back to the callback that waits for it.
 * Each request gets a number, under which its callback is stored, and the handler given to the
 * host knows only that number. When a reply comes, the callback is taken out of the map, the text
 * is decoded, and data and code are handed over. Clearing the map is therefore enough to silence
 * all requests still under way.
 */
#include "engine_client/web/WebService.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/StringUtil.h"
#include "host/client/AppApi.h"
#include "host/client/ClientHostApi.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {
namespace {

constexpr int noReplyCode = 0;
constexpr int successCode = 1;

std::string bodyText(const Value& body) {
    if (body.is_string()) return std::string{body.get_string()};
    return body.is_null() ? "{}" : toJson(body);
}

} // namespace

void WebService::init() {
    // Replaces the address from the constructor. Requests already sent keep their old URL for the
    // log.
    baseUrl = host.game().getBaseUrl();
}

void WebService::asyncGet(std::string_view path, const host::QueryParams& params, Callback callback) {
    host.http().asyncGet(urlOf(path), params, await(path, std::move(callback)));
}

void WebService::asyncPost(std::string_view path, const host::QueryParams& params, const Value& body,
                           Callback callback) {
    host.http().asyncPost(urlOf(path), params, bodyText(body), await(path, std::move(callback)));
}

void WebService::asyncPut(std::string_view path, const host::QueryParams& params, const Value& body,
                          Callback callback) {
    host.http().asyncPut(urlOf(path), params, bodyText(body), await(path, std::move(callback)));
}

void WebService::asyncDelete(std::string_view path, const host::QueryParams& params, const Value& body,
                             Callback callback) {
    host.http().asyncDelete(urlOf(path), params, bodyText(body), await(path, std::move(callback)));
}

void WebService::friendOperation(int type, UserId user) {
    host.app().friendOperation(type, user);
}

host::HttpApi::Handler WebService::await(std::string_view path, Callback callback) {
    // The count is not reset when the pending callbacks are cleared; otherwise a late reply from
    // before could reach a new request with the same number.
    const std::int64_t request = ++requestCount;
    // Stored while the arguments of the HTTP call are still being built, so even an immediate
    // reply finds its callback.
    pending.emplace(request, std::move(callback));
    // The URL is copied into the handler because the path is only a view, which may be gone when
    // the reply comes.
    return guard.wrap("web reply", [this, request, url = urlOf(path)](std::string_view text, int /*status*/) {
        onReply(request, url, text);
    });
}

void WebService::onReply(std::int64_t request, const std::string& url, std::string_view text) {
    // Taking the entry out before the call means that a second reply with this number finds
    // nothing, and that the callback may itself send requests or clear the map. A request without
    // a callback ends here, so its reply is neither decoded nor logged.
    const auto waiting = pending.extract(request);
    if (!waiting || !waiting.mapped()) return;
    const Value reply = decode(url, text);
    const Value& data = member(reply, "data");
    const int code = asInteger(member(reply, "code")).value_or(noReplyCode);
    // A null reply is left out, because decode has already logged it unless the text was empty. A
    // code of 7 without data is logged and still reaches the callback as null and 7; with data it
    // is passed on without a log line.
    if (!reply.is_null() && code != successCode && data.is_null()) {
        log.log(fmt::format("[Http Response Error] [url]={} [code]={} [message]={}", url, code,
                            asText(member(reply, "message")).value_or("")),
                LogLevel::Error);
    }
    // The data may be part of the local reply, so a callback that needs it later must copy it.
    waiting.mapped()(data, code);
}

Value WebService::decode(const std::string& url, std::string_view text) const {
    if (text.empty()) return {};
    // Anything but an object that holds "code": with the colon right behind the quote counts as no
    // reply, and does not reach the parser.
    if (!text.starts_with('{') || text.find(R"("code":)") == std::string_view::npos) {
        log.log("[Error] http request failed: " + std::string{text}, LogLevel::Error);
        return {};
    }
    try {
        // Texts that users chose must not bring colour marks onto the screen.
        return parseJson(StringUtil::replaceAll(text, TextFormat::colorStart, ""), "reply");
    } catch (const DataError& error) {
        log.log(fmt::format("[Http Response Error] [url]={} [result]={}", url, error.what()), LogLevel::Error);
        return {};
    }
}

} // namespace gamelayer::client
