// What keeping the save costs on the player's disk: opening it (with the check that runs at
// every start), SQLite's two checks alone, one write against a purchase's batch (with the
// checkpoint after it), and one backup copy (copy, sync, check, rename),
// on a save as a player's looks after many runs (every key of the table, three custom
// presets) and on one ten times its size. The folder is LINGFU_BENCH_DIR or the system's
// temporary folder: run it on the disk the save lives on.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/log.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "progression/custom_date.hpp"
#include "services/saved_keys.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the case, removed at the end.
struct BenchFolder {
    fs::path path;
    BenchFolder() {
        const char* base = std::getenv("LINGFU_BENCH_DIR");
        std::string pattern =
            ((base && *base ? fs::path(base) : fs::temp_directory_path()) / "lingfu-save-XXXXXX")
                .string();
        path = mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file() const { return (path / "lingfu.db").string(); }
};

// Every key of the table at a value of its range, the three preset slots filled, and
// `extra` more keys of 100 bytes each (0 for the player's save as it is).
void writeSave(const std::string& file, int extra) {
    lf::Log log(false);
    lf::SqlitePrefStore store(file, log);
    lf::PrefBatch batch;
    for (const lf::SavedKey& k : lf::kSavedKeys) {
        switch (k.type) {
            case lf::PrefType::Int:
                batch.writes.push_back(
                    {std::string(k.name), std::int32_t(k.max > 100 ? 5000 : k.max)});
                break;
            case lf::PrefType::Float:
                batch.writes.push_back({std::string(k.name), float(k.max)});
                break;
            case lf::PrefType::String:
                batch.writes.push_back({std::string(k.name), std::string("2026-12-24")});
                break;
        }
    }
    const std::string preset = lf::CustomDate::resetValues().toJson();
    for (const char* slot : {"GameMode01", "GameMode02", "GameMode03"})
        batch.writes.push_back({slot, preset});
    for (int i = 0; i < 18; ++i)
        batch.writes.push_back(
            {"Achievement" + std::to_string(100 + i).substr(1), std::int32_t(1)});
    for (int i = 0; i < extra; ++i)
        batch.writes.push_back({"extra" + std::to_string(i), std::string(100, 'x')});
    store.applyBatch(batch);
}

void setSize(benchmark::State& state, const std::string& file) {
    state.counters["fileKiB"] = double(fs::file_size(file)) / 1024.0;
}

void BM_SaveOpen(benchmark::State& state) {
    BenchFolder folder;
    writeSave(folder.file(), int(state.range(0)));
    for (auto _ : state) {
        lf::Log log(false);
        lf::SqlitePrefStore store(folder.file(), log);
        benchmark::DoNotOptimize(store.getInt("CopperCoin"));
    }
    setSize(state, folder.file());
}
BENCHMARK(BM_SaveOpen)->Arg(0)->Arg(2500)->Unit(benchmark::kMillisecond);

// A fresh connection and the check that a start runs on it: quick_check (0) or
// integrity_check (1); 2 asks nothing of the pages, the cost of the connection alone.
void BM_SaveCheck(benchmark::State& state) {
    BenchFolder folder;
    writeSave(folder.file(), int(state.range(1)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const char* const sqls[] = {"PRAGMA quick_check", "PRAGMA integrity_check",
                                "SELECT count(*) FROM sqlite_master"};
    const char* sql = sqls[state.range(0)];
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (sqlite3_step(stmt) != SQLITE_ROW) state.SkipWithError("the check gave no answer");
        sqlite3_finalize(stmt);
        // A new start reads the file afresh.
        sqlite3_close(db);
        sqlite3_open_v2(folder.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    sqlite3_close(db);
    const char* const labels[] = {"quick_check", "integrity_check", "no check"};
    state.SetLabel(labels[state.range(0)]);
    setSize(state, folder.file());
}
BENCHMARK(BM_SaveCheck)
    ->Args({2, 0})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 2500})
    ->Args({0, 2500})
    ->Args({1, 2500})
    ->Unit(benchmark::kMillisecond);

// One value changed, then the copy (a copy of an unchanged save is skipped).
void BM_SaveBackup(benchmark::State& state) {
    BenchFolder folder;
    writeSave(folder.file(), int(state.range(0)));
    lf::Log log(false);
    lf::SqlitePrefStore store(folder.file(), log);
    std::int32_t coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.setInt("CopperCoin", ++coins);
        state.ResumeTiming();
        if (!store.writeBackup()) state.SkipWithError("no copy");
    }
    setSize(state, folder.file());
}
BENCHMARK(BM_SaveBackup)->Arg(0)->Arg(2500)->Unit(benchmark::kMillisecond);

// A single write (0) against a purchase's batch of two (1), which folds the log into the
// main file once it is committed: what the checkpoint adds to a purchase.
void BM_SaveWrite(benchmark::State& state) {
    BenchFolder folder;
    writeSave(folder.file(), 0);
    lf::Log log(false);
    lf::SqlitePrefStore store(folder.file(), log);
    std::int32_t coins = 0;
    for (auto _ : state) {
        ++coins;
        const bool ok = state.range(0) == 0
                            ? store.setInt("CopperCoin", coins)
                            : store.setMany({{"CopperCoin", coins}, {"BreadNum", coins % 100}});
        if (!ok) state.SkipWithError("not written");
    }
    state.SetLabel(state.range(0) == 0 ? "one key" : "batch and checkpoint");
}
BENCHMARK(BM_SaveWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
