#pragma once

#include "framework/save/IGameSave.h"
#include "platform/core/Task.h"
#include "services/cloud/CloudRecords.h"

// An account's save files on the back end, enciphered like those on the device. An upload replaces what is
// there, and a download touches no file: it only hands the records back. The game uses neither.
namespace Qingya::Services::CloudService {

// The progress is the caller's own measure of how far the player got, and comes back with the save's address.
Task<ResponseBase> UploadGameSave(int uid, std::vector<Velk::GameSaveInfo> data, int progress);
Task<GetGameSaveInfoResp> GetGameSaveInfo(int uid);

struct SaveDownload {
    ResponseBase result;
    // Each file's record as JSON text, under a name that stays inside the save folder. None after a failure.
    std::optional<OrderedMap<std::string, std::string>> files;
};
Task<SaveDownload> DownloadGameSave(GetGameSaveInfoResp resp, Action<float> onProgress = {});

} // namespace Qingya::Services::CloudService
