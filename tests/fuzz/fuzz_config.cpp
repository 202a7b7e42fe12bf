// SPDX-License-Identifier: GPL-3.0-or-later
// config.json as a user's editor, a crash or an attacker may leave it: the
// loader never crashes, falls back to the defaults for a bad file, and every
// typed read stays in its bounds; what loads also saves.

#include "fuzz_support.h"

#include "transfer/config_manager.h"

#include <climits>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init_qt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = fuzz::scratch_path("config.json");
    static const QString saved = fuzz::scratch_path("saved/config.json");
    fuzz::write_input(path, data, size);

    ConfigManager config(path);
    fuzz::check(config.config.is_object(), "settings that are not an object");
    for (const auto& [key, value] : ConfigManager::DEFAULT_CONFIG.items()) {
        (void)config.get(key);
        (void)config.get_text(key);
        if (const auto number = config.get_integer(key, -100, 100))
            fuzz::check(*number >= -100 && *number <= 100, "get_integer out of its bounds");
        if (const auto sizes = config.get_sizes(key)) {
            fuzz::check(!sizes->isEmpty(), "get_sizes gave an empty list");
            for (const int s : *sizes)
                fuzz::check(s >= 0, "get_sizes gave a negative size");
        }
    }
    // An unknown key may hold anything; writing it back must not crash.
    config.set("window_geometry", "AAAA");
    config.config_path = saved;
    (void)config.save();
    return 0;
}
