// The log file with collapsed repeats (see log_file.h).
#include "platform/hge/log_file.h"

#include "platform/os/os.h"

namespace hge {

std::string LogLineKey(const std::string& line, std::string* stamp) {
    if (!line.empty() && line[0] == '{') {
        const std::size_t end = line.find("} ");
        if (end != std::string::npos) {
            if (stamp) *stamp = line.substr(0, end + 2);
            return "{} " + line.substr(end + 2);  // a stamped line never repeats an unstamped one
        }
    }
    if (stamp) stamp->clear();
    return line;
}

void LogFile::Open(const std::string& path) {
    Flush();
    history_.clear();
    file_.reset(path.empty() ? nullptr : os::FileOpen(path, "w"));
}

void LogFile::Close() {
    Flush();
    file_.reset();
    history_.clear();
}

void LogFile::Put(const std::string& line) {
    std::FILE* out = file_ ? file_.get() : stderr;
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void LogFile::Emit(const std::string& line) {
    Put(line);
    history_.push_back(LogLineKey(line));
    if (history_.size() > kLongestGroup) history_.erase(history_.begin());
}

void LogFile::Flush() {
    if (confirmed_ && rounds_ > 0) {
        const std::string times = std::to_string(rounds_) + (rounds_ == 1 ? " time" : " times");
        if (group_.size() == 1)
            Put(last_stamp_ + "last line repeated " + times);
        else
            Put(last_stamp_ + "last " + std::to_string(group_.size()) + " lines repeated " + times);
    }
    group_.clear();
    confirmed_ = false;
    pos_ = 0;
    rounds_ = 0;
    // The start of a round that did not come whole was real output.
    std::vector<std::string> held;
    held.swap(held_);
    for (const std::string& line : held) Emit(line);
}

void LogFile::Write(const std::string& line) {
    std::string stamp;
    const std::string key = LogLineKey(line, &stamp);
    if (!group_.empty()) {
        if (key == group_[pos_]) {
            if (!confirmed_) {
                // The group's first repeat is written as it comes; only
                // once it came whole are further rounds held back.
                Emit(line);
                if (++pos_ == group_.size()) confirmed_ = true, pos_ = 0;
                return;
            }
            held_.push_back(line);
            last_stamp_ = stamp;
            if (++pos_ == group_.size()) {
                ++rounds_;
                pos_ = 0;
                held_.clear();
            }
            return;
        }
        Flush();
    }
    // The shortest group of the last lines that this line begins again.
    for (std::size_t n = 1; n <= history_.size(); ++n) {
        if (history_[history_.size() - n] != key) continue;
        group_.assign(history_.end() - static_cast<std::ptrdiff_t>(n), history_.end());
        if (n == 1) {
            // One line again: nothing of it needs showing twice.
            confirmed_ = true;
            rounds_ = 1;
            last_stamp_ = stamp;
            pos_ = 0;
            return;
        }
        confirmed_ = false;
        pos_ = 1;
        Emit(line);
        return;
    }
    Emit(line);
}

}  // namespace hge
