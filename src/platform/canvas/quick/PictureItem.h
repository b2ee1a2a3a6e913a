#pragma once

#ifndef Q_MOC_RUN // It cannot read C++20.
#include "platform/canvas/Graphic.h"
#endif

#include <QQuickItem>

namespace Qingya {

// Draws a sprite (tinted, nine-sliced, partly filled) or a batch of them, with either renderer.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ SpriteKey WRITE SetSpriteKey NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(qreal fill MEMBER _fill NOTIFY fillChanged)
    Q_PROPERTY(Qt::Edge fillFrom MEMBER _fillFrom NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER _fit NOTIFY lookChanged)

public:
    enum Fit { Stretch, Contain, Cover };
    Q_ENUM(Fit)

    // Null when the object is drawn by something else, or not at all.
    static PictureItem* Of(const SceneObject& object);

    explicit PictureItem(QQuickItem* parent = nullptr);

    QString SpriteKey() const { return _spriteKey; }
    void SetSpriteKey(const QString& key);

    // Once code has chosen the sprite, the template's choice no longer counts.
    const std::shared_ptr<Sprite>& ShownSprite() const { return _sprite; }
    void OverrideSprite(std::shared_ptr<Sprite> sprite);
    void ShowQuads(std::span<const Quad> quads, Vec2 pivot);
    // How finely a quad of that size draws the picture, in device pixels a canvas unit.
    float QuadDensity(const Sprite& picture, Vec2 size);

Q_SIGNALS:
    void lookChanged();
    void colorChanged();
    void fillChanged();

private:
    struct Patch;

    void Show(std::shared_ptr<Sprite> sprite);
    void DecodeAhead();
    qreal InheritedEnlargement();
    float QuadDensity(const Sprite& picture, Vec2 size, qreal inherited);
    float SpriteDensity();
    QRectF FilledPart() const;
    void AddSpritePatches(std::vector<Patch>& patches);
    void AddQuadPatches(std::vector<Patch>& patches);
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    QSGNode* PaintedNode(QSGNode* old, const std::vector<Patch>& patches);
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QString _spriteKey;
    std::shared_ptr<Sprite> _sprite;
    bool _overridden = false;
    QColor _color = Qt::white;
    qreal _fill = 1;
    Qt::Edge _fillFrom = Qt::LeftEdge;
    Fit _fit = Stretch;
    std::vector<Quad> _quads;
    Vec2 _pivot;
    // Decoded pixels stay for as long as they are drawn here: the sprite's from its first draw until another
    // is shown, and a few seconds longer when it is drawn at another density; the batch's until the next
    // draw.
    std::shared_ptr<const QImage> _spritePixels;
    float _spriteDensity = 0; // what they were chosen for
    std::vector<std::shared_ptr<const QImage>> _quadPixels;
    std::shared_ptr<const void> _decodingAhead; // until the first draw takes the pixels
};

} // namespace Qingya
