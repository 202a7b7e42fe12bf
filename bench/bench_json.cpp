// SPDX-License-Identifier: GPL-3.0-or-later
// The program's JSON reader at scale: parse_json (the SAX builder presets and
// config.json go through) against a plain nlohmann parse without a callback
// of the same bytes, in the same run, at 50k, 100k, 200k and 400k entries.
// Two shapes: a preset (a "files" list of small objects, as preset_text
// writes it, its paths naming real files) and a config.json-like object with
// N keys. Each time is the best of the rounds, with the worst beside it as
// the spread; the preset table also shows read_preset as a whole (reading,
// parsing, checking every path).
//
//   bench_json [rounds=3]
//
// The plain ordered_json parse looks each key up by walking the members, so
// on an object of N keys it is quadratic; the object's reference is the
// plain std::map-based nlohmann::json parse instead.

#include "transfer/json_file.h"
#include "transfer/presets.h"
#include "transfer/utility_functions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Timing
{
    double best = 1e300;
    double worst = 0;
    void add(double ms)
    {
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
    // "12.3 (+8%)": the best and how much the worst was above it.
    void print(const char* format) const
    {
        std::printf(format, best);
        std::printf(" (+%3.0f%%)", best > 0 ? (worst / best - 1) * 100 : 0.0);
    }
};

double time_ms(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A preset of `n` entries whose paths name the few real files in `dir`, in turn.
QByteArray preset_bytes(const QString& dir, int n)
{
    QList<PresetEntry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("Game Title %1 [01000000%2][v0].nsp")
                                 .arg(i, 6, 10, QLatin1Char('0'))
                                 .arg(i, 8, 16, QLatin1Char('0'));
        entries.append({name, QStringLiteral("%1/file %2.nsp").arg(dir).arg(i % 16), i % 7 != 0});
    }
    return preset_text(QStringLiteral("bench"), QStringLiteral("2024-01-01T00:00:00"), entries);
}

// A settings-like object of `n` keys with texts, numbers and marks.
QByteArray object_bytes(int n)
{
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    auto& members = doc.get_ref<nlohmann::ordered_json::object_t&>();
    for (int i = 0; i < n; ++i) {
        std::string key = "setting_" + std::to_string(i);
        switch (i % 3) {
        case 0:
            members.emplace_back(std::move(key), "/home/user/Games/Switch/folder " + std::to_string(i));
            break;
        case 1:
            members.emplace_back(std::move(key), i);
            break;
        default:
            members.emplace_back(std::move(key), i % 2 == 0);
        }
    }
    return dump_json(doc);
}

struct Row
{
    int n = 0;
    Timing ours;
    Timing plain;
    Timing whole; // read_preset; presets only
};

void print_table(const char* title, const char* plain_name, const std::vector<Row>& rows, bool with_whole)
{
    std::printf("\n%s\n%8s %20s %22s %7s %10s %10s", title, "entries", "parse_json ms", plain_name, "ratio", "x ours",
                "x plain");
    if (with_whole)
        std::printf(" %21s %10s", "read_preset ms", "x");
    std::printf("\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        std::printf("%8d ", r.n);
        r.ours.print("%12.1f");
        std::printf(" ");
        r.plain.print("%14.1f");
        const double ratio = r.ours.best / r.plain.best;
        std::printf(" %7.2f", ratio);
        // Growth per doubling of the entries: linear is 2.
        if (i > 0)
            std::printf(" %10.2f %10.2f", r.ours.best / rows[i - 1].ours.best, r.plain.best / rows[i - 1].plain.best);
        else
            std::printf(" %10s %10s", "", "");
        if (with_whole) {
            std::printf(" ");
            r.whole.print("%13.1f");
            if (i > 0)
                std::printf(" %10.2f", r.whole.best / rows[i - 1].whole.best);
            else
                std::printf(" %10s", "");
        }
        std::printf("\n");
    }
    // Single steps spread as far as the rounds do on a busy machine; the
    // growth over the whole range, per doubling, is what the target reads.
    const double doublings = std::log2(double(rows.back().n) / rows.front().n);
    const auto per_doubling = [&](const Timing Row::*t) {
        return std::pow((rows.back().*t).best / (rows.front().*t).best, 1.0 / doublings);
    };
    const double growth = per_doubling(&Row::ours);
    const double last_ratio = rows.back().ours.best / rows.back().plain.best;
    std::printf("growth per doubling from %d to %d: parse_json %.2f, plain %.2f\n", rows.front().n, rows.back().n,
                growth, per_doubling(&Row::plain));
    std::printf("target: ratio <= 1.5 at %d: %.2f %s; parse_json per doubling <= 2.2: %.2f %s\n", rows.back().n,
                last_ratio, last_ratio <= 1.5 ? "ok" : "OVER", growth, growth <= 2.2 ? "ok" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::vector<int> sizes{50'000, 100'000, 200'000, 400'000};
    QTemporaryDir dir;
    for (int i = 0; i < 16; ++i) {
        QFile file(dir.filePath(QStringLiteral("file %1.nsp").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(1024 + i)) {
            std::fprintf(stderr, "could not write the files\n");
            return 1;
        }
    }

    std::vector<Row> presets;
    std::vector<Row> objects;
    for (const int n : sizes) {
        const QByteArray preset = preset_bytes(dir.path(), n);
        const QString preset_path = dir.filePath(QStringLiteral("p%1.dbi").arg(n));
        if (!write_file_atomically(preset_path, preset)) {
            std::fprintf(stderr, "could not write the preset\n");
            return 1;
        }
        const QByteArray object = object_bytes(n);
        Row p{n, {}, {}, {}};
        Row o{n, {}, {}, {}};
        for (int round = 0; round < rounds; ++round) {
            // Each result is checked against the plain parse's, outside the
            // timing, so both sides are known to have done the whole work.
            Result<nlohmann::ordered_json> ours = nlohmann::ordered_json();
            nlohmann::ordered_json plain;
            p.ours.add(time_ms([&] { ours = parse_json(preset); }));
            p.plain.add(time_ms([&] { plain = nlohmann::ordered_json::parse(preset.cbegin(), preset.cend()); }));
            if (!ours || *ours != plain || (*ours)["files"].size() != std::size_t(n)) {
                std::fprintf(stderr, "preset of %d: parse_json disagrees with the plain parse\n", n);
                return 1;
            }
            Result<PresetContents> read = PresetContents();
            p.whole.add(time_ms([&] { read = read_preset(preset_path); }));
            if (!read || read->entries.size() != n) {
                std::fprintf(stderr, "preset of %d: read_preset gave %lld entries\n", n,
                             read ? static_cast<long long>(read->entries.size()) : -1LL);
                return 1;
            }

            nlohmann::json plain_map;
            o.ours.add(time_ms([&] { ours = parse_json(object); }));
            o.plain.add(time_ms([&] { plain_map = nlohmann::json::parse(object.cbegin(), object.cend()); }));
            if (!ours || ours->size() != std::size_t(n) || plain_map.size() != std::size_t(n)
                || (*ours)["setting_" + std::to_string(n - 1)] != plain_map["setting_" + std::to_string(n - 1)]) {
                std::fprintf(stderr, "object of %d: parse_json disagrees with the plain parse\n", n);
                return 1;
            }
        }
        presets.push_back(p);
        objects.push_back(o);
        std::printf("%d entries: preset %.1f MiB, object %.1f MiB\n", n, double(preset.size()) / 1048576,
                    double(object.size()) / 1048576);
        std::fflush(stdout);
    }
    std::printf("\nbest of %d rounds (+ how far the worst was above it); x = growth from the row above, linear = 2\n",
                rounds);
    print_table("preset: {\"name\", \"created_at\", \"files\": [N objects]}", "ordered_json::parse ms", presets, true);
    print_table("config.json-like object of N keys", "json::parse (map) ms", objects, false);
    return 0;
}
