#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace Quondel {

/// Opens a pipe's other end after a while, should a read still wait for it, so that such a fault fails a test instead
/// of holding it up for good.
class PipeWriter {
public:
    explicit PipeWriter(std::filesystem::path pipe)
        : thread_([this, pipe = std::move(pipe)](std::stop_token stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(5), [] { return false; });
              if (stop.stop_requested()) return;
              wasWaitedFor_ = true;
              const int file = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (file >= 0) close(file);
          }) {}

    /// Stops waiting, and answers whether a read had been waiting for a writer.
    bool Finish() {
        thread_.request_stop();
        if (thread_.joinable()) thread_.join();
        return wasWaitedFor_;
    }

private:
    std::atomic<bool> wasWaitedFor_ = false;
    std::jthread thread_;
};

}  // namespace Quondel
