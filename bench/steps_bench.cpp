// Times each step headless on generated inputs of 10,000, 100,000 and
// 1,000,000 lines, next to a plain line-by-line copy of the same input file
// (the I/O floor), and prints the figures as a Markdown table.
//
//   steps_bench [folder] [largest line count]
// The folder (default: the system's temporary folder) receives the inputs
// and the work files; each size gets a subfolder, removed afterwards.
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/generate.h"
#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "scripts/direct_extraction.h"
#include "workbench/steps/correction.h"
#include "workbench/steps/extraction.h"
#include "workbench/steps/merge.h"
#include "workbench/steps/parts.h"
#include "workbench/steps/preparation.h"
#include "workbench/state.h"

namespace lintrove::bench {
namespace {

namespace fs = std::filesystem;

// Elapsed steady-clock time in fractional seconds.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Resident set size, current and peak, in MB (from /proc/self/status).
double statusMb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  // Reads word by word until one equals the key, colon included, then reads the kB figure after
  // it; 2048 kB, for example, gives 2.0.
  while (status >> word) {
    if (word == key) {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return -1;
}

// Sets the peak (VmHWM) back to the current size, so each step reports its
// own peak; getrusage's figure is the whole process's.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double peakMb() { return statusMb("VmHWM:"); }

// ru_maxrss is in kilobytes on Linux and is not lowered by resetPeak, so this figure is the peak
// of the whole run.
double processPeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double fileMb(const fs::path& path) {
  return static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
}

// The I/O floor: std::getline and a stream write, line by line.
double copySeconds(const fs::path& from, const fs::path& to) {
  const auto start = std::chrono::steady_clock::now();
  {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    // getline drops each '\n' and the write puts it back; a '\r' before it stays in the line, so
    // CR LF input is copied unchanged.
    while (std::getline(in, line)) {
      out << line << '\n';
    }
  }
  const double seconds = secondsSince(start);
  // Removed at once, so the copy does not stay in the size's folder.
  fs::remove(to);
  return seconds;
}

struct Row {
  std::string step;
  std::int64_t lines = 0;
  double inputMb = 0;
  double seconds = 0;
  // The copy time of the same input, which the table divides the step's time by.
  double floorSeconds = 0;
  double peak = 0;
};

// Filled by run in the order the steps are run, and read by find and printTable.
std::vector<Row> rows;

// Runs one step on a fresh headless platform with the user's script set up
// by `script`; a window close (the scripted user gives up) ends it as well.
void run(const std::string& step, std::int64_t lines, const fs::path& input, State& state,
         const std::function<void(Workbench&)>& body,
         const std::function<void(HeadlessBackend&)>& script = {}) {
  HeadlessBackend user;
  // The scripted user is set up before Platform is built on it.
  if (script) script(user);
  Platform io(user);
  io.acceptDrops();
  Workbench wb{io, state};
  // The copy is timed and done before resetPeak, so neither its time nor its memory counts toward
  // the step.
  const double floorSeconds = copySeconds(input, input.string() + ".copy");
  resetPeak();
  const auto start = std::chrono::steady_clock::now();
  try {
    body(wb);
  } catch (const WindowClosed&) {
  } catch (const RestartRequested&) {
    std::printf("!! %s restarted the program\n", step.c_str());
  } catch (const RunEnded&) {
    std::printf("!! %s ended the run\n", step.c_str());
  } catch (const Failure& failure) {
    std::printf("!! %s failed: error %d (%s)\n", step.c_str(), static_cast<int>(failure.number()),
                failure.context().c_str());
  }
  io.closeAllFiles();
  // The time is read after closeAllFiles, so closing the step's files counts toward it.
  rows.push_back({step, lines, fileMb(input), secondsSince(start), floorSeconds, peakMb()});
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void benchSize(const fs::path& folder, std::int64_t lines, State& state) {
  fs::create_directories(folder);
  const fs::path script = folder / "script.rpy";
  writeFile(script, translationFile(lines));
  const std::string name = script.string();
  // run measures this file for the steps after ExtractTexts, and fileMb throws if the file does
  // not exist by then.
  const fs::path texts = name + "E";

  state.reset();
  state.language = 2;
  state.menuChoice = 1;  // as in the chain: no finished screens, no key waits
  state.nombrearchivo = name;
  state.option = 2;
  // The chain shares one State that is not reset between these runs, so each step starts from what
  // the one before left and their order matters.
  run("ExtractTexts", lines, script, state, [](Workbench& wb) { ExtractTexts(wb); });
  run("PrepareText", lines, texts, state, [](Workbench& wb) { PrepareText(wb); });
  run("SplitText", lines, texts, state, [](Workbench& wb) { SplitText(wb); });
  run("JoinParts", lines, texts, state, [](Workbench& wb) { JoinParts(wb); });
  run("CorrectText", lines, texts, state, [](Workbench& wb) { CorrectText(wb); });
  // Changed only for the merge; the steps above all run with 2.
  state.option = 6;
  run("MergeTranslation", lines, script, state, [](Workbench& wb) { MergeTranslation(wb); });

  const fs::path game = folder / "game.rpy";
  writeFile(game, gameScript(lines));
  state.reset();
  state.language = 2;
  run("ExtractFromScripts", lines, game, state, [](Workbench& wb) { ExtractFromScripts(wb); },
      [&](HeadlessBackend& user) { user.drop({game.string()}).press("x").press("x"); });
  fs::remove_all(folder);
}

void benchDistinctTexts(const fs::path& folder, State& state) {
  fs::create_directories(folder);
  const fs::path game = folder / "distinct.rpy";
  // About 16 texts in every 25 lines, each one new.
  constexpr std::int64_t Lines = 790'000;
  // gameScript is called without distinctTexts, so every text number is new.
  writeFile(game, gameScript(Lines));
  state.reset();
  state.language = 2;
  run("ExtractFromScripts, distinct texts", Lines, game, state,
      [](Workbench& wb) { ExtractFromScripts(wb); },
      [&](HeadlessBackend& user) { user.drop({game.string()}).press("x").press("x"); });
  // seenCount is read from the State the step left behind.
  std::printf("distinct texts written: %lld\n", static_cast<long long>(state.seenCount));
  fs::remove_all(folder);
}

// Returns the first row with this step name and line count, or nullptr if that size was not run.
const Row* find(const std::string& step, std::int64_t lines) {
  for (const Row& row : rows) {
    if (row.step == step && row.lines == lines) return &row;
  }
  return nullptr;
}

void printTable(std::int64_t largest) {
  std::printf("\n| step | lines | input MB | time s | MB/s | copy s | ratio to copy | peak MB |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %lld | %.1f | %.3f | %.1f | %.3f | %.1fx | %.0f |\n", row.step.c_str(),
                static_cast<long long>(row.lines), row.inputMb, row.seconds,
                row.inputMb / row.seconds, row.floorSeconds, row.seconds / row.floorSeconds,
                row.peak);
  }

  // The growth column compares this size with the largest; the loop in main runs largest/100,
  // largest/10 and largest.
  const std::int64_t smaller = largest / 10;
  std::printf("\n| step | growth %lld -> %lld lines (10 is linear) |\n",
              static_cast<long long>(smaller), static_cast<long long>(largest));
  std::printf("|---|---:|\n");
  double chain = 0;
  for (const char* step : {"ExtractTexts", "PrepareText", "SplitText", "JoinParts", "CorrectText",
                           "MergeTranslation", "ExtractFromScripts"}) {
    const Row* small = find(step, smaller);
    const Row* large = find(step, largest);
    if (small == nullptr || large == nullptr) continue;
    // For example, 0.2 s at 100,000 lines and 2.1 s at 1,000,000 give 10.5, slightly worse than
    // linear.
    std::printf("| %s | %.1f |\n", step, large->seconds / small->seconds);
    // Only the six chain steps are added up; the distinct-texts row has its own name and is never
    // found here.
    if (std::string(step) != "ExtractFromScripts") chain += large->seconds;
  }
  std::printf("\nchain steps at %lld lines, together: %.2f s\n", static_cast<long long>(largest),
              chain);
}

}  // namespace
}  // namespace lintrove::bench

int main(int argc, char** argv) {
  using namespace lintrove;
  using namespace lintrove::bench;
  const fs::path base =
      argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "lintrove-bench";
  const std::int64_t largest = argc > 2 ? std::stoll(argv[2]) : 1'000'000;

  const double before = statusMb("VmRSS:");
  auto state = std::make_unique<State>();
  // The growth of resident memory from allocating the State alone.
  const double idle = statusMb("VmRSS:") - before;
  const double tables =
      static_cast<double>((1'800'001 + 20'001 * 3 * 2 + 1'800'001 * 3) * sizeof(Text)) /
      (1024.0 * 1024.0);
  std::printf("tables' own size: %.0f MB; resident after allocating them: %.0f MB\n", tables,
              idle);

  for (std::int64_t lines = largest / 100; lines <= largest; lines *= 10) {
    std::printf("size %lld lines...\n", static_cast<long long>(lines));
    // Flushed so the progress line shows before the long run starts.
    std::fflush(stdout);
    benchSize(base / std::to_string(lines), lines, *state);
  }
  benchDistinctTexts(base / "distinct", *state);

  state->reset();
  std::printf("resident above the start after the runs and a restart: %.0f MB", 
              statusMb("VmRSS:") - before);
  // glibc's malloc_trim(0) returns free heap memory to the system, which gives the second figure.
  malloc_trim(0);
  std::printf(" (%.0f MB once the allocator gives back its free pages)\n",
              statusMb("VmRSS:") - before);
  std::printf("process peak (getrusage): %.0f MB\n", processPeakMb());
  printTable(largest);
  fs::remove_all(base);
  return 0;
}
