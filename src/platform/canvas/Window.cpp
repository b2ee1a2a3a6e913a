#include "platform/canvas/Window.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Sprite.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/core/Application.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>

namespace Qingya {
namespace {

constexpr double ShareOfDisplayHeight = 0.9;
constexpr int MillisecondsPerSecond = 1000;

// While nothing is being drawn, frames only have timers to serve, and come less often.
constexpr std::chrono::seconds TimeUntilIdle(2);
constexpr int IdleFrameRate = 15;

volatile std::sig_atomic_t terminationRequested = 0;

void ForwardToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The log belongs to the game's thread. A message from another, such as one decoding a picture ahead,
    // waits there for the game's next frame.
    if (QCoreApplication* toolkit = QCoreApplication::instance();
        toolkit && type != QtFatalMsg && QThread::currentThread() != toolkit->thread()) {
        QMetaObject::invokeMethod(
            toolkit, [type, message] { ForwardToolkitMessage(type, {}, message); }, Qt::QueuedConnection);
        return;
    }
    const bool isProblem = type != QtDebugMsg && type != QtInfoMsg;
    if (Application::Current() && type != QtFatalMsg) {
        Log::Write(isProblem ? LogLevel::Error : LogLevel::Info, message.toStdString());
    } else if (isProblem) {
        fmt::print(stderr, "{}\n", message.toStdString());
    }
}

// The toolkit has no way to fail at connecting but to abort, which would pass for a crash of the game.
void ExitIfNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        fmt::print(stderr, "无法打开窗口：青崖岁时记需要图形桌面。\n");
        std::_Exit(EXIT_FAILURE);
    }
    ForwardToolkitMessage(type, context, message);
}

// Unlike the steady clock, this one runs on while the machine sleeps. The game's date is counted from it.
std::chrono::nanoseconds TimeSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

constexpr int PictureSizedAllocation = 64 << 10; // a sprite of 128 by 128 pixels

QSize SizeForDisplay() {
    const QSize display = QGuiApplication::primaryScreen()->availableSize();
    const int width = std::min(qRound(display.height() * ShareOfDisplayHeight / 2), display.width());
    return {width, width * 2};
}

} // namespace

WindowSystem::WindowSystem() {
    // Pictures, their tinted copies and the toolkit's own buffers for them come and go with every screen, and
    // most of them are a few hundred kilobytes. Each is mapped for itself, and goes back to the system when
    // it is freed. In a heap, the holes that they leave among smaller allocations that live on would stay
    // with the process, and the heap would grow from one life to the next.
    mallopt(M_MMAP_THRESHOLD, PictureSizedAllocation);
    // Drawing stays on the main thread, like everything else, so textures need no hand-over.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(ExitIfNoDisplay);

    // The toolkit keeps referring to its arguments.
    static int argumentCount = 1;
    static char programName[] = "qingya";
    static char* arguments[] = {programName, nullptr};
    _application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    qInstallMessageHandler(ForwardToolkitMessage);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Stage::RegisterTypes();
}

WindowSystem::~WindowSystem() = default;

void Window::Open(std::string_view title, std::optional<Vec2> size) {
    QQuickWindow& window = Stage::Open().View();
    window.setTitle(ToQString(title));
    window.resize(size ? QSize(qRound(size->x), qRound(size->y)) : SizeForDisplay());
    window.show();
    Stage::Current()->FitCanvas();
}

void Window::SetIcon(std::string_view spriteKey) {
    if (const auto sprite = Assets().LoadNow<Sprite>(spriteKey)) {
        Stage::Current()->View().setIcon(QPixmap::fromImage(*sprite->Pixels()));
    }
}

void Window::Run() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { terminationRequested = 1; });
    }

    QEventLoop loop;
    QTimer ticker;
    auto lastFrame = TimeSinceBoot();
    QDeadlineTimer untilIdle(TimeUntilIdle);
    const auto keepPace = [&] {
        const int rate = untilIdle.hasExpired() ? IdleFrameRate : App().TargetFrameRate;
        if (const int interval = MillisecondsPerSecond / std::max(rate, 1); interval != ticker.interval()) {
            ticker.setInterval(interval);
        }
    };
    QObject::connect(&Stage::Current()->View(), &QQuickWindow::afterAnimating, &ticker, [&] {
        untilIdle.setRemainingTime(TimeUntilIdle);
        keepPace();
    });
    QObject::connect(&Stage::Current()->View(), &QWindow::windowStateChanged, &ticker,
                     [paused = false](Qt::WindowState state) mutable {
                         if (paused != (state == Qt::WindowMinimized)) {
                             paused = !paused;
                             Log::Guarded([&] { App().OnPause(paused); });
                         }
                     });
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = TimeSinceBoot();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        App().Step(elapsed.count());
        keepPace();
        if (App().IsQuitRequested() || terminationRequested) {
            ticker.stop();
            loop.quit();
        }
    });
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.start();
    loop.exec();
}

} // namespace Qingya
