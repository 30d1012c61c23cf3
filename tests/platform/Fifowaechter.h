// A FIFO for the tests that must not block on one: when the code under test
// still waits in open() after a few seconds, the guard opens the other end,
// so the test ends (and fails) instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TFifowaechter {
public:
    explicit TFifowaechter(std::string pfad) : pfad_(std::move(pfad)) {
        angelegt_ = ::mkfifo(pfad_.c_str(), 0644) == 0;
        waechter_ = std::thread([this] {
            std::unique_lock<std::mutex> l(m_);
            if (cv_.wait_for(l, std::chrono::seconds(5), [this] { return fertig_; })) return;
            eingegriffen_ = true;
            // a writer that comes and goes releases a reader waiting in open()
            int fd = ::open(pfad_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
    }
    ~TFifowaechter() {
        {
            std::lock_guard<std::mutex> l(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        waechter_.join();
    }
    bool Angelegt() const { return angelegt_; }
    // True when the code under test blocked on the FIFO.
    bool Eingegriffen() const { return eingegriffen_; }

private:
    std::string pfad_;
    bool angelegt_ = false;
    std::atomic<bool> eingegriffen_{false};
    bool fertig_ = false;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread waechter_;
};
