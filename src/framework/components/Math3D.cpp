/*
 * Answers questions about points, lines, planes and shapes with dot and cross products. Larger
 * answers are built from smaller ones: segment work projects onto the whole line and then sorts
 * the result by side, and the triangle and rectangle tests build on that. Nothing is kept between
 * calls, but the pointer functions read the main camera and the current input. Several functions
 * rely on the caller for unit directions and normals.
 */
#include "framework/components/Math3D.h"

#include "platform/core/Application.h"
#include "platform/space/Camera.h"
#include "platform/space/RawInput.h"

#include <algorithm>

namespace Qingya::Velk::Math3D {
namespace {

using glm::cross;
using glm::dot;

// Places a screen point at depth zero, so the spatial functions can measure in pixels.
Vec3 Flat(Vec2 point) {
    return {point.x, point.y, 0};
}

Vec3 OnScreen(Vec3 point) {
    return Flat(Camera::Main()->WorldToScreenPoint(point));
}

} // namespace

// A negative size shortens, and past zero it reverses: length 3 with size -5 gives length 2 the
// other way.
Vec3 AddVectorLength(Vec3 vector, float size) {
    return SetVectorLength(vector, glm::length(vector) + size);
}

Vec3 SetVectorLength(Vec3 vector, float size) {
    return Normalized(vector) * size;
}

// Measures vectorB along the direction a quarter turn from vectorA about the normal. With vectorA
// along x and the normal along z, that is vectorB's y.
float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return dot(vectorB, cross(normal, vectorA));
}

// Dividing one vector by both lengths makes the dot product the cosine. From x to y about z is 90,
// from y to x is -90; exactly opposite vectors give 180, as a zero sign counts as positive.
float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    const float lengths = glm::length(referenceVector) * glm::length(otherVector);
    const float angle =
        lengths < 1e-15F ? 0 : glm::degrees(DotProductAngle(referenceVector / lengths, otherVector));
    return SignedDotProduct(referenceVector, otherVector, normal) >= 0 ? angle : -angle;
}

// A vector along the normal gives half pi, one in the plane gives zero, and one pointing below it
// a negative angle.
float AngleVectorPlane(Vec3 vector, Vec3 normal) {
    return glm::half_pi<float>() - DotProductAngle(vector, normal);
}

float DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(dot(vec1, vec2), -1.0F, 1.0F));
}

// Expects a point already on the line, as only its direction and distance from the first end are
// checked. The first end itself counts as BeforeFirst, the second as Within.
SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 segment = linePoint2 - linePoint1;
    const Vec3 offset = point - linePoint1;
    if (dot(offset, segment) <= 0) {
        return SegmentSide::BeforeFirst;
    }
    return glm::length(offset) <= glm::length(segment) ? SegmentSide::Within : SegmentSide::BeyondSecond;
}

// The direction must be a unit vector: with length 2, the result would lie four times too far from
// linePoint.
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * dot(point - linePoint, lineVec);
}

// Projects onto the endless line, then falls back to the nearer end if that overshoots. A segment
// of no length gives its one point.
Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 projection = ProjectPointOnLine(linePoint1, Normalized(linePoint2 - linePoint1), point);
    const SegmentSide side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projection);
    return side == SegmentSide::Within        ? projection
           : side == SegmentSide::BeforeFirst ? linePoint1
                                              : linePoint2;
}

Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // With the normal up and the plane at y = 1, a point at y = 4 has distance 3 and moves down by
    // 3.
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * dot(vector, planeNormal);
}

float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return dot(planeNormal, point - planePoint);
}

Vec3 ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point) {
    // Straight above the face, or else nearest to one of the edges.
    const Vec3 normal = Normalized(cross(vertex2 - vertex1, vertex3 - vertex1));
    // A zero normal means the corners span no area, which leaves only the edges.
    bool aboveFace = normal != Vec3{};
    Vec3 nearest = vertex1;
    for (const auto& [from, to] : {std::pair(vertex1, vertex2), {vertex2, vertex3}, {vertex3, vertex1}}) {
        // Each edge must have the point on its inner side. Reversing the corners also flips the
        // normal, so either winding works.
        aboveFace = aboveFace && SignedDotProduct(to - from, point - from, normal) >= 0;
        const Vec3 onEdge = ProjectPointOnLineSegment(from, to, point);
        nearest = glm::distance(onEdge, point) < glm::distance(nearest, point) ? onEdge : nearest;
    }
    return aboveFace ? ProjectPointOnPlane(normal, vertex1, point) : nearest;
}

std::optional<Ray> PlanePlaneIntersection(Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                                          Vec3 plane2Position) {
    // For unit normals the value tested is the squared sine of the angle between the planes, so
    // this turns away planes within about 4.4 degrees of parallel.
    constexpr float NearlyParallel = 0.006F;
    const Vec3 lineVec = cross(plane1Normal, plane2Normal);
    // Lies in the second plane at right angles to the shared line, so following it from
    // plane2Position reaches a point on both planes.
    const Vec3 towardsLine = cross(plane2Normal, lineVec);
    if (std::abs(dot(plane1Normal, towardsLine)) <= NearlyParallel) {
        return std::nullopt;
    }
    // The dereference relies on the test above: the same dot product is the approach in
    // LinePlaneIntersection, so it cannot be zero here.
    return Ray{*LinePlaneIntersection(plane2Position, towardsLine, plane1Normal, plane1Position), lineVec};
}

