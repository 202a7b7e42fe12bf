// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

// Collects what the code under test prints to standard output, from
// construction until text() is first called.
class StdoutCapture final
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    QString text();

private:
    void restore();

    int m_saved = -1;
    std::FILE* m_file = nullptr;
};
