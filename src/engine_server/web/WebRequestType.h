#pragma once

#include <string_view>

/// The statuses of a platform mail, for `WebService::UpdateMails`.
namespace gamelayer::server::WebRequestType {

inline constexpr std::string_view EMAIL_STATUS_UNREAD = "UNREAD";
inline constexpr std::string_view EMAIL_STATUS_READ = "READ";
inline constexpr std::string_view EMAIL_STATUS_RECEIVED = "RECEIVED";
inline constexpr std::string_view EMAIL_STATUS_DELETED = "DELETED";

} // namespace gamelayer::server::WebRequestType
