#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>

namespace Qingya {

// Something drawn. Disabling it hides the drawing but not the object's children.
class Graphic : public Component {
public:
    // The colour of a text or plate, and the tint of anything else.
    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // A raycast target catches taps, so that nothing behind it gets them.
    bool RaycastTarget() const { return Setting("raycastTarget", false); }
    void SetRaycastTarget(bool target) { Present("raycastTarget", target); }

protected:
    Graphic() = default;
    Color DrawnColor() const { return Enabled() ? GetColor() : GetColor().WithAlpha(0); }
    virtual void OnColorChanged() {}

private:
    void OnEnabledChanged() override { SetColor(GetColor()); }

    std::optional<Color> _color; // empty while the template decides
};

// A sprite stretched over a parallelogram, measured from the object's pivot.
struct Quad {
    std::shared_ptr<Sprite> Picture;
    Vec2 BottomLeft;
    Vec2 Right; // to the bottom right corner
    Vec2 Up;    // to the top left corner
    Color Tint;
    Vec2 Size; // before anything turns or scales it, which decides how fine its pixels need to be
};

// A graphic that draws any number of sprites, later ones in front, on a Picture item or an object made in
// code. They may reach beyond its rectangle.
class SpriteBatch : public Graphic {
protected:
    void SetQuads(std::span<const Quad> quads);
    // Starts decoding a picture that a quad of that size will draw, as Sprite::DecodeAhead does; null when
    // the batch draws nowhere.
    [[nodiscard]] std::shared_ptr<const void> DecodeAhead(const Sprite& picture, Vec2 size) const;
};

struct MeshVertex {
    Vec2 Position; // from the object's pivot
    Color Tint;
};

// A graphic that draws triangles, each in the colour of its first vertex. Its own colour is for its vertices
// to take, and tints nothing.
class MeshGraphic : public SpriteBatch {
protected:
    MeshGraphic() { SetColor(GetColor()); }
    void OnColorChanged() override { Present("color", Enabled() ? Color::White() : Color::Clear()); }
    void SetMesh(std::span<const MeshVertex> vertices, std::span<const int> triangles);
};

} // namespace Qingya
