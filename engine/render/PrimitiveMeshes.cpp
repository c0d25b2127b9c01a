/*
 * Builds the vertices and indices of one unit primitive. BuildPrimitiveMesh picks a shape
 * function, which appends to a Builder's shared MeshData: vertices go in first, and the indices
 * they return, or their known order, then form the triangles. Winding follows from the vertex
 * normals, so shape functions need correct normals rather than a careful corner order. Round
 * shapes use rows of vertices around Y, while flat faces get corners of their own.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace hf {
namespace {
class Builder {
public:
    // Expects a multiple of 4, which makes `rings` even and puts a row of sphere vertices exactly
    // on the equator.
    explicit Builder(int segmentCount) : segments(segmentCount), rings(segmentCount / 2) {}
    const int segments;  // around the Y axis
    const int rings;     // pole to pole of a sphere
    MeshData data;

    std::uint32_t Vertex(glm::vec3 p, glm::vec3 n) {
        // Callers may pass normals of any length except zero, which cannot be normalized.
        data.vertices.push_back({p, glm::normalize(n)});
        return static_cast<std::uint32_t>(data.vertices.size() - 1);
    }
    // Orders the corners so the face points the way its vertex normals do.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = data.vertices;
        const glm::vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // Swapping two corners reverses the cross product. The three normals must broadly agree,
        // or their sum says nothing about which side is out.
        if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0.f) std::swap(b, c);
        data.indices.insert(data.indices.end(), {a, b, c});
    }
    // Corners must run around the edge in either direction, because the quad is split along its
    // a-c diagonal.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Rows of vertices around Y, each ring `segments + 1` long (the seam is duplicated).
    void Grid(std::uint32_t first, int rows) {
        // The rows must lie one after another from `first`, so the vertex below `a` is one stride
        // further on.
        const std::uint32_t stride = segments + 1;
        for (int r = 0; r + 1 < rows; ++r)
            for (int s = 0; s < segments; ++s) {
                const std::uint32_t a = first + r * stride + s;
                const std::uint32_t b = a + stride;
                // Rings that collapse to a pole give degenerate triangles; drop them.
                if (data.vertices[a].position == data.vertices[a + 1].position) Triangle(a, b + 1, b);
                else if (data.vertices[b].position == data.vertices[b + 1].position) Triangle(a, b, a + 1);
                else Quad(a, b, b + 1, a + 1);
            }
    }
    // The rim directly follows the centre vertex, which the index arithmetic below relies on. Its
    // last vertex repeats the first, closing the fan without a wrap-around.
    void Disc(float y, float radius, glm::vec3 normal) {
        const std::uint32_t centre = Vertex({0.f, y, 0.f}, normal);
        for (int s = 0; s <= segments; ++s) {
            const float phi = glm::two_pi<float>() * s / segments;
            Vertex({radius * std::cos(phi), y, radius * std::sin(phi)}, normal);
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
    }
};

glm::vec3 Around(float phi) { return {std::cos(phi), 0.f, std::sin(phi)}; }

void Box(Builder& b) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            glm::vec3 n{0.f};
            n[axis] = sign;
            glm::vec3 u{0.f}, v{0.f};
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            // Arguments may be evaluated in any order, so the storage order of the corners can
            // vary, but each index still names its own corner.
            b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n), b.Vertex(c - u + v, n));
        }
}

// A sphere of radius 0.5 split at the equator, the halves pushed `stretch` apart along Y.
void StretchedSphere(Builder& b, float stretch) {
    const std::uint32_t first = static_cast<std::uint32_t>(b.data.vertices.size());
    int rows = 0;
    for (int r = 0; r <= b.rings; ++r) {
        const float theta = glm::pi<float>() * r / b.rings;
        // With 24 segments there are 12 rings and the equator is r = 6. A stretched sphere emits
        // that row twice, and the band between the copies becomes the capsule's straight wall.
        const bool equator = r == b.rings / 2;
        for (int copy = 0; copy < (equator && stretch > 0.f ? 2 : 1); ++copy) {
            // The upper half and the first equator copy move up, the rest down. For a stretch of 1
            // the copies lie at y = 0.5 and -0.5 and the top pole at 0.5 + 0.5 = 1.
            const float half = r < b.rings / 2 || (equator && copy == 0) ? 0.5f : -0.5f;
            const float y = 0.5f * std::cos(theta) + half * stretch;
            for (int s = 0; s <= b.segments; ++s) {
                const float phi = glm::two_pi<float>() * s / b.segments;
                const glm::vec3 n = Around(phi) * std::sin(theta) + glm::vec3(0.f, std::cos(theta), 0.f);
                b.Vertex({n.x * 0.5f, y, n.z * 0.5f}, n);
            }
            ++rows;
        }
    }
    b.Grid(first, rows);
}

void Cylinder(Builder& b) {
    const std::uint32_t first = static_cast<std::uint32_t>(b.data.vertices.size());
    for (float y : {1.f, -1.f})
        for (int s = 0; s <= b.segments; ++s) {
            const glm::vec3 n = Around(glm::two_pi<float>() * s / b.segments);
            b.Vertex(n * 0.5f + glm::vec3(0.f, y, 0.f), n);
        }
    b.Grid(first, 2);
    // The caps have their own rim vertices, since sharing the wall's would give them sideways
    // normals and blur the edge.
    b.Disc(1.f, 0.5f, {0.f, 1.f, 0.f});
    b.Disc(-1.f, 0.5f, {0.f, -1.f, 0.f});
}

void Cone(Builder& b) {
    // Slope normal of a cone with base radius 0.5 and height 1.
    const auto slope = [](float phi) { return Around(phi) + glm::vec3(0.f, 0.5f, 0.f); };
    for (int s = 0; s < b.segments; ++s) {
        const float phi0 = glm::two_pi<float>() * s / b.segments;
        const float phi1 = glm::two_pi<float>() * (s + 1) / b.segments;
        // Each side has its own apex, with a normal halfway between its two edges, as one shared
        // apex could hold only a single normal.
        const std::uint32_t apex = b.Vertex({0.f, 0.5f, 0.f}, slope((phi0 + phi1) * 0.5f));
        const std::uint32_t p0 = b.Vertex(Around(phi0) * 0.5f - glm::vec3(0.f, 0.5f, 0.f), slope(phi0));
        const std::uint32_t p1 = b.Vertex(Around(phi1) * 0.5f - glm::vec3(0.f, 0.5f, 0.f), slope(phi1));
        b.Triangle(apex, p0, p1);
    }
    b.Disc(-0.5f, 0.5f, {0.f, -1.f, 0.f});
}

// Flat faces, each with its own corners so the edges stay sharp.
void Wedge(Builder& b) {
    const glm::vec3 left{-0.5f, -0.5f, 0.f}, right{0.5f, -0.5f, 0.f}, ridge{0.f, 0.5f, 0.f};
    const glm::vec3 back{0.f, 0.f, 0.5f};
    // Takes three or four corners in order around the face.
    const auto face = [&](glm::vec3 n, std::initializer_list<glm::vec3> corners) {
        std::vector<std::uint32_t> v;
        for (const glm::vec3& c : corners) v.push_back(b.Vertex(c, n));
        if (v.size() == 3) b.Triangle(v[0], v[1], v[2]);
        else b.Quad(v[0], v[1], v[2], v[3]);
    };
    face({0.f, -1.f, 0.f}, {left - back, right - back, right + back, left + back});
    // The roof normal is square to the slope from eave to ridge: (-1, 0.5) dot (0.5, 1) = 0.
    face({-1.f, 0.5f, 0.f}, {left - back, left + back, ridge + back, ridge - back});
    face({1.f, 0.5f, 0.f}, {right - back, ridge - back, ridge + back, right + back});
    face({0.f, 0.f, -1.f}, {left - back, ridge - back, right - back});
    face({0.f, 0.f, 1.f}, {left + back, right + back, ridge + back});
}

void Plane(Builder& b) {
    const glm::vec3 n{0.f, 1.f, 0.f};
    b.Quad(b.Vertex({-5.f, 0.f, -5.f}, n), b.Vertex({5.f, 0.f, -5.f}, n), b.Vertex({5.f, 0.f, 5.f}, n),
           b.Vertex({-5.f, 0.f, 5.f}, n));
}
}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveMesh mesh, int segments) {
    // Rounds down to a multiple of 4, but never below 4: 30 becomes 28, and 3 becomes 4.
    Builder b(std::max(segments / 4, 1) * 4);
    switch (mesh) {
        case PrimitiveMesh::Box: Box(b); break;
        case PrimitiveMesh::Sphere: StretchedSphere(b, 0.f); break;
        case PrimitiveMesh::Capsule: StretchedSphere(b, 1.f); break;
        case PrimitiveMesh::Cylinder: Cylinder(b); break;
        case PrimitiveMesh::Cone: Cone(b); break;
        case PrimitiveMesh::Plane: Plane(b); break;
        case PrimitiveMesh::Wedge: Wedge(b); break;
    }
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(b.data);
}

}  // namespace hf
