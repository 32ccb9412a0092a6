/*
 * Lists the paths that `WebService` appends to a base address to form the URL of a request. They
 * are grouped by their first segment, and the last ones go with other addresses than the
 * platform's. A path with a placeholder has to be filled in before it is used. Where one path
 * serves both reading and writing, the HTTP method tells the two apart.
 */
#pragma once

#include <string_view>

/// The paths of the platform's web services. They are the services' own, odd ones such as "/pay/pay/" and "/uses/"
/// included. A name in braces stands for one segment.
namespace gamelayer::server::WebPaths {

using Path = std::string_view;

inline constexpr Path UserAttrApi = "/user/api/v1/inner/user/details";
// Takes several user ids in one request, joined with commas.
inline constexpr Path UserInfosApi = "/user/api/v1/inner/simple-info";
inline constexpr Path GameTimeApi = "/user/api/v1/inner/user/game/career/time";

inline constexpr Path RewardApi = "/game/api/v1/users/games/settlement";
// Gets the amount of gold in the query, where the plain settlement takes a body.
inline constexpr Path RewardGoldApi = "/game/api/v1/users/games/settlement/golds";
inline constexpr Path RewardListApi = "/game/api/v1/users/inner/games/settlement/list";
inline constexpr Path ReportListApi = "/game/api/v2/inner/users/games/reporting/list";
// Asks for the rank of one user, while the next path pages through the ranks of the whole game.
inline constexpr Path AppRankUserApi = "/game/api/v1/inner/games/{gameId}/uses/rank";
inline constexpr Path AppRankAllApi = "/game/api/v1/inner/games/{gameId}/rank";
inline constexpr Path GetDispatchApi = "/game/api/v1/inner/region/disp-cluster/{regionCode}";

inline constexpr Path ExpRuleApi = "/activity/api/v1/inner/activity/games/settlement/rule";
inline constexpr Path UserExpApi = "/activity/api/v1/inner/activity/games/user/exp";
inline constexpr Path SaveExpApi = "/activity/api/v1/inner/activity/games/records";
// The same path as the next one: GET reads the prop, POST sets it.
inline constexpr Path GetExchangePropApi = "/activity/api/v1/inner/collect/exchange/game/props";
inline constexpr Path SetExchangePropApi = "/activity/api/v1/inner/collect/exchange/game/props";
inline constexpr Path ConsumeExchangePropApi = "/activity/api/v1/inner/collect/exchange/game/notify";

inline constexpr Path SaveHonorApi = "/gameaide/api/v1/inner/user/segment/integral";
inline constexpr Path UserSeasonInfoApi = "/gameaide/api/v1/inner/user/segment/info";
inline constexpr Path UserSeasonRewardApi = "/gameaide/api/v1/inner/segment/integral/reward";
inline constexpr Path UserPropsApi = "/gameaide/api/v1/inner/user/game/props";
inline constexpr Path ConsumeUserPropsApi = "/gameaide/api/v1/inner/user/game/props/times";
// GET lists the mails of a user, POST sends a new one.
inline constexpr Path MailsApi = "/gameaide/api/v1/inner/game/mails";
inline constexpr Path MailsStatusApi = "/gameaide/api/v1/inner/game/mails/{id}/status";
inline constexpr Path SendMsgApi = "/gameaide/api/v1/inner/msg/send";
inline constexpr Path SendThumbUpRecordApi = "/gameaide/api/v1/inner/insert/thumbs-up-record";
inline constexpr Path GetThumbUpRecordApi = "/gameaide/api/v1/inner/get/thumbs-up-record";
inline constexpr Path DeleteThumbUpRecordApi = "/gameaide/api/v1/inner/delete/thumbs-up-record";
inline constexpr Path UploadRankApi = "/gameaide/api/v1/inner/rank/integral/upload/{gameId}";
// GET reads a page of the records under a key, POST reports one record.
inline constexpr Path RecordRankApi = "/gameaide/api/v1/inner/game/rank";

inline constexpr Path PayOrderApi = "/pay/api/v2/inner/pay/users/purchase/game/props";
inline constexpr Path UserHasRechargeApi = "/pay/api/v1/pay/inner/has/user/recharge";
inline constexpr Path SumRechargeLumetApi = "/pay/api/v1/inner/user/game/recharge/sum/gDiamond";
inline constexpr Path HaveLumetOrderApi = "/pay/pay/api/v1/inner/user/consume";

inline constexpr Path ConfigFileApi = "/config/files/{fileName}";

// On the game-data addresses.
inline constexpr Path UserGameDataApi = "/api/v2/game/data";
// The same path as for loading, so only the HTTP method makes it a save.
inline constexpr Path SaveGameDataApi = "/api/v2/game/data";

// On the dispatch address.
inline constexpr Path DispatchPartyApi = "/v1/dispatch-party";

} // namespace gamelayer::server::WebPaths
