#pragma once

namespace gamelayer::server {

/// What a platform mail is about.
enum class MailType {
    /// A reward for exploring.
    Explore = 1,
    /// The rewards for sending an invitation and for accepting one.
    Invite = 2,
    BeInvited = 3,
    /// The rewards for the sender and for the receiver of the daily mutual gift.
    EveryDaySend = 4,
    EveryDayBeSend = 5,
    Task = 6,
    LevelUp = 7,
    /// A like from another player.
    Praise = 8,
};

} // namespace gamelayer::server
