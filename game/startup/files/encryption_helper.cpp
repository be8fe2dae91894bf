#include "game/startup/files/encryption_helper.h"

#include <cstdint>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"

namespace quorbit {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kLeastSaltBytes = 8;
constexpr char32_t kReplacement = 0xFFFD;

// Code points outside these are not characters, and bytes that spell them become the replacement character.
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsSurrogate(char32_t code) { return code >= kFirstSurrogate && code <= kLastSurrogate; }

// How a lead byte announces a longer sequence: its high bits, the bytes that follow, the least code it may spell.
struct LeadByte {
  std::uint8_t mask;
  std::uint8_t bits;
  int following;
  char32_t least;
};
constexpr LeadByte kLeadBytes[] = {{0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, kFirstSupplementary}};

// The character that begins at `at`, which moves past it. A broken sequence yields one replacement character for its
// first byte, and reading goes on after that byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  for (const LeadByte& kind : kLeadBytes) {
    if ((lead & kind.mask) != kind.bits) continue;
    char32_t code = lead & static_cast<std::uint8_t>(~kind.mask);
    std::size_t next = at;
    for (int i = 0; i < kind.following; ++i, ++next) {
      if (next >= text.size() || (static_cast<std::uint8_t>(text[next]) & 0xC0) != 0x80) return kReplacement;
      code = code << 6 | (static_cast<std::uint8_t>(text[next]) & 0x3F);
    }
    if (code < kind.least || code > kLastCodePoint || IsSurrogate(code)) return kReplacement;
    at = next;
    return code;
  }
  return kReplacement;
}

void PutUnit(std::string& bytes, char32_t unit) {
  bytes += static_cast<char>(unit & 0xFF);
  bytes += static_cast<char>(unit >> 8);
}

std::string ToUtf16(std::string_view text) {
  std::string bytes;
  bytes.reserve(2 * text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code < kFirstSupplementary) {
      PutUnit(bytes, code);
    } else {
      const char32_t offset = code - kFirstSupplementary;
      PutUnit(bytes, kFirstSurrogate + (offset >> 10));
      PutUnit(bytes, kFirstLowSurrogate + (offset & 0x3FF));
    }
  }
  return bytes;
}

void PutUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < kFirstSupplementary) {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A lone surrogate, or an odd byte at the end, becomes the replacement character.
std::string FromUtf16(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<std::uint8_t>(bytes[2 * i]) | static_cast<std::uint8_t>(bytes[2 * i + 1])
                                                                               << 8);
  };
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t high = unit(i);
    if (!IsSurrogate(high)) {
      PutUtf8(text, high);
    } else if (high < kFirstLowSurrogate && i + 1 < units && unit(i + 1) >= kFirstLowSurrogate &&
               unit(i + 1) <= kLastSurrogate) {
      PutUtf8(text, kFirstSupplementary + ((high - kFirstSurrogate) << 10) + (unit(i + 1) - kFirstLowSurrogate));
      ++i;
    } else {
      PutUtf8(text, kReplacement);
    }
  }
  if (bytes.size() % 2 != 0) PutUtf8(text, kReplacement);
  return text;
}

// The key and the IV of one password and salt, wiped when they are no longer needed.
struct KeyMaterial {
  KeyMaterial(std::string_view password, std::string_view salt) {
    const std::string saltBytes = ToUtf16(salt);
    if (saltBytes.size() < kLeastSaltBytes) {
      throw Error("the salt is {0} bytes long, and must be at least {1}", saltBytes.size(), kLeastSaltBytes);
    }
    key = Pbkdf2HmacSha1(password, saltBytes, kIterations, kKeySize);
    // Deriving again from the start gives the same first bytes, so the IV is where the key begins.
    iv = key.substr(0, kIvSize);
  }
  KeyMaterial(const KeyMaterial&) = delete;
  ~KeyMaterial() {
    explicit_bzero(key.data(), key.size());
    explicit_bzero(iv.data(), iv.size());
  }

  std::string key;
  std::string iv;
};

}  // namespace

std::string EncryptionHelper::Encrypt(std::string_view text, std::string_view password, std::string_view salt) {
  try {
    const KeyMaterial material(password, salt);
    return EncryptAes256(ToUtf16(text), material.key, material.iv);
  } catch (const std::exception& error) {
    LogWarning("Encrypt failed: {0}", error.what());
    return {};
  }
}

std::string EncryptionHelper::Decrypt(std::string_view bytes, std::string_view password, std::string_view salt) {
  return TryDecrypt(bytes, password, salt).value_or("");
}

std::optional<std::string> EncryptionHelper::TryDecrypt(std::string_view bytes, std::string_view password,
                                                        std::string_view salt) {
  try {
    const KeyMaterial material(password, salt);
    std::string plain = DecryptAes256(bytes, material.key, material.iv);
    std::string text = FromUtf16(plain);
    explicit_bzero(plain.data(), plain.size());
    return text;
  } catch (const std::exception& error) {
    LogWarning("Decrypt failed: {0}", error.what());
    return std::nullopt;
  }
}

}  // namespace quorbit
