#pragma once

#include <cstdint>
#include <string>

// For spelling out streams by hand, as the published format describes them.
namespace quorbit::nrbf_bytes {

inline std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }
inline std::string Int(std::int32_t value) {
  return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}
inline std::string Name(const std::string& text) { return Byte(static_cast<int>(text.size())) + text; }

inline std::string Text(int id, const std::string& text) { return Byte(6) + Int(id) + Name(text); }
inline std::string Reference(int id) { return Byte(9) + Int(id); }
inline std::string ObjectArray(int id, int length) { return Byte(16) + Int(id) + Int(length); }

// Its root is the object 1.
inline std::string Stream(const std::string& records) {
  return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Byte(11);
}

}  // namespace quorbit::nrbf_bytes
