#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/core/Task.h"

#include <vector>

namespace Qingya::Velk {

// A spider chart: rings, spokes from the centre, and over them the values' polygon in the graphic's own
// colour. The first corner points up and the others follow clockwise.
class RadarChart final : public MeshGraphic {
public:
    struct Mesh {
        std::vector<MeshVertex> Vertices;
        std::vector<int> Triangles;
    };

    // Takes the number of sides from the values, with an error if that differs. Animated, it moves there
    // in 50 steps from where it is.
    void SetData(std::vector<float> values, bool useAnim);
    const std::vector<float>& Values() const { return _values; }

    // Looks. The line width is half a line's thickness.
    int SideCount() const { return static_cast<int>(_values.size()); }
    int SplitCount() const { return _splitCount; }
    float Radius() const { return _radius; }
    Color LineColor() const { return _lineColor; }
    float LineWidth() const { return _lineWidth; }
    void SetSideCount(int count);
    void SetSplitCount(int count) { Change(_splitCount, count); }
    void SetRadius(float radius) { Change(_radius, radius); }
    void SetLineColor(Color color) { Change(_lineColor, color); }
    void SetLineWidth(float width) { Change(_lineWidth, width); }

    Mesh BuildMesh() const;

    // The unit vector at right angles to the direction, or zero.
    static Vec2 GetHorizontalDir(Vec2 dir);

private:
    template <class T>
    void Change(T& property, T value) {
        property = std::move(value);
        _marked = true;
    }

    void LateUpdate() override;
    void OnColorChanged() override {
        MeshGraphic::OnColorChanged();
        _marked = true;
    }
    Task<> StartAnim(std::vector<float> start, std::vector<float> end);
    void DrawRadar(const std::vector<Vec2>& bounds, Mesh& mesh) const;
    void DrawData(const std::vector<Vec2>& bounds, Mesh& mesh) const;

    std::vector<float> _values = std::vector<float>(Setting("sideCount", 6));
    int _splitCount = Setting("splitCount", 3);
    float _radius = Setting("radius", 50.0F);
    Color _lineColor = Setting("lineColor", Color{1, 0, 0, 1});
    float _lineWidth = Setting("lineWidth", 1.0F);
    float _minValue = Setting("minValue", -0.33333F); // drawn at the centre
    float _maxValue = Setting("maxValue", 1.0F);      // drawn at a corner
    LatestRequest _routine;
    bool _marked = true;
};

QINGYA_COMPONENT(RadarChart);

} // namespace Qingya::Velk
