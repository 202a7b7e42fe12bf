// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stdout_capture.h"

#include <QByteArray>

#include <unistd.h>

// Points standard output at a temporary file; the first text() or the destructor puts the saved
// descriptor back, and text() decodes the file as UTF-8.
StdoutCapture::StdoutCapture()
{
    // Text buffered earlier has to reach the old target before the switch.
    std::fflush(stdout);
    m_saved = ::dup(STDOUT_FILENO);
    m_file = std::tmpfile();
    ::dup2(::fileno(m_file), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    restore();
    std::fclose(m_file);
}

QString StdoutCapture::text()
{
    restore();
    std::rewind(m_file);
    QByteArray bytes;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, m_file))
        bytes.append(buffer, qsizetype(n));
    return QString::fromUtf8(bytes);
}

void StdoutCapture::restore()
{
    if (m_saved < 0)
        return;
    std::fflush(stdout);
    ::dup2(m_saved, STDOUT_FILENO);
    ::close(m_saved);
    m_saved = -1;
}
