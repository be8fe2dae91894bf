#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, as bytes in a std::string. Failures throw an Error that names the file and the reason.
namespace quorbit {

// Empty when there is no such file. A file that exists and cannot be read throws.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);

// Leaves the old contents or the new, never a mixture, even when the power fails. Makes missing folders.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// From now on every write fails as it does on a full disk, or no longer does. For the tools that test the game.
void SimulateFullDisk(bool full);

// Keeps the bytes of an unreadable file as "<name>.damaged", or under a numbered name when that one holds others.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path, std::string_view bytes);

// `folder / relative`. Throws when that would lead out of the folder.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view relative);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace quorbit
