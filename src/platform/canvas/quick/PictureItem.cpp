#include "platform/canvas/quick/PictureItem.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/quick/BandedPaintNode.h"
#include "platform/canvas/quick/ItemVisual.h"
#include "platform/canvas/quick/Stage.h"

#include <QPointer>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>

#include <algorithm>
#include <array>
#include <cmath>

namespace Qingya {

// A rectangle of pixels and where it goes.
struct PictureItem::Patch {
    std::shared_ptr<const QImage> pixels;
    QRectF source;
    QRectF target;
    QTransform transform;
    QColor tint;
};

namespace {

// Setting a node's value makes the renderer redraw it even when the value is the same, hence the comparisons.
class PatchNode final : public QSGOpacityNode {
public:
    explicit PatchNode(QQuickWindow& window) : _image(window.createImageNode()) {
        _transform.setFlag(OwnedByParent, false);
        _image->setFlag(OwnedByParent, false);
        _image->setFiltering(QSGTexture::Linear);
        _transform.appendChildNode(_image.get());
        appendChildNode(&_transform);
    }

    void Show(std::shared_ptr<QSGTexture> texture, bool mipmapped, const QRectF& source, const QRectF& target,
              const QMatrix4x4& matrix) {
        // Whether a texture has levels is part of what it is, so the filtering changes only with it.
        if (texture != _texture) {
            _image->setTexture(texture.get());
            _image->setMipmapFiltering(mipmapped ? QSGTexture::Linear : QSGTexture::None);
            _texture = std::move(texture);
        }
        if (source != _image->sourceRect() || target != _image->rect()) {
            _image->setSourceRect(source);
            _image->setRect(target);
        }
        if (matrix != _transform.matrix()) {
            _transform.setMatrix(matrix);
        }
    }

private:
    std::shared_ptr<QSGTexture> _texture;
    QSGTransformNode _transform;
    std::unique_ptr<QSGImageNode> _image;
};

constexpr std::array FitModes{Qt::IgnoreAspectRatio, Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding};

// The four cuts across one axis. Borders that do not fit shrink together.
std::array<qreal, 4> Cuts(qreal start, qreal length, qreal leading, qreal trailing) {
    const qreal shrink = leading + trailing > length ? length / (leading + trailing) : 1;
    return {start, start + leading * shrink, start + length - trailing * shrink, start + length};
}

// The part of the source that lands on a part of the target.
QRectF Matching(const QRectF& part, const QRectF& target, const QRectF& source) {
    const qreal scaleX = source.width() / target.width();
    const qreal scaleY = source.height() / target.height();
    return {source.x() + (part.x() - target.x()) * scaleX, source.y() + (part.y() - target.y()) * scaleY,
            part.width() * scaleX, part.height() * scaleY};
}

// Pixels fine enough for a picture shown at that many times its own size on this window, which may draw it up
// to a tenth larger than its pixels. Steps of two spare a picture whose size is animated new pixels on every
// frame.
float DensityFor(qreal enlargement) {
    constexpr qreal Stretch = 1.1;
    const Stage* stage = Stage::Current();
    if (!stage) {
        return Sprite::AsStored;
    }
    const qreal steps = enlargement > 0 ? std::ceil(std::log2(enlargement / Stretch)) : 0;
    return stage->PixelsPerUnit() * static_cast<float>(std::exp2(std::clamp(steps, qreal{-16}, qreal{16})));
}

// The picture that a template is still filling in. A type's own sprite, such as a backdrop's paper, comes
// before the one that the screen chooses, so its decoding waits until the next picture is filled in.
QPointer<PictureItem> filling;

} // namespace

PictureItem* PictureItem::Of(const SceneObject& object) {
    const ItemVisual* visual = ItemVisual::Of(object);
    return visual ? qobject_cast<PictureItem*>(visual->Item()) : nullptr;
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    if (const Stage* stage = Stage::Current()) {
        connect(stage, &Stage::pixelsPerUnitChanged, this, &QQuickItem::update);
    }
    for (const auto changed :
         {&PictureItem::lookChanged, &PictureItem::colorChanged, &PictureItem::fillChanged}) {
        connect(this, changed, this, &QQuickItem::update);
    }
}

void PictureItem::SetSpriteKey(const QString& key) {
    if (!_overridden && std::exchange(_spriteKey, key) != key) {
        Show(key.isEmpty() ? nullptr : Assets().LoadWidgetSprite(key.toStdString()));
    }
}

void PictureItem::OverrideSprite(std::shared_ptr<Sprite> sprite) {
    _overridden = true;
    if (sprite != _sprite) {
        Show(std::move(sprite));
    }
}

void PictureItem::ShowQuads(std::span<const Quad> quads, Vec2 pivot) {
    if (!quads.empty() || !_quads.empty()) {
        _quads.assign(quads.begin(), quads.end());
        _pivot = pivot;
        // A batch moving out of sight, like a screen's weather under a covering screen, would keep the
        // window drawing; it is drawn again once it comes back into sight.
        if (isVisible()) {
            update();
        }
    }
}

void PictureItem::Show(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    _spritePixels.reset();
    _decodingAhead.reset();
    if (isComponentComplete()) {
        DecodeAhead();
    } else if (filling != this) {
        if (filling) {
            filling->DecodeAhead();
        }
        filling = this;
    }
    const Vec2 size = _sprite ? _sprite->Size() : Vec2{};
    setImplicitWidth(size.x);
    setImplicitHeight(size.y);
    Q_EMIT lookChanged();
}

// While the rest of the screen is built.
void PictureItem::DecodeAhead() {
    if (_sprite) {
        _decodingAhead = _sprite->DecodeAhead(SpriteDensity());
    }
}

void PictureItem::componentComplete() {
    QQuickItem::componentComplete();
    if (filling == this) {
        filling = nullptr;
    }
    DecodeAhead();
}

QRectF PictureItem::FilledPart() const {
    const qreal share = _fill > 0 ? std::min(_fill, 1.0) : 0;
    const bool across = _fillFrom == Qt::LeftEdge || _fillFrom == Qt::RightEdge;
    const QSizeF part(width() * (across ? share : 1), height() * (across ? 1 : share));
    return {QPointF(_fillFrom == Qt::RightEdge ? width() - part.width() : 0,
                    _fillFrom == Qt::BottomEdge ? height() - part.height() : 0),
            part};
}

// How much the items around this one enlarge it on the canvas. What shrinks it counts for nothing: a screen
// opens from half its size, and the pixels chosen for its first frame stay until it changes.
qreal PictureItem::InheritedEnlargement() {
    Stage* stage = Stage::Current();
    if (!stage) {
        return 1;
    }
    const QTransform toCanvas = itemTransform(&stage->CanvasItem(), nullptr);
    return std::max(
        {qreal{1}, std::hypot(toCanvas.m11(), toCanvas.m12()), std::hypot(toCanvas.m21(), toCanvas.m22())});
}

float PictureItem::QuadDensity(const Sprite& picture, Vec2 size) {
    return QuadDensity(picture, size, InheritedEnlargement());
}

float PictureItem::QuadDensity(const Sprite& picture, Vec2 size, qreal inherited) {
    const Vec2 natural = picture.Size();
    const qreal stretched =
        natural.x > 0 && natural.y > 0 ? std::max(size.x / natural.x, size.y / natural.y) : 1;
    return DensityFor(stretched * inherited);
}

// A nine-slice's edges are drawn at their own size, however far its middle stretches.
float PictureItem::SpriteDensity() {
    const QSizeF natural(_sprite->Size().x, _sprite->Size().y);
    const bool nineSliced = std::ranges::any_of(_sprite->Border(), [](float edge) { return edge > 0; });
    qreal stretched = 1;
    if (!nineSliced && !natural.isEmpty() && !size().isEmpty()) {
        const QSizeF shown = natural.scaled(size(), FitModes[_fit]);
        stretched = std::max(shown.width() / natural.width(), shown.height() / natural.height());
    }
    return DensityFor(stretched * InheritedEnlargement());
}

void PictureItem::AddSpritePatches(std::vector<Patch>& patches) {
    if (const float density = SpriteDensity(); !_spritePixels || density != _spriteDensity) {
        // Drawn at another size, as by a fighter that swells as it acts, it is soon drawn as before.
        if (_spritePixels) {
            Stage::Current()->KeepDrawn(_spritePixels);
        }
        _spritePixels = _sprite->Pixels(density);
        _spriteDensity = density;
        _decodingAhead.reset();
    }
    const QImage& pixels = *_spritePixels;
    const QSizeF natural(_sprite->Size().x, _sprite->Size().y);
    if (pixels.isNull() || natural.isEmpty() || size().isEmpty()) {
        return;
    }
    QRectF whole(QPointF(), natural.scaled(size(), FitModes[_fit]));
    whole.moveCenter(boundingRect().center());

    const auto [left, top, right, bottom] = _sprite->Border();
    const auto fromX = Cuts(0, natural.width(), left, right);
    const auto fromY = Cuts(0, natural.height(), top, bottom);
    const auto toX = Cuts(whole.x(), whole.width(), left, right);
    const auto toY = Cuts(whole.y(), whole.height(), top, bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            };
            const QRectF source = Matching(cell(fromX, fromY), {{}, natural}, pixels.rect());
            const QRectF shown = cell(toX, toY) & FilledPart();
            if (!shown.isEmpty() && !source.isEmpty()) {
                patches.push_back(
                    {_spritePixels, Matching(shown, cell(toX, toY), source), shown, {}, _color});
            }
        }
    }
}

