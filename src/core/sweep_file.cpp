#include "core/sweep_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

double Sweep::step() const {
    // Computed in double so that no int expression can overflow.
    double intervals = static_cast<double>(points) - 1;
    // With fewer than two points there is no second row: no step.
    if (!(intervals > 0)) return logarithmic ? 1 : 0;
    if (logarithmic) return std::pow(end / start, 1 / intervals);
    return (end - start) / intervals;
}

double Sweep::next(double x) const { return logarithmic ? x * step() : x + step(); }

namespace {

// Calls visit(x) for each row frequency until it returns false. At most N
// rows: UntilPastEnd also stops as soon as the accumulated x exceeds the end
// (or is not a number), so a step of 0 cannot loop forever.
template <class Visit>
void forEachFrequency(const Sweep& sweep, SweepRows rows, Visit&& visit) {
    if (sweep.points < 1) return;
    const double step = sweep.step();
    double x = sweep.start;
    for (int i = 0; i < sweep.points; ++i) {
        if (rows == SweepRows::UntilPastEnd && !(x <= sweep.end)) return;
        if (!visit(x)) return;
        x = sweep.logarithmic ? x * step : x + step;
    }
}

// Text-mode output: every '\n' goes out as CR LF.
bool writeText(FILE* file, const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out.empty() || std::fwrite(out.data(), 1, out.size(), file) == out.size();
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The mode a file created by open(2) with 0666 gets.
mode_t createdFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::vector<double> sweepFrequencies(const Sweep& sweep, SweepRows rows) {
    std::vector<double> xs;
    if (sweep.points > 0) xs.reserve(static_cast<size_t>(sweep.points < 65536 ? sweep.points : 65536));
    forEachFrequency(sweep, rows, [&xs](double x) {
        xs.push_back(x);
        return true;
    });
    return xs;
}

SweepFile::~SweepFile() { discard(); }

void SweepFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
}

SweepWriteResult SweepFile::open(const std::string& path) {
    discard();
    if (path.empty()) return SweepWriteResult::CannotOpen;

    // A link is written through, as opening it for writing would: the file it
    // names is the one replaced.
    std::string target = path;
    struct stat linkInfo;
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    mode_t mode = createdFileMode();
    struct stat info;
    bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode) || ::access(target.c_str(), W_OK) != 0) return SweepWriteResult::CannotOpen;
        if (!S_ISREG(info.st_mode)) {
            // Renaming over a device or a pipe would replace the node itself.
            int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd < 0) return SweepWriteResult::CannotOpen;
            fd_ = fd;
            target_ = target;
            return SweepWriteResult::Written;
        }
        mode = info.st_mode & 07777;
    }

    std::string pattern = folderOf(target) + "/.quorvit-XXXXXX";
    int fd = ::mkstemp(&pattern[0]);
    if (fd < 0) return SweepWriteResult::CannotOpen;
    fd_ = fd;
    temporary_ = pattern;
    target_ = target;
    // An existing file keeps its mode (and owner, where that may be set); a new
    // one gets what an ordinary creation would give it.
    if (::fchmod(fd_, mode) != 0) {
        discard();
        return SweepWriteResult::CannotOpen;
    }
    if (exists && (info.st_uid != ::geteuid() || info.st_gid != ::getegid())) {
        if (::fchown(fd_, info.st_uid, info.st_gid) != 0) {
            // Not permitted for an ordinary user: the file becomes theirs, as
            // any replacement they write would.
        }
    }
    return SweepWriteResult::Written;
}

SweepWriteResult SweepFile::write(const std::string& header, const Sweep& sweep, SweepRows rows,
                                  const std::function<std::string(double x)>& row) {
    if (fd_ < 0) return SweepWriteResult::CannotWrite;
    FILE* file = ::fdopen(fd_, "wb");
    if (!file) {
        discard();
        return SweepWriteResult::CannotWrite;
    }
    fd_ = -1;  // owned by file from here on

    bool ok = writeText(file, header);
    forEachFrequency(sweep, rows, [&](double x) {
        ok = writeText(file, row(x));
        return ok;
    });
    // On disk before it replaces the old file (a pipe or device has nothing to sync).
    ok = ok && std::fflush(file) == 0 && (temporary_.empty() || ::fsync(::fileno(file)) == 0);
    ok = (std::fclose(file) == 0) && ok;
    if (ok && !temporary_.empty()) ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        discard();
        return SweepWriteResult::CannotWrite;
    }
    temporary_.clear();
    target_.clear();
    return SweepWriteResult::Written;
}

SweepWriteResult writeSweepFile(const std::string& path, const std::string& header, const Sweep& sweep,
                                SweepRows rows, const std::function<std::string(double x)>& row) {
    SweepFile file;
    SweepWriteResult opened = file.open(path);
    if (opened != SweepWriteResult::Written) return opened;
    return file.write(header, sweep, rows, row);
}

}  // namespace qv
