#pragma once

#include <QProcess>

#include <memory>
#include <vector>

// Keeps every core busy while it lives: one `sha256sum /dev/zero` per core, at the test's own priority.
class CpuHog
{
public:
    explicit CpuHog(int processes = 2)
    {
        for (int i = 0; i < processes; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("sha256sum"), {QStringLiteral("/dev/zero")});
            if (p->waitForStarted(5000))
                m_processes.push_back(std::move(p));
        }
    }
    ~CpuHog()
    {
        for (auto& p : m_processes) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    CpuHog(const CpuHog&) = delete;
    CpuHog& operator=(const CpuHog&) = delete;

    int running() const { return int(m_processes.size()); }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
