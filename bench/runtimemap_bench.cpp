// The creator lookup against one std::map::find on a std::map of the same size, in one run: for a
// class with its own creator (one map access) and for a class three levels below its creator
// (four accesses). The process map is first filled as loaded proxy libraries leave it: 128
// registered classes, a null entry for an unwrapped subclass of each, and 16 chains three
// classes deep below a registered class. A key's cost depends on its depth in the tree, so each
// benchmark cycles through its classes and the baseline through the same registered keys. The
// run ends with the ratios.

#include "runtime/InternalAPITypeMap.h"
#include "tests/runtime/runtimemap/RuntimeMapProbe.h"

#include <basekit/AObject.h>
#include <clr/Object.h>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

clr::Ref<clr::Object> benchCreator(void*, bool) {
  return nullptr;
}

// An object of any record: the records here are made at run time, as many as the map needs.
class AnyClassObject : public AObject {
 public:
  explicit AnyClassObject(const ARuntimeClass* rc) noexcept { setRuntimeClass(rc); }
};

constexpr size_t kRegisteredClasses = 128;  // a power of two, for cheap cycling
constexpr size_t kDeepChains = 16;

struct FilledMap {
  std::deque<std::string> names;
  std::deque<ARuntimeClass> records;
  std::deque<AnyClassObject> ownCreator;  // one object per registered class
  std::deque<AnyClassObject> threeBelow;  // one object per deep chain
  // The benchmarks pick objects as the baseline picks keys, from a vector: indexing the deques
  // would charge the lookups for the harness.
  std::vector<AObject*> ownCreatorObjects;
  std::vector<AObject*> threeBelowObjects;
  std::vector<const ARuntimeClass*> registeredKeys;
  std::map<const ARuntimeClass*, APIObjectCreator> copy;  // the same entries, for the baseline

  const ARuntimeClass& record(std::string name, const ARuntimeClass* base) {
    return records.emplace_back(names.emplace_back(std::move(name)).c_str(), base);
  }

  FilledMap() {
    for (size_t i = 0; i < kRegisteredClasses; ++i) {
      const ARuntimeClass& registered =
          record("BenchRegistered" + std::to_string(i), AObject::s_GetARunTimeClass());
      InternalAPIMapsInitializer registration(&registered, &benchCreator);
      registeredKeys.push_back(&registered);
      ownCreatorObjects.push_back(&ownCreator.emplace_back(&registered));
      AnyClassObject unwrapped(&record("BenchUnwrapped" + std::to_string(i), &registered));
      InternalAPIObjectRuntimeMap::getAPIObjectCreator(&unwrapped);
    }
    for (size_t i = 0; i < kDeepChains; ++i) {
      const ARuntimeClass* rc = registeredKeys[i * (kRegisteredClasses / kDeepChains)];
      for (int level = 1; level <= 3; ++level)
        rc = &record("BenchLevel" + std::to_string(level) + "_" + std::to_string(i), rc);
      threeBelowObjects.push_back(&threeBelow.emplace_back(rc));
      InternalAPIObjectRuntimeMap::getAPIObjectCreator(threeBelowObjects.back());
    }
    for (const auto& [rc, creator] : processRuntimeMap()._tree()) copy.emplace(rc, creator);
  }
};

FilledMap& filledMap() {
  static FilledMap filled;
  return filled;
}

void BM_StdMapFind(benchmark::State& state) {
  FilledMap& filled = filledMap();
  size_t i = 0;
  for (auto _ : state) {
    const ARuntimeClass* key = filled.registeredKeys[i++ & (kRegisteredClasses - 1)];
    benchmark::DoNotOptimize(filled.copy.find(key)->second);
  }
  state.counters["entries"] = static_cast<double>(filled.copy.size());
}
BENCHMARK(BM_StdMapFind);

// The same finds, each waiting for the one before as the walk's accesses do: the latency of one
// find, where BM_StdMapFind lets the processor overlap independent finds.
void BM_StdMapFindChained(benchmark::State& state) {
  FilledMap& filled = filledMap();
  size_t i = 0;
  APIObjectCreator last = nullptr;
  for (auto _ : state) {
    const ARuntimeClass* key = filled.registeredKeys[(i++ + (last == nullptr)) & (kRegisteredClasses - 1)];
    last = filled.copy.find(key)->second;
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(BM_StdMapFindChained);

void BM_LookupOwnCreator(benchmark::State& state) {
  FilledMap& filled = filledMap();
  size_t i = 0;
  for (auto _ : state) {
    AObject* object = filled.ownCreatorObjects[i++ & (kRegisteredClasses - 1)];
    benchmark::DoNotOptimize(InternalAPIObjectRuntimeMap::getAPIObjectCreator(object));
  }
  state.counters["entries"] = static_cast<double>(processRuntimeMap().size());
}
BENCHMARK(BM_LookupOwnCreator);

void BM_LookupThreeLevelsBelowCreator(benchmark::State& state) {
  FilledMap& filled = filledMap();
  size_t i = 0;
  for (auto _ : state) {
    AObject* object = filled.threeBelowObjects[i++ & (kDeepChains - 1)];
    benchmark::DoNotOptimize(InternalAPIObjectRuntimeMap::getAPIObjectCreator(object));
  }
  state.counters["entries"] = static_cast<double>(processRuntimeMap().size());
}
BENCHMARK(BM_LookupThreeLevelsBelowCreator);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    const double find = r.nanoseconds("BM_StdMapFind");
    if (find <= 0) return;
    std::printf("std::map::find: %.2f ns\n", find);
    if (const double chained = r.nanoseconds("BM_StdMapFindChained"); chained > 0)
      std::printf("std::map::find, each after the last: %.2f ns\n", chained);
    for (const char* name : {"BM_LookupOwnCreator", "BM_LookupThreeLevelsBelowCreator"})
      if (const double lookup = r.nanoseconds(name); lookup > 0)
        std::printf("%s: %.2f ns, %.2f times one find, %.2f times one chained find\n", name, lookup,
                    lookup / find, lookup / r.nanoseconds("BM_StdMapFindChained"));
  });
}
