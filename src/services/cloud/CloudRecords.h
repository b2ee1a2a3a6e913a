/*
 * Declares the records that requests are written from and replies are read into, with
 * QINGYA_FIELDS naming the members that travel. Replies extend ResponseBase and list its two
 * members again in front of their own, so that code and message travel too. CloudFunctions.cpp and
 * CloudSave.cpp fill many requests by position, so moving a member changes those calls as well as
 * the wire. Optional members mark what may be missing, and callers test them besides the error
 * code.
 */
#pragma once

#include "platform/core/DateTime.h"
#include "services/cloud/CloudEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What travels between the game and the cloud back end. Field names and their order are the wire format; an
// objectId is the back end's id of a stored object.

namespace Qingya::Services {

// The base of every reply. A call that went wrong is still a reply, and says so here.
struct ResponseBase {
    // A reply counts as good until another code is set, and only Success passes Succeeded():
    // Complete, which is 1, does not.
    ErrorCode errorCode = ErrorCode::Success;
    std::string errorMessage;
    QINGYA_FIELDS(errorCode, errorMessage)

    bool Succeeded() const { return errorCode == ErrorCode::Success; }
};

// Builds a reply of any type that has errorCode and errorMessage; its other members keep their
// defaults, so an optional payload stays empty. CloudSave.cpp and CloudService.cpp use it to
// report local failures in the same shape as the back end's.
template <class Reply = ResponseBase>
Reply FailedReply(ErrorCode code, std::string message) {
    Reply reply;
    reply.errorCode = code;
    reply.errorMessage = std::move(message);
    return reply;
}

// Feature switches.

// Where a switch is off: on a channel (None for all of them), in these versions (none for all of them).
struct BlacklistInfo {
    GameChannel channel = GameChannel::None;
    // CanSkipAd reads user ids from here for the switch Ads.
    std::vector<std::string> versionList;
    QINGYA_FIELDS(channel, versionList)

