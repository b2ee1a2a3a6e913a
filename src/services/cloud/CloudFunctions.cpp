// The operations of CloudService that are one request and its reply, with nothing to decide.

#include "services/cloud/CloudService.h"
#include "services/cloud/TapTapService.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::Services::CloudService {

using TapTapService::CallFunc;

// The quoted name is what the request goes out under, so renaming this C++ function must not
// change it. The function is no coroutine: it builds the request and hands CallFunc's task to the
// caller, who has to await it for the reply.
Task<GetFunctionResp> GetFunction(GameFunction func) {
    return CallFunc<GetFunctionResp>("GetFunction", GetFunctionReq{func});
}

// Asks for the whole list of switches at once. BlacklistOf in CloudService.cpp keeps the reply and
// looks switches up there; calling this directly does not refresh that copy.
Task<GetAllFunctionResp> GetAllFunction() {
    return CallFunc<GetAllFunctionResp>("GetAllFunction", GetAllFunctionReq{});
}

// Takes no channel, since it asks about this very build: the bridge supplies both values, in the
// member order of GetVersionReq.
Task<GetVersionResp> GetVersion() {
    return CallFunc<GetVersionResp>(
        "GetVersion", GetVersionReq{PluginBridgeService::GetChannel(), PluginBridgeService::GetPlatform()});
}

Task<GetAllVersionResp> GetAllVersion() {
    return CallFunc<GetAllVersionResp>("GetAllVersion", GetAllVersionReq{});
}

Task<QueryUserResp> QueryUser(const QueryUserReq& req) {
    return CallFunc<QueryUserResp>("QueryUser", req);
}

// Fills the request by position, so unionId, its fourth member, stays unset. authId is taken by
// value and moved on to spare a copy.
Task<BindUserAuthSourceResp> BindUserAuthSource(int userId, AuthSource authSource, std::string authId) {
    return CallFunc<BindUserAuthSourceResp>("BindUserAuthSource",
                                            BindUserAuthSourceReq{userId, authSource, std::move(authId)});
}

Task<ResponseBase> DeleteUser(int userId) {
    return CallFunc<ResponseBase>("DeleteUser", DeleteUserReq{userId});
}

// Shares its request record with QueryUser, so a field added for one operation travels with the
// other too.
Task<QueryGravityUserResp> QueryGravityUser(const QueryUserReq& req) {
    return CallFunc<QueryGravityUserResp>("QueryGravityUser", req);
}

// The caller names the channel here, while GetVersion reads it from the bridge.
Task<GetNoticeResp> GetNotice(GameChannel channel) {
    return CallFunc<GetNoticeResp>("GetNotice", GetNoticeReq{channel});
}

Task<GetAllNoticeResp> GetAllNotice() {
    return CallFunc<GetAllNoticeResp>("GetAllNotice", GetAllNoticeReq{});
}

Task<GetUserRedeemCodeResp> GetUserRedeemCode(const GetUserRedeemCodeReq& req) {
    return CallFunc<GetUserRedeemCodeResp>("GetUserRedeemCode", req);
}

// Looks a pack up by its number; DeleteGiftPack wants the objectId of the stored object instead.
Task<GetGiftPackResp> GetGiftPack(int id) {
    return CallFunc<GetGiftPackResp>("GetGiftPack", GetGiftPackReq{id});
}

Task<GetAllGiftPackResp> GetAllGiftPack() {
    return CallFunc<GetAllGiftPackResp>("GetAllGiftPack", GetAllGiftPackReq{});
}

// The code comes first and the configured name second, while WechatMsgSecCheck puts that name
// first, so the initialisers cannot be copied from one to the other.
Task<GetWeChatSessionResp> GetWeChatSession(std::string code) {
    return CallFunc<GetWeChatSessionResp>(
        "GetWeChatSession", GetWeChatSessionReq{std::move(code), TapTapServiceSetting::Instance().dummyName});
}

Task<GetByteSessionResp> GetByteSession(std::string code) {
    return CallFunc<GetByteSessionResp>("GetByteSession", GetByteSessionReq{std::move(code)});
}

Task<WeChatSdkDataResp> GetWeChatSdkData(std::string code) {
    return CallFunc<WeChatSdkDataResp>("GetWeChatSdkData", WeChatSdkDataReq{std::move(code)});
}

