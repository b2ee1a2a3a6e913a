/*
 * Carries an order from purchase to completion as JSON records. BuyProductReq opens the order, and
 * its reply may hold a TransactionInfo, whose id the verify, reward and complete requests send as
 * transactionId. Their replies can hold the order again, so a caller can follow its status. What
 * differs between payment channels is packed as text into extraInfo or verifyData, so the order's
 * own records stay the same for all channels.
 */
#pragma once

#include "services/cloud/CloudRecords.h"

// Products and orders, as the back end keeps them. Prices are in cents and times in Unix seconds.

namespace Qingya::Services {

struct ProductInfo {
    std::string id;
    std::string thirdPartyId;
    std::string name;
    std::string desc;
    // Whole cents avoid the rounding of a floating-point price: 12.50 is stored as 1250.
    int cents = 0;
    QINGYA_FIELDS(id, thirdPartyId, name, desc, cents)
};

struct PackageInfo {
    std::string id;
    int cents = 0;
    std::vector<RewardsInfo> rewards;
    QINGYA_FIELDS(id, cents, rewards)
};

struct TransactionInfo {
    std::string id;
    std::vector<RewardsInfo> rewards;
    std::string name;
    std::string desc;
    std::string gameId;
    int userId = 0;
    std::string productId;
    std::string packageId;
    std::string thirdPartyId;
    int cents = 0;
    PayChannel channel = PayChannel::None;
    TransactionStatus status = TransactionStatus::Create;
    int createTs = 0;
    // 0 means that no time has been filled in. Check for it before showing a date, since 0 would
    // read as 1 January 1970.
    int payTs = 0;
    int completeTs = 0;
    GameChannel gameChannel = GameChannel::None;
    GamePlatform platform = GamePlatform::Unknown;
    GameChannel createAtChannel = GameChannel::None;
    QINGYA_FIELDS(id, rewards, name, desc, gameId, userId, productId, packageId, thirdPartyId, cents, channel,
                  status, createTs, payTs, completeTs, gameChannel, platform, createAtChannel)
};

// The catalogue.

struct CreateOrUpdateProductReq {
    ProductInfo info;
    QINGYA_FIELDS(info)
};

struct CreateOrUpdatePackageReq {
    PackageInfo info;
    QINGYA_FIELDS(info)
};

struct GetAllProductsReq {
    QINGYA_FIELDS()
};

struct GetAllProductsResp : ResponseBase {
    std::vector<ProductInfo> infos;
    QINGYA_FIELDS(errorCode, errorMessage, infos)
};

// The steps of an order.

struct BuyProductReq {
    int userId = 0;
    std::string productId;
    std::string packageId;
    int cents = 0;
    PayChannel channel = PayChannel::None;
    GameChannel gameChannel = GameChannel::None;
    std::string gameId;
    // Text here, whereas TransactionInfo::rewards is a list, so a list of RewardsInfo has to be
    // serialised before it goes in.
    std::string rewards;
    // A channel's record goes in as its own JSON text, which is then escaped as a string inside
    // this request: {"openId":"a"} travels as "{\"openId\":\"a\"}". The reader therefore parses
    // twice.
    std::string extraInfo;
    GamePlatform platform = GamePlatform::Unknown;
    QINGYA_FIELDS(userId, productId, packageId, cents, channel, gameChannel, gameId, rewards, extraInfo,
                  platform)
};

struct BuyProductResp : ResponseBase {
    // Empty when the reply brings no order, as after a failed call, so test it before taking the
    // id for the next step.
    std::optional<TransactionInfo> transactionInfo;
    std::string extraInfo;
    QINGYA_FIELDS(errorCode, errorMessage, transactionInfo, extraInfo)
};

struct GetUserPayTransactionReq {
    int userId = 0;
    std::string transactionId;
    QINGYA_FIELDS(userId, transactionId)
};

struct GetUserPayTransactionResp : ResponseBase {
    std::optional<TransactionInfo> transactionInfo;
    QINGYA_FIELDS(errorCode, errorMessage, transactionInfo)
};

struct GetAllPayTransactionReq {
    int userId = 0;
    QINGYA_FIELDS(userId)
};

struct GetAllPayTransactionResp : ResponseBase {
    std::vector<TransactionInfo> transactions;
    QINGYA_FIELDS(errorCode, errorMessage, transactions)
};

struct VerifyTransactionReq {
    std::string transactionId;
    // Which record belongs here depends on the order's channel, and the type does not enforce it:
    // IosVerifyExtraInfo and ByteMinigameVerifyExtraInfo both arrive as plain text.
    std::string verifyData;
    QINGYA_FIELDS(transactionId, verifyData)
};

struct VerifyTransactionResp : ResponseBase {
    std::optional<TransactionInfo> transactionInfo;
    QINGYA_FIELDS(errorCode, errorMessage, transactionInfo)
};

struct DoRewardReq {
    std::string transactionId;
    QINGYA_FIELDS(transactionId)
};

struct DoRewardResp : ResponseBase {
    std::optional<TransactionInfo> transactionInfo;
    QINGYA_FIELDS(errorCode, errorMessage, transactionInfo)
};

struct CompletePayReq {
    std::string transactionId;
    QINGYA_FIELDS(transactionId)
};

struct CompletePayResp : ResponseBase {
    std::optional<TransactionInfo> transactionInfo;
    QINGYA_FIELDS(errorCode, errorMessage, transactionInfo)
};

// What a payment channel adds, as JSON text: Client in the request's extraInfo, Server in the reply's, Verify
// in verifyData.

struct WeChatClientExtraInfo {
    std::string openId;
    std::string apiType;
    QINGYA_FIELDS(openId, apiType)
};

struct IosVerifyExtraInfo {
    std::string receiptData;
    QINGYA_FIELDS(receiptData)
};

struct AlipayServerExtraInfo {
    std::string orderInfo;
    QINGYA_FIELDS(orderInfo)
};

struct WeChatMinigameClientExtraInfo {
    std::string openId;
    std::string dummyName;
    QINGYA_FIELDS(openId, dummyName)
};

// Has the same fields as the Client record, but is sent at verification, not at purchase.
struct WeChatMinigameVerifyExtraInfo {
    std::string openId;
    std::string dummyName;
    QINGYA_FIELDS(openId, dummyName)
};

struct WeChatMinigameServerExtraInfo {
    // Starts false, so a record that was never filled in reads as not enough.
    bool isEnough = false;
    int cents = 0;
    QINGYA_FIELDS(isEnough, cents)
};

struct ByteMinigameClientExtraInfo {
    std::string openId;
    QINGYA_FIELDS(openId)
};

struct ByteMinigameServerExtraInfo {
    std::string url;
    QINGYA_FIELDS(url)
};

struct ByteMinigameVerifyExtraInfo {
    std::string openId;
    QINGYA_FIELDS(openId)
};

} // namespace Qingya::Services
