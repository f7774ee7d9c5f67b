// Settings-state reads: the loaders walk every resource table through the
// path readers at start-up, a few thousand reads for a full data set.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/main_param.h"

namespace {

// A data file of 300 sprite-like rows in a scratch folder, run once.
class SettingsState {
public:
    // The folder change and user_dir come before INI_Init, so the scratch data file is already in
    // place when the settings are opened.
    SettingsState() {
        char tmpl[] = "/tmp/oltravia-bench-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        std::string text = "screen = {}\nsprites = { SPRITES = {\n";
        for (int i = 0; i < 300; ++i)
            text += "  s" + std::to_string(i) + " = { \"tex\", " + std::to_string(i) + ", 0, 64, 64, { 1, 2, 3 } },\n";
        text += "} }\n";
        std::FILE* f = std::fopen((dir_ + "/q_engine_data.lua").c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        char cwd[4096];
        // When getcwd fails this is ".", so the destructor's chdir succeeds without leaving the
        // scratch folder.
        old_cwd_ = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
        if (::chdir(dir_.c_str()) != 0) std::abort();
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, dir_.c_str());
        INI_Init();
    }
    ~SettingsState() {
        INI_Close();
        // Without the way back to the old folder the clean-up stops here, and the data file and
        // folder stay on disk.
        if (::chdir(old_cwd_.c_str()) != 0) return;
        std::remove((dir_ + "/q_engine_data.lua").c_str());
        ::rmdir(dir_.c_str());
    }

private:
    std::string dir_;
    std::string old_cwd_;
};

void BM_GetIntNested(benchmark::State& state) {
    // Static, because the benchmark library may call this function several times with growing
    // iteration counts; the file is written and opened just once.
    static SettingsState settings;
    int i = 0;
    for (auto _ : state) {
        // Cycles through s0 to s299 and then starts at s0 again, so reads are spread over the
        // whole table. Building the key string is part of the measured time.
        const std::string key = "s" + std::to_string(i++ % 300);
        benchmark::DoNotOptimize(INI_GetInt("sprites", "SPRITES", key.c_str(), 1, 5));
    }
}
BENCHMARK(BM_GetIntNested);

void BM_WalkKeys(benchmark::State& state) {
    static SettingsState settings;
    char name[INI_KEY_SIZE];
    for (auto _ : state) {
        int n = 0;
        // A last argument of 0 starts the walk and 1 continues it. INI_Failed is tested after each
        // step, so the step that finds no further key ends the loop uncounted.
        for (INI_NextKey(name, "sprites", "SPRITES", 0); !INI_Failed(); INI_NextKey(name, "sprites", "SPRITES", 1))
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_WalkKeys);

}  // namespace
