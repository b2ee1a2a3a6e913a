#pragma once

#include <QImage>
#include <QSGRenderNode>
#include <QTransform>

#include <memory>
#include <vector>

class QQuickWindow;

namespace Qingya {

// Pictures that the software renderer draws in one go, on several threads at once, each painting its own
// band of rows. A battle's effects cover the window a few times over with filtered, turned and faded
// pixels, which is more than one core paints in a frame. Every pixel comes out as one painter would draw
// it, since a band only clips the same drawing.
class BandedPaintNode final : public QSGRenderNode {
public:
    struct Piece {
        std::shared_ptr<const QImage> Pixels;
        QRectF Source;
        QRectF Target;
        QTransform Transform; // from the target into the node
        qreal Opacity;
    };

    explicit BandedPaintNode(QQuickWindow& window) : _window(window) {}

    void Show(std::vector<Piece> pieces);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return _bounds; }

private:
    // Only the pieces that reach into the given part of the painter's device.
    void Paint(QPainter& painter, const QTransform& toDevice, const QRectF& within) const;
    // What painting the area costs above each of its rows: nothing above the first, the whole after the last.
    std::vector<double> RowWork(const QRect& area, const QTransform& toDevice, qreal scale) const;

    QQuickWindow& _window;
    std::vector<Piece> _pieces;
    QRectF _bounds;
};

} // namespace Qingya
