/*
 * Gives the playset library static functions that keep no state between calls and work on the
 * nodes, renderers and boxes handed to them. World bounds pass through RendererBox, which turns an
 * empty box into a point, and then Union, which joins them; MatchBounds relies on such
 * measurements to size, turn and centre one node on another. Local mesh bounds carry box corners
 * through world space into a chosen node's space. Clipping works on side codes: ComputeOutCode
 * places a point against the box, CalculateIntersection moves it onto one edge, and ClipSegment
 * repeats both until the segment is accepted or rejected.
 */
#include "playset/pieces/props/utils/utility_extensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace KavoPlayset::Utils {

namespace {

// An exact test on all three axes, so a flat box or a line with one non-zero extent still counts
// as having a size.
bool IsZeroSize(const Engine::Bounds& box) {
    return box.Extents == Engine::Vector3(0.0f);
}

Engine::Bounds PointBox(Engine::Vector3 point) {
    return {point, Engine::Vector3(0.0f)};
}

// Names single codes only: a combination such as Right and Top, 10, comes out as "Unknown".
const char* OutCodeName(int code) {
    switch (code) {
        case UtilityExtensions::Inside:
            return "Inside";
        case UtilityExtensions::Left:
            return "Left";
        case UtilityExtensions::Right:
            return "Right";
        case UtilityExtensions::Bottom:
            return "Bottom";
        case UtilityExtensions::Top:
            return "Top";
        default:
            return "Unknown";
    }
}

/// The four x-y corners of a box at its centre z.
std::vector<Engine::Vector3> Corners2D(const Engine::Bounds& box) {
    Engine::Vector3 min = box.Min();
    Engine::Vector3 max = box.Max();
    float z = box.Center.z;
    return {{min.x, min.y, z}, {max.x, max.y, z}, {min.x, max.y, z}, {max.x, min.y, z}};
}

}  // namespace

// Nodes

Engine::MeshRenderer& UtilityExtensions::AddDefaultRenderer(Engine::Node& node, Engine::PrimitiveShape primitive) {
    auto* renderer = node.GetComponent<Engine::MeshRenderer>();
    // The defaults go only to a renderer created here; one that was already on the node keeps its
    // own settings.
    if (!renderer) {
        renderer = &node.AddComponent<Engine::MeshRenderer>();
        SetDefaults(*renderer);
    }
    // A mesh already set is kept, whatever shape primitive asks for.
    if (!renderer->GetMesh()) {
        Engine::Node& temporary = Engine::CreatePrimitive(primitive);
        renderer->SetMesh(temporary.GetComponent<Engine::MeshRenderer>()->GetMesh());
        // Switched off first, so that it is neither drawn nor found by scene searches before it goes.
        temporary.SetActive(false);
        Engine::Node::Destroy(temporary);
    }
    return *renderer;
}

void UtilityExtensions::SetDefaults(Engine::Renderer& renderer) {
    renderer.SetShadowCasting(Engine::ShadowCasting::Off);
    renderer.SetReceiveShadows(false);
    renderer.SetReflectionProbes(Engine::ProbeBlending::Off);
    renderer.SetLightProbes(Engine::ProbeBlending::Off);
    renderer.SetMotionVectors(Engine::MotionVectors::Never);
}

void UtilityExtensions::SetLayer(Engine::Node& node, int layer, bool recursive) {
    node.SetLayer(layer);
    if (!recursive)
        return;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        SetLayer(node.Child(i), layer, true);
}

Engine::Node& UtilityExtensions::AffixTo(Engine::Node& node, Engine::Node* parent) {
    node.SetParent(parent);
    // The pose is reset only under a parent, after SetParent, because local values are relative to
    // it. For a node without one they would be world values, and the reset would move it to the
    // world origin.
    if (!node.Parent())
        return node;
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    // The scalar part comes first, so this is the identity rotation.
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    return node;
}

