/*
 * Follows purchases from the shop through a provider and its kit's callback to the cloud's
 * verification, the reward and the completed order. The fixture scripts the cloud so that an order
 * moves on by one status at each call, and a test replaces a single answer to break the chain at
 * that point. OpenShop has to run before a purchase, since it supplies the provider and loads the
 * products. The results are read from the rewards heard on the event system, the calls received by
 * the cloud and the kits, and the logs.
 */
#include "framework/event/TypeEventSystem.h"
#include "services/payments/PaymentManager.h"
#include "services/payments/Providers.h"
#include "services/payments/SdkBridges.h"
#include "support/platform/TestApplication.h"
#include "support/services/RecordingAnalytics.h"
#include "support/services/ScriptedCloud.h"
#include "support/services/ScriptedKits.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using namespace Services::IAP;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PaymentTest : public testing::Test {
protected:
    PaymentTest() {
        cloud->Answer(
            "GetAllProducts",
            R"({"infos":[{"id":"gem","thirdPartyId":"s.gem","cents":1999},{"id":"map","thirdPartyId":"s.map"}]})");
        cloud->Answer("BuyProduct", Order(TransactionStatus::Create));
        cloud->Answer("GetUserPayTransaction", Order(TransactionStatus::Create));
        cloud->Answer("VerifyPay", Order(TransactionStatus::Pay));
        cloud->Answer("DoReward", Order(TransactionStatus::SendReward));
        cloud->Answer("CompletePay", Order(TransactionStatus::Complete));
        Velk::TypeEventSystem::Global().Register<GetRewardEvent>([this](const GetRewardEvent& reward) {
            rewards.push_back(reward.PackageId + ' ' + RewardsInfo::ListToString(reward.RewardsInfos));
        });
    }

    static TransactionInfo OrderAt(TransactionStatus status) {
        return {.id = "o1", .rewards = {{1001, 5}}, .packageId = "pack", .cents = 1999, .status = status};
    }
    // One shape of reply serves for buying, looking up, verifying, rewarding and completing. The
    // Alipay provider hands the orderInfo inside it to the kit, which is the "signed" seen in the
    // kit's calls.
    static std::string Order(TransactionStatus status) {
        return ToJsonText(BuyProductResp{{}, OrderAt(status), R"({"orderInfo":"signed"})"});
    }

    // Opens the shop with this provider alone, so that the other channels are logged as missing.
    template <class Provider>
    void OpenShop(PayChannel channel) {
        Global<ProviderFactory>().Make = [channel](const IAP::Config& config, PayChannel wanted) {
            return wanted == channel ? std::make_shared<Provider>(config) : nullptr;
        };
        shop.Initialize("42", "open");
        shop.ChangeProvider(channel);
        app.Await(shop.UpdateProducts());
        app.TakeErrors();
    }

    void BuyAndPay() {
        OpenShop<AlipaySDKProvider>(PayChannel::Alipay);
        shop.PurchaseOffer(42, "gem", "pack", "1001,5", 1999);
        // The order has to come back from the cloud and become pending before the kit reports,
        // since a callback with nothing pending has no effect.
        app.Step(2);
        AlipaySDKManager::Instance()->AlipayCallback("支付成功");
    }

    // Reports a payment that no PurchaseOffer in this test began; the order is found through the
    // orderId. The ten frames leave room for look-up, verification, reward and completion.
    void StoreReportsPurchase() {
        AppleSdkManager::Instance()->OnIAPComplete(R"({"orderId":"o1","userId":"42","receipt":"SECRET"})");
        app.Step(10);
    }

    // Comes first, so that it exists before the cloud, the kits and the analytics are installed
    // and outlives these members.
    TestApplication app;
    std::shared_ptr<ScriptedCloud> cloud = ScriptedCloud::Install();
    std::shared_ptr<ScriptedKits> kits = ScriptedKits::Install();
    std::shared_ptr<RecordingAnalytics> analytics = RecordingAnalytics::Install();
    PaymentManager& shop = *PaymentManager::Instance();
    std::vector<std::string> rewards;
};

TEST_F(PaymentTest, AsShippedNoChannelHasAProvider) {
    shop.Initialize("42", "");
    EXPECT_TRUE(app.Await(shop.UpdateProducts()));
    const auto errors = app.TakeErrors();
    // One error for each channel without a provider. The update still succeeds, because the
    // products themselves arrived.
    ASSERT_THAT(errors, SizeIs(8));
    EXPECT_EQ(errors.back(), "QQMinigamePay 对应的 provider 未找到");
    shop.PurchaseOffer(42, *shop.Payouts.at(0));

    cloud->Answer("GetAllProducts", R"({"errorCode":-2})");
    EXPECT_FALSE(app.Await(shop.UpdateProducts()));
    // A refused update keeps the products of the last good one: 1999 cents are still offered as
    // 19.99.
    EXPECT_FLOAT_EQ(shop.Payouts.at(0)->cost, 19.99F);
    EXPECT_THAT(cloud->Calls("BuyProduct"), IsEmpty());
}

