#include "platform/canvas/quick/BandedPaintNode.h"

#include "platform/core/Application.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace Qingya {
namespace {

// The painter spreads a fill much taller than this over threads of its own, which would only wait on the
// bands' threads; a band much shorter costs more to hand out than it saves.
constexpr int MostRowsPerBand = 90;
constexpr int FewestRowsPerBand = 16;
constexpr double PixelsPerBand = 5000;
constexpr qreal VisibleOpacity = 0.001; // as little as the renderer still draws

// Threads that paint the bands of a picture beside the renderer's own. The bands of one frame come a
// little apart, and waking a sleeping thread takes longer than painting a small band, so the crew keeps
// watching for the next for a moment before it sleeps, and sleeps at once when the frame is painted.
class BandCrew {
public:
    BandCrew() {
        const int helpers = std::clamp(QThread::idealThreadCount() - 1, 0, MostHelpers);
        for (int index = 0; index < helpers; ++index) {
            _threads.emplace_back([this] { Help(); });
        }
    }

    ~BandCrew() {
        _stopping = true;
        Publish(0);
        _ticket.notify_all();
        _threads.clear();
    }

    int Size() const { return static_cast<int>(_threads.size()) + 1; }

    void RestAfterEachFrameOf(QQuickWindow& window) {
        if (_watched != &window) {
            _watched = &window;
            QObject::connect(
                &window, &QQuickWindow::afterRendering, &_watcher, [this] { _resting = true; },
                Qt::DirectConnection);
        }
    }

    // Paints every band, some on this thread, and returns once all are painted.
    void Paint(int bands, const std::function<void(int)>& paint) {
        _resting = false;
        _done = 0;
        _job = &paint;
        Publish(bands);
        PaintBands();
        while (_done.load(std::memory_order_acquire) < bands) {
            std::this_thread::yield();
        }
    }

private:
    // A ticket holds which job it is, how many bands the job has, and the next band to take.
    static constexpr std::uint64_t BandBits = 16;
    static constexpr std::uint64_t BandMask = (std::uint64_t{1} << BandBits) - 1;
    static constexpr int MostHelpers = 7;
    static constexpr auto Watching = std::chrono::microseconds(300);

    void Publish(int bands) {
        const std::uint64_t job = (_ticket.load(std::memory_order_relaxed) >> (2 * BandBits)) + 1;
        _ticket.store(job << (2 * BandBits) | static_cast<std::uint64_t>(bands) << BandBits,
                      std::memory_order_release);
        // Only as many as there are bands for, besides this thread.
        for (int helper = 1; helper < std::max(bands, 2); ++helper) {
            _ticket.notify_one();
        }
    }

    // A band is taken only while its job is still the one published, so the job cannot end under it.
    // Returns the ticket that had none left.
    std::uint64_t PaintBands() {
        std::uint64_t ticket = _ticket.load(std::memory_order_acquire);
        while ((ticket & BandMask) < (ticket >> BandBits & BandMask)) {
            if (_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) {
                (*_job.load(std::memory_order_relaxed))(static_cast<int>(ticket & BandMask));
                _done.fetch_add(1, std::memory_order_release);
                ticket = _ticket.load(std::memory_order_acquire);
            }
        }
        return ticket;
    }

