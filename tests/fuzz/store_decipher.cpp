// The cipher of a store file or preference: salt, IV and ciphertext, as a damaged or tampered save may hold them.
#include "sdk/framework/storage/encryptor.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  try {
    const std::string plain = OrteliaGames::StorixModule::Encryptor::Decrypt(fuzz::Bytes(data, size));
    if (plain.size() % 32 != 0) throw std::logic_error("the plain bytes are not whole blocks");
  } catch (const Error&) {
  }
  return 0;
}
