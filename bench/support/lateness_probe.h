// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <vector>

// How far the GUI thread's event loop falls behind: a 10 ms timer notes how
// late each tick comes while the probe runs.
class LatenessProbe final
{
public:
    LatenessProbe()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const double now = elapsed_ms();
            m_lates.push_back(now - m_last - 10.0);
            m_last = now;
        });
    }

    void start()
    {
        m_lates.clear();
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }

    // The worst lateness in milliseconds; the stretch since the last tick
    // counts too.
    double stop()
    {
        m_timer.stop();
        m_lates.push_back(elapsed_ms() - m_last - 10.0);
        return worst_ms();
    }

    double worst_ms() const { return m_lates.empty() ? 0.0 : *std::max_element(m_lates.begin(), m_lates.end()); }

    // The lateness that a share `p` of the ticks did not exceed.
    double percentile_ms(double p) const
    {
        if (m_lates.empty())
            return 0.0;
        std::vector<double> sorted = m_lates;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::size_t(p * double(sorted.size() - 1))];
    }

private:
    double elapsed_ms() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    std::vector<double> m_lates;
};