void UtilityExtensions::SortChildren(Engine::Node& node) {
    // The children are copied out first, because SetSiblingIndex reorders the very list that Child
    // reads from.
    std::vector<Engine::Node*> children;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        children.push_back(&node.Child(i));
    // Names compare character by character, so "Part10" comes before "Part2".
    std::stable_sort(children.begin(), children.end(),
                     [](const Engine::Node* a, const Engine::Node* b) { return a->Name() < b->Name(); });
    // Indices are handed out in rising order, so placing a child does not disturb those already
    // put before it.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetSiblingIndex(static_cast<int>(i));
}

void UtilityExtensions::MatchBounds(Engine::Node& target, Engine::Node& source) {
    Engine::Quaternion sourceRotation = source.Rotation();
    // The source is measured upright, since an axis-aligned box grows or swaps sides with a turn:
    // a 2 by 1 shape turned 90 degrees would measure 1 by 2. Its rotation is put back straight
    // after the measurement.
    source.SetRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Bounds sourceBox = CalculateRendererBounds<Engine::MeshRenderer>(source);
    source.SetRotation(sourceRotation);
    // With scale 1 the measured size is the size per unit of scale, so the ratio below is the
    // scale to set: a source 4 wide over a target 2 wide gives 2.
    target.SetLocalScale(Engine::Vector3(1.0f));
    target.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Bounds targetBox = CalculateRendererBounds<Engine::MeshRenderer>(target);
    Engine::Vector3 sourceSize = sourceBox.Size();
    Engine::Vector3 targetSize = targetBox.Size();
    // A target with no width or no height stays at scale 1, which avoids a division by zero.
    if (targetSize.x != 0.0f && targetSize.y != 0.0f)
        target.SetLocalScale({sourceSize.x / targetSize.x, sourceSize.y / targetSize.y, 1.0f});
    // Both boxes are measured again: the source has its turn back, and scaling moves the target's
    // centre when its mesh does not sit centred on the node.
    sourceBox = CalculateRendererBounds<Engine::MeshRenderer>(source);
    targetBox = CalculateRendererBounds<Engine::MeshRenderer>(target);
    float degrees = source.EulerAngles().z;
    Engine::Vector3 pivot = targetBox.Center;
    Engine::Quaternion turn = Engine::Math::AngleAxis(degrees, {0.0f, 0.0f, 1.0f});
    // Turning about the box centre leaves that point where it is, so targetBox.Center still holds
    // for the final shift. Position and rotation must both change, or the target would swing about
    // its node's origin instead.
    target.SetPosition(RotateAround(target.Position(), pivot, turn));
    target.SetRotation(turn * target.Rotation());
    target.SetPosition(target.Position() + (sourceBox.Center - targetBox.Center));
}

Engine::Vector3 UtilityExtensions::RotateAround(Engine::Vector3 point, Engine::Vector3 pivot,
                                                const Engine::Quaternion& rotation) {
    // Only the offset from the pivot is turned: (2, 0, 0) about (1, 0, 0) by 90 degrees round z
    // has offset (1, 0, 0), which becomes (0, 1, 0) and lands on (1, 1, 0).
    return pivot + rotation * (point - pivot);
}

