#pragma once

#include "platform/core/Task.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/LoginRecords.h"
#include "services/cloud/PaymentRecords.h"

// The cloud back end's functions, and the few decisions that the game takes on their answers. No call throws:
// a failure is a reply whose errorCode says so, or the answer false. The cloud save is in CloudSave.h.
namespace Qingya::Services::CloudService {

// Feature switches. The list is fetched once and kept, unless forceUpdate asks for it again.
Task<bool> CanUnlockFunction(GameFunction func, bool debug = false, bool forceUpdate = false);
Task<bool> CanSkipAd(std::string userId, bool debug = false, bool forceUpdate = false);
Task<bool> CanPay();
Task<GetFunctionResp> GetFunction(GameFunction func);
Task<GetAllFunctionResp> GetAllFunction();

// Versions.
struct VersionCheck {
    bool hasNew = false;
    bool force = false;
    std::optional<VersionInfo> info;
};
Task<VersionCheck> CheckVersionUpdate();
Task<GetVersionResp> GetVersion();
Task<GetAllVersionResp> GetAllVersion();

// "1.2.3" as one number that orders versions; 0 for a text that is not three numbers.
int ParseVersion(std::string_view version);

// Users. A visitor without an authId is known by the device's id.
Task<CreateUserResp> CreateUser(AuthSource authSource, std::string authId);
Task<QueryUserResp> QueryUser(const QueryUserReq& req);
Task<BindUserAuthSourceResp> BindUserAuthSource(int userId, AuthSource authSource, std::string authId);
Task<ResponseBase> DeleteUser(int userId);
Task<QueryGravityUserResp> QueryGravityUser(const QueryUserReq& req);

// Notices.
Task<GetNoticeResp> GetNotice(GameChannel channel);
Task<GetAllNoticeResp> GetAllNotice();

// Redeem codes travel enciphered and signed both ways. A refused code, or an empty pack, has no rewards.
Task<ApplyRedeemCodeResp> ApplyRedeemCode(int userId, std::string code, GameChannel channel);
std::optional<std::vector<RewardsInfo>> ParseRedeemRewards(const ApplyRedeemCodeResp& resp);
Task<GetUserRedeemCodeResp> GetUserRedeemCode(const GetUserRedeemCodeReq& req);
Task<GetGiftPackResp> GetGiftPack(int id);
Task<GetAllGiftPackResp> GetAllGiftPack();

// Logins through a host application. This build has no host, so the On...Login answer at once, without a
// session.
Task<GetWeChatSessionResp> GetWeChatSession(std::string code);
Task<GetByteSessionResp> GetByteSession(std::string code);
void OnWeChatLogin(const Action<bool, const GetWeChatSessionResp*>& callback);
void OnByteLogin(const Action<bool, const GetByteSessionResp*>& callback);
Task<WeChatSdkDataResp> GetWeChatSdkData(std::string code);
Task<WeChatSdkUserDataResp> GetWeChatSdkUserData(std::string accessToken, std::string openid);
Task<WechatMsgSecCheckResp> WechatMsgSecCheck(std::string openid, std::string content);

// Payments.
Task<GetAllProductsResp> GetAllProducts(const GetAllProductsReq& req);
Task<BuyProductResp> BuyProduct(const BuyProductReq& req);
Task<GetUserPayTransactionResp> GetUserPayTransaction(const GetUserPayTransactionReq& req);
Task<GetAllPayTransactionResp> GetAllPayTransaction(const GetAllPayTransactionReq& req);
Task<VerifyTransactionResp> VerifyPay(const VerifyTransactionReq& req);
Task<DoRewardResp> DoReward(const DoRewardReq& req);
Task<CompletePayResp> CompletePay(const CompletePayReq& req);

// Administration.
Task<ResponseBase> CreateOrUpdateFunction(FunctionInfo info);
Task<ResponseBase> DeleteFunction(std::string objectId);
Task<ResponseBase> CreateOrUpdateVersion(VersionInfo info);
Task<ResponseBase> DeleteVersion(std::string objectId);
Task<ResponseBase> CreateOrUpdateNotice(NoticeInfo info);
Task<ResponseBase> DeleteNotice(std::string objectId);
Task<ResponseBase> CreateRedeemCode(const CreateRedeemCodeReq& req);
Task<ResponseBase> CreateOrUpdateGiftPack(GiftPackInfo info);
Task<ResponseBase> DeleteGiftPack(std::string objectId);
Task<ResponseBase> CreateOrUpdateProduct(const CreateOrUpdateProductReq& req);
Task<ResponseBase> CreateOrUpdatePackage(const CreateOrUpdatePackageReq& req);

} // namespace Qingya::Services::CloudService
