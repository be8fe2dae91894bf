#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/runtime.h"

// Each fuzz target defines this: libFuzzer calls it with every input, the replay driver with each file of a corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quorbit::fuzz {

// One runtime for the whole run, with the game's content types: a data folder of its own, which goes at exit, and
// the packed assets. Its log is silent, since the targets feed it damaged input at every call.
Runtime& TheRuntime();
const std::filesystem::path& DataFolder();

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quorbit::fuzz
