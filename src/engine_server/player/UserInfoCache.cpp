/*
 * Fetches user details from the web service and keeps them by user id; callers wait for `done` and
 * then read with GetCache, which still gives none for a user the reply left out.
 */
#include "engine_server/player/UserInfoCache.h"

#include "engine_base/util/StringUtil.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {

void UserInfoCache::GetCacheByUserIds(const std::vector<UserId>& userIds, std::function<void()> done) {
    const auto unknown = FilterExistedUserId(userIds);
    if (unknown.empty()) return done();
    // Ids count as unknown until a reply stores them, so a second call before that asks for them
    // again.
    web.GetUserInfos(unknown, [this, done = std::move(done)](const Value& data) {
        // The entries may come as an object's members or as a list; both shapes are taken.
        for (const auto& entry : members(data)) store(entry.value());
        for (const Value& item : elements(data)) store(item);
        done();
    });
}

std::optional<UserInfo> UserInfoCache::GetCache(UserId userId) const {
    const auto found = infos.find(userId);
    if (found == infos.end()) return std::nullopt;
    return found->second;
}

std::vector<UserId> UserInfoCache::FilterExistedUserId(std::vector<UserId> userIds) const {
    std::erase_if(userIds, [this](UserId userId) { return infos.contains(userId); });
    return userIds;
}

void UserInfoCache::store(const Value& item) {
    const auto userId = asUserId(member(item, "userId"));
    // Without a user id there is no key to store under.
    if (!userId) return;
    const std::string name = asText(member(item, "name")).value_or("user:" + userId->text());
    infos[*userId] = {
        .userId = *userId,
        .vip = asInteger(member(item, "vip")).value_or(0),
        .name = StringUtil::reconstructName(name, asText(member(item, "colorfulNickName")).value_or("")),
        .picUrl = asText(member(item, "picUrl")).value_or(""),
    };
}

} // namespace gamelayer::server
