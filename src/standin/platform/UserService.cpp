#include "standin/platform/UserService.h"

#include "engine_base/util/StringUtil.h"

namespace gamelayer::standin {

UserService::UserService(WebPlatform& platform) {
    platform.get("/user/api/v1/inner/user/details",
                 [this](const WebRequest& request) { return WebReply{details(request.userId())}; });
    platform.get("/user/api/v1/inner/simple-info", [this](const WebRequest& request) { return simpleInfo(request); });
    platform.get("/user/api/v1/inner/user/game/career/time", [](const WebRequest&) { return WebReply{Object{}}; });
}

Object& UserService::details(UserId user) {
    return users.try_emplace(user, Object{{"userId", user.value()}}).first->second;
}

WebReply UserService::simpleInfo(const WebRequest& request) {
    Object infos;
    for (const std::string& id : StringUtil::split(request.param("userIdList"), ",")) {
        Object info = details(UserId{Field{Value(id), "userIdList"}.int64()});
        const Value nickName = member(info, "nickName");
        info["name"] = nickName;
        infos[id] = std::move(info);
    }
    return {std::move(infos)};
}

} // namespace gamelayer::standin
