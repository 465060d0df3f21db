// The benchmarks of this folder, registered once the scene is set up, and the
// names the summary reads back.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_scene.h"

struct SdlPixels;

// Registers one benchmark, repeated so that its median can be reported.
void Register(const std::string& name, std::function<void(benchmark::State&)> body);
void AddSpriteName(const std::string& name);

void RegisterBlitBenchmarks(Scene& scene, std::vector<SdlPixels*>& wraps);
void RegisterComposeBenchmarks(Scene& scene);
void RegisterStartupBenchmarks(Scene& scene);
// Registered only where there is a display.
void RegisterPresentBenchmarks();
// The renderer and window the present benchmark ran on; empty if it did not run.
const std::string& PresentDescription();
