#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace Qingya {

class Visual;

// Where a scene object is and how large, in canvas units with y up.
//
// An object is a rectangle that turns and scales about its pivot. The template goes on placing the items that
// it anchors or lays out, and a move from code is an offset from that place; setting anchors or the pivot
// takes the placing over altogether.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The pivot, measured from the parent's pivot. In a row, column or grid a move lasts until the next
    // layout, and zero means "back to your slot".
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    // The pivot, measured from the bottom left corner of the canvas.
    Vec2 WorldPosition() const { return ToWorld({}); }
    void SetWorldPosition(Vec2 position);

    // The pivot, measured from the anchors: the middle of the parent unless they were set.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Scale, and degrees of rotation: counter-clockwise, and about the vertical axis like a card turned over.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    float Flip() const { return _flip; }
    void SetFlip(float degrees);

    // Size. Reading it first brings pending layouts up to date.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    Rect LocalRect() const;

    // Anchors and pivot, as fractions of the parent and of the object. Changing them keeps the anchored
    // position and the size difference.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    // The size beyond the box between the anchors, and the two corners measured from their anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // Between this object's own space, whose origin is its pivot, and the canvas.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    // For the canvas: the on-screen half, and its notices that a size changed or a layout placed it afresh.
    Visual* GetVisual() const { return _visual.get(); }
    void Reapply();
    void ForgetOffset();

protected:
    Transform();
    ~Transform();

    void AdoptBlank(std::unique_ptr<Visual> visual);
    void AdoptTemplateItem(std::unique_ptr<Visual> visual, Vec2 pivot);
    void DropVisual();
    void SetSpace(const Transform* parent);
    void CopyPlacement(const Transform& other);

private:
    const Transform* Space() const;
    void Settle() const;
    Rect Area() const;
    Vec2 CurrentSize() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    Vec2 AreaOrigin() const;
    Vec2 FlatScale() const;
    void TakeOver();

    const Transform* _space = nullptr;
    std::unique_ptr<Visual> _visual;

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _flip = 0;
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};

    // What the template still decides, and how far code has moved the item from the template's place.
    bool _templatePlaces = false;
    bool _templateSetsWidth = false;
    bool _templateSetsHeight = false;
    Vec2 _offset{};
    bool _applying = false;
};

} // namespace Qingya
