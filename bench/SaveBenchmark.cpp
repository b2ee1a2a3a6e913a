/*
 * Times the saving of a record through the save store against the bare work of a key derivation
 * and plain file writes, and reports the quotient. The two take turns within each iteration, so
 * that a slow spell of the machine or disk weighs on both sums.
 */
#include "framework/save/UniversalSaveManager.h"
#include "platform/core/Files.h"
#include "support/platform/Seams.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>

namespace Qingya {
namespace {

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Saves a record of 50 KB, in turns with what no store could avoid: one key derivation, three file
// writes and one flush.
void SaveAgainstBareCost(benchmark::State& state) {
    // Declared before the application and the store, so that the folder is removed only after both
    // are gone.
    const Testing::TemporaryFolder folder;
    const Application application({.DataFolder = folder.Path()});
    Velk::UniversalSaveManager store;
    const std::vector<OrderedMap<std::string, int>> record(1500,
                                                           {{"Index", 1234}, {"Type", 2}, {"Line", 17}});
    const std::string bytes = ToJsonText(record);

    double saving = 0;
    double bare = 0;
    for ([[maybe_unused]] auto round : state) {
        saving += SecondsOf([&] { store.Serialize("Life", record); });
        bare += SecondsOf([&] {
            unsigned char key[32]{};
            // The derived key is thrown away, since only the time of the 1000 rounds counts.
            PKCS5_PBKDF2_HMAC_SHA1(bytes.data(), 32, key, sizeof key, 1000, sizeof key, key);
            WriteFile(folder.Path() / "new", bytes);
            WriteFile(folder.Path() / "backup", bytes);
            WriteFile(folder.Path() / "main", bytes, Flush::ToDisk);
        });
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // A ratio of 1.2 means that the store took a fifth longer than the bare work.
    state.counters["ratio_to_bare"] = saving / bare;
}
BENCHMARK(SaveAgainstBareCost)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qingya