    // The text form is "Channel_1000,1.0.0,1.0.1|None". A blank text gives no list.
    static std::string ListToString(const std::vector<BlacklistInfo>& list);
    // A text of bars alone is not blank and gives an empty list.
    static std::optional<std::vector<BlacklistInfo>> StringToList(std::string_view text);
};

struct FunctionInfo {
    GameFunction gameFunc = GameFunction::None;
    std::string desc;
    std::vector<BlacklistInfo> blacklist;
    // Replaces blacklist, rather than adding to it, when a check is made with debug set.
    std::vector<BlacklistInfo> debugBlacklist;
    std::optional<std::string> objectId;
    QINGYA_FIELDS(gameFunc, desc, blacklist, debugBlacklist, objectId)
};

struct GetFunctionReq {
    GameFunction gameFunc = GameFunction::None;
    QINGYA_FIELDS(gameFunc)
};

struct GetFunctionResp : ResponseBase {
    std::optional<FunctionInfo> info;
    QINGYA_FIELDS(errorCode, errorMessage, info)
};

struct CreateOrUpdateFunctionReq {
    FunctionInfo info;
    QINGYA_FIELDS(info)
};

struct GetAllFunctionReq {
    QINGYA_FIELDS()
};

struct GetAllFunctionResp : ResponseBase {
    // Has to stay optional: BlacklistOf takes a missing list as not yet fetched, while an empty
    // one counts as fetched and is not asked for again.
    std::optional<std::vector<FunctionInfo>> infos;
    QINGYA_FIELDS(errorCode, errorMessage, infos)
};

struct DeleteFunctionReq {
    std::string objectId;
    QINGYA_FIELDS(objectId)
};

// Versions.

struct VersionInfo {
    GameChannel channel = GameChannel::None;
    std::string versionName; // the newest
    // A blank text parses to 0, so it forces no update on a version that parses to 0 or more.
    std::string minVersion;  // those below it must update
    std::string url;
    std::vector<std::string> forceUpdateList; // and so must these
    std::optional<std::string> objectId;
    std::string content;
    std::string btnOkText;
    std::string btnCancelText;
    QINGYA_FIELDS(channel, versionName, minVersion, url, forceUpdateList, objectId, content, btnOkText,
                  btnCancelText)
};

struct GetVersionReq {
    GameChannel channel = GameChannel::None;
    GamePlatform platform = GamePlatform::Unknown;
    QINGYA_FIELDS(channel, platform)
};

struct GetVersionResp : ResponseBase {
    // May be missing even after success; CheckVersionUpdate then reports nothing new.
    std::optional<VersionInfo> info;
    QINGYA_FIELDS(errorCode, errorMessage, info)
};

struct CreateOrUpdateVersionReq {
    VersionInfo info;
    QINGYA_FIELDS(info)
};

struct GetAllVersionReq {
    QINGYA_FIELDS()
};

struct GetAllVersionResp : ResponseBase {
    std::vector<VersionInfo> infos;
    QINGYA_FIELDS(errorCode, errorMessage, infos)
};

struct DeleteVersionReq {
    std::string objectId;
    QINGYA_FIELDS(objectId)
};

// Users.

struct CreateUserReq {
    AuthSource authSource = AuthSource::Visitor;
    // CreateUser sets this each time, if need be to a blank text, and leaves unionId unset.
    std::optional<std::string> authId;
    std::optional<std::string> unionId;
    GameChannel channel = GameChannel::None;
    GamePlatform platform = GamePlatform::Unknown;
    QINGYA_FIELDS(authSource, authId, unionId, channel, platform)
};

struct CreateUserResp : ResponseBase {
    int userId = 0;
    bool isVisitor = false;
    QINGYA_FIELDS(errorCode, errorMessage, userId, isVisitor)
};

// BindUserAuthSource fills the first three members by position, so a new member belongs after
// them.
struct BindUserAuthSourceReq {
    int userId = 0;
    AuthSource authSource = AuthSource::Visitor;
    std::optional<std::string> authId;
    std::optional<std::string> unionId;
    QINGYA_FIELDS(userId, authSource, authId, unionId)
};

struct BindUserAuthSourceResp : ResponseBase {
    bool freezing = false;
    QINGYA_FIELDS(errorCode, errorMessage, freezing)
};

struct QueryUserReq {
    int userId = 0;
    std::optional<std::string> authId;
    std::optional<std::string> unionId;
    GamePlatform platform = GamePlatform::Unknown;
    QINGYA_FIELDS(userId, authId, unionId, platform)
};

struct QueryUserResp : ResponseBase {
    bool freezing = false; // the account is frozen
    AuthSource authSource = AuthSource::Visitor;
    std::optional<std::string> authId;
    std::optional<std::string> unionId;
    GameChannel channel = GameChannel::None; // where it was created
    // A 64-bit number, because a 32-bit signed count of Unix seconds ends in 2038.
    std::int64_t createAtUnixTime = 0;
    QINGYA_FIELDS(errorCode, errorMessage, freezing, authSource, authId, unionId, channel, createAtUnixTime)
};

struct DeleteUserReq {
    int userId = 0;
    QINGYA_FIELDS(userId)
};

// How the player came to the game.
struct GravityUserData {
    std::string channel;
    std::string wxOpenid;
    std::string clientId;
    std::string adPlatform;
    QINGYA_FIELDS(channel, wxOpenid, clientId, adPlatform)
};

struct QueryGravityUserResp : ResponseBase {
    std::optional<GravityUserData> data;
    QINGYA_FIELDS(errorCode, errorMessage, data)
};

// Notices.

struct NoticeInfo {
    GameChannel channel = GameChannel::None;
    std::string title;
    std::string content;
    std::optional<std::string> objectId;
    QINGYA_FIELDS(channel, title, content, objectId)
};

struct GetNoticeReq {
    GameChannel channel = GameChannel::None;
    QINGYA_FIELDS(channel)
};

struct GetNoticeResp : ResponseBase {
    std::optional<NoticeInfo> info;
    QINGYA_FIELDS(errorCode, errorMessage, info)
};

struct CreateOrUpdateNoticeReq {
    NoticeInfo info;
    QINGYA_FIELDS(info)
};

struct GetAllNoticeReq {
    QINGYA_FIELDS()
};

struct GetAllNoticeResp : ResponseBase {
    std::vector<NoticeInfo> infos;
    QINGYA_FIELDS(errorCode, errorMessage, infos)
};

struct DeleteNoticeReq {
    std::string objectId;
    QINGYA_FIELDS(objectId)
};

// Redeem codes and gift packs. A text named rewards is in the form of RewardsInfo.

struct RewardsInfo {
    int itemId = 0;
    int itemCount = 0;
    QINGYA_FIELDS(itemId, itemCount)

    bool operator==(const RewardsInfo&) const = default;

    // The text form is "1001,5|1002,1". A blank text gives no list.
    static std::string ListToString(const std::vector<RewardsInfo>& list);
    static std::optional<std::vector<RewardsInfo>> StringToList(std::string_view text);

