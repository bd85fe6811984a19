/*
 * Chains and inverts 2D affine transforms, treating points as row vectors, so the child's matrix
 * stands left of the parent's.
 */
#include "engine/types.h"

namespace engine {

namespace {
constexpr float kSingularDeterminant = 1e-12f;
}

AffineTransform AffineTransform::concat(const AffineTransform& p) const {
  return {a * p.a + b * p.c, a * p.b + b * p.d,          c * p.a + d * p.c,
          c * p.b + d * p.d, tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty};
}

AffineTransform AffineTransform::inverse() const {
  const float det = a * d - b * c;
  // A scale of 0 gives a determinant of 0, which cannot be divided by.
  if (std::fabs(det) < kSingularDeterminant) return identity();
  const float inv = 1.0f / det;
  // Scale 2 with tx 10 inverts to scale 0.5 with tx -5, taking 14 back to 2.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
