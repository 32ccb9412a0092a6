/*
 * Answers the region lookup and the party dispatch with fixed addresses, building each reply from
 * the request alone and keeping no state between calls.
 */
#include "standin/platform/DispatchService.h"

namespace gamelayer::standin {
namespace {

WebReply cluster(const WebRequest& request) {
    // The region is the last path segment, so a path ending in "/7" gives the text "7", which is
    // then read as an integer.
    const Field region{Value(request.path.substr(request.path.rfind('/') + 1)), "region"};
    return {Object{{"region", region.integer()}, {"dispUrl", WebPlatform::dispatchAddress}}};
}

WebReply party(const WebRequest& request) {
    const Field body = request.json();
    // Required of the caller, though the reply does not depend on it.
    body["gtype"].required();
    Object requestIds;
    for (const Field& user : body["mem"].nonEmptyItems())
        requestIds[user["uid"].text()] = "request-" + user["uid"].text();
    std::string mapId = body["mapid"].text();
    // An empty map id becomes "m1" before the reply is built, so the map id and the download name
    // "m1.zip" agree.
    if (mapId.empty()) mapId = DispatchService::defaultMapId;
    return {Object{{"gaddr", DispatchService::serverAddress},
                   {"mid", mapId},
                   {"downurl", "http://maps.test/" + mapId + ".zip"},
                   {"requestIds", std::move(requestIds)}}};
}

} // namespace

DispatchService::DispatchService(WebPlatform& platform) {
    platform.get("/game/api/v1/inner/region/disp-cluster/{}", cluster);
    platform.route("POST", WebPlatform::dispatchAddress, "/v1/dispatch-party", party);
}

} // namespace gamelayer::standin
