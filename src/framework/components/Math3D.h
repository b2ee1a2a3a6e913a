#pragma once

#include "platform/space/Pose.h"

#include <optional>
#include <utility>

// Geometry in space. A line is a point and a direction, a plane a normal and a point; where there may be
// no answer, there is none.
namespace Qingya::Velk::Math3D {

// Vectors and rotations.
Vec3 AddVectorLength(Vec3 vector, float size);
Vec3 SetVectorLength(Vec3 vector, float size);
inline Quat SubtractRotation(Quat b, Quat a) {
    return glm::inverse(a) * b;
}
inline Vec3 GetForwardVector(Quat q) {
    return q * WorldForward;
}
inline Vec3 GetUpVector(Quat q) {
    return q * WorldUp;
}
inline Vec3 GetRightVector(Quat q) {
    return q * WorldRight;
}
inline Quat QuaternionFromMatrix(const glm::mat4& m) {
    return LookRotation(m[2], m[1]);
}
inline Vec3 PositionFromMatrix(const glm::mat4& m) {
    return m[3];
}

// Angles: the signed one in degrees, the others in radians between unit vectors.
float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
float AngleVectorPlane(Vec3 vector, Vec3 normal);
float DotProductAngle(Vec3 vec1, Vec3 vec2);

// Projections, onto unit directions and normals.
enum class SegmentSide { Within, BeforeFirst, BeyondSecond };
SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
Vec3 ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point);

// Meetings. Two lines meet only within the length of the first direction; a ray meets a sphere at two
// distances, the nearer first.
std::optional<Ray> PlanePlaneIntersection(Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                                          Vec3 plane2Position);
std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint);
std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2);
std::optional<std::pair<float, float>> LineSphereIntersection(const Ray& ray, Vec3 center, float radius);
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);

// Through the triangle's centroid.
Plane PlaneFrom3Points(Vec3 pointA, Vec3 pointB, Vec3 pointC);

// A, B, C and D go round the rectangle. Mind the order of the first one's corners.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);

// Placing an object so that a direction and a normal of its own line up with those given.
void LookRotationExtended(Pose& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp);
void PreciseAlign(Pose& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition);
void VectorsToTransform(Pose& target, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector);

// Pixels from the pointer, through the main camera.
float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2);
float MouseDistanceToCircle(Vec3 point, float radius);

} // namespace Qingya::Velk::Math3D
