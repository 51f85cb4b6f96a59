#pragma once

// A bound on the time a test may take: when it runs out, the test process
// ends with a failure and says why. A read that blocks (a FIFO, a device)
// then shows as a failed test, never as a run that hangs.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace io_test {

class Watchdog {
  public:
    explicit Watchdog(std::string what, std::chrono::seconds bound = std::chrono::seconds(20))
        : thread_([this, what = std::move(what), bound] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_.wait_for(lock, bound, [this] { return stopped_; })) {
                  std::fprintf(stderr, "TIMED OUT after %lld s: %s\n",
                               static_cast<long long>(bound.count()), what.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace io_test