TEST_F(PaymentTest, APurchaseIsRetriedUntilVerifiedAndRewardedOnce) {
    cloud->Answer("VerifyPay", R"({"errorCode":11})");
    BuyAndPay();
    // The kit reports the same payment twice; there must still be one reward and one completion at
    // the end.
    AlipaySDKManager::Instance()->AlipayCallback("支付成功");
    EXPECT_THAT(
        cloud->Calls("BuyProduct"),
        ElementsAre(
            R"({"userId":42,"productId":"gem","packageId":"pack","cents":1999,"channel":2,"gameChannel":1001,"gameId":"","rewards":"1001,5","extraInfo":"","platform":1})"));
    EXPECT_THAT(kits->TakeCalls(), ElementsAre("pay.order signed"));

    app.Advance(6.9F);
    EXPECT_THAT(cloud->Calls("VerifyPay"), SizeIs(2));
    // The answer changes between two tries, so the one that falls in the next half second
    // succeeds.
    cloud->Answer("VerifyPay", Order(TransactionStatus::Pay));
    app.Advance(0.5F);
    EXPECT_THAT(rewards, ElementsAre("pack 1001,5"));
    EXPECT_THAT(analytics->Events, ElementsAre("Pay o1 pack 1999 1"));

    AlipaySDKManager::Instance()->AlipayCallback("支付成功");
    app.Step(10);
    EXPECT_THAT(cloud->Calls("CompletePay"), SizeIs(1)) << "nothing is pending any more";
}