std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    const float approach = dot(lineVec, planeNormal);
    // Parallel to the plane; a line lying within it also gets no answer.
    if (approach == 0) {
        return std::nullopt;
    }
    // The direction's length cancels out. From y = 10 along (0, -2, 0) to the plane y = 0, the
    // factor is -10 / -2 = 5. A negative factor is allowed, so the meeting may lie behind
    // linePoint.
    return linePoint + lineVec * (dot(planePoint - linePoint, planeNormal) / approach);
}

std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    const Vec3 offset = linePoint2 - linePoint1;
    const Vec3 normal = cross(lineVec1, lineVec2);
    // The offset has a part along the common normal when the lines pass each other at different
    // depths. A zero normal means they are parallel.
    if (std::abs(dot(offset, normal)) >= 1e-5F || normal == Vec3{}) {
        return std::nullopt;
    }
    // From the origin along (4, 0, 0), a line through (1, -1, 0) along y gives 4 / 16 = 0.25, so
    // they meet at x = 1.
    const float share = dot(cross(offset, lineVec2), normal) / dot(normal, normal);
    return share >= 0 && share <= 1 ? std::optional(linePoint1 + lineVec1 * share) : std::nullopt;
}

std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2) {
    const float a = dot(lineVec1, lineVec1);
    const float b = dot(lineVec1, lineVec2);
    const float e = dot(lineVec2, lineVec2);
    // Zero for parallel lines, which have no single closest pair.
    const float determinant = a * e - b * b;
    if (determinant == 0) {
        return std::nullopt;
    }
    const float c = dot(lineVec1, linePoint1 - linePoint2);
    const float f = dot(lineVec2, linePoint1 - linePoint2);
    return std::pair(linePoint1 + lineVec1 * ((b * f - c * e) / determinant),
                     linePoint2 + lineVec2 * ((a * f - c * b) / determinant));
}

// The direction must be a unit vector. With the centre 10 ahead and 3 aside and radius 5, the half
// chord is 4, giving 6 and 14. Distances are negative for meetings behind the origin.
std::optional<std::pair<float, float>> LineSphereIntersection(const Ray& ray, Vec3 center, float radius) {
    const Vec3 toCenter = center - ray.Origin;
    const float nearest = dot(toCenter, ray.Direction);
    const float squaredMiss = dot(toCenter, toCenter) - nearest * nearest;
    if (squaredMiss > radius * radius) {
        return std::nullopt;
    }
    const float halfChord = std::sqrt(radius * radius - squaredMiss);
    return std::pair(nearest - halfChord, nearest + halfChord);
}

// Parallel segments have no closest pair and so count as not crossing, even where they overlap.
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    const auto closest = ClosestPointsOnTwoLines(pointA1, Normalized(pointA2 - pointA1), pointB1,
                                                 Normalized(pointB2 - pointB1));
    return closest &&
           PointOnWhichSideOfLineSegment(pointA1, pointA2, closest->first) == SegmentSide::Within &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closest->second) == SegmentSide::Within;
}

// The order of the points decides which way the normal faces.
Plane PlaneFrom3Points(Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    return {Normalized(cross(pointB - pointA, pointC - pointA)), (pointA + pointB + pointC) / 3.0F};
}

bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    const Vec3 center = (rectA + rectC) / 2.0F;
    // The point must lie no further from the middle line than half the other side. In a 4 by 2
    // rectangle that means within 1 of the long middle line and within 2 of the short one.
    const auto withinBand = [&](Vec3 along, Vec3 across) {
        return glm::distance(ProjectPointOnLine(center, Normalized(along), point), point) <=
               glm::length(across) / 2;
    };
    return withinBand(rectB - rectA, rectD - rectA) && withinBand(rectD - rectA, rectB - rectA);
}

bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD) {
    const auto inside = [&](Vec3 point) { return IsPointInRectangle(point, rectA, rectC, rectB, rectD); };
    const auto crosses = [&](Vec3 from, Vec3 to) {
        return AreLineSegmentsCrossing(linePoint1, linePoint2, from, to);
    };
    // A segment with both ends outside can still pass through, and then it has to cross a side.
    return inside(linePoint1) || inside(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
           crosses(rectC, rectD) || crosses(rectD, rectA);
}

void LookRotationExtended(Pose& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp) {
    // Read from the right: the inverse first undoes the object's own frame, then the other
    // rotation applies the wanted one.
    target.Rotation =
        LookRotation(alignWithVector, alignWithNormal) * glm::inverse(LookRotation(customForward, customUp));
}

void PreciseAlign(Pose& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition) {
    LookRotationExtended(target, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // Must follow the rotation, since ToWorld has to see the new one; the gap that remains becomes
    // the shift.
    target.Position += alignWithPosition - target.ToWorld(trianglePosition);
}

void VectorsToTransform(Pose& target, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector) {
    target.Position = positionVector;
    target.Rotation = LookRotation(directionVector, normalVector);
}

float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2) {
    const Vec3 pointer = Flat(Global<RawInput>().MousePosition);
    return glm::distance(pointer,
                         ProjectPointOnLineSegment(OnScreen(linePoint1), OnScreen(linePoint2), pointer));
}

// Negative while the pointer is inside the circle.
float MouseDistanceToCircle(Vec3 point, float radius) {
    return glm::distance(Flat(Global<RawInput>().MousePosition), OnScreen(point)) - radius;
}

} // namespace Qingya::Velk::Math3D
