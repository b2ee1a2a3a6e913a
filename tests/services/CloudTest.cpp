/*
 * Checks the cloud calls from the text formats of their records up to whole requests and replies.
 * Most tests script the replies by function name in ScriptedCloud, await a call and then look at
 * the result, the recorded requests and the logged errors. Settings such as the server address are
 * changed in place before a call. The last group installs LocalBackend instead, which answers the
 * same calls without a scripted cloud and has to keep its data across restarts.
 */
#include "platform/core/Files.h"
#include "platform/storage/Preferences.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/RedeemSeal.h"
#include "services/cloud/TapTapService.h"
#include "services/local/LocalBackend.h"
#include "support/platform/TestApplication.h"
#include "support/services/ScriptedCloud.h"
#include "support/services/ScriptedKits.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using namespace Services::CloudService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;
using testing::SizeIs;

// Entries are split at the bar and then at the comma. "1001, +5,9" reads as 1001 and 5, with the
// space and plus sign accepted and the third part ignored. An id that is no number becomes 0,
// while an empty entry and the lone 7, which has no amount, are skipped.
TEST(CloudRecords, RewardTextsSkipWhatTheyCannotRead) {
    EXPECT_THAT(RewardsInfo::StringToList("1001, +5,9||x,2|7"),
                Optional(ElementsAre(RewardsInfo{1001, 5}, RewardsInfo{0, 2})));
    // A text with a bar but no entries gives an empty list, whereas a blank text gives no list at
    // all. Callers have to tell the two apart.
    EXPECT_THAT(RewardsInfo::StringToList("|"), Optional(IsEmpty()));
    EXPECT_FALSE(RewardsInfo::StringToList("   "));
    EXPECT_EQ(RewardsInfo::ListToString({{1001, 5}, {3, 0}}), "1001,5|3,0");
    EXPECT_EQ(RewardsInfo::ListToString({}), "");

    // The order of the rewards does not matter for equality, but two missing lists do not count as
    // equal.
    EXPECT_TRUE(
        RewardsInfo::IsEqual(RewardsInfo::StringToList("1,2|3,4"), RewardsInfo::StringToList("3,4|1,2")));
    EXPECT_FALSE(RewardsInfo::IsEqual(RewardsInfo::StringToList("1,2"), RewardsInfo::StringToList("1,3")));
    EXPECT_FALSE(RewardsInfo::IsEqual(std::nullopt, std::nullopt));
}

// A channel may be given as a number or a name and is written back by name. Spaces around it are
// dropped, an unknown name turns into None, and an unknown number such as 99 stays a number. The
// empty version between two commas is kept.
TEST(CloudRecords, BlacklistTextsNameTheirChannels) {
    const auto list = BlacklistInfo::StringToList("7,1.0.0,,1.0.2| Channel_1030 |channel_qq,2|99");
    EXPECT_EQ(BlacklistInfo::ListToString(list.value()),
              "Channel_TapTap,1.0.0,,1.0.2|Channel_1030|None,2|99");
    EXPECT_EQ(static_cast<int>(list->at(1).channel), 1030);
}

// Cloud and kits are installed after app exists, in the order of the members.
class CloudTest : public testing::Test {
protected:
    TestApplication app;
    std::shared_ptr<ScriptedCloud> cloud = ScriptedCloud::Install();
    std::shared_ptr<ScriptedKits> kits = ScriptedKits::Install();
};

TEST_F(CloudTest, ARecordTravelsEscapedTwiceToTheChosenEnvironment) {
    auto& setting = TapTapServiceSetting::Instance();
    setting.EnableProduction = false;
    app.Await(DeleteNotice("\"青\n"));
    EXPECT_EQ(cloud->Requests.back().Body, R"({"jsonString":"{\"objectId\":\"\\\"\\u9752\\n\"}"})");
    EXPECT_THAT(cloud->Requests.back().Headers, ElementsAre(Pair("X-LC-Id", "qingya"), Pair("X-LC-Prod", "0"),
                                                            Pair("Content-Type", "application/json")));

    // With a TestURL set and production switched off, both the address and the app id come from
    // the test settings.
    setting.TestURL = "https://other.test";
    TapTapService::EnableProductionEnv(false);
    cloud->Answer("GetAllNotice", "{}");
    EXPECT_TRUE(app.Await(GetAllNotice()).Succeeded());
    EXPECT_EQ(cloud->Requests.back().Url, "https://other.test/1.1/functions/GetAllNotice");
    EXPECT_EQ(cloud->Requests.back().Header("X-LC-Id"), setting.TestAppId);
}

