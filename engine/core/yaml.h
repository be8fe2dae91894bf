#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace quorbit {

// `file` names the text in error messages. Bad syntax and repeated keys throw a ContentError.
Node ParseYaml(std::string_view text, std::string file);

}  // namespace quorbit