// In WeChat's login a code is first exchanged for an access token and an openid, so
// GetWeChatSdkData has to run before this call.
Task<WeChatSdkUserDataResp> GetWeChatSdkUserData(std::string accessToken, std::string openid) {
    return CallFunc<WeChatSdkUserDataResp>("GetWeChatSdkUserData",
                                           WeChatSdkUserDataReq{std::move(accessToken), std::move(openid)});
}

Task<WechatMsgSecCheckResp> WechatMsgSecCheck(std::string openid, std::string content) {
    return CallFunc<WechatMsgSecCheckResp>("WechatMsgSecCheck",
                                           WechatMsgSecCheckReq{TapTapServiceSetting::Instance().dummyName,
                                                                std::move(openid), std::move(content)});
}

Task<GetAllProductsResp> GetAllProducts(const GetAllProductsReq& req) {
    return CallFunc<GetAllProductsResp>("GetAllProducts", req);
}

Task<BuyProductResp> BuyProduct(const BuyProductReq& req) {
    return CallFunc<BuyProductResp>("BuyProduct", req);
}

Task<GetUserPayTransactionResp> GetUserPayTransaction(const GetUserPayTransactionReq& req) {
    return CallFunc<GetUserPayTransactionResp>("GetUserPayTransaction", req);
}

Task<GetAllPayTransactionResp> GetAllPayTransaction(const GetAllPayTransactionReq& req) {
    return CallFunc<GetAllPayTransactionResp>("GetAllPayTransaction", req);
}

// The request goes out as VerifyPay although its records are named VerifyTransaction; the quoted
// name is what counts.
Task<VerifyTransactionResp> VerifyPay(const VerifyTransactionReq& req) {
    return CallFunc<VerifyTransactionResp>("VerifyPay", req);
}

Task<DoRewardResp> DoReward(const DoRewardReq& req) {
    return CallFunc<DoRewardResp>("DoReward", req);
}

Task<CompletePayResp> CompletePay(const CompletePayReq& req) {
    return CallFunc<CompletePayResp>("CompletePay", req);
}

// Wraps the record in a request whose sole field is info, so the wire carries it one level down.
// The reply holds just the outcome, not the stored record.
Task<ResponseBase> CreateOrUpdateFunction(FunctionInfo info) {
    return CallFunc<ResponseBase>("CreateOrUpdateFunction", CreateOrUpdateFunctionReq{std::move(info)});
}

// Deletes by objectId, not by GameFunction, so the caller needs a record that carries one.
Task<ResponseBase> DeleteFunction(std::string objectId) {
    return CallFunc<ResponseBase>("DeleteFunction", DeleteFunctionReq{std::move(objectId)});
}

Task<ResponseBase> CreateOrUpdateVersion(VersionInfo info) {
    return CallFunc<ResponseBase>("CreateOrUpdateVersion", CreateOrUpdateVersionReq{std::move(info)});
}

Task<ResponseBase> DeleteVersion(std::string objectId) {
    return CallFunc<ResponseBase>("DeleteVersion", DeleteVersionReq{std::move(objectId)});
}

Task<ResponseBase> CreateOrUpdateNotice(NoticeInfo info) {
    return CallFunc<ResponseBase>("CreateOrUpdateNotice", CreateOrUpdateNoticeReq{std::move(info)});
}

Task<ResponseBase> DeleteNotice(std::string objectId) {
    return CallFunc<ResponseBase>("DeleteNotice", DeleteNoticeReq{std::move(objectId)});
}

Task<ResponseBase> CreateRedeemCode(const CreateRedeemCodeReq& req) {
    return CallFunc<ResponseBase>("CreateRedeemCode", req);
}

Task<ResponseBase> CreateOrUpdateGiftPack(GiftPackInfo info) {
    return CallFunc<ResponseBase>("CreateOrUpdateGiftPack", CreateOrUpdateGiftPackReq{std::move(info)});
}

Task<ResponseBase> DeleteGiftPack(std::string objectId) {
    return CallFunc<ResponseBase>("DeleteGiftPack", DeleteGiftPackReq{std::move(objectId)});
}

// Takes a finished request from the caller, unlike CreateOrUpdateGiftPack, which wraps an info
// record itself.
Task<ResponseBase> CreateOrUpdateProduct(const CreateOrUpdateProductReq& req) {
    return CallFunc<ResponseBase>("CreateOrUpdateProduct", req);
}

Task<ResponseBase> CreateOrUpdatePackage(const CreateOrUpdatePackageReq& req) {
    return CallFunc<ResponseBase>("CreateOrUpdatePackage", req);
}

} // namespace Qingya::Services::CloudService
