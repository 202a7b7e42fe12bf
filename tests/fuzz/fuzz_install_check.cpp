// SPDX-License-Identifier: GPL-3.0-or-later
// An install file from anywhere: the header check never crashes, never asks
// for a byte past the end of the file, and calls a file sound only when
// every entry lies inside it.

#include "fuzz_support.h"

#include "transfer/install_check.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init_qt(argc, argv);
    return 0;
}

namespace {

using u128 = unsigned __int128;

std::uint64_t u64_at(const std::uint8_t* p)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

std::uint32_t u32_at(const std::uint8_t* p)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the kind; the rest is the file.
    static const char* const kinds[] = {".nsp", ".nsz", ".xci", ".xcz"};
    const QString kind = QString::fromLatin1(kinds[data[0] % 4]);
    const std::uint8_t* file = data + 1;
    const qint64 length = qint64(size - 1);

    const ByteReader read = [&](qint64 offset, char* buffer, qint64 len) -> qint64 {
        fuzz::check(offset >= 0 && len >= 0 && offset + len <= length, "a read past the end of the file");
        std::memcpy(buffer, file + offset, std::size_t(len));
        return len;
    };
    const InstallCheck check = check_install_bytes(kind, length, read);
    (void)check.problem_text();
    if (check.verdict != InstallCheck::Verdict::sound)
        return 0;
    fuzz::check(check.required_size <= length, "a sound file shorter than its headers need");
    if (kind == QLatin1String(".nsp") || kind == QLatin1String(".nsz")) {
        // Worked out again here, in 128 bits: every entry ends inside the file.
        fuzz::check(length >= 16 && std::memcmp(file, "PFS0", 4) == 0, "a sound container without its magic");
        const std::uint32_t n = u32_at(file + 4);
        const std::uint32_t s = u32_at(file + 8);
        const u128 start = 16 + u128(24) * n + s;
        fuzz::check(start <= u128(length), "a sound container whose header runs past the file");
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint8_t* entry = file + 16 + 24 * std::size_t(i);
            const u128 end = start + u64_at(entry) + u64_at(entry + 8);
            fuzz::check(end <= u128(length), "a sound container with an entry past the file");
        }
    }
    return 0;
}