void PictureItem::AddQuadPatches(std::vector<Patch>& patches) {
    const QPointF origin(_pivot.x * width(), (1 - _pivot.y) * height());
    const Color own = ToColor(_color);
    // Taken before the last draw's are let go of, so that pixels drawn again are not decoded again.
    std::vector<std::shared_ptr<const QImage>> drawn;
    const qreal inherited = _quads.empty() ? 1 : InheritedEnlargement();
    for (const auto& [picture, bottomLeft, right, up, tint, size] : _quads) {
        if (!picture) {
            continue;
        }
        drawn.push_back(picture->Pixels(QuadDensity(*picture, size, inherited)));
        Stage::Current()->KeepDrawn(drawn.back());
        const QImage& pixels = *drawn.back();
        if (pixels.isNull()) {
            continue;
        }
        const Vec2 topLeft = bottomLeft + up;
        const Vec2 stepX = right / static_cast<float>(pixels.width());
        const Vec2 stepY = -up / static_cast<float>(pixels.height());
        patches.push_back(
            {drawn.back(), pixels.rect(), pixels.rect(),
             QTransform(stepX.x, -stepX.y, stepY.x, -stepY.y, origin.x() + topLeft.x, origin.y() - topLeft.y),
             ToQColor({tint.r * own.r, tint.g * own.g, tint.b * own.b, tint.a * own.a})});
    }
    _quadPixels = std::move(drawn);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::vector<Patch> patches;
    if (_sprite && _color.alpha() > 0) {
        AddSpritePatches(patches);
    }
    AddQuadPatches(patches);
    // The software renderer paints every pixel itself: one node paints all the patches, on several threads.
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        return PaintedNode(old, patches);
    }

    // Otherwise each patch is a node with a texture. A node owns its children, and the renderer the root.
    QSGNode* root = old ? old : std::make_unique<QSGTransformNode>().release();
    while (root->childCount() > std::ssize(patches)) {
        const std::unique_ptr<QSGNode> spare(root->lastChild());
        root->removeChildNode(spare.get());
    }
    QSGNode* next = root->firstChild();
    for (const Patch& patch : patches) {
        auto* node = next ? static_cast<PatchNode*>(next) : std::make_unique<PatchNode>(*window()).release();
        // A squeezed strip of a nine-slice would pick a coarse level and blur against its neighbours, so
        // it draws from a texture without levels. The two kinds stay apart: a texture that was made without
        // levels cannot grow them later, since its pixels are gone by then.
        const bool whole = patch.source.size().toSize() == patch.pixels->size();
        node->Show(Stage::Current()->Texture(*patch.pixels, patch.tint.rgb(), whole), whole, patch.source,
                   patch.target, QMatrix4x4(patch.transform));
        node->setOpacity(patch.tint.alphaF());
        if (!next) {
            root->appendChildNode(node);
        }
        next = node->nextSibling();
    }
    return root;
}

QSGNode* PictureItem::PaintedNode(QSGNode* old, const std::vector<Patch>& patches) {
    std::vector<BandedPaintNode::Piece> pieces;
    pieces.reserve(patches.size());
    for (const Patch& patch : patches) {
        pieces.push_back({Stage::Current()->Tinted(patch.pixels, patch.tint.rgb()), patch.source,
                          patch.target, patch.transform, patch.tint.alphaF()});
    }
    auto* node =
        old ? static_cast<BandedPaintNode*>(old) : std::make_unique<BandedPaintNode>(*window()).release();
    node->Show(std::move(pieces));
    return node;
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        update();
    }
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

} // namespace Qingya
