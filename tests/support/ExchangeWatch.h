#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

// Watches the GUI thread while a test runs a synchronous web exchange: a
// timer that fires on every turn of the event loop measures the longest
// time the loop did not turn (a window kept busy by the exchange would not
// turn for as long as the work takes), and the peak memory of the process is
// compared with what it used at the start.
class ExchangeWatch
{
public:
    ExchangeWatch()
    {
        // The peak starts again from the memory in use now (Linux 4.0 on).
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_startKiB = memoryKiB("VmRSS:");
        m_schedstat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        m_timer.setInterval(0);
        m_cpuAtTick = threadCpuUs();
        m_queuedAtTick = queuedUs();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            ++m_ticks;
            const qint64 gapMs = m_sinceTick.restart();
            m_longestGapMs = std::max(m_longestGapMs, gapMs);
            const qint64 queued = queuedUs();
            m_longestOwnGapMs = std::max(m_longestOwnGapMs, gapMs - (queued - m_queuedAtTick) / 1000);
            m_queuedAtTick = queued;
            const qint64 cpu = threadCpuUs();
            m_longestBusyUs = std::max(m_longestBusyUs, cpu - m_cpuAtTick);
            m_cpuAtTick = cpu;
        });
        m_sinceTick.start();
        m_timer.start();
    }

    ~ExchangeWatch()
    {
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }

    ExchangeWatch(const ExchangeWatch&) = delete;
    ExchangeWatch& operator=(const ExchangeWatch&) = delete;

    int ticks() const { return m_ticks; }
    // The longest the event loop stood still, up to now.
    qint64 longestGapMs() const { return std::max(m_longestGapMs, m_sinceTick.elapsed()); }
    // The same without the time the thread was ready to run but waited for
    // a CPU: what the thread itself held the loop for, working or blocked
    // in a call, however busy the machine is.
    qint64 longestOwnGapMs() const
    {
        return std::max(m_longestOwnGapMs, m_sinceTick.elapsed() - (queuedUs() - m_queuedAtTick) / 1000);
    }
    // The most work the thread did between two turns of its event loop, up
    // to now, in its own CPU time: unlike longestGapMs, it does not grow
    // while a loaded machine runs other processes.
    qint64 longestBusyMs() const { return std::max(m_longestBusyUs, threadCpuUs() - m_cpuAtTick) / 1000; }
    // The event loop turned as often as a window must to stay alive.
    bool keptTurning() const { return longestBusyMs() < MAX_BUSY_MS; }
    // How far the peak memory of the process rose over its use at the start
    // (the peak since an earlier, larger one where it cannot be reset).
    qint64 peakGrowthMiB() const { return (memoryKiB("VmHWM:") - m_startKiB) / 1024; }

    // The event loop never stood still for long and memory stayed bounded:
    // what a flooded answer must leave. A short exchange may see few turns;
    // the bound is far below what parsing a flood on the GUI thread, or a
    // blocking wait for its end, takes. Waits for a CPU do not count: a
    // loaded machine holds a thread back for seconds.
    bool stayedResponsive() const { return longestOwnGapMs() < MAX_STILL_MS && peakGrowthMiB() < 32; }
    QString summary() const
    {
        return QStringLiteral("event loop turns %1, longest still %2 ms (%3 ms not waiting for a CPU, %4 ms busy), "
                              "peak memory growth %5 MiB")
            .arg(m_ticks)
            .arg(longestGapMs())
            .arg(longestOwnGapMs())
            .arg(longestBusyMs())
            .arg(peakGrowthMiB());
    }

    // A line of /proc/self/status ("VmRSS:", "VmHWM:") in KiB.
    static qint64 memoryKiB(const char* key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    // The CPU time the calling thread has used.
    static qint64 threadCpuUs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    }

private:
    static constexpr qint64 MAX_STILL_MS = 2000;
    static constexpr qint64 MAX_BUSY_MS = 100;

    // The time the watching thread has waited in the run queue, from the
    // second figure of its schedstat (nanoseconds); 0 where there is none.
    qint64 queuedUs() const
    {
        char line[96];
        const ssize_t n = m_schedstat >= 0 ? ::pread(m_schedstat, line, sizeof line - 1, 0) : -1;
        if (n <= 0)
            return 0;
        line[n] = '\0';
        char* end = nullptr;
        std::strtoll(line, &end, 10);
        return std::strtoll(end, nullptr, 10) / 1000;
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapMs = 0;
    qint64 m_longestOwnGapMs = 0;
    int m_schedstat = -1;
    qint64 m_queuedAtTick = 0;
    qint64 m_cpuAtTick = 0;
    qint64 m_longestBusyUs = 0;
    int m_ticks = 0;
    qint64 m_startKiB = 0;
};
