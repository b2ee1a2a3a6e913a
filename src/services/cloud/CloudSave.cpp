/*
 * Packs an account's save files into one text for upload, and fetches, checks and unpacks it
 * again. The two ways mirror each other: Pack encodes the JSON list and then applies Base64,
 * HashOf runs over the resulting text, and a download hashes the text it received before Unpack
 * undoes both encodings in reverse. GetGameSaveInfo supplies the address and hash that
 * DownloadGameSave needs, so it comes first.
 */
#include "services/cloud/CloudSave.h"

#include "framework/save/UniversalSaveManager.h"
#include "framework/security/Base64.h"
#include "framework/security/Digests.h"
#include "platform/web/Web.h"
#include "services/cloud/TapTapService.h"

namespace Qingya::Services::CloudService {
namespace {

std::string Pack(const std::vector<Velk::GameSaveInfo>& files) {
    Json list = Json::array();
    for (const Velk::GameSaveInfo& file : files) {
        // Unpack reads these two keys back, so saves already stored depend on their names.
        list.push_back({{"filename", file.filename}, {"data", file.data}});
    }
    return Velk::Base64::Encode(Velk::UniversalSaveManager::Encode(list));
}

OrderedMap<std::string, std::string> Unpack(std::string_view payload) {
    OrderedMap<std::string, std::string> files;
    const Json list = Velk::UniversalSaveManager::Decode(Velk::Base64::Decode(payload));
    // get_ref throws if the decoded value is not an array, and at() if a key is missing;
    // DownloadGameSave turns both into a ClientException reply.
    for (const Json& file : list.get_ref<const Json::array_t&>()) {
        const std::string name = Velk::CheckedSaveName(file.at("filename"));
        // One repeated name rejects the whole save, so the caller does not get part of it.
        if (files.Contains(name)) {
            throw std::runtime_error("The cloud save holds two files named " + name);
        }
        files.Set(name, JsonText(file.at("data")));
    }
    return files;
}

std::string HashOf(std::string_view payload) {
    return Velk::MD5::GetHash(payload, false);
}

} // namespace

Task<ResponseBase> UploadGameSave(int uid, std::vector<Velk::GameSaveInfo> data, int progress) {
    if (uid <= 0) {
        co_return FailedReply(ErrorCode::Fail, "无效的用户 ID");
    }
    if (data.empty()) {
        co_return FailedReply(ErrorCode::Fail, "无效的存档数据");
    }
    const std::string payload = Pack(data);
    co_return co_await TapTapService::CallFunc<ResponseBase>(
        "UploadGameSave", UploadGameSaveReq{uid, HashOf(payload), payload, progress});
}

Task<GetGameSaveInfoResp> GetGameSaveInfo(int uid) {
    return TapTapService::CallFunc<GetGameSaveInfoResp>("GetGameSaveInfo", GetGameSaveInfoReq{uid});
}

Task<SaveDownload> DownloadGameSave(GetGameSaveInfoResp resp, Action<float> onProgress) {
    if (!resp.Succeeded()) {
        co_return {FailedReply(resp.errorCode, resp.errorMessage)};
    }
    if (!Web::IsWebAddress(resp.url)) {
        co_return {FailedReply(ErrorCode::Fail, "The save's address is not a web address.")};
    }
    try {
        const auto transfer = Web::Start({.Url = resp.url});
        while (!transfer->IsDone()) {
            onProgress(transfer->Progress());
            // Polling every two frames lets the game run on while the transfer is under way.
            co_await WaitFrames(2);
        }
        onProgress(1);

        const WebResponse& response = *transfer->Response;
        if (!response.Succeeded()) {
            co_return {FailedReply(ErrorCode::Fail, response.Error)};
        }
        if (HashOf(response.Body) != resp.hash) {
            co_return {FailedReply(ErrorCode::Fail, "校验失败")};
        }
        // result keeps its default code, Success.
        co_return {.files = Unpack(response.Body)};
    } catch (const std::exception& failure) {
        co_return {FailedReply(ErrorCode::ClientException, failure.what())};
    }
}

} // namespace Qingya::Services::CloudService
