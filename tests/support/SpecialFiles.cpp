/*
 * Puts a pipe or an endless link where a test expects a file, and ends the process from a second
 * thread when a guard outlives its limit.
 */
#include "support/SpecialFiles.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

bool PutSpecialFile(const QString& path, SpecialFile kind) {
    // Neither mkfifo nor a link replaces an existing name.
    QFile::remove(path);
    if (kind == SpecialFile::DeviceLink) return QFile::link(QStringLiteral("/dev/zero"), path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

HangGuard::HangGuard(std::chrono::milliseconds limit, const char* what)
    : m_start(std::chrono::steady_clock::now()), m_watcher([this, limit, what] {
          std::unique_lock lock(m_mutex);
          if (m_finished.wait_for(lock, limit, [this] { return m_done; })) return;
          std::fprintf(stderr, "%s did not finish within %lld ms\n", what, (long long)limit.count());
          std::fflush(stderr);
          std::_Exit(1);
      }) {}

HangGuard::~HangGuard() {
    {
        // Set under the lock, or the watcher could miss the notification between its check and its
        // sleep.
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_watcher.join();
}

std::chrono::milliseconds HangGuard::Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
}