// The bodies fail at different depths: no result, no object, a null or empty result, a text that
// holds null, and a record whose info has the wrong type. Each must give an error reply and
// exactly one logged error instead of an exception.
TEST_F(CloudTest, EveryBrokenReplyIsALoggedClientException) {
    for (const char* body : {"{}", "[]", R"({"result":null})", R"({"result":""})", R"({"result":"null"})",
                             R"({"result":"{\"info\":3}"})"}) {
        cloud->Respond("GetNotice", WebResponse::Reply(200, body));
        const GetNoticeResp reply = app.Await(GetNotice(GameChannel::None));
        EXPECT_EQ(reply.errorCode, ErrorCode::ClientException) << body;
        EXPECT_NE(reply.errorMessage, "");
        EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    }
    cloud->Respond("Any", WebResponse::ConnectionFailure("down"));
    // CallFunc does not throw when the connection fails. It returns the failure as the JSON text
    // of a reply, which the typed calls can read like any other.
    EXPECT_EQ(app.Await(TapTapService::CallFunc("Any", "{}")), R"({"errorCode":-3,"errorMessage":"down"})");
    app.TakeErrors();
}

TEST_F(CloudTest, NothingGoesOutOverPlainHttpUnlessItStaysOnThisMachine) {
    auto& setting = TapTapServiceSetting::Instance();
    cloud->Answer("GetNotice", "{}");
    for (const char* url : {"http://cloud.test", "HTTP://Cloud.Test:80", "http://127.0.0.1.cloud.test"}) {
        setting.URL = url;
        const GetNoticeResp reply = app.Await(GetNotice(GameChannel::None));
        EXPECT_EQ(reply.errorCode, ErrorCode::ClientException) << url;
        EXPECT_THAT(reply.errorMessage, HasSubstr("TapTapServiceSetting.json"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("TapTapServiceSetting.json")));
        // The three kinds of call report the refusal differently: a typed call returns an error
        // reply, the server time falls back to the local clock with a logged error, and an object
        // call throws.
        app.Await(TapTapService::GetServerUtcDateTime());
        EXPECT_THAT(app.TakeErrors(), ElementsAre("服务器时间获取失败，返回本地时间。"));
        EXPECT_THROW(app.Await(TapTapService::CreateObject("c", "{}")), std::runtime_error);
        app.TakeErrors();
    }
    // Three calls for each of three addresses were refused before anything was sent.
    EXPECT_THAT(cloud->Requests, IsEmpty());

    // Nor may a redirect lead them there.
    for (const char* url :
         {"http://127.0.0.2:8080", "http://localhost", "http://[::1]", ScriptedCloud::Address}) {
        setting.URL = url;
        EXPECT_TRUE(app.Await(GetNotice(GameChannel::None)).Succeeded()) << url;
        EXPECT_TRUE(cloud->Requests.back().SecureOnly);
    }
}

// A Z or an offset fixes the instant, so 13:04 at +02:00 is 11:04 UTC. Without either the text is
// read in the local zone, which is eight hours ahead here, and 13 becomes 5.
TEST_F(CloudTest, AServerDateWithoutAZoneIsLocalTime) {
    for (const auto& [iso, utcHour] : {std::pair{"2024-01-02T13:04:05.000Z", 13},
                                       {"2024-01-02T13:04:05+02:00", 11},
                                       {"2024-01-02T13:04:05", 5}}) {
        cloud->Respond("date", WebResponse::Reply(200, JsonText({{"iso", iso}})));
        EXPECT_EQ(app.Await(TapTapService::GetServerUtcDateTime()), DateTime(2024, 1, 2, utcHour, 4, 5))
            << iso;
    }
}

