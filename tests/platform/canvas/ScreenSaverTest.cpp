#include "platform/canvas/Screen.h"
#include "support/platform/TestWindow.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace Qingya::Testing {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// A screen saver on a session bus of its own, which notes what it is asked.
class ScreenSaver final : public QDBusVirtualObject {
public:
    ScreenSaver() {
        _daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!_daemon.waitForReadyRead()) {
            throw std::runtime_error("There is no dbus-daemon.");
        }
        const QByteArray address = _daemon.readLine().trimmed();
        setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(address), "saver");
        // It answers from a thread of its own, as another program would, while the game's thread waits.
        _thread.start();
        moveToThread(&_thread);
        bus.registerService("org.freedesktop.ScreenSaver");
        bus.registerVirtualObject("/org/freedesktop/ScreenSaver", this);
    }

    ~ScreenSaver() override {
        QDBusConnection::disconnectFromBus("saver");
        _thread.quit();
        _thread.wait();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        std::string call = message.member().toStdString();
        for (const QVariant& argument : message.arguments()) {
            call += ' ' + argument.toString().toStdString();
        }
        const std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
        connection.send(message.member() == "Inhibit" ? message.createReply(QVariant::fromValue(7U))
                                                      : message.createReply());
        return true;
    }

    void Forget() {
        const std::lock_guard lock(_mutex);
        _calls.clear();
    }

    // Waits for the calls to come to this many.
    std::vector<std::string> Calls(std::size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Count() >= count; }, 10'000));
        const std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    std::size_t Count() {
        const std::lock_guard lock(_mutex);
        return _calls.size();
    }

    QProcess _daemon;
    QThread _thread;
    std::mutex _mutex;
    std::vector<std::string> _calls;
};

// The toolkit connects to the session bus once a process, so every test of the program shares one bus.
class ScreenSaverTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The saver's thread runs an event loop, which wants the toolkit's application to be there first.
        StartWindowSystem();
        bus = std::make_unique<ScreenSaver>();
    }
    static void TearDownTestSuite() { bus.reset(); }

    void SetUp() override { saver.Forget(); }

    static inline std::unique_ptr<ScreenSaver> bus;
    ScreenSaver& saver = *bus;
    TestApplication app;
    TestWindow window{app};
};

TEST_F(ScreenSaverTest, KeepsTheDisplayLitUntilTheRunEnds) {
    Screen::KeepAwake(true);
    Screen::KeepAwake(true);
    EXPECT_THAT(saver.Calls(1), ElementsAre("Inhibit qingya 青崖岁时记正在运行"));
    Screen::KeepAwake(false);
    EXPECT_THAT(saver.Calls(2), ElementsAre(testing::_, "UnInhibit 7"));

    // Given back even when it comes after the run no longer wants it.
    Screen::KeepAwake(true);
    Screen::KeepAwake(false);
    EXPECT_THAT(saver.Calls(4),
                ElementsAre(testing::_, testing::_, testing::StartsWith("Inhibit"), "UnInhibit 7"));

    Screen::KeepAwake(true);
    saver.Calls(5);
    app.Restart();
    EXPECT_EQ(saver.Calls(6).back(), "UnInhibit 7");
}

// The answer is still on its way when the run ends, and the promise is given back once.
TEST_F(ScreenSaverTest, GivesThePromiseBackOnceWhenTheRunEndsBeforeItsAnswer) {
    Screen::KeepAwake(true);
    Screen::KeepAwake(false);
    app.Restart();
    EXPECT_THAT(saver.Calls(2), ElementsAre(testing::StartsWith("Inhibit"), "UnInhibit 7"));
    QTest::qWait(300);
    EXPECT_THAT(saver.Calls(2), SizeIs(2));
}

} // namespace
} // namespace Qingya::Testing
