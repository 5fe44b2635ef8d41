/*
 * Each function captures its parameters by value and returns a closure that measures one point at
 * a time, so a shape outlives the arguments it was made from. Segments, polylines and polygons
 * share segment_distance(), while triangle() and arrow() are put together from other shapes. The
 * combining functions wrap whole shapes and call them again for each point, so the cost of a point
 * grows with the number of parts.
 */
#include "sprite_paint/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace sprite_paint {
namespace {

constexpr float c_two_pi = 6.28318530718f;

float segment_distance(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  // t is how far along the line the nearest point lies, 0 at a and 1 at b; the clamp makes points
  // past an end measure to that end, which rounds the caps. A segment of no length counts as the
  // single point a.
  const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - dx * t, py - dy * t);
}

}  // namespace

shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // Scaling by the smaller radius keeps the result from overstating. With radii 10 and 5, a
    // point 20 along x from the centre gives (2 - 1) * 5 = 5, where the true distance is 10.
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
  };
}

shape ring(float cx, float cy, float r, float half_width) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width; };
}

shape arc(float cx, float cy, float r, float from, float to, float half_width) {
  const float ax = cx + r * std::cos(from), ay = cy + r * std::sin(from);
  const float bx = cx + r * std::cos(to), by = cy + r * std::sin(to);
  return [=](float x, float y) {
    // atan2 answers in -pi..pi, so whole turns are added or taken until the angle can be compared
    // with `from` and `to`. For an arc from 3 to 4, an angle of -2.5 becomes 3.78 and falls
    // inside.
    float a = std::atan2(y - cy, x - cx);
    while (a < from) a += c_two_pi;
    while (a >= from + c_two_pi) a -= c_two_pi;
    if (a <= to) return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width;
    // Outside the span the nearest part of the arc is one of its two end points, and the distance
    // to them makes the round ends.
    return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by)) - half_width;
  };
}

shape rounded_box(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  // The half sizes are those of an inner box, smaller by the radius on each side; taking the
  // radius off the distance at the end puts the edge back with rounded corners.
  const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    // The first term measures outside the inner box, the second inside it. For a box from 0 to 10
    // with radius 2, the point (11, 5) gives 3 + 0 - 2 = 1 and the centre gives 0 - 3 - 2 = -5.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

shape segment(float ax, float ay, float bx, float by, float half_width) {
  return [=](float x, float y) { return segment_distance(x, y, ax, ay, bx, by) - half_width; };
}

shape polyline(std::vector<point> points, float half_width) {
  return [points = std::move(points), half_width](float x, float y) {
    // With fewer than two points this value stands, and the line covers nothing.
    float d = 1e9f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      d = std::min(d, segment_distance(x, y, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y));
    return d - half_width;
  };
}

shape triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return polygon({{ax, ay}, {bx, by}, {cx, cy}});
}

shape polygon(std::vector<point> v) {
  return [v = std::move(v)](float x, float y) {
    // The nearest edge gives the distance; crossings of a ray towards +x give the side.
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is measured too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      d = std::min(d, segment_distance(x, y, v[i].x, v[i].y, v[j].x, v[j].y));
      const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y, wx = x - v[i].x, wy = y - v[i].y;
      // An edge counts only when y lies between its ends, one end included and the other not, so a
      // ray through a shared corner is not counted twice. c3 tells on which side of the edge the
      // point lies.
      const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return inside ? -d : d;
  };
}

shape sharp_polygon(std::vector<point> v) {
  float area = 0.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) area += v[j].x * v[i].y - v[i].x * v[j].y;
  // The sum is twice the signed area, and its sign tells which way round the points run: (0,0),
  // (1,0), (1,1), (0,1) gives 2. The factor makes the inside negative for either order.
  const float orient = area >= 0 ? 1.0f : -1.0f;
  return [v = std::move(v), orient](float x, float y) {
    float d = -1e9f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const float ex = v[i].x - v[j].x, ey = v[i].y - v[j].y, len = std::hypot(ex, ey);
      // The largest of the distances to the edge lines decides, so a point must be behind every
      // edge to be inside. Repeated points make an edge with no direction, which is skipped.
      if (len > 0) d = std::max(d, orient * ((x - v[j].x) * ey - (y - v[j].y) * ex) / len);
    }
    return d;
  };
}

shape arrow(float tx, float ty, float hx, float hy, float half_width, float head) {
  const float len = std::hypot(hx - tx, hy - ty);
  const float ux = (hx - tx) / len, uy = (hy - ty) / len;
  const float bx = hx - ux * head, by = hy - uy * head;  // where the tip meets the shaft
  // The tip's base reaches 0.75 of `head` to each side of the shaft: a head of 8 is 12 wide.
  const float px = -uy * head * 0.75f, py = ux * head * 0.75f;
  return unite({segment(tx, ty, bx, by, half_width), triangle(hx, hy, bx + px, by + py, bx - px, by - py)});
}

shape unite(std::vector<shape> parts) {
  return [parts = std::move(parts)](float x, float y) {
    float d = 1e9f;
    // The nearest part wins; with no parts the distance stays huge and nothing is painted.
    for (const auto& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

shape intersect(shape a, shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

shape subtract(shape from, shape hole) {
  // Negating the hole swaps its inside and outside. A point 5 deep in `from` and 2 deep in the
  // hole gives max(-5, 2) = 2, which is outside.
  return [from = std::move(from), hole = std::move(hole)](float x, float y) { return std::max(from(x, y), -hole(x, y)); };
}

shape grow(shape s, float amount) {
  return [s = std::move(s), amount](float x, float y) { return s(x, y) - amount; };
}

}  // namespace sprite_paint