TEST_F(CloudTest, ObjectNamesCannotChangeThePath) {
    // The reply is scripted under the escaped name, as that is the last part of the address that
    // goes out.
    cloud->Respond("..%2Fx%3F", WebResponse::Reply(200, R"({"ok":1})"));
    EXPECT_EQ(app.Await(TapTapService::UpdateObject("a/b", "../x?", "{}")).at("ok"), 1);
    EXPECT_EQ(cloud->Requests.back().Method + ' ' + cloud->Requests.back().Url,
              "PUT https://cloud.test/1.1/classes/a%2Fb/..%2Fx%3F");
    // The call fails, but its request has been recorded, so the escaping of the query can still be
    // checked.
    EXPECT_THROW(app.Await(TapTapService::QueryObject("c", R"({"a":1})")), std::runtime_error);
    EXPECT_EQ(cloud->Requests.back().Url, "https://cloud.test/1.1/classes/c?where=%7B%22a%22%3A1%7D");
    // Dots are not changed by escaping, so a name of just two dots would still climb a level. It
    // is refused before sending, and the number of requests stays at 2.
    EXPECT_THROW(app.Await(TapTapService::CreateObject("..", "{}")), std::invalid_argument);
    EXPECT_THAT(cloud->Requests, SizeIs(2));
    app.TakeErrors();
}

TEST_F(CloudTest, ASwitchIsOffWhereItsBlacklistApplies) {
    // The application runs as channel 1001 with version 1.0.0. An entry applies when both its
    // channel and its version match, where channel 0 stands for every channel and an empty version
    // list for every version.
    const std::pair<const char*, bool> blacklists[] = {
        {"null", true},
        {R"([{"channel":1001,"versionList":["1.0.0"]}])", false},
        {R"([{"channel":1001,"versionList":["1.0.1"]}])", true},
        {R"([{"channel":1002}])", true},
        {R"([{"channel":1002},{"channel":0,"versionList":[]}])", false}};
    for (const auto& [blacklist, on] : blacklists) {
        cloud->Answer("GetAllFunction",
                      fmt::format(R"({{"infos":[{{"gameFunc":1,"blacklist":{}}}]}})", blacklist));
        // The third argument has the switches fetched again. Without it the reply of the first
        // round would be kept for the later rows.
        EXPECT_EQ(app.Await(CanUnlockFunction(GameFunction::RedeemCode, false, true)), on) << blacklist;
        // With true as the second argument the blacklist is passed over, so the answer is yes even
        // in the rows that switch the function off.
        EXPECT_TRUE(app.Await(CanUnlockFunction(GameFunction::RedeemCode, true)));
    }
    // A function that the reply does not list is off.
    EXPECT_FALSE(app.Await(CanPay()));
}

// A failed reply is not kept, so the next question asks again. Once a good reply has arrived it
// serves the questions that follow, which leaves two requests for four questions.
TEST_F(CloudTest, TheSwitchesAreFetchedUntilTheyHaveArrivedOnce) {
    cloud->Answer("GetAllFunction", R"({"errorCode":-2})");
    EXPECT_FALSE(app.Await(CanSkipAd("123")));
    cloud->Answer(
        "GetAllFunction",
        R"({"infos":[{"gameFunc":2},{"gameFunc":4},{"gameFunc":7,"blacklist":[{},{"channel":6,"versionList":["123"]}]}]})");
    EXPECT_TRUE(app.Await(CanSkipAd("123")));
    // The user's id is looked for in the version list of an entry and has to match as a whole, so
    // 1234 is not found through 123.
    EXPECT_FALSE(app.Await(CanSkipAd("1234")));
    EXPECT_TRUE(app.Await(CanPay()));
    EXPECT_THAT(cloud->Calls("GetAllFunction"), ElementsAre("{}", "{}"));
}

