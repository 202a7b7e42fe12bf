// A ".dbi" preset from anywhere: the reader never crashes, a failure is a
// sentence naming the file, and the queue it makes holds only names it read.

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
    const PresetQueue queue = preset_queue(*entries);
    for (const QString& name : queue.checked)
        fuzz::check(queue.files.contains(name), "a checked name that is not in the queue");
    for (const PresetEntry& entry : *entries)
        fuzz::check(QFileInfo(entry.path).isFile(), "an entry that names no regular file");
    return 0;
}
