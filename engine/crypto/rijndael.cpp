/*
 * Implements the cipher with look-up tables that are built at compile time from arithmetic in
 * GF(2^8). A key is expanded into fifteen round keys, and Transform runs a block through fourteen
 * rounds in either direction, choosing tables and shift direction to match. The two public
 * functions add CBC chaining and padding around it. Blocks are held as eight 32-bit columns, and
 * Load and Store fix the byte order on every platform.
 */
#include "engine/crypto/rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/error.h"

namespace quorbit {
namespace {

using Byte = std::uint8_t;
using Column = std::uint32_t;  // Row 0 is the lowest byte.

constexpr int kRows = 4;
constexpr int kColumns = 8;
constexpr int kRounds = 14;

using Block = std::array<Column, kColumns>;
using RoundKeys = std::array<Block, kRounds + 1>;
using Box = std::array<Byte, 256>;

// In GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
  Byte product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // Doubling may overflow eight bits, and the XOR with 0x1B reduces it again: 0x80 doubled
    // becomes 0x1B.
    a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
  }
  return product;
}

// Each byte's inverse under an affine map. The powers of 3 reach every byte but 0, and 0xF6 is the inverse of 3.
constexpr Box kBox = [] {
  // Zero has no inverse and is never reached by the loop, so its entry is set here.
  Box box{0x63};
  Byte power = 1;
  Byte inverse = 1;
  do {
    box[power] = 0x63;
    // For power 1 the inverse is 1, and its five rotations combine to 0x1F, so the entry becomes
    // 0x63 ^ 0x1F = 0x7C.
    for (int turn = 0; turn < 5; ++turn) box[power] ^= std::rotl(inverse, turn);
    power = Multiply(power, 3);
    inverse = Multiply(inverse, 0xF6);
  } while (power != 1);
  return box;
}();

constexpr Box kInverseBox = [] {
  Box box{};
  for (int i = 0; i < 256; ++i) box[kBox[i]] = static_cast<Byte>(i);
  return box;
}();

// The steps of a round folded into look-ups: what each byte of each row adds to its column.
struct RoundTable {
  constexpr RoundTable(const Box& box, std::array<Byte, kRows> mix) {
    for (int value = 0; value < 256; ++value) {
      Column column = 0;
      for (int row = 0; row < kRows; ++row) column |= Column{Multiply(box[value], mix[row])} << 8 * row;
      // The other rows use the same mix moved down by one row each, so rotating the first column
      // by whole bytes is enough. In kEncrypt, value 1 gives 0x847C7CF8 in row 0 and 0x7C7CF884 in
      // row 1.
      for (int row = 0; row < kRows; ++row) rows[row][value] = std::rotl(column, 8 * row);
    }
  }

  Column Apply(Column a, Column b, Column c, Column d) const {
    return rows[0][a & 0xFF] ^ rows[1][b >> 8 & 0xFF] ^ rows[2][c >> 16 & 0xFF] ^ rows[3][d >> 24];
  }
  // With all four bytes from one column nothing is shifted between columns, which is what the key
  // schedule needs.
  Column Apply(Column column) const { return Apply(column, column, column, column); }

  std::array<std::array<Column, 256>, kRows> rows{};
};

constexpr RoundTable kEncrypt(kBox, {2, 1, 1, 3});
constexpr RoundTable kDecrypt(kInverseBox, {14, 9, 13, 11});
// The last round substitutes without mixing.
constexpr RoundTable kEncryptLast(kBox, {1, 0, 0, 0});
constexpr RoundTable kDecryptLast(kInverseBox, {1, 0, 0, 0});

// With eight columns the rows are shifted by 0, 1, 3 and 4: leftwards to encrypt, rightwards to decrypt.
template <int kDirection>
Block Round(const Block& state, const RoundTable& table, const Block& key) {
  Block next;
#pragma GCC unroll 8
  for (int i = 0; i < kColumns; ++i) {
    // Adding kColumns keeps the index from going negative: decrypting column 0 with a shift of 4
    // reads column 4, and encrypting column 6 with a shift of 3 reads column 1.
    const auto shifted = [&](int shift) { return state[(i + kColumns + kDirection * shift) % kColumns]; };
    next[i] = table.Apply(shifted(0), shifted(1), shifted(3), shifted(4)) ^ key[i];
  }
  return next;
}

