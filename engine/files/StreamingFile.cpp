#include "engine/files/StreamingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// Pieces arrive a few kilobytes at a time; one system call per this many bytes.
constexpr std::size_t kBlock = std::size_t{1} << 20;
// Blocks waiting for the writing thread before Write waits for it.
constexpr std::size_t kQueued = 8;
// What was written is flushed, beside the writing, each time this much more is
// in the file, so that the flush before the file is put in place finds little
// left to do.
constexpr std::int64_t kFlushStep = std::int64_t{4} << 20;

std::string ErrnoText() {
    return std::strerror(errno);
}

// A thread is a help, not a need: without one to spare the work is done where it is asked.
bool TryStart(std::thread& thread, std::function<void()> body) {
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

StreamingFile::~StreamingFile() {
    Close();
}

bool StreamingFile::Open(const std::filesystem::path& path, Mode mode, Observer onWritten) {
    Close();
    path_ = path;
    onWritten_ = std::move(onWritten);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        problem_.clear();
        failed_.store(false);
        closing_ = false;
        flushWanted_ = false;
        flushStop_ = false;
    }
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Replace ? O_TRUNC : O_APPEND);
    fd_ = ::open(path.c_str(), flags, 0644);
    if (fd_ < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        problem_ = "cannot write " + path.string() + ": " + ErrnoText();
        failed_.store(true);
        return false;
    }
    struct stat info {};
    position_ = ::fstat(fd_, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    flushed_ = position_;
    gathered_.clear();
    gathered_.reserve(kBlock);
    return true;
}

bool StreamingFile::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        std::size_t room = kBlock - gathered_.size();
        std::size_t taken = std::min(room, bytes.size());
        gathered_.insert(gathered_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        bytes.remove_prefix(taken);
        if (gathered_.size() == kBlock) Hand();
    }
    return !failed_.load(std::memory_order_relaxed);
}

void StreamingFile::Hand() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < kQueued || !problem_.empty(); });
    if (!problem_.empty()) {
        gathered_.clear();  // nothing more reaches the file after a failure
        return;
    }
    // The thread starts with the first full block: a small file is written by Close alone.
    if (!writer_.joinable() && !TryStart(writer_, [this] { WriteBlocks(); })) {
        lock.unlock();
        std::string problem = WriteBlock(gathered_);
        gathered_.clear();
        lock.lock();
        if (!problem.empty()) {
            problem_ = std::move(problem);
            failed_.store(true);
        }
        return;
    }
    queued_.push_back(std::move(gathered_));
    if (spare_.empty()) {
        gathered_ = std::vector<char>();
        gathered_.reserve(kBlock);
    } else {
        gathered_ = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    changed_.notify_all();
}

void StreamingFile::WriteBlocks() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !queued_.empty(); });
        if (queued_.empty()) break;  // closing, and all is written
        std::vector<char> block = std::move(queued_.front());
        queued_.pop_front();
        bool failed = !problem_.empty();
        lock.unlock();
        std::string problem = failed ? std::string() : WriteBlock(block);
        lock.lock();
        if (!problem.empty()) {
            problem_ = std::move(problem);
            failed_.store(true);
            queued_.clear();
        }
        block.clear();
        spare_.push_back(std::move(block));
        changed_.notify_all();
    }
}

std::string StreamingFile::WriteBlock(const std::vector<char>& block) {
    const char* data = block.data();
    std::size_t left = block.size();
    while (left > 0) {
        ssize_t wrote = ::write(fd_, data, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0)
            return "cannot write " + path_.string() + ": " + (wrote == 0 ? "nothing written" : ErrnoText());
        data += wrote;
        left -= static_cast<std::size_t>(wrote);
        position_ += wrote;
    }
    if (onWritten_) onWritten_(std::string_view(block.data(), block.size()));
    if (position_ - flushed_ >= kFlushStep) {
        flushed_ = position_;
        std::lock_guard<std::mutex> lock(mutex_);
        flushWanted_ = true;
        if (!flusher_.joinable())
            TryStart(flusher_, [this] { FlushWhenAsked(); });  // else the final flush does it
        flushWake_.notify_one();
    }
    return {};
}

void StreamingFile::FlushWhenAsked() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        flushWake_.wait(lock, [this] { return flushWanted_ || flushStop_; });
        if (flushStop_) return;  // the final flush, the caller's, covers what is left
        flushWanted_ = false;
        lock.unlock();
        // A flush that fails is the file's failure: the disk reports a lost write once only,
        // so the flush before the move might not hear of it again.
        bool flushed = ::fdatasync(fd_) == 0 || errno == EINVAL;  // EINVAL: a file that cannot be flushed
        std::string why = flushed ? std::string() : ErrnoText();
        lock.lock();
        if (!flushed && problem_.empty()) {
            problem_ = "cannot flush " + path_.string() + ": " + why;
            failed_.store(true);
        }
    }
}

bool StreamingFile::Close() {
    if (fd_ < 0) return Problem().empty();
    if (writer_.joinable()) {
        if (!gathered_.empty()) Hand();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
    if (!gathered_.empty() && Problem().empty()) {
        std::string problem = WriteBlock(gathered_);  // all there is fits one block
        std::lock_guard<std::mutex> lock(mutex_);
        problem_ = std::move(problem);
        failed_.store(!problem_.empty());
    }
    if (flusher_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            flushStop_ = true;
        }
        flushWake_.notify_one();
        flusher_.join();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    gathered_.clear();
    if (::close(fd_) != 0 && problem_.empty()) {
        problem_ = "cannot write " + path_.string() + ": " + ErrnoText();
        failed_.store(true);
    }
    fd_ = -1;
    spare_.clear();
    return problem_.empty();
}

std::string StreamingFile::Problem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

}  // namespace engine
