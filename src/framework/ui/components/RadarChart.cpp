/*
 * Draws a radar chart as one mesh: rings and spokes first, then the filled data shape. The values
 * are the central state, and their count is the number of sides. SetData changes them at once or
 * step by step, and a change sets _marked. LateUpdate then rebuilds the mesh, so several changes
 * in one frame cost one rebuild.
 */
#include "framework/ui/components/RadarChart.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <numbers>

namespace Qingya::Velk {
namespace {

// Near-zero vectors give zero, which avoids dividing by a length of 0.
Vec2 UnitOrZero(Vec2 vector) {
    return vector.Length() > 0.00001F ? vector / vector.Length() : Vec2{};
}

} // namespace

void RadarChart::SetData(std::vector<float> values, bool useAnim) {
    if (values.size() != _values.size()) {
        Log::Error("数据应尽量和雷达图边数保持一致");
        // Resized before the animation starts, so that its start and end lists have the same
        // length.
        SetSideCount(static_cast<int>(values.size()));
    }
    if (useAnim) {
        _routine.Start(StartAnim(_values, std::move(values)));
    } else {
        // A running animation would otherwise overwrite the new values at its next step.
        _routine.Cancel();
        Change(_values, std::move(values));
    }
}

void RadarChart::SetSideCount(int count) {
    _values.resize(std::max(count, 0));
    _marked = true;
}

// Takes 50 steps with a delay of 0.01 s each, about half a second. From 0 to 10, step 25 gives 5
// and step 50 gives exactly 10.
Task<> RadarChart::StartAnim(std::vector<float> start, std::vector<float> end) {
    constexpr int Steps = 50;
    for (int step = 1; step <= Steps; ++step) {
        co_await Delay(0.01F);
        // SetSideCount may shrink _values between two steps, so the size is checked each time.
        for (std::size_t axis = 0; axis < std::min(_values.size(), end.size()); ++axis) {
            _values[axis] = std::lerp(start[axis], end[axis], static_cast<float>(step) / Steps);
        }
        _marked = true;
    }
}

// Turns the direction a quarter clockwise: (0, 1) becomes (1, 0).
Vec2 RadarChart::GetHorizontalDir(Vec2 dir) {
    return UnitOrZero({dir.y, -dir.x});
}

void RadarChart::LateUpdate() {
    if (std::exchange(_marked, false)) {
        const Mesh mesh = BuildMesh();
        SetMesh(mesh.Vertices, mesh.Triangles);
    }
}

RadarChart::Mesh RadarChart::BuildMesh() const {
    std::vector<Vec2> corners;
    for (int i = 0; i < SideCount(); ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> / static_cast<float>(SideCount()) * static_cast<float>(i);
        // Sine for x and cosine for y put corner 0 straight up and go clockwise. Four sides give
        // up, right, down, left.
        corners.push_back(Vec2{std::sin(angle), std::cos(angle)} * _radius);
    }
    Mesh mesh;
    DrawRadar(corners, mesh);
    DrawData(corners, mesh);
    return mesh;
}

void RadarChart::DrawRadar(const std::vector<Vec2>& bounds, Mesh& mesh) const {
    const int sides = SideCount();
    std::vector<Vec2> points(sides);
    for (int ring = 1; ring <= _splitCount; ++ring) {
        const int first = static_cast<int>(mesh.Vertices.size());
        for (int i = 0; i < sides; ++i) {
            // With a radius of 100 and 5 rings, ring 2 has its corners at 40.
            points[i] = bounds[i] / static_cast<float>(_splitCount) * static_cast<float>(ring);
            const Vec2 outwards = UnitOrZero(points[i]) * _lineWidth;
            mesh.Vertices.push_back({points[i] - outwards, _lineColor});
            mesh.Vertices.push_back({points[i] + outwards, _lineColor});
            const int inner = first + 2 * i;
            // The modulo joins the last corner to the first. Each corner adds an inner and an
            // outer vertex, hence the factor 2.
            const int next = first + 2 * ((i + 1) % sides);
            mesh.Triangles.insert(mesh.Triangles.end(), {inner, inner + 1, next, next, inner + 1, next + 1});
        }
    }
    // Each spoke is a wedge from beside the centre to its corner, closed against the next one.
    const int first = static_cast<int>(mesh.Vertices.size());
    for (int i = 0; i < sides; ++i) {
        // After the ring loop, points holds the outermost ring, which is where the spokes end.
        const Vec2 sideways = GetHorizontalDir(points[i]) * _lineWidth;
        mesh.Vertices.push_back(
            {UnitOrZero(points[i] + points[(i + sides - 1) % sides]) * _lineWidth, _lineColor});
        mesh.Vertices.push_back({points[i] - sideways, _lineColor});
        mesh.Vertices.push_back({points[i] + sideways, _lineColor});
        // Each spoke adds three vertices. The first lies between this spoke and the previous one,
        // so the second triangle borrows the first vertex of the next spoke.
        const int hub = first + 3 * i;
        mesh.Triangles.insert(mesh.Triangles.end(),
                              {hub, hub + 1, hub + 2, hub, hub + 2, first + 3 * ((i + 1) % sides)});
    }
}

void RadarChart::DrawData(const std::vector<Vec2>& bounds, Mesh& mesh) const {
    const int centre = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.push_back({{}, GetColor()});
    for (int i = 0; i < SideCount(); ++i) {
        // The minimum lies at the centre and the maximum at the corner: 75 in a range of 0 to 100
        // reaches three quarters of the way. Values are not clamped, so a larger one passes the
        // corner.
        mesh.Vertices.push_back({bounds[i] * (_values[i] - _minValue) / (_maxValue - _minValue), GetColor()});
        mesh.Triangles.insert(mesh.Triangles.end(),
                              {centre, centre + 1 + i, centre + 1 + (i + 1) % SideCount()});
    }
}

} // namespace Qingya::Velk
