/*
 * Reads anchors from a list of two or four numbers or from dashed words, and writes them as four
 * numbers.
 */
#include "engine/scene/anchors.h"

#include "engine/core/node_reader.h"
#include "engine/core/node_writer.h"

namespace quorbit {

Anchors Codec<Anchors>::Read(const Node& node, NodeReader& reader) {
  constexpr std::string_view kExpected = "an anchor such as top-left, bottom-wide, fill or [0.5, 1]";
  if (node.IsList()) {
    const auto numbers = reader.Read<std::vector<float>>(node);
    if (numbers.size() != 2 && numbers.size() != 4) node.Refuse(kExpected);
    // With two numbers both corners are the same pair: [0.5, 1] gives (0.5, 1) twice.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
  }

  Anchors anchors;
  // Words apply in turn over a centred start, so an axis that no word names stays at 0.5. For
  // bottom-wide, y becomes 0 to 0 and x becomes 0 to 1.
  for (const std::string& word : Split(node.AsScalar(kExpected), '-')) {
    if (word == "left" || word == "right") {
      anchors.min.x = anchors.max.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      anchors.min.y = anchors.max.y = word == "top";
    } else if (word == "wide" || word == "tall") {
      // The comparison picks the axis: 0, x, for wide and 1, y, for tall.
      anchors.min[word == "tall"] = 0;
      anchors.max[word == "tall"] = 1;
    } else if (word == "fill") {
      anchors = {Vec2(0), Vec2(1)};
    } else if (word != "center") {
      node.Refuse(kExpected);
    }
  }
  return anchors;
}

Node Codec<Anchors>::Write(const Anchors& value) {
  return ToNode(std::vector{value.min.x, value.min.y, value.max.x, value.max.y});
}

}  // namespace quorbit