TEST_F(PaymentTest, APaymentThatIsNeverConfirmedIsGivenUpAfterElevenTries) {
    cloud->Answer("VerifyPay", R"({"errorCode":11})");
    BuyAndPay();
    // Makes the waits between the tries pass within 200 frames.
    App().SetTimeScale(60'000);
    app.Step(200);
    EXPECT_THAT(cloud->Calls("VerifyPay"), SizeIs(11));
    EXPECT_THAT(rewards, IsEmpty());

    // The purchase has been given up and is no longer pending, so a late report does not start a
    // twelfth try.
    AlipaySDKManager::Instance()->AlipayCallback("支付成功");
    app.Step(10);
    EXPECT_THAT(cloud->Calls("VerifyPay"), SizeIs(11));
}

TEST_F(PaymentTest, AWrongPriceOrARefusedOrderStartsNoPayment) {
    OpenShop<AlipaySDKProvider>(PayChannel::Alipay);
    cloud->Answer("BuyProduct", R"({"errorCode":-1,"errorMessage":"closed"})");
    // One cent does not match the listed 1999, so this offer is not sent. Had it been, the cloud's
    // refusal would be logged twice.
    shop.PurchaseOffer(42, "gem", "", "", 1);
    shop.PurchaseOffer(42, "gem", "", "", 1999);
    app.Step(2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("ErrorCode: Fail  ErrorMessage: closed"));
    EXPECT_THAT(kits->TakeCalls(), IsEmpty());
}

TEST_F(PaymentTest, RecoveryCompletesARewardedOrderWithoutRewardingAgain) {
    OpenShop<DebugProvider>(PayChannel::None);
    // The reward is handed out but the completion fails, which leaves an order that recovery has
    // to finish.
    cloud->Answer("CompletePay", R"({"errorCode":-2})");
    shop.PurchaseOffer(42, "gem", "pack", "", 1999);
    app.Step(10);

    cloud->Answer("CompletePay", Order(TransactionStatus::Complete));
    GetAllPayTransactionResp open{{}, {OrderAt(TransactionStatus::SendReward)}};
    open.errorCode = ErrorCode::Fail; // A refusal resumes nothing, whatever it lists.
    cloud->Answer("GetAllPayTransaction", ToJsonText(open));
    shop.RecoverUnfinishTransaction(42);
    app.Step(10);
    EXPECT_THAT(cloud->Calls("CompletePay"), SizeIs(1));

    open.errorCode = ErrorCode::Success;
    cloud->Answer("GetAllPayTransaction", ToJsonText(open));
    shop.RecoverUnfinishTransaction(42);
    app.Step(10);
    // The second call completes the order. Its status says that the reward was sent, so the count
    // of rewards stays at one.
    EXPECT_THAT(cloud->Calls("CompletePay"), SizeIs(2));
    EXPECT_THAT(rewards, SizeIs(1));
}

TEST_F(PaymentTest, APaidOrderIsTakenUpAgainAfterAFailedLookUpAndItsReceiptIsNotLogged) {
    OpenShop<AppleProvider>(PayChannel::AppleIAP);
    // The failed look-up must not mark the order as done, or the store's second report would be
    // ignored and the player would get nothing.
    cloud->Answer("GetUserPayTransaction", R"({"errorCode":-2})");
    StoreReportsPurchase();
    EXPECT_THAT(rewards, IsEmpty());

    cloud->Answer("GetUserPayTransaction", Order(TransactionStatus::Create));
    StoreReportsPurchase();
    EXPECT_THAT(rewards, SizeIs(1));
    // The receipt does reach the cloud for verification; it is the log that must not contain it.
    EXPECT_THAT(cloud->Calls("VerifyPay"),
                ElementsAre(R"({"transactionId":"o1","verifyData":"{\"receiptData\":\"SECRET\"}"})"));
    EXPECT_THAT(app.TakeInfos(), Each(testing::Not(HasSubstr("SECRET"))));
}

TEST_F(PaymentTest, APaymentHandledElsewhereIsFinishedWithoutARewardAndThenIgnored) {
    OpenShop<AppleProvider>(PayChannel::AppleIAP);
    // Unlike the 11 in the tests above, this code is final: the order is finished with the store,
    // and a second report of it is not verified again.
    cloud->Answer("VerifyPay", R"({"errorCode":12})");
    StoreReportsPurchase();
    EXPECT_THAT(app.TakeInfos().back(), testing::EndsWith("transaction:o1"));
    StoreReportsPurchase();
    EXPECT_THAT(cloud->Calls("VerifyPay"), SizeIs(1));
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(PaymentTest, TheStoreIsAskedOnceWhichProductsItKnows) {
    OpenShop<AppleProvider>(PayChannel::AppleIAP);
    // The store knows one of the two products, so the other is taken off the list.
    AppleSdkManager::Instance()->OnIAPEnumerate(R"([{"productIdentifier":"s.map"}])");
    ASSERT_THAT(shop.Payouts, SizeIs(1));
    EXPECT_EQ(shop.Payouts[0]->productId, "map");

    app.Await(shop.UpdateProducts());
    app.TakeErrors();
    EXPECT_THAT(shop.Payouts, SizeIs(2));
    // The second update did not ask the store again, and the list is back to both products.
    EXPECT_THAT(kits->TakeCalls(), ElementsAre("pay.enumerate s.gem,s.map"));
}

TEST_F(PaymentTest, AProviderTurnsItsKitsCodesIntoReportsOnThePendingPurchase) {
    std::vector<std::string> reports;
    // A report without a pending purchase is noted with a dash.
    const auto note = [&](const std::string& what, const TransactionPtr& transaction) {
        reports.push_back(what + ' ' + (transaction ? transaction->transactionId : "-"));
    };
    const IAP::Config config{.openID = "open",
                             .OnPurchaseCanceled = std::bind_front(note, "cancelled"),
                             .OnPurchaseFailed = note,
                             .Verify = std::bind_front(note, "verify")};
    const auto buy = [](IProvider& provider, const char* id, const char* order) {
        const auto transaction = std::make_shared<ClientTransaction>(ClientTransaction{.transactionId = id});
        // Verify comes after PurchaseItem, because it fills in the payload that is returned and
        // compared.
        provider.PurchaseItem({}, transaction, order);
        provider.Verify(*transaction);
        return transaction->payload;
    };

    WeChatSDKProvider signedOrders(config);
    EXPECT_EQ(signedOrders.BeforeBuy({}), R"({"openId":"open","apiType":"app"})");
    buy(signedOrders, "a",
        R"({"appid":"1","partnerid":"2","prepayid":"3","noncestr":"4","timestamp":"5","sign":"6"})");
    EXPECT_THAT(kits->TakeCalls(), ElementsAre("pay.signed 1 2 3 4 5 6"));
    buy(signedOrders, "b", "{}");
    // Completing "a" must not clear "b": the -2 that follows cancels "b", and the 7 then finds
    // nothing pending and is reported with a dash.
    signedOrders.Complete({.transactionId = "a"}); // The later purchase stays pending.
    WeChatSDKManager::Instance()->WeChatPayCallback("-2");
    WeChatSDKManager::Instance()->WeChatPayCallback("7");

    IAPWaChatMinigameProvider wallet(config);
    EXPECT_EQ(buy(wallet, "c", R"({"isEnough":true})"), R"({"openId":"open","dummyName":"qingya"})");
    // With enough in the wallet "c" goes to verification at once. Here there is not enough, so "d"
    // stays pending until OnResult reports the failure.
    buy(wallet, "d", R"({"isEnough":false})");
    wallet.OnResult(-1);

    IAPByteMinigameProvider hosted(config);
    EXPECT_EQ(buy(hosted, "e", ""), R"({"openId":"open"})");

    EXPECT_THAT(reports, ElementsAre("verify a", "cancelled b", "Error Code From Wechat SDK -", "verify c",
                                     "Error Code From Wechat SDK——WeChatMiniGameResultCode.Failed d"));
}

} // namespace
} // namespace Qingya::Testing
