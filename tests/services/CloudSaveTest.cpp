/*
 * Sends game saves through a test server and back, and feeds the download bad addresses, hashes
 * and contents. Serve keeps the last upload and answers the info request with its hash, its
 * progress and the address of its data. DownloadGameSave then takes that info, fetches the data,
 * compares the hash and only afterwards unpacks the files, so the kind of error tells how far a
 * bad download got.
 */
#include "services/cloud/CloudSave.h"

#include "framework/security/Digests.h"
#include "services/cloud/TapTapService.h"
#include "support/platform/TestServer.h"
#include "support/services/ScriptedCloud.h"

#include <mutex>

namespace Qingya::Testing {
namespace {

using namespace Services;
using namespace Services::CloudService;
using testing::ElementsAre;
using testing::Pair;

// Against a real server that keeps the last upload.
class CloudSaveTest : public testing::Test {
protected:
    // The server member already exists when this body runs, so its address can be put into the
    // settings before a test makes its first call.
    CloudSaveTest() { TapTapServiceSetting::Instance().URL = server.Address(); }

    ServerReply Serve(const WebRequest& request) {
        // Held for the whole reply, since an upload writes the stored record and later requests
        // read it.
        const std::lock_guard lock(mutex);
        if (request.Url == "/1.1/functions/UploadGameSave") {
            // The request is JSON whose jsonString field holds the record as JSON text, so it is
            // parsed twice.
            stored = FromJsonText<UploadGameSaveReq>(
                FromJson<std::string>(ParseJson(request.Body).at("jsonString")));
            return {200, ScriptedCloud::Envelope("{}").Body};
        }
        if (request.Url == "/1.1/functions/GetGameSaveInfo") {
            const GetGameSaveInfoResp info{{}, server.Address() + "/save", stored.hash, stored.progress};
            return {200, ScriptedCloud::Envelope(ToJsonText(info)).Body};
        }
        if (request.Url == "/cut") {
            return {.Body = stored.data, .CutAfter = 10};
        }
        // Any other path gets a fixed text that is no save, whatever hash the caller names for it.
        return request.Url == "/save" ? ServerReply{200, stored.data} : ServerReply{200, "QUJD"};
    }

    GetGameSaveInfoResp Upload(std::vector<Velk::GameSaveInfo> files) {
        EXPECT_TRUE(TestServer::Await(app, UploadGameSave(42, std::move(files), 17)).Succeeded());
        return TestServer::Await(app, GetGameSaveInfo(42));
    }

    // Without words just the error code and the absence of files are checked.
    void ExpectRefused(const GetGameSaveInfoResp& info, ErrorCode code, const std::string& words = {}) {
        const SaveDownload download = TestServer::Await(app, DownloadGameSave(info));
        EXPECT_EQ(download.result.errorCode, code) << info.url;
        EXPECT_THAT(download.result.errorMessage, testing::HasSubstr(words));
        EXPECT_FALSE(download.files);
    }

    TestApplication app{TestServer::ClientSettings()};
    std::mutex mutex;
    UploadGameSaveReq stored;
    // Declared last so that it is destroyed first, because its handler uses the mutex and the
    // stored record.
    TestServer server{[this](const WebRequest& request) { return Serve(request); }};
};

TEST_F(CloudSaveTest, FilesComeBackAsTheyWent) {
    const std::vector<Velk::GameSaveInfo> files{{"Run", {{"name", "青崖"}, {"year", 3}}},
                                                {"Items", Json::array({1, 2})}};
    const std::string firstHash = Upload(files).hash;
    const GetGameSaveInfoResp info = Upload(files);
    // Equal files give a different hash on the second upload, so hashes cannot tell whether a save
    // has changed.
    EXPECT_NE(info.hash, firstHash);
    EXPECT_EQ(info.hash, ToUpperAscii(info.hash));
    EXPECT_EQ(info.progress, 17);

    std::vector<float> progress;
    const SaveDownload download =
        TestServer::Await(app, DownloadGameSave(info, [&](float share) { progress.push_back(share); }));
    EXPECT_THAT(download.files.value(),
                ElementsAre(Pair("Run", R"({"name":"青崖","year":3})"), Pair("Items", "[1,2]")));
    // The reported share never falls and ends at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(CloudSaveTest, AnUploadNeedsAUserAndFiles) {
    EXPECT_EQ(app.Await(UploadGameSave(0, {{"Run", 1}}, 0)).errorMessage, "无效的用户 ID");
    EXPECT_EQ(app.Await(UploadGameSave(1, {}, 0)).errorMessage, "无效的存档数据");
}

TEST_F(CloudSaveTest, ABadDownloadGivesNoFiles) {
    const std::string hash = Upload({{"Run", 1}}).hash;
    // An info reply that has itself failed is passed on with its own code and message.
    ExpectRefused(FailedReply<GetGameSaveInfoResp>(ErrorCode::NotFound, "none"), ErrorCode::NotFound, "none");
    ExpectRefused({{}, "file:///etc/hostname", hash}, ErrorCode::Fail, "web address");
    ExpectRefused({{}, server.Address() + "/cut", hash}, ErrorCode::Fail);
    ExpectRefused({{}, server.Address() + "/other", hash}, ErrorCode::Fail, "校验失败");
    // The hash fits this time, so the check passes and the failure comes from unpacking, with
    // another error code than the mismatch above.
    ExpectRefused({{}, server.Address() + "/other", Velk::MD5::GetHash("QUJD", false)},
                  ErrorCode::ClientException);
    // Uploading does not look at the names. Two equal names, or one that leads out of the save
    // folder, are refused when the save is downloaded.
    ExpectRefused(Upload({{"Run", 1}, {"Run", 2}}), ErrorCode::ClientException, "two files");
    ExpectRefused(Upload({{"Run", 1}, {"../preferences.json", 2}}), ErrorCode::ClientException,
                  "save folder");
}

} // namespace
} // namespace Qingya::Testing