Engine::Vector3 UtilityExtensions::RotateAroundZ(Engine::Vector3 point, Engine::Vector3 pivot, float degrees) {
    return RotateAround(point, pivot, Engine::Math::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
}

Engine::Vector2 UtilityExtensions::RotateAroundZ(Engine::Vector2 point, Engine::Vector2 pivot, float degrees) {
    Engine::Vector3 turned = RotateAroundZ(Engine::Vector3(point, 0.0f), Engine::Vector3(pivot, 0.0f), degrees);
    return {turned.x, turned.y};
}

// Alpha counts as well, so two colours that differ only in opacity are not equal.
bool UtilityExtensions::EqualTo(Engine::Color32 a, Engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Bounds

Engine::Bounds UtilityExtensions::RendererBox(const Engine::Renderer& renderer) {
    Engine::Bounds box = renderer.WorldBounds();
    // A box without size keeps no say over its place: the node's position stands in for its
    // centre, so that centre cannot stretch a union.
    return IsZeroSize(box) ? PointBox(renderer.GetNode().Position()) : box;
}

Engine::Bounds UtilityExtensions::Union(const std::vector<Engine::Bounds>& boxes, Engine::Vector3 fallback) {
    if (boxes.empty())
        return PointBox(fallback);
    // Starting from the first box rather than a default one keeps the world origin out of the
    // result: boxes spanning x 5 to 6 and 8 to 9 give 5 to 9, not 0 to 9.
    Engine::Bounds result = boxes.front();
    for (const Engine::Bounds& box : boxes)
        result.Encapsulate(box);
    return result;
}

Engine::Bounds UtilityExtensions::CalcLocalMeshBounds2D(const Engine::MeshRenderer& renderer,
                                                        const Engine::Node* relativeTo) {
    const Engine::Node& space = relativeTo ? *relativeTo : renderer.GetNode();
    const Engine::Node& node = renderer.GetNode();
    const std::shared_ptr<Engine::Mesh>& mesh = renderer.GetMesh();
    // Without a mesh the renderer still counts, as the point where its node lies in the chosen
    // space.
    if (!mesh)
        return PointBox(space.InverseTransformPoint(node.Position()));
    std::vector<Engine::Vector3> corners = Corners2D(mesh->GetBounds());
    // Corners go from mesh space to world and from there into the target space. All four are
    // needed, because after a turn between the two spaces any of them can be the outermost.
    Engine::Bounds box = PointBox(space.InverseTransformPoint(node.TransformPoint(corners.front())));
    for (const Engine::Vector3& corner : corners)
        box.Encapsulate(space.InverseTransformPoint(node.TransformPoint(corner)));
    return box;
}

Engine::Bounds UtilityExtensions::CalculateLocalMeshBounds2D(const Engine::Node& node, const Engine::Node* relativeTo) {
    // The shared space is settled before the loop. Passing a null relativeTo on would measure each
    // renderer in its own node's space, and boxes from different spaces cannot be joined.
    const Engine::Node& space = relativeTo ? *relativeTo : node;
    std::vector<Engine::Bounds> boxes;
    for (Engine::MeshRenderer* renderer : node.GetComponentsInChildren<Engine::MeshRenderer>(true))
        boxes.push_back(CalcLocalMeshBounds2D(*renderer, &space));
    return Union(boxes, space.InverseTransformPoint(node.Position()));
}

Engine::Bounds UtilityExtensions::CalcFullBounds(KavoMesh::MeshAnimator& animator) {
    const Engine::Node& node = animator.GetNode();
    // The union grows from the node's position, so that point belongs to the result even when the
    // meshes lie far from it. It is also the whole result when there is no animation or no frames.
    Engine::Bounds result = PointBox(node.Position());
    KavoMesh::MeshAnimation* animation = animator.Animation();
    if (!animation || !animation->Frames())
        return result;
    for (const KavoMesh::MeshAnimationFrame& frame : *animation->Frames()) {
        for (size_t layer = 0; layer < frame.m_Meshes.size(); ++layer) {
            std::shared_ptr<Engine::Mesh> mesh = frame.GetMesh(static_cast<int>(layer));
            if (!mesh)
                continue;
            // Every mesh box reaches z 1: its corner search starts there.
            Engine::Bounds local = mesh->GetBounds();
            // A mesh flat at z 0 gets min.z 0 and max.z 1. The two mixed corners below take z 0
            // whatever the mesh's depth.
            Engine::Vector3 min = glm::min(local.Min(), Engine::Vector3(local.Min().x, local.Min().y, 1.0f));
            Engine::Vector3 max = glm::max(local.Max(), Engine::Vector3(local.Max().x, local.Max().y, 1.0f));
            for (Engine::Vector3 corner :
                 {min, max, Engine::Vector3(min.x, max.y, 0.0f), Engine::Vector3(max.x, min.y, 0.0f)})
                result.Encapsulate(node.TransformPoint(corner));
        }
    }
    return result;
}

// Joins the multiplexer's own position with the full box of each animator that is set; empty
// references are skipped.
Engine::Bounds UtilityExtensions::CalcFullBounds(KavoMesh::MeshAnimatorMultiplexer& multiplexer) {
    Engine::Bounds result = PointBox(multiplexer.GetNode().Position());
    for (const Engine::Ref<KavoMesh::MeshAnimator>& animator : multiplexer.Animators())
        if (animator)
            result.Encapsulate(CalcFullBounds(*animator.Get()));
    return result;
}

Engine::Bounds UtilityExtensions::BoundsAtZ(const Engine::Camera& camera, float z) {
    // The depth is taken along world z, which fits a camera looking along positive z: from z -10
    // to a plane at z 0 it is 10.
    float depth = z - camera.GetNode().Position().z;
    Engine::Vector3 bottomLeft = camera.ViewportToWorldPoint({0.0f, 0.0f, depth});
    Engine::Vector3 topRight = camera.ViewportToWorldPoint({1.0f, 1.0f, depth});
    // The viewport corners need not come out as smallest and largest in world space: a camera
    // rolled half a turn swaps them. Sorting each axis keeps the extents from turning negative.
    return Engine::Bounds::FromMinMax(glm::min(bottomLeft, topRight), glm::max(bottomLeft, topRight));
}

bool UtilityExtensions::Intersects2D(Engine::Bounds a, Engine::Bounds b) {
    // With equal centres the z spans must overlap, which leaves x and y to decide. Both boxes are
    // copies, so the caller's box does not move.
    b.Center.z = a.Center.z;
    return a.Intersects(b);
}

bool UtilityExtensions::Contains2D(const Engine::Bounds& box, Engine::Vector2 point) {
    // The box's own centre z passes the depth test even for a box without depth.
    return box.Contains({point.x, point.y, box.Center.z});
}

bool UtilityExtensions::Contains2D(const Engine::Bounds& box, Engine::Vector3 point) {
    return Contains2D(box, Engine::Vector2(point.x, point.y));
}

bool UtilityExtensions::Contains2D(const Engine::Bounds& box, const Engine::Bounds& other) {
    // Four corners settle it: both boxes are axis aligned, so once the corners are inside,
    // everything between them is too.
    std::vector<Engine::Vector3> corners = Corners2D(FlattenBounds(other, box.Center.z));
    return std::all_of(corners.begin(), corners.end(),
                       [&box](const Engine::Vector3& corner) { return Contains2D(box, corner); });
}

Engine::Bounds UtilityExtensions::FlattenBounds(Engine::Bounds box, float z) {
    box.Center.z = z;
    box.Extents.z = 0.0f;
    return box;
}

// Areas

float UtilityExtensions::TriangleArea(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c) {
    // The cross product's length is the area of the parallelogram, twice the triangle: legs of 4
    // and 3 at a right angle give 12, halved to 6.
    return 0.5f * glm::length(glm::cross(b - a, c - a));
}

float UtilityExtensions::Area(const Engine::MeshRenderer& renderer) {
    return Area(renderer.GetMesh().get(), &renderer.GetNode());
}

// Vertices are carried to world space before measuring, so the node's scale counts: doubling x and
// y makes a flat mesh's area four times as large. A null mesh or node gives 0.
float UtilityExtensions::Area(const Engine::Mesh* mesh, const Engine::Node* node) {
    if (!mesh || !node)
        return 0.0f;
    const std::vector<Engine::Vector3>& vertices = mesh->Vertices();
    const std::vector<uint32_t>& indices = mesh->Indices();
    float area = 0.0f;
    // Steps through whole triangles and ignores a leftover index or two. Adding to i, rather than
    // subtracting from the unsigned size, keeps an empty list from wrapping round to a huge limit.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += TriangleArea(node->TransformPoint(vertices[indices[i]]), node->TransformPoint(vertices[indices[i + 1]]),
                             node->TransformPoint(vertices[indices[i + 2]]));
    return area;
}

// Measures in the mesh's own space, so no node scale enters the result.
float UtilityExtensions::Area(const Engine::Mesh* mesh) {
    if (!mesh)
        return 0.0f;
    const std::vector<Engine::Vector3>& vertices = mesh->Vertices();
    const std::vector<uint32_t>& indices = mesh->Indices();
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += TriangleArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    return area;
}

// Line clipping

int UtilityExtensions::ComputeOutCode(Engine::Vector2 point, const Engine::Bounds& box) {
    // The comparisons are strict, so a point on an edge is inside. Each axis sets at most one
    // flag: for a box from 0 to 10, the point (12, 15) gives Right and Top, 2 + 8 = 10.
    Engine::Vector3 min = box.Min();
    Engine::Vector3 max = box.Max();
    int code = Inside;
    if (point.x < min.x)
        code |= Left;
    else if (point.x > max.x)
        code |= Right;
    if (point.y < min.y)
        code |= Bottom;
    else if (point.y > max.y)
        code |= Top;
    return code;
}

Engine::Vector2 UtilityExtensions::CalculateIntersection(const Engine::Bounds& box, Engine::Vector2 p0,
                                                         Engine::Vector2 p1, int clipTo) {
    Engine::Vector3 min = box.Min();
    Engine::Vector3 max = box.Max();
    // Only the first matching edge is handled, y before x, so a corner code needs a further call.
    // The division requires ends that differ on the axis being clipped; ClipSegment ensures this
    // by rejecting ends that share a side first. With p0 (0, 0), p1 (4, 8) and a top at 4, x is 4
    // / 8 * 4 = 2, giving (2, 4).
    if (HasFlag(clipTo, Top))
        return {p0.x + (p1.x - p0.x) / (p1.y - p0.y) * (max.y - p0.y), max.y};
    if (HasFlag(clipTo, Bottom))
        return {p0.x + (p1.x - p0.x) / (p1.y - p0.y) * (min.y - p0.y), min.y};
    if (HasFlag(clipTo, Right))
        return {max.x, p0.y + (p1.y - p0.y) / (p1.x - p0.x) * (max.x - p0.x)};
    if (HasFlag(clipTo, Left))
        return {min.x, p0.y + (p1.y - p0.y) / (p1.x - p0.x) * (min.x - p0.x)};
    // Reached when none of the four side flags is set, which includes Inside.
    throw std::out_of_range(std::string("clipTo = ") + OutCodeName(clipTo));
}

bool UtilityExtensions::ClipSegment(const Engine::Bounds& box, Engine::Vector2& p0, Engine::Vector2& p1) {
    int code0 = ComputeOutCode(p0, box);
    int code1 = ComputeOutCode(p1, box);
    while (true) {
        if (code0 == Inside && code1 == Inside)
            return true;
        // A shared flag means both ends lie beyond the same edge, so nothing between them can
        // reach the box.
        if ((code0 & code1) != 0)
            return false;
        // One end moves to one edge per pass. For a box from 0 to 10, the segment (-5, 5) to (15,
        // 5) first gets p0 at (0, 5), then p1 at (10, 5). A rejected segment may already have been
        // changed: (-4, 8) to (4, 16) fails only after p0 has moved to (0, 12).
        if (code0 != Inside) {
            p0 = CalculateIntersection(box, p0, p1, code0);
            code0 = ComputeOutCode(p0, box);
        } else {
            p1 = CalculateIntersection(box, p0, p1, code1);
            code1 = ComputeOutCode(p1, box);
        }
    }
}

bool UtilityExtensions::ClipLine2D(const Engine::Bounds& box, Engine::Vector3& p0, Engine::Vector3& p1) {
    // Clipping works on copies, because ClipSegment may move its points before it fails.
    Engine::Vector2 a{p0.x, p0.y};
    Engine::Vector2 b{p1.x, p1.y};
    if (!ClipSegment(box, a, b))
        return false;
    p0 = {a.x, a.y, p0.z};
    p1 = {b.x, b.y, p1.z};
    return true;
}

}  // namespace KavoPlayset::Utils