TEST_F(CloudTest, ComparesVersionsAsNumbers) {
    // The parts are weighted by 100,000,000, 10,000 and 1, so 1.2.3 gives 100,020,003.
    EXPECT_EQ(ParseVersion("1.2.3"), 100'020'003);
    // The result has 32 bits: 2,200,000,000 does not fit and wraps to 2,200,000,000 -
    // 4,294,967,296.
    EXPECT_EQ(ParseVersion("22.0.0"), -2'094'967'296);
    EXPECT_EQ(ParseVersion(""), 0);
    EXPECT_EQ(ParseVersion("1.2"), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("版本号必须是三段，比如: 1.0.1"));

    // The running version is 1.0.0. A minVersion equal to it forces nothing, while being named in
    // forceUpdateList forces an update even when no newer version exists. A reply with an error
    // code counts for neither, whatever version it names.
    const std::tuple<const char*, bool, bool> replies[] = {
        {R"({"info":{"versionName":"1.0.10","minVersion":"1.0.0"}})", true, false},
        {R"({"info":{"versionName":"1.0.1","forceUpdateList":["1.0.0"]}})", true, true},
        {R"({"info":{"versionName":"1.0.0","forceUpdateList":["1.0.0"]}})", false, true},
        {R"({"errorCode":1,"info":{"versionName":"2.0.0"}})", false, false}};
    for (const auto& [reply, hasNew, force] : replies) {
        cloud->Answer("GetVersion", reply);
        const VersionCheck check = app.Await(CheckVersionUpdate());
        EXPECT_EQ(std::pair(check.hasNew, check.force), std::pair(hasNew, force)) << reply;
    }
}

// The placeholder n/a must not be sent as an id, since every such device would then share one
// account. A missing channel goes out as 0.
TEST_F(CloudTest, AVisitorOnADeviceWithoutAnIdSendsNone) {
    kits->Device = "n/a";
    kits->Channel.reset();
    app.Await(CreateUser(AuthSource::Visitor, ""));
    EXPECT_THAT(cloud->Calls("CreateUser"),
                ElementsAre(HasSubstr(R"("authId":"","unionId":null,"channel":0)")));
}

// The expected texts were made with the openssl and sha1sum commands from the shipped secret.
TEST_F(CloudTest, ARedeemCodeIsSealedAndItsReplyVerified) {
    // Starts from a reply whose signature fits, overwrites the given fields and encrypts the
    // result, so each call tests one change against an otherwise valid reply.
    const auto redeem = [this](const Json& changes) {
        Json reply = {{"id", 7},
                      {"rewards", "1001,5"},
                      {"timestamp", "123"},
                      {"sig", "82ffd3670dc7c40d0bd120b438496ae6ccde81c6"}};
        reply.update(changes);
        cloud->Answer("ApplyRedeemCode", RedeemSeal::Encrypt(JsonText(reply)));
        return app.Await(ApplyRedeemCode(42, "GIFT", GameChannel::Channel_1000));
    };
    // The name is not part of the signature, so adding one leaves the reply valid.
    EXPECT_THAT(ParseRedeemRewards(redeem({{"name", "unsigned"}})),
                Optional(ElementsAre(RewardsInfo{1001, 5})));
    // Sealing the same request gives the same text every time, which allows a comparison with a
    // fixed one.
    EXPECT_EQ(
        cloud->Calls("ApplyRedeemCode").at(0),
        "QwHCNbeoj7vcm2jXiRGMKzWflYvRs5kCLu82sZSAETO/3h8h8RSyz2onqmud84/oJq429zC1TGEgriHv2ba7Ji91uXA77FaS56Yq"
        "sYSSTpk/8okgZr1NwdkaMLlDIrCa3KTTBkx1cB6GLDnz3Di45PgtyTDUdFdxDMXeDhDcIko=");

    // Id, rewards and timestamp are covered by the signature, so changing one of them breaks it.
    // The signature itself is compared with regard to case, so the same digits in capitals are
    // refused.
    for (const Json& forgery : {Json{{"id", 8}}, Json{{"rewards", "1001,6"}}, Json{{"timestamp", "124"}},
                                Json{{"sig", "82FFD3670DC7C40D0BD120B438496AE6CCDE81C6"}}}) {
        const ApplyRedeemCodeResp reply = redeem(forgery);
        EXPECT_EQ(reply.errorMessage, "校验失败") << forgery;
        EXPECT_FALSE(ParseRedeemRewards(reply));
    }

    // A lost connection is reported and logged as such and not mistaken for a reply with a bad
    // signature.
    cloud->Respond("ApplyRedeemCode", WebResponse::ConnectionFailure("down"));
    EXPECT_EQ(app.Await(ApplyRedeemCode(42, "GIFT", GameChannel::None)).errorCode,
              ErrorCode::ClientException);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("down")));
}

