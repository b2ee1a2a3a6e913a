/*
 * Gives the JSON exchange behind the login and text-check calls its C++ shape: a request is
 * written out from its field list, and a reply is read back through one. Replies derive from
 * ResponseBase, so a call that fails on this side still returns the same type, with errorCode set.
 * Test errorCode before reading the host's fields.
 */
#pragma once

#include "services/cloud/CloudRecords.h"

// Logins through a host application, and its content check. The hosts chose the field names.

namespace Qingya::Services {

struct WeChatCodeInfo {
    std::string code;
    QINGYA_FIELDS(code)
};

struct GetWeChatSessionReq {
    // The member names double as the JSON keys, so renaming js_code here would change what is
    // sent.
    std::string js_code;
    std::string dummyName;
    QINGYA_FIELDS(js_code, dummyName)
};

struct GetWeChatSessionResp : ResponseBase {
    std::string openid;
    std::string unionid;
    // WeChat's own result, where 0 is success. It is apart from the inherited errorCode, so a
    // login is good only when neither reports a failure.
    int errcode = 0;
    std::string errmsg;
    QINGYA_FIELDS(errorCode, errorMessage, openid, unionid, errcode, errmsg)
};

struct ByteCodeInfo {
    std::string code;
    std::string anonymousCode;
    std::string errMsg;
    bool isLogin = false;
    QINGYA_FIELDS(code, anonymousCode, errMsg, isLogin)
};

struct GetByteSessionReq {
    std::string code;
    // Optional, so that a missing code stays distinct from an empty one.
    std::optional<std::string> anonymous_code;
    QINGYA_FIELDS(code, anonymous_code)
};

struct GetByteSessionResp : ResponseBase {
    std::string openid;
    std::string anonymous_openid;
    std::string unionid;
    std::int64_t error = 0;
    std::int64_t errcode = 0;
    std::string errmsg;
    std::string message;
    QINGYA_FIELDS(errorCode, errorMessage, openid, anonymous_openid, unionid, error, errcode, errmsg, message)
};

struct WeChatSdkDataReq {
    std::string code;
    QINGYA_FIELDS(code)
};

struct WeChatSdkDataResp : ResponseBase {
    std::string access_token;
    std::string expires_in;
    std::string refresh_token;
    std::optional<std::string> openid;
    std::string scope;
    std::string unionid;
    int errcode = 0;
    std::string errmsg;
    QINGYA_FIELDS(errorCode, errorMessage, access_token, expires_in, refresh_token, openid, scope, unionid,
                  errcode, errmsg)
};

struct WeChatSdkUserDataReq {
    std::string access_token;
    std::string openid;
    QINGYA_FIELDS(access_token, openid)
};

struct WeChatSdkUserDataResp : ResponseBase {
    std::string openid;
    std::string nickname;
    int sex = 0;
    std::string province;
    std::string city;
    std::string country;
    std::string headimgurl;
    std::vector<std::string> privilege;
    std::string unionid;
    int errcode = 0;
    std::string errmsg;
    QINGYA_FIELDS(errorCode, errorMessage, openid, nickname, sex, province, city, country, headimgurl,
                  privilege, unionid, errcode, errmsg)
};

struct WechatMsgSecCheckReq {
    std::string dummyName;
    std::string openid;
    std::string content;
    int scene = 1;
    QINGYA_FIELDS(dummyName, openid, content, scene)
};

struct WechatMsgSecCheckResult {
    std::string suggest;
    std::string label;
    QINGYA_FIELDS(suggest, label)
};

struct WechatMsgSecCheckDetail {
    std::string strategy;
    std::string errcode;
    std::string suggest;
    int label = 0;
    int prob = 0;
    std::string keyword;
    QINGYA_FIELDS(strategy, errcode, suggest, label, prob, keyword)
};

struct WechatMsgSecCheckResp : ResponseBase {
    std::string trace_id;
    // Empty when the reply carries no verdict, as after a failed call. Test it before use, and do
    // not take an absent result for approval.
    std::optional<WechatMsgSecCheckResult> result;
    std::vector<WechatMsgSecCheckDetail> detail;
    int errcode = 0;
    std::string errmsg;
    QINGYA_FIELDS(errorCode, errorMessage, trace_id, result, detail, errcode, errmsg)
};

// The QQ pair reuses WeChat's fields through inheritance, so a field added to the WeChat pair
// appears here as well.
struct GetQQSessionReq : GetWeChatSessionReq {};
struct GetQQSessionResp : GetWeChatSessionResp {};

} // namespace Qingya::Services
