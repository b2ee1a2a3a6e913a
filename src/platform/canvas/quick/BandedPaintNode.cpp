#include "platform/canvas/quick/BandedPaintNode.h"

#include "platform/core/Application.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>

namespace Qingya {
namespace {

// The painter spreads a fill much taller than this over threads of its own, which would only wait on the
// bands' threads.
constexpr int MostRowsPerBand = 90;
// A picture's pixels and the rows under it are rarely still in the cache when it is painted, so even a small
// picture that is filtered, such as a turning portrait, takes longer to paint than handing bands of it out.
constexpr double PixelsPerBand = 2500;
constexpr double CopiedPixel = 0.1; // of what a filtered pixel costs to paint
// Pixels cost more to paint in some bands than in others, by how the pieces are turned and scaled, so
// each thread's share is cut in two and a thread that is done with one band takes the next.
constexpr int BandsPerShare = 2;
constexpr qreal VisibleOpacity = 0.001; // as little as the renderer still draws

// Threads that paint the bands of a picture beside the renderer's own. The pictures of a battle's frame
// come a little apart, and waking a sleeping thread takes longer than painting a small band, so while
// many pictures come close together the crew keeps watching for the next for a moment before it sleeps.
// It sleeps at once when the frame is painted, and after the first few pictures of a frame or one that
// came long after the one before, as on a screen that opens, where watching would only burn the time.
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
                &window, &QQuickWindow::afterRendering, &_watcher,
                [this] {
                    _resting = true;
                    _jobsInFrame = 0;
                },
                Qt::DirectConnection);
        }
    }

    // Paints every band, some on this thread, and returns once all are painted.
    void Paint(int bands, const std::function<void(int)>& paint) {
        const auto now = std::chrono::steady_clock::now();
        _watching = ++_jobsInFrame > FewJobs && now - std::exchange(_lastJob, now) < Watching;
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
    static constexpr int FewJobs = 4; // in a frame, as a screen has that is not a battle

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
            while (_watching && !_resting && _ticket.load(std::memory_order_relaxed) == seen &&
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
    std::atomic<bool> _watching{false};
    // On the renderer's thread.
    std::chrono::steady_clock::time_point _lastJob;
    int _jobsInFrame = 0;
    QPointer<QQuickWindow> _watched;
    QObject _watcher;                   // whose connections end with the crew
    std::vector<std::jthread> _threads; // last, so that they stop before the rest goes
};

// Where a piece lands in device pixels when the painter only has to copy it there, pixel for pixel: when
// its pixels meet the device's one for one, unturned and on whole pixels. A picture reduced to the
// window's density is such a piece, though its target is in canvas units.
std::optional<QPoint> CopiedTo(const QTransform& toPixels, const QRectF& source, const QRectF& target) {
    if (source.isEmpty() || source.topLeft() != source.topLeft().toPoint()) {
        return std::nullopt;
    }
    const qreal acrossScale = target.width() / source.width();
    const qreal downScale = target.height() / source.height();
    const QTransform fromSource =
        QTransform(acrossScale, 0, 0, downScale, target.left() - source.left() * acrossScale,
                   target.top() - source.top() * downScale) *
        toPixels;
    const QPointF corner = fromSource.map(source.topLeft());
    if (fromSource.type() > QTransform::TxTranslate || corner != corner.toPoint()) {
        return std::nullopt;
    }
    return corner.toPoint();
}

// Where a line at some height meets a convex outline, left and right.
std::pair<double, double> Across(const std::array<QPointF, 4>& corners, double height) {
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const QPointF from = corners[index];
        const QPointF to = corners[(index + 1) % corners.size()];
        if (height < std::min(from.y(), to.y()) || height > std::max(from.y(), to.y())) {
            continue;
        }
        // A level side meets the line all along.
        const double x = from.y() == to.y()
                             ? from.x()
                             : from.x() + (height - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
        const double otherX = from.y() == to.y() ? to.x() : x;
        left = std::min({left, x, otherX});
        right = std::max({right, x, otherX});
    }
    return {left, right};
}

// Where each band begins, for bands of about equal work, cut from the work done above each row. A band
// sparse enough to be taller than the painter likes is cut again.
std::vector<int> BandTops(const std::vector<double>& workAbove, int shares) {
    const int rows = static_cast<int>(workAbove.size()) - 1;
    std::vector<int> cuts{0};
    for (int band = 1; band <= shares; ++band) {
        const double share = workAbove.back() * band / shares;
        const int next =
            band == shares ? rows
                           : static_cast<int>(std::ranges::lower_bound(workAbove, share) - workAbove.begin());
        const int top = cuts.back();
        const int parts = (next - top + MostRowsPerBand - 1) / MostRowsPerBand;
        for (int part = 1; part <= parts; ++part) {
            cuts.push_back(top + (next - top) * part / parts);
        }
    }
    cuts.pop_back(); // the last band's bottom
    return cuts;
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

void BandedPaintNode::Paint(QPainter& painter, const QTransform& toDevice, const QRectF& within) const {
    // As the renderer draws a picture of its own: filtered, with hard edges so that neighbours meet. The
    // painter filters whenever it is asked to, even a picture that it only copies, at several times the cost.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform onPixels = QTransform::fromScale(ratio, ratio);
    const qreal opacity = inheritedOpacity();
    for (const auto& [pixels, source, target, transform, ownOpacity] : _pieces) {
        if (opacity * ownOpacity < VisibleOpacity) {
            continue;
        }
        const QTransform whole = transform * toDevice;
        if (!whole.mapRect(target).intersects(within)) {
            continue;
        }
        painter.setOpacity(opacity * ownOpacity);
        const std::optional<QPoint> copiedTo = CopiedTo(whole * onPixels, source, target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !copiedTo);
        if (copiedTo) {
            // Drawn as it is stored, so that the painter sees a copy and not a scaling.
            painter.setTransform(QTransform::fromTranslate(copiedTo->x() / ratio, copiedTo->y() / ratio));
            painter.drawImage(QRectF(QPointF(), source.size() / ratio), *pixels, source);
        } else {
            painter.setTransform(whole);
            painter.drawImage(target, *pixels, source);
        }
    }
}

std::vector<double> BandedPaintNode::RowWork(const QRect& area, const QTransform& toDevice,
                                             qreal scale) const {
    std::vector<double> inRow(area.height());
    const qreal opacity = inheritedOpacity();
    for (const auto& [pixels, source, target, transform, ownOpacity] : _pieces) {
        if (opacity * ownOpacity < VisibleOpacity) {
            continue;
        }
        const QTransform whole = transform * toDevice;
        const double cost =
            CopiedTo(whole * QTransform::fromScale(scale, scale), source, target) ? CopiedPixel : 1;
        // A turned piece covers less of its rows than its bounds do. Between the heights of its corners,
        // each side of its outline is straight.
        std::array corners{whole.map(target.topLeft()), whole.map(target.topRight()),
                           whole.map(target.bottomRight()), whole.map(target.bottomLeft())};
        for (QPointF& corner : corners) {
            corner -= area.topLeft();
        }
        std::array<double, 4> heights{};
        std::ranges::transform(corners, heights.begin(), &QPointF::y);
        std::ranges::sort(heights);
        for (std::size_t part = 0; part + 1 < heights.size(); ++part) {
            const double above = heights[part];
            const double below = heights[part + 1];
            const auto [leftAbove, rightAbove] = Across(corners, above);
            const auto [leftBelow, rightBelow] = Across(corners, below);
            // The rows whose middles lie between the two heights.
            const int first = std::max(0, qCeil(above - 0.5));
            const int last = std::min(area.height(), qCeil(below - 0.5));
            for (int row = first; row < last; ++row) {
                const double along = (row + 0.5 - above) / (below - above);
                const double left = std::max(0.0, leftAbove + along * (leftBelow - leftAbove));
                const double right =
                    std::min<double>(area.width(), rightAbove + along * (rightBelow - rightAbove));
                inRow[row] += cost * std::max(0.0, right - left);
            }
        }
    }
    std::vector<double> workAbove(area.height() + 1);
    std::partial_sum(inRow.begin(), inRow.end(), workAbove.begin() + 1);
    return workAbove;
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
    const std::vector<double> work = RowWork(area, toDevice, scale);
    // A picture with too few pixels to share is not worth waking the crew for, however tall it is.
    const int shares = std::min(static_cast<int>(work.back() / PixelsPerBand), crew.Size());
    const std::vector<int> tops = shares < 2 ? std::vector<int>{} : BandTops(work, shares * BandsPerShare);
    // A band is a view of the window's own pixels, so it needs whole rows of them.
    if (!image || tops.size() < 2 || scale != std::floor(scale)) {
        painter->save();
        painter->setClipRegion(clip);
        Paint(*painter, toDevice, clip.boundingRect());
        painter->restore();
        return;
    }

    // The renderer's painter writes into these very rows; bits() could copy them away from it first.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const int rows = area.height();
    const auto paintBand = [&](int band) {
        const int top = area.top() + tops[band];
        const int height = (band + 1 < std::ssize(tops) ? tops[band + 1] : rows) + area.top() - top;
        const QRegion part = clip & QRect(window.left(), top, window.width(), height);
        if (part.isEmpty()) {
            return;
        }
        const auto firstRow = static_cast<qsizetype>(top * scale);
        QImage view(pixels + firstRow * stride, image->width(), static_cast<int>(height * scale), stride,
                    image->format());
        view.setDevicePixelRatio(scale);
        QPainter bandPainter(&view);
        const QRegion onView = part.translated(0, -top);
        bandPainter.setClipRegion(onView);
        Paint(bandPainter, toDevice * QTransform::fromTranslate(0, -top), onView.boundingRect());
    };
    crew.Paint(static_cast<int>(tops.size()), paintBand);
}

} // namespace Qingya