class LocalBackendTest : public testing::Test {
protected:
    LocalBackendTest() { LocalBackend::Install(); }

    // The backend is installed again because the restarted application begins without the test's
    // setup.
    void Restart() {
        app.Restart();
        LocalBackend::Install();
    }
    ApplyRedeemCodeResp Redeem(std::string code) {
        return app.Await(ApplyRedeemCode(1, std::move(code), GameChannel::None));
    }

    TestApplication app;
};

// Preferences are deleted and the application restarted, so neither of them can be where the user
// id comes from. It has to be read back from the backend's own account file.
TEST_F(LocalBackendTest, TheUserSurvivesLostPreferencesAndIsAdFree) {
    const int userId = app.Await(CreateUser(AuthSource::Visitor, "")).userId;
    Prefs().DeleteAll();
    Restart();
    EXPECT_GT(userId, 0);
    EXPECT_EQ(app.Await(CreateUser(AuthSource::Visitor, "")).userId, userId);
    EXPECT_TRUE(app.Await(CanSkipAd(std::to_string(userId))));
    EXPECT_TRUE(app.Await(CanUnlockFunction(GameFunction::RedeemCode)));
    EXPECT_EQ(app.Await(GetAllProducts({})).errorCode, ErrorCode::NotFound);
}

// The id that a visitor's account is made with says nothing about the machine.
TEST_F(LocalBackendTest, TheDeviceIdIsRandomAndKeptBetweenRuns) {
    // The kits are looked up on each call because a restart may replace them.
    const auto deviceId = [] { return Global<Kits>().Phone->DeviceId(); };
    const std::string first = deviceId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    Restart();
    EXPECT_EQ(deviceId(), first);
    // The id lives in the preferences alone and is not held in memory, so deleting them gives a
    // new one even without a restart.
    Prefs().DeleteAll();
    EXPECT_NE(deviceId(), first);
}

TEST_F(LocalBackendTest, EachCodeOfTheNoticeWorksOnceAcrossRestarts) {
    const std::string notice = app.Await(GetNotice(GameChannel::None)).info.value().content;
    // The list is copied because the loop restarts the application, which may rebuild the settings
    // it comes from.
    for (const auto& offer : std::vector(LocalBackendSetting::Instance().redeemCodes)) {
        EXPECT_THAT(notice, HasSubstr(offer.code));
        // Codes are accepted in lower case and with a space at the end.
        EXPECT_EQ(ParseRedeemRewards(Redeem(ToLowerAscii(offer.code) + ' ')), offer.pack.rewards);
        Restart();
        EXPECT_EQ(Redeem(offer.code).errorMessage, "这个兑换码已经用过了");
    }
    EXPECT_EQ(Redeem("NOTHING").errorMessage, "兑换码不存在");
}

TEST_F(LocalBackendTest, AnAccountFileThatCannotBeWrittenStopsCodesButNotThePlayer) {
    // A folder that is not empty stands where the account file belongs, so the file can be neither
    // read nor replaced. Questions about the user still succeed, but a code is refused, since its
    // use could not be recorded.
    CreatePrivateFolder(app.DataFolder() / "local-cloud.json" / "in the way");
    EXPECT_TRUE(app.Await(QueryUser({.userId = 1})).Succeeded());
    EXPECT_EQ(Redeem("QINGYA").errorCode, ErrorCode::ServerException);
}

} // namespace
} // namespace Qingya::Testing
