#pragma once

#include <memory>

namespace Engine {

class Mesh;
class Node;

/// The ready-made solids. All are centred on the origin with normals pointing outward:
/// - Sphere: radius 0.5.
/// - Capsule: radius 0.5, 2 tall along y (two half spheres joined by a straight part 1 long).
/// - Cylinder: radius 0.5, 2 tall along y, closed by flat caps.
/// - Cube: side 1.
/// - Plane: 10 by 10 in x and z, facing +y, cut into 10 by 10 squares.
/// - Quad: 1 by 1 in x and y, facing -z (towards a camera that looks along +z).
enum class PrimitiveShape { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// The shape's name, which its node and mesh also carry.
const char* PrimitiveShapeName(PrimitiveShape shape);

/// The shape's built-in mesh, with normals and texture coordinates, made on first use and then shared by every
/// caller: copy it before changing it.
const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveShape shape);

/// A new node named after the shape, with a mesh renderer that draws its built-in mesh with the default material.
Node& CreatePrimitive(PrimitiveShape shape, Node* parent = nullptr);

}  // namespace Engine
