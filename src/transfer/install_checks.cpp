// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/install_checks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Shares the list among the calling thread and some helpers through one atomic index. Each result
// goes into the slot of its file, which keeps the list's order whichever check ends first.
QList<CheckedFile> check_install_files(const FileList& files, int threads,
                                       const std::function<void(const CheckedFile&)>& each, std::stop_token stop)
{
    const qsizetype count = files.size();
    std::vector<std::optional<CheckedFile>> results(static_cast<std::size_t>(count));
    std::atomic<qsizetype> next{0};
    std::mutex each_lock;
    const auto work = [&] {
        for (qsizetype i = next++; i < count && !stop.stop_requested(); i = next++) {
            const auto& [name, path] = files.at(i);
            CheckedFile checked{name, path, check_install_file(path)};
            if (each) {
                const std::lock_guard lock(each_lock);
                each(checked);
            }
            results[std::size_t(i)] = std::move(checked);
        }
    };
    // The caller works too: 4 threads for 2 files make one helper, and an empty list makes none.
    const int helpers = std::clamp<int>(int(std::min<qsizetype>(threads, count)) - 1, 0, 63);
    std::vector<std::jthread> pool;
    pool.reserve(std::size_t(helpers));
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    // The slots are written without a lock, so all helpers must have ended before they are read.
    pool.clear(); // joins
    QList<CheckedFile> out;
    out.reserve(count);
    for (std::optional<CheckedFile>& result : results)
        if (result)
            out.append(std::move(*result));
    return out;
}
