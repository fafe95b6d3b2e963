/*
 * Writes byte buffers to disk, either directly or through a queue served by one background thread.
 * write appends a job; run takes jobs in order, and makes and writes their bytes with the mutex
 * released, so that write holds up its caller only for a short queue update. The queue, the
 * errors, the busy time and the flags writing_ and stopping_ are shared under that mutex; failed_
 * is atomic and lets takeErrors return early without locking.
 */
#include "platform/core/file_writer.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/printable.h"

namespace engine {

bool writeFileWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes,
                    std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    // A short count means failure; an empty buffer writes 0 of 0 and leaves an empty file.
    bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing flushes what is still buffered, so a full disk may show up only here.
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        if (error) *error = "cannot write " + printable(temp.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before the removal below, which overwrites ec.
        if (error) *error = "cannot replace " + printable(file.string()) + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        // Set under the mutex so that run cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::write(std::vector<std::filesystem::path> files,
                       std::function<std::vector<uint8_t>()> make) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(files), std::move(make)});
    }
    // No wake-up: waking a thread costs the frame a system call, and often the core for a
    // while; the thread looks for work every kLookEvery.
}

void FileWriter::wait() {
    std::unique_lock lock(mutex_);
    if (!jobs_.empty()) wake_.notify_one();
    // run takes a job off the queue before writing it, so an empty queue alone does not mean the
    // work is done.
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

std::vector<std::string> FileWriter::takeErrors() {
    if (!failed_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    failed_.store(false, std::memory_order_relaxed);
    return std::exchange(errors_, {});
}

double FileWriter::busySeconds() {
    std::lock_guard lock(mutex_);
    return busy_;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, kLookEvery, [this] { return stopping_ || !jobs_.empty(); });
        if (!stopping_ && jobs_.empty()) continue;
        if (jobs_.empty()) return;  // stopping, and everything is written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        lock.unlock();
        auto start = std::chrono::steady_clock::now();
        std::vector<std::string> failed;
        // Made once per job, so all its files get the same bytes.
        std::vector<uint8_t> bytes = job.make();
        for (const std::filesystem::path& file : job.files)
            if (std::string error; !writeFileWhole(file, bytes, &error))
                failed.push_back(std::move(error));
        job = {};  // what the job held goes before the thread reports it done
        double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        lock.lock();
        busy_ += took;
        errors_.insert(errors_.end(), failed.begin(), failed.end());
        if (!errors_.empty()) failed_.store(true, std::memory_order_release);
        writing_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
