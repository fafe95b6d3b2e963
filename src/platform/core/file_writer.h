#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes a whole file: into a temporary file beside it, then renamed over it, so that a crash
// leaves the old file or the new one and never a part of one. Makes the folder when it is
// missing. False, with the reason, when the file could not be written (the old one stays).
bool writeFileWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes,
                    std::string* error = nullptr);

// Writes whole files on a thread of its own, so that a frame never waits for the disk. Files are
// written in the order they are handed over, at most kLookEvery after. Whoever reads one of them
// waits for the writes first.
class FileWriter {
  public:
    static constexpr std::chrono::milliseconds kLookEvery{25};

    FileWriter();
    ~FileWriter();  // writes everything handed over, then stops
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Writes to each of the files the bytes that `make` gives, called on the writing thread: it may
    // read only what nobody changes in the meantime.
    void write(std::vector<std::filesystem::path> files,
               std::function<std::vector<uint8_t>()> make);
    // Returns when every file handed over so far is written (or failed).
    void wait();
    // The reasons of the writes that failed since the last call (cheap to ask every frame).
    std::vector<std::string> takeErrors();
    // Seconds of the writing thread's work so far.
    double busySeconds();

  private:
    struct Job {
        std::vector<std::filesystem::path> files;
        std::function<std::vector<uint8_t>()> make;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<std::string> errors_;
    bool writing_ = false, stopping_ = false;
    std::atomic<bool> failed_{false};  // errors_ holds something
    double busy_ = 0;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace engine
