#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace quorbit {

struct CommandResult {
  int exitCode = 0;
  std::string output;  // Standard output and standard error together.
};

// Runs one of the built programs through the shell: RunProgram("quorbit --version"). A launcher, such as
// "env A=1", goes before it.
inline CommandResult RunProgram(const std::string& commandLine, const std::string& launcher = {}) {
  FILE* pipe = popen(Format("{0} '{1}'/{2} 2>&1", launcher, ProgramFolder().string(), commandLine).c_str(), "r");
  if (!pipe) throw Error("cannot run {0}", commandLine);
  CommandResult result;
  for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) result.output += static_cast<char>(c);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace quorbit