    void Help() {
        std::uint64_t seen = _ticket.load(std::memory_order_acquire);
        while (!_stopping) {
            const auto until = std::chrono::steady_clock::now() + Watching;
            while (!_resting && _ticket.load(std::memory_order_relaxed) == seen &&
                   std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            _ticket.wait(seen, std::memory_order_acquire);
            seen = PaintBands();
        }
    }

    std::atomic<std::uint64_t> _ticket{0};
    std::atomic<const std::function<void(int)>*> _job{nullptr};
    std::atomic<int> _done{0};
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _resting{false};
    QPointer<QQuickWindow> _watched;
    QObject _watcher;                   // whose connections end with the crew
    std::vector<std::jthread> _threads; // last, so that they stop before the rest goes
};

// A piece that the painter only has to copy, pixel for pixel, at its own size and on whole pixels.
bool IsCopied(const QTransform& toDevice, const QRectF& source, const QRectF& target) {
    const QPointF corner = toDevice.map(target.topLeft());
    return toDevice.type() <= QTransform::TxTranslate && source.size() == target.size() &&
           corner == corner.toPoint() && source.topLeft() == source.topLeft().toPoint();
}

} // namespace

void BandedPaintNode::Show(std::vector<Piece> pieces) {
    _pieces = std::move(pieces);
    _bounds = {};
    for (const Piece& piece : _pieces) {
        _bounds |= piece.Transform.mapRect(piece.Target);
    }
    markDirty(DirtyMaterial);
}

void BandedPaintNode::Paint(QPainter& painter, const QTransform& toDevice) const {
    // As the renderer draws a picture of its own: filtered, with hard edges so that neighbours meet. The
    // painter filters whenever it is asked to, even a picture that it only copies, at several times the cost.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QTransform onPixels =
        QTransform::fromScale(painter.device()->devicePixelRatio(), painter.device()->devicePixelRatio());
    const qreal opacity = inheritedOpacity();
    for (const auto& [pixels, source, target, transform, ownOpacity] : _pieces) {
        if (opacity * ownOpacity < VisibleOpacity) {
            continue;
        }
        const QTransform whole = transform * toDevice;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsCopied(whole * onPixels, source, target));
        painter.setOpacity(opacity * ownOpacity);
        painter.setTransform(whole);
        painter.drawImage(target, *pixels, source);
    }
}

void BandedPaintNode::render(const RenderState* state) {
    auto* painter = static_cast<QPainter*>(
        _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
    QPaintDevice* device = painter->device();
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const qreal scale = device->devicePixelRatio();
    const QRect window(0, 0, qCeil(device->width() / scale), qCeil(device->height() / scale));
    const QRegion clip = state->clipRegion() ? *state->clipRegion() & window : QRegion(window);
    const QTransform toDevice = matrix()->toTransform();
    const QRect area = clip.boundingRect() & toDevice.mapRect(_bounds).toAlignedRect();
    if (area.isEmpty() || _pieces.empty()) {
        return;
    }

    BandCrew& crew = Global<BandCrew>();
    crew.RestAfterEachFrameOf(_window);
    const int rows = area.height();
    double work = 0;
    for (const Piece& piece : _pieces) {
        const QRectF covered = (piece.Transform * toDevice).mapRect(piece.Target) & QRectF(area);
        work += covered.width() * covered.height();
    }
    // A picture with too few pixels to share is not worth waking the crew for, however tall it is.
    const int shares = std::min(static_cast<int>(work / PixelsPerBand), crew.Size());
    const int bands = shares < 2 ? 1
                                 : std::min(std::max(shares, (rows + MostRowsPerBand - 1) / MostRowsPerBand),
                                            rows / FewestRowsPerBand);
    // A band is a view of the window's own pixels, so it needs whole rows of them.
    if (!image || bands < 2 || scale != std::floor(scale)) {
        painter->save();
        painter->setClipRegion(clip);
        Paint(*painter, toDevice);
        painter->restore();
        return;
    }

    // The renderer's painter writes into these very rows; bits() could copy them away from it first.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const auto paintBand = [&](int band) {
        const int top = area.top() + rows * band / bands;
        const int height = area.top() + rows * (band + 1) / bands - top;
        const QRegion part = clip & QRect(window.left(), top, window.width(), height);
        if (part.isEmpty()) {
            return;
        }
        const auto firstRow = static_cast<qsizetype>(top * scale);
        QImage view(pixels + firstRow * stride, image->width(), static_cast<int>(height * scale), stride,
                    image->format());
        view.setDevicePixelRatio(scale);
        QPainter bandPainter(&view);
        bandPainter.setClipRegion(part.translated(0, -top));
        Paint(bandPainter, toDevice * QTransform::fromTranslate(0, -top));
    };
    crew.Paint(bands, paintBand);
}

} // namespace Qingya