Block Xor(Block a, const Block& b) {
  for (int i = 0; i < kColumns; ++i) a[i] ^= b[i];
  return a;
}

template <int kDirection>
Block Transform(Block state, const RoundKeys& keys, const RoundTable& table, const RoundTable& last) {
  state = Xor(state, keys.front());
  for (int round = 1; round < kRounds; ++round) state = Round<kDirection>(state, table, keys[round]);
  return Round<kDirection>(state, last, keys.back());
}

Block Load(std::string_view bytes) {
  if (bytes.size() != kRijndael256Size) throw Error("a key, IV or block of {0} bytes is not 256 bits", bytes.size());
  Block block{};
  // The first byte of each group of four lands in the lowest bits, matching row 0 of a Column.
  for (std::size_t i = 0; i < kRijndael256Size; ++i) block[i / kRows] |= Column{Byte(bytes[i])} << i % kRows * 8;
  return block;
}

void Store(const Block& block, char* bytes) {
  for (std::size_t i = 0; i < kRijndael256Size; ++i) bytes[i] = static_cast<char>(block[i / kRows] >> i % kRows * 8);
}

RoundKeys EncryptionKeys(std::string_view key) {
  RoundKeys keys{Load(key)};
  Byte roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    // Rotating right by 8 moves row 1 into row 0, and the table then substitutes each byte without
    // mixing.
    Column column = kEncryptLast.Apply(std::rotr(keys[round - 1].back(), 8)) ^ roundConstant;
    for (int i = 0; i < kColumns; ++i) {
      // A 256-bit key gets a second substitution halfway through each round key, here without
      // rotation or constant.
      if (i == kColumns / 2) column = kEncryptLast.Apply(column);
      keys[round][i] = column ^= keys[round - 1][i];
    }
    roundConstant = Multiply(roundConstant, 2);
  }
  return keys;
}

// Reversed, and unmixed, so that decryption has the same shape as encryption.
RoundKeys DecryptionKeys(std::string_view key) {
  RoundKeys keys = EncryptionKeys(key);
  std::ranges::reverse(keys);
  for (int round = 1; round < kRounds; ++round) {
    // kDecrypt starts with the inverse substitution, so substituting first cancels it and leaves
    // only the unmixing. The first and last keys are skipped because no mixing happens next to
    // them.
    for (Column& column : keys[round]) column = kDecrypt.Apply(kEncryptLast.Apply(column));
  }
  return keys;
}

}  // namespace

std::string EncryptRijndael256(std::string_view plain, std::string_view key, std::string_view iv) {
  const RoundKeys keys = EncryptionKeys(key);
  // Between 1 and 32, never 0, so there is always padding to remove: 20 bytes gain 12 of value 12,
  // and 32 bytes gain a whole block.
  const std::size_t padding = kRijndael256Size - plain.size() % kRijndael256Size;
  std::string bytes = std::string(plain).append(padding, static_cast<char>(padding));
  Block chain = Load(iv);
  for (std::size_t at = 0; at < bytes.size(); at += kRijndael256Size) {
    chain = Transform<1>(Xor(Load({&bytes[at], kRijndael256Size}), chain), keys, kEncrypt, kEncryptLast);
    Store(chain, &bytes[at]);
  }
  return bytes;
}

std::string DecryptRijndael256(std::string_view cipher, std::string_view key, std::string_view iv) {
  if (cipher.empty() || cipher.size() % kRijndael256Size != 0) throw Error("the ciphertext is not whole blocks");
  const RoundKeys keys = DecryptionKeys(key);
  std::string bytes(cipher.size(), '\0');
  Block chain = Load(iv);
  for (std::size_t at = 0; at < bytes.size(); at += kRijndael256Size) {
    const Block block = Load(cipher.substr(at, kRijndael256Size));
    Store(Xor(Transform<-1>(block, keys, kDecrypt, kDecryptLast), chain), &bytes[at]);
    // Chaining uses the ciphertext block, not the decrypted one.
    chain = block;
  }
  const std::size_t padding = static_cast<Byte>(bytes.back());
  // The range is checked first, so that the comparison string is at most one block long. The
  // cipher was not empty, so back is valid.
  if (padding == 0 || padding > kRijndael256Size || !bytes.ends_with(std::string(padding, bytes.back()))) {
    throw Error("the padding is wrong");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace quorbit