    // Whatever the order of the items; a missing list equals nothing.
    static bool IsEqual(std::optional<std::vector<RewardsInfo>> a, std::optional<std::vector<RewardsInfo>> b);
};

// ApplyRedeemCode fills the members up to timestamp by position, signs the record while sig is
// still empty, and then stores the signature in it. The whole record is turned into JSON and
// encrypted after that, so sig must be set first.
struct ApplyRedeemCodeReq {
    int userId = 0;
    std::string code;
    GameChannel channel = GameChannel::None;
    // Unix seconds in UTC as decimal text, taken when the request is built.
    std::string timestamp;
    std::string sig;
    QINGYA_FIELDS(userId, code, channel, timestamp, sig)
};

struct ApplyRedeemCodeResp : ResponseBase {
    int id = 0; // of the gift pack
    int privilegeId = 0;
    int maxTimes = 0;
    std::string name;
    // A text such as "1001,5|1002,1", which ParseRedeemRewards turns into two entries.
    std::string rewards;
    std::string timestamp;
    // On success this must equal the signature the client computes from the reply, or
    // ApplyRedeemCode answers with Fail instead.
    std::string sig;
    QINGYA_FIELDS(errorCode, errorMessage, id, privilegeId, maxTimes, name, rewards, timestamp, sig)
};

struct CreateRedeemCodeReq {
    int giftPackId = 0;
    std::string code;
    int maxTimes = 0;
    DateTime startTime;
    DateTime endTime;
    GameChannel channel = GameChannel::None;
    QINGYA_FIELDS(giftPackId, code, maxTimes, startTime, endTime, channel)
};

struct GetUserRedeemCodeReq {
    int userId = 0;
    QINGYA_FIELDS(userId)
};

struct GetUserRedeemCodeResp : ResponseBase {
    std::vector<std::string> codeUsed;
    std::vector<std::string> giftPackUsed;
    QINGYA_FIELDS(errorCode, errorMessage, codeUsed, giftPackUsed)
};

struct UseRedeemCodeReq {
    int userId = 0;
    std::string code;
    GameChannel channel = GameChannel::None;
    QINGYA_FIELDS(userId, code, channel)
};

struct UseRedeemCodeResp : ResponseBase {
    int id = 0;
    int privilegeId = 0;
    int maxTimes = 0;
    std::string name;
    std::string rewards;
    QINGYA_FIELDS(errorCode, errorMessage, id, privilegeId, maxTimes, name, rewards)
};

// maxTimes stands before privilegeId here and after it in the redeem replies. Both are int, so
// positional code copied from one to the other would compile and swap them.
struct GiftPackInfo {
    int id = 0;
    int maxTimes = 0;
    int privilegeId = 0;
    std::string name;
    std::vector<RewardsInfo> rewards;
    std::optional<std::string> objectId;
    QINGYA_FIELDS(id, maxTimes, privilegeId, name, rewards, objectId)
};

struct CreateOrUpdateGiftPackReq {
    GiftPackInfo info;
    QINGYA_FIELDS(info)
};

struct GetAllGiftPackReq {
    QINGYA_FIELDS()
};

struct GetAllGiftPackResp : ResponseBase {
    std::vector<GiftPackInfo> infos;
    QINGYA_FIELDS(errorCode, errorMessage, infos)
};

struct GetGiftPackReq {
    int id = 0;
    QINGYA_FIELDS(id)
};

struct GetGiftPackResp : ResponseBase {
    std::optional<GiftPackInfo> info;
    QINGYA_FIELDS(errorCode, errorMessage, info)
};

struct DeleteGiftPackReq {
    std::string objectId;
    QINGYA_FIELDS(objectId)
};

// Cloud save.

struct UploadGameSaveReq {
    int userId = 0;
    // The MD5 text of data exactly as sent, so it has to be computed after packing. It stands next
    // to another string and the request is filled by position, so a swap would compile.
    std::string hash;
    // The files as Base64 text of their encoded JSON list, made by Pack in CloudSave.cpp.
    std::string data;
    int progress = 0;
    QINGYA_FIELDS(userId, hash, data, progress)
};

struct GetGameSaveInfoReq {
    int userId = 0;
    QINGYA_FIELDS(userId)
};

struct GetGameSaveInfoResp : ResponseBase {
    // DownloadGameSave turns down anything that is not a web address before it starts a transfer.
    std::string url;
    // Compared with the hash of the downloaded text before that text is decoded.
    std::string hash;
    int progress = 0;
    QINGYA_FIELDS(errorCode, errorMessage, url, hash, progress)
};

} // namespace Qingya::Services
