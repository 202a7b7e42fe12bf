// SPDX-License-Identifier: GPL-3.0-or-later
// A ".dbi" preset from anywhere: the reader never crashes, a failure is a
// sentence naming the file, and the queue it makes holds only names it read
// that can be served as they stand.

#include "fuzz_support.h"

#include "transfer/presets.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init_qt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = fuzz::scratch_path("p.dbi");
    fuzz::write_input(path, data, size);

    const auto entries = read_preset(path);
    if (!entries) {
        fuzz::check(entries.error().startsWith(QStringLiteral("p.dbi: ")), "a failure that does not name the file");
        return 0;
    }
    const PresetQueue queue = preset_queue(entries->entries);
    for (const QString& name : queue.checked)
        fuzz::check(queue.files.contains(name), "a checked name that is not in the queue");
    for (const PresetEntry& entry : entries->entries) {
        fuzz::check(QFileInfo(entry.path).isFile(), "an entry that names no regular file");
        // The console's list is one name per line, and a name is no path.
        fuzz::check(!entry.name.isEmpty() && !entry.name.contains(QLatin1Char('\n'))
                        && !entry.name.contains(QLatin1Char('/')),
                    "an entry whose name cannot be served as it stands");
    }
    return 0;
}
