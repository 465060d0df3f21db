// The fuzz targets' working directory: a copy of the game's data folder under
// /tmp, made once per process and removed when it ends. The game reads its files
// relative to the working directory, so a target writes its input there.
#pragma once

#include <cstddef>
#include <cstdint>

// Makes the copy and enters it; once, from LLVMFuzzerInitialize, with its
// arguments: those that name files or folders (corpus folders, inputs,
// -artifact_prefix and the like) are made absolute first, and crash reports go
// to the folder the target was started in unless -artifact_prefix says
// otherwise.
void EnterScratchData(int* argc, char*** argv);

// Writes a file of the copy (a path with forward slashes), replacing it.
void WriteScratchFile(const char* relative, const std::uint8_t* data, std::size_t size);

// Stops the process with a message in the sanitizers' report: libFuzzer
// records the input.
[[noreturn]] void FuzzFault(const char* target, const char* what);
