/*
 * Keeps a graphic's colour and turns sprites and triangle meshes into quads for the object's
 * picture item. A mesh takes the longest way: its triangles are joined into coloured paths,
 * painted into an image, and that image goes out as one quad through SetQuads. Meshes and quads
 * have y pointing up while paths and images have it pointing down, so the sign is turned on the
 * way in and again on the way out.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/quick/Conversions.h"
#include "platform/canvas/quick/PictureItem.h"

#include <QPainter>
#include <QPainterPath>

namespace Qingya {
namespace {

constexpr int LargestMeshSide = 4096;

struct FilledShape {
    Color color;
    QPainterPath path;
};

// Neighbouring triangles of one colour become one shape, so that no seam shows between them.
std::vector<FilledShape> JoinTriangles(std::span<const MeshVertex> vertices, std::span<const int> triangles) {
    std::vector<FilledShape> shapes;
    // An incomplete triple at the end is left out: 7 indices give two triangles.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const auto corner = [&](std::size_t index) {
            const Vec2 position = vertices[triangles[first + index]].Position;
            return QPointF(position.x, -position.y);
        };
        const Color color = vertices[triangles[first]].Tint;
        if (shapes.empty() || shapes.back().color != color) {
            shapes.push_back({color, {}});
            shapes.back().path.setFillRule(Qt::WindingFill);
        }
        const QPointF along = corner(1) - corner(0);
        const QPointF across = corner(2) - corner(0);
        // All triangles are wound the same way, since under the winding fill two overlapping ones
        // of opposite direction would cancel out and leave a hole. Corners (0,0), (0,1), (1,0)
        // become (0,0), (0,-1), (1,0), where 0 > -1 holds, so their order stays.
        const bool clockwise = along.x() * across.y() > along.y() * across.x();
        shapes.back().path.addPolygon(
            {corner(0), corner(clockwise ? 1 : 2), corner(clockwise ? 2 : 1), corner(0)});
    }
    return shapes;
}

} // namespace

Color Graphic::GetColor() const {
    return _color ? *_color : Setting("color", Color::White());
}

void Graphic::SetColor(Color color) {
    _color = color;
    Present("color", DrawnColor());
    // Comes after Present, so that an override can replace the colour just presented, as
    // MeshGraphic does.
    OnColorChanged();
}

void SpriteBatch::SetQuads(std::span<const Quad> quads) {
    if (PictureItem* item = PictureItem::Of(Object())) {
        item->ShowQuads(quads, Object().Pivot());
    }
}

std::shared_ptr<const void> SpriteBatch::DecodeAhead(const Sprite& picture, Vec2 size) const {
    PictureItem* item = PictureItem::Of(Object());
    return item ? picture.DecodeAhead(item->QuadDensity(picture, size)) : nullptr;
}

void MeshGraphic::SetMesh(std::span<const MeshVertex> vertices, std::span<const int> triangles) {
    const std::vector<FilledShape> shapes = JoinTriangles(vertices, triangles);
    QRectF reach;
    for (const FilledShape& shape : shapes) {
        reach |= shape.path.boundingRect();
    }
    // Rounds outwards to whole pixels, so -0.5 to 10.2 becomes -1 to 11, and cuts off what lies
    // more than 2048 from the pivot.
    const QRect bounds = reach.toAlignedRect() &
                         QRect(-LargestMeshSide / 2, -LargestMeshSide / 2, LargestMeshSide, LargestMeshSide);
    if (bounds.isEmpty() || !PictureItem::Of(Object())) {
        // An empty mesh also has to remove the picture of the one before.
        SetQuads({});
        return;
    }

    // The software renderer cannot draw free geometry, so the mesh becomes a sprite.
    QImage image(bounds.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-bounds.topLeft());
    for (const FilledShape& shape : shapes) {
        painter.fillPath(shape.path, ToQColor(shape.color));
    }
    painter.end();

    // At four bytes a pixel the rows have no padding, so the image reads as one run of width times
    // height values.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(image.constBits()),
                           static_cast<std::size_t>(image.width()) * image.height());
    const Vec2 size = ToVec2(bounds.size());
    const Vec2 topLeft = ToVec2(bounds.topLeft());
    // A top at -30 in the image with a height of 50 puts the bottom left corner at 30 - 50 = -20,
    // with y upwards.
    const Quad quad{Sprite::FromPixels("Mesh", image.width(), pixels),
                    {topLeft.x, -topLeft.y - size.y},
                    {size.x, 0},
                    {0, size.y}};
    SetQuads({&quad, 1});
}

} // namespace Qingya
