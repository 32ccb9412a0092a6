/*
 * Keeps honour for the current and the last season in two separate maps, and answers the other
 * routes with an empty reply. Uploads and queries for the current season share one record per
 * user, which starts at segment 1 with no honour when first asked for.
 */
#include "standin/platform/GameAideService.h"

namespace gamelayer::standin {

GameAideService::GameAideService(WebPlatform& platform) {
    platform.post("/gameaide/api/v1/inner/user/segment/integral", [this](const WebRequest& request) {
        for (const Field& change : request.json().nonEmptyItems()) {
            // Uploads reach the current season alone and leave the segment as it is; last season's
            // record changes only through its accessor.
            season(UserId{change["userId"].int64()}).integral += change["integral"].number();
        }
        return WebReply{};
    });
    platform.get("/gameaide/api/v1/inner/user/segment/info", [this](const WebRequest& request) {
        const UserId user = request.userId();
        // Just the text "1" selects the last season; other values give the current one.
        const Season& known = request.param("lastSeason") == "1" ? lastSeason(user) : season(user);
        return WebReply{Object{{"segment", known.segment}, {"integral", known.integral}}};
    });

    // These uploads are acknowledged without being read, so nothing sent here appears in a later
    // reply.
    for (const char* path : {
             "/gameaide/api/v1/inner/segment/integral/reward",
             "/gameaide/api/v1/inner/user/game/props/times",
             "/gameaide/api/v1/inner/game/mails",
             "/gameaide/api/v1/inner/game/mails/{}/status",
             "/gameaide/api/v1/inner/msg/send",
             "/gameaide/api/v1/inner/insert/thumbs-up-record",
             "/gameaide/api/v1/inner/delete/thumbs-up-record",
             "/gameaide/api/v1/inner/rank/integral/upload/{}",
         }) {
        platform.post(path, [](const WebRequest&) { return WebReply{}; });
    }
    // The mails path is also in the list above: there it is registered for POST, here for GET.
    for (const char* path : {
             "/gameaide/api/v1/inner/user/game/props",
             "/gameaide/api/v1/inner/game/mails",
             "/gameaide/api/v1/inner/get/thumbs-up-record",
             "/game/api/v1/inner/games/{}/uses/rank",
             "/game/api/v1/inner/games/{}/rank",
         }) {
        platform.get(path, [](const WebRequest&) { return WebReply{}; });
    }
}

} // namespace gamelayer::standin
