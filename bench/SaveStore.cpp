// Storing and loading the save record against the cipher alone on the same bytes: the JSON,
// Base64 and settings steps must stay small next to TripleDES (store at most 1.05x, load 1.1x).
#include <benchmark/benchmark.h>

#include <ctime>
#include <type_traits>

#include "core/save/GameData.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/Settings.h"
#include "engine/platform/Crypto.h"

namespace {

template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<SaveArray<T>> : std::true_type {};

// A late-game record: every member and element set, amounts with fractions, ticks as strings.
GameData FullRecord() {
  GameData record;
  std::uint32_t k = 0;
  const auto value = [&](auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    ++k;
    if constexpr (std::is_same_v<T, bool>)
      return k % 2 == 1;
    else if constexpr (std::is_same_v<T, std::int32_t>)
      return static_cast<T>(k % 5000 + 1);
    else if constexpr (std::is_same_v<T, std::int64_t>)
      return static_cast<T>(639012345678901234LL + k);
    else if constexpr (std::is_same_v<T, double>)
      return k * 1234.567 + 0.1;
    else if constexpr (std::is_same_v<T, float>)
      return static_cast<float>(k) * 0.37f;
    else
      return SaveString("Swordsman");
  };
  GameData::ForEachMember(record, [&](std::string_view, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsArray<M>::value) {
      for (auto& e : member) e = value(static_cast<typename M::value_type*>(nullptr));
    } else {
      member = value(static_cast<M*>(nullptr));
    }
  });
  return record;
}

struct Setup {
  Setup() {
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::UseDefaults();
    PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
    record = FullRecord();
    json = GameDataWriter::Write(record);
    key = engine::Crypto::Md5(PlayerPrefsPro2::ConfiguredPassPhrase());
    cipher = engine::Crypto::TripleDesEcbEncrypt(key, engine::Crypto::View(json));
  }
  GameData record;
  std::string json;
  engine::Bytes key;
  engine::Bytes cipher;
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

// This thread's processor time: both sides are single-threaded work on bytes in memory, and on
// a loaded machine the wall clock also counts other processes.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

double Seconds(Clock::time_point from) { return Clock::now() - from; }

// Alternates the two measurements so both see the same machine load.
void SideBySide(benchmark::State& state, const char* wholeName, auto cipherAlone, auto whole) {
  double cipherSeconds = 0, wholeSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    cipherAlone();
    cipherSeconds += Seconds(t0);
    t0 = Clock::now();
    whole();
    wholeSeconds += Seconds(t0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cipher_ms"] = cipherSeconds / n * 1e3;
  state.counters[std::string(wholeName) + "_ms"] = wholeSeconds / n * 1e3;
  state.counters["ratio"] = wholeSeconds / cipherSeconds;
}

void BM_StoreFullRecord(benchmark::State& state) {
  Setup& s = Shared();
  state.SetLabel(std::to_string(s.json.size()) + " bytes of JSON, goal ratio <= 1.05");
  SideBySide(
      state, "store",
      [&] { benchmark::DoNotOptimize(engine::Crypto::TripleDesEcbEncrypt(s.key, engine::Crypto::View(s.json))); },
      [&] { PlayerPrefsPro2::SetClass("gameData", s.record); });
}

void BM_LoadFullRecord(benchmark::State& state) {
  Setup& s = Shared();
  PlayerPrefsPro2::SetClass("gameData", s.record);
  state.SetLabel("goal ratio <= 1.1");
  SideBySide(
      state, "load", [&] { benchmark::DoNotOptimize(engine::Crypto::TripleDesEcbDecrypt(s.key, s.cipher)); },
      [&] { benchmark::DoNotOptimize(PlayerPrefsPro2::GetClass<GameData>("gameData")); });
}

}  // namespace

BENCHMARK(BM_StoreFullRecord)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMillisecond)->MinTime(1.0);
