// Loading all 51 shipped tables into their dictionaries, beside only reading the same files and
// splitting them into lines and cells. The load should stay within twice the split.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "data/RefStage.h"

namespace {

class BenchTables : public DataTables {
 public:
  void LoadAll() {
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
  }
};

#define SW_BENCHED_TABLE(member, Record, file, reader, phase, compiled) "csv_" #file,
const char* const kFields[] = {SW_DATA_TABLES(SW_BENCHED_TABLE)};
#undef SW_BENCHED_TABLE

void UseSourceTables() { ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables"); }

std::string ReadFile(const std::string& file) {
  std::ifstream in(ContentDirectory::TablesDirectory() / file, std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

// Reads every table and splits it into lines and cells; returns the number of cells. With `owned`
// each cell is also copied into a string of its own, the least a loader that kept every text cell
// as a std::string would do (the loader keeps them in one store per table instead).
std::size_t ReadAndSplitAll(std::vector<std::string_view>& cells, std::vector<std::string>* owned) {
  std::size_t count = 0;
  for (const char* field : kFields) {
    const std::string text = ReadFile(DataTables::ShippedFileName(field));
    std::string_view rest(text);
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      cells.clear();
      for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
        cells.push_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
      }
      cells.push_back(line);
      count += cells.size();
      if (owned) {
        for (const auto cell : cells) owned->emplace_back(cell);
      }
    }
  }
  return count;
}

void LoadAllTables(benchmark::State& state) {
  UseSourceTables();
  for (auto _ : state) {
    auto tables = std::make_unique<BenchTables>();
    tables->BindShippedTables();
    tables->LoadAll();
    benchmark::DoNotOptimize(TableOf<RefStage>(*tables).Count());
    // Freeing the tables is no part of loading them.
    state.PauseTiming();
    tables.reset();
    state.ResumeTiming();
  }
}

// The read-and-split of every table, with or without the copy of each cell.
void Split(benchmark::State& state, bool copyCells) {
  UseSourceTables();
  std::vector<std::string_view> cells;
  std::vector<std::string> owned;
  for (auto _ : state) {
    const std::size_t count = ReadAndSplitAll(cells, copyCells ? &owned : nullptr);
    benchmark::DoNotOptimize(count);
    benchmark::DoNotOptimize(owned.data());
    state.PauseTiming();
    owned.clear();
    state.ResumeTiming();
  }
}

void ReadAndSplit(benchmark::State& state) { Split(state, false); }

// Both measurements of one pass over the tables, alternated so both see the same machine load:
// the ratio of the load to the plain read-and-split (goal at most 2).
void LoadAgainstSplit(benchmark::State& state) {
  UseSourceTables();
  // This thread's processor time (the files are in the page cache): on a loaded machine the wall
  // clock also counts other processes.
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  double loadSeconds = 0, splitSeconds = 0;
  std::vector<std::string_view> cells;
  for (auto _ : state) {
    double t0 = now();
    const std::size_t count = ReadAndSplitAll(cells, nullptr);
    benchmark::DoNotOptimize(count);
    splitSeconds += now() - t0;

    t0 = now();
    auto tables = std::make_unique<BenchTables>();
    tables->BindShippedTables();
    tables->LoadAll();
    benchmark::DoNotOptimize(TableOf<RefStage>(*tables).Count());
    loadSeconds += now() - t0;
    state.PauseTiming();
    tables.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["split_ms"] = splitSeconds / n * 1e3;
  state.counters["load_ms"] = loadSeconds / n * 1e3;
  state.counters["ratio"] = loadSeconds / splitSeconds;
  state.SetLabel("goal ratio <= 2");
}
void ReadSplitAndCopyCells(benchmark::State& state) { Split(state, true); }

}  // namespace

BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSplitAndCopyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAgainstSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
