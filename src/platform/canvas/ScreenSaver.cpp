// How the display is kept lit: the screen saver's interface on the desktop's session bus.

#include "platform/canvas/Screen.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstdlib>
#include <memory>
#include <optional>

namespace Qingya::Screen {
namespace {

QDBusMessage ScreenSaverCall(const char* method) {
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    return QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/ScreenSaver"), name,
                                          QString::fromLatin1(method));
}

// The screen saver's promise, kept while it is wanted and given back with the run.
class ScreenSaverHold {
public:
    static constexpr int AnswerMilliseconds = 2000;

    ScreenSaverHold() = default;
    ScreenSaverHold(const ScreenSaverHold&) = delete;
    ScreenSaverHold& operator=(const ScreenSaverHold&) = delete;
    ~ScreenSaverHold() {
        if (IsAsking()) {
            // The screen saver answers within moments, and its promise must not outlive the run. The wait
            // may hand the answer over itself, and release it too.
            _asking->waitForFinished();
            if (IsAsking()) {
                Take(*_asking);
            }
        }
        Want(false);
    }

    void Want(bool awake) {
        _wanted = awake;
        if (awake && !_cookie && !IsAsking()) {
            Ask();
        } else if (!awake && _cookie) {
            Release();
        }
    }

private:
    // Until its answer is taken, which may be a frame after it has come.
    bool IsAsking() const { return _asking && !_answered; }

    void Ask() {
        // A desktop session names its bus. Without one, nothing is started to look for one.
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
            return;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            Log::Info("The display may go dark: there is no session bus.");
            return;
        }
        QDBusMessage call = ScreenSaverCall("Inhibit");
        call << QStringLiteral("qingya") << QStringLiteral("青崖岁时记正在运行");
        _asking = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, AnswerMilliseconds));
        _answered = false;
        QObject::connect(_asking.get(), &QDBusPendingCallWatcher::finished, _asking.get(), [this] {
            Take(*_asking);
            if (!_wanted) {
                Want(false);
            }
        });
    }

    void Take(const QDBusPendingReply<uint>& reply) {
        _answered = true;
        if (reply.isError()) {
            Log::Info("The display may go dark: {}", reply.error().message().toStdString());
        } else {
            _cookie = reply.value();
        }
    }

    void Release() {
        QDBusMessage call = ScreenSaverCall("UnInhibit");
        call << *std::exchange(_cookie, std::nullopt);
        QDBusConnection::sessionBus().send(call);
    }

    bool _wanted = false;
    std::unique_ptr<QDBusPendingCallWatcher> _asking;
    bool _answered = false;
    std::optional<uint> _cookie;
};

} // namespace

void KeepAwake(bool awake) {
    Global<ScreenSaverHold>().Want(awake);
}

} // namespace Qingya::Screen
