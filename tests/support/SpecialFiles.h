#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// What takes a file's place in a test of a reading that must not wait or read without end.
enum class SpecialFile {
    Pipe,       // a named pipe without a writer: opening it for reading waits for one
    DeviceLink, // a symbolic link to /dev/zero, which never ends
};

// Puts the special file at path, in place of whatever was there; false when the system refused.
bool PutSpecialFile(const QString& path, SpecialFile kind);

// Ends the test program with a message when the object lives longer than limit: a reading that
// waits for ever fails its test at once instead of holding the whole suite up.
class HangGuard {
public:
    HangGuard(std::chrono::milliseconds limit, const char* what);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    std::chrono::milliseconds Elapsed() const;

private:
    std::chrono::steady_clock::time_point m_start;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watcher;
};
