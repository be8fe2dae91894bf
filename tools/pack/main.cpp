/*
 * Turns command line arguments into one packing run and answers 0 only if no mistake was found.
 * The first argument serves both as the runtime's asset folder and as the packer's output, so a
 * step can load what earlier steps packed.
 */
#include <cstdio>

#include "app/wiring.h"
#include "tools/pack/steps.h"

int main(int argc, char** argv) {
  using namespace quorbit;
  if (argc < 4) {
    std::fputs("usage: quorbit-pack OUTPUT NODE_MODULES CONTENT...\n", stderr);
    return 1;
  }
  try {
    RuntimeOptions options = DefaultRuntimeOptions();
    options.assetFolder = argv[1];
    options.virtualTime = VirtualTime{};
    options.seed = 1;
    const Runtime runtime(options);
    RegisterContentTypes();

    Packer packer(argv[1], argv[2], {argv + 3, argv + argc});
    const auto mistakes = PackContent(packer);
    for (const std::string& mistake : mistakes) std::fprintf(stderr, "%s\n", mistake.c_str());
    return mistakes.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorbit-pack: %s\n", error.what());
    return 1;
  }
}
