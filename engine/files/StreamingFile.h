#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// A file written in pieces as they arrive (a download's body) without
/// holding up whoever hands them over: pieces are gathered into large blocks
/// that a thread of the file's own writes, in order, while the next ones
/// come (a file that fits one block is written by Close). Each block that
/// reached the file is shown to an optional observer on the thread that wrote
/// it (a download hashes there), and every few megabytes a third thread
/// flushes what was written while the writing goes on, so the flush before
/// the file is moved into place (Files::MoveDurably, which stays the
/// caller's) only waits for the tail.
///
/// The file only ever holds a prefix of what was written: after a failed
/// write nothing more is, and a writer dropped or killed midway leaves the
/// blocks that were written. Owned and called by one thread; nothing throws.
class StreamingFile final {
public:
    enum class Mode { Replace, Append };
    using Observer = std::function<void(std::string_view written)>;

    StreamingFile() = default;
    ~StreamingFile();  // Close
    StreamingFile(const StreamingFile&) = delete;
    StreamingFile& operator=(const StreamingFile&) = delete;

    /// Creates the file when missing; Replace empties it first. False (and
    /// Problem() set) when it cannot be opened.
    bool Open(const std::filesystem::path& path, Mode mode, Observer onWritten = {});
    /// Adds bytes after those already given; false once a write failed.
    /// Waits only while several blocks are still to be written.
    bool Write(std::string_view bytes);
    /// Writes what is left and closes; false when a byte did not reach the
    /// file. The observer has seen every written block when it returns.
    bool Close();

    bool IsOpen() const { return fd_ >= 0; }
    std::string Problem() const;  // empty while all is well

private:
    void Hand();  // the gathered block, to the writing thread
    void WriteBlocks();
    void FlushWhenAsked();                                   // the flushing thread
    std::string WriteBlock(const std::vector<char>& block);  // the problem, or empty

    std::filesystem::path path_;
    int fd_ = -1;
    Observer onWritten_;
    std::vector<char> gathered_;
    std::thread writer_;
    std::thread flusher_;  // started by the writing thread with the first flush

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<char>> queued_;  // blocks handed over, oldest first
    std::vector<std::vector<char>> spare_;  // written blocks, for reuse
    bool closing_ = false;
    std::condition_variable flushWake_;
    bool flushWanted_ = false;
    bool flushStop_ = false;
    std::string problem_;
    std::atomic<bool> failed_{false};  // problem_ is set: Write need not take the lock

    // The writing thread's own.
    std::int64_t position_ = 0;  // the file's size as written so far
    std::int64_t flushed_ = 0;   // bytes before this were flushed to the disk
};

}  // namespace engine
