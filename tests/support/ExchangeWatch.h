#pragma once

#include <QFile>
#include <QString>
#include <QTimer>

// Watches the GUI thread while a test runs a synchronous web exchange: a
// timer that fires on every turn of the event loop counts the turns (a
// window kept busy by the exchange would count none), and the peak memory of
// the process is compared with what it used at the start.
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
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++m_ticks; });
        m_timer.start();
    }

    int ticks() const { return m_ticks; }
    // How far the peak memory of the process rose over its use at the start
    // (the peak since an earlier, larger one where it cannot be reset).
    qint64 peakGrowthMiB() const { return (memoryKiB("VmHWM:") - m_startKiB) / 1024; }

    // The event loop turned all along and memory stayed bounded: what a
    // flooded answer must leave.
    bool stayedResponsive() const { return m_ticks > 10 && peakGrowthMiB() < 32; }
    QString summary() const
    {
        return QStringLiteral("event loop turns %1, peak memory growth %2 MiB").arg(m_ticks).arg(peakGrowthMiB());
    }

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

private:
    QTimer m_timer;
    int m_ticks = 0;
    qint64 m_startKiB = 0;
};
