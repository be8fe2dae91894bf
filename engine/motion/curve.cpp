/*
 * Reads an authored curve and evaluates it as a cubic Hermite spline. Reading insists on strictly
 * rising times, which the search for the key and the division by the span need. A curve without
 * keys is 0 everywhere.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/core/node_reader.h"
#include "engine/core/node_writer.h"

namespace quorbit {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float blend = t * t * (3 - 2 * t);
  // Zero at both keys, so it only bends the path between them. The slopes are per unit of time,
  // hence the span.
  const float slopes = t * (t - 1) * ((t - 1) * from.outSlope + t * next->inSlope);
  return from.value + (next->value - from.value) * blend + span * slopes;
}

Curve Codec<Curve>::Read(const Node& node, NodeReader& reader) {
  Curve curve{{}};
  for (const Node& item : node.AsList()) {
    auto numbers = reader.Read<std::vector<float>>(item);
    if (numbers.size() < 2 || numbers.size() > 4) item.Refuse("a key such as [time, value] or [time, value, slope]");
    if (!curve.keys.empty() && numbers[0] <= curve.keys.back().time) item.Refuse("a key later than the one before");
    if (numbers.size() == 2) numbers.push_back(0);
    // Three numbers give one slope for both sides: [0, 1, 2] has slope 2 in and 2 out.
    curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers.back()});
  }
  return curve;
}

Node Codec<Curve>::Write(const Curve& value) {
  std::vector<std::vector<float>> keys;
  for (const Curve::Key& key : value.keys) keys.push_back({key.time, key.value, key.inSlope, key.outSlope});
  return ToNode(keys);
}

}  // namespace quorbit
