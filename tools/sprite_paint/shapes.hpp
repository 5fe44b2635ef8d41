#pragma once
// Shapes as signed distances from a point (negative inside). No shape's distance overstates the
// true one, which is what lets a canvas skip the sampling away from edges; grow() and the
// combinations keep that.
#include <functional>
#include <vector>

namespace sprite_paint {

struct point {
  float x = 0, y = 0;
};

using shape = std::function<float(float x, float y)>;

shape circle(float cx, float cy, float r);
// Exact in sign only: away from the edge its distance falls short of the true one.
shape ellipse(float cx, float cy, float rx, float ry);
shape ring(float cx, float cy, float r, float half_width);
// The part of a ring between two angles (radians, from +x towards +y), with round ends.
shape arc(float cx, float cy, float r, float from, float to, float half_width);
shape rounded_box(float x0, float y0, float x1, float y1, float radius);
// A capsule round the line from a to b.
shape segment(float ax, float ay, float bx, float by, float half_width);
shape polyline(std::vector<point> points, float half_width);
shape triangle(float ax, float ay, float bx, float by, float cx, float cy);
// Any simple polygon, convex or not, its points in order either way round.
shape polygon(std::vector<point> points);
// A convex polygon as the meeting of its edges' half-planes: the same inside as polygon(), but
// grown it keeps sharp corners where polygon() rounds them.
shape sharp_polygon(std::vector<point> points);
// A shaft from the tail to the head, ending in a triangular tip `head` long.
shape arrow(float tx, float ty, float hx, float hy, float half_width, float head);

shape unite(std::vector<shape> parts);
shape intersect(shape a, shape b);
shape subtract(shape from, shape hole);
// Moves the edge outwards by `amount`; a negative amount shrinks the shape.
shape grow(shape s, float amount);

}  // namespace sprite_paint
