// The log file behind System_Log: plain lines, each flushed as written. A
// line that comes again and again (a broken asset asked for every frame) is
// written once and followed, when another line comes or the file closes, by
// one line saying how often it came again; a group of up to eight lines that
// repeats is written twice, then counted the same way. The time stamp a line
// starts with ("{...} ") is not part of what repeats.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace hge {

class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { Close(); }

    // Starts a new, empty file (the pending count of the old one is written
    // there first); an empty path writes to stderr.
    void Open(const std::string& path);
    void Close();
    void Write(const std::string& line);
    // Writes the count of repeats still held back.
    void Flush();

    static constexpr std::size_t kLongestGroup = 8;

private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    void Put(const std::string& line);
    void Emit(const std::string& line);

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::vector<std::string> history_;  // the last lines written, without stamps
    // A repeat in progress: the group, whether one whole repeat of it was
    // seen (before that its lines are written), how far into its next round,
    // how many whole rounds came again since, and the lines of the round begun.
    std::vector<std::string> group_;
    bool confirmed_ = false;
    std::size_t pos_ = 0;
    int rounds_ = 0;
    std::vector<std::string> held_;
    std::string last_stamp_;
};

// The part of a log line that repeats: the line without its leading stamp.
std::string LogLineKey(const std::string& line, std::string* stamp = nullptr);

}  // namespace hge
