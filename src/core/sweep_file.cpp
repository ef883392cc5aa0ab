#include "core/sweep_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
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

void forEachSweepFrequency(const Sweep& sweep, SweepRows rows, const std::function<bool(double x)>& visit) {
    if (sweep.points < 1) return;
    const double step = sweep.step();
    // A ratio end / start beyond the doubles would make every x after the
    // first infinite; such a sweep steps evenly in logarithms. Every other
    // sweep accumulates, so its rows drift as they always have.
    const double intervals = static_cast<double>(sweep.points) - 1;
    const bool inLogarithms = sweep.logarithmic && intervals > 0 && sweep.start > 0 && sweep.end > 0 &&
                              !std::isfinite(sweep.end / sweep.start);
    const double logStart = inLogarithms ? std::log(sweep.start) : 0;
    const double logStep = inLogarithms ? (std::log(sweep.end) - logStart) / intervals : 0;

    double x = sweep.start;
    for (int i = 0; i < sweep.points; ++i) {
        if (rows == SweepRows::UntilPastEnd && !(x <= sweep.end)) return;
        if (!visit(x)) return;
        if (i + 1 == sweep.points) return;
        double next;
        if (inLogarithms)
            next = std::exp(logStart + static_cast<double>(i + 1) * logStep);
        else
            next = sweep.logarithmic ? x * step : x + step;
        // A step that does not move x would repeat the same row for ever.
        if (!(next > x)) return;
        x = next;
    }
}

std::vector<double> sweepFrequencies(const Sweep& sweep, SweepRows rows) {
    std::vector<double> xs;
    if (sweep.points > 0) xs.reserve(static_cast<size_t>(sweep.points < 65536 ? sweep.points : 65536));
    forEachSweepFrequency(sweep, rows, [&xs](double x) {
        xs.push_back(x);
        return true;
    });
    return xs;
}

Overwrite chooseOverwrite(const ExistingTarget& target) {
    if (!target.folderWritable || target.links > 1 || !target.ownedByUser) return Overwrite::InPlace;
    return Overwrite::Replace;
}

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string lastComponentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a file created by open(2) with 0666 gets.
mode_t createdFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Linux follows at most 40 links in one path.
constexpr int kMaxLinksFollowed = 40;

std::optional<std::string> canonicalPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return std::nullopt;
    std::string out = resolved;
    std::free(resolved);
    return out;
}

// The name that writing through the symbolic link at path reaches, as
// open(2) follows it: the end of the chain of links, each destination taken
// relative to the folder of the link that holds it. A chain that ends in a
// name that does not exist yet gives that name, so the file is created
// there, in a folder that must exist. Nothing for a loop, a chain longer
// than the system follows, or a missing folder.
std::optional<std::string> linkDestination(const std::string& path) {
    std::string at = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info;
        if (::lstat(at.c_str(), &info) != 0) {
            if (errno != ENOENT) return std::nullopt;
            std::optional<std::string> folder = canonicalPath(folderOf(at));
            if (!folder) return std::nullopt;
            return (*folder == "/" ? "" : *folder) + "/" + lastComponentOf(at);
        }
        if (!S_ISLNK(info.st_mode)) return canonicalPath(at);
        std::string stored(PATH_MAX, '\0');
        ssize_t n = ::readlink(at.c_str(), &stored[0], stored.size());
        if (n <= 0 || static_cast<size_t>(n) >= stored.size()) return std::nullopt;
        stored.resize(static_cast<size_t>(n));
        at = stored[0] == '/' ? stored : folderOf(at) + "/" + stored;
        if (at.size() >= PATH_MAX) return std::nullopt;
    }
    return std::nullopt;
}

// Opens without ever waiting: a FIFO that slipped in after the checks fails
// with ENXIO instead of blocking until a reader comes.
int openForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

// The whole file gathered in one buffer and written with one write(2): a
// sweep of the pages' largest size (10,000 rows, about 1 MB) goes out at
// once. Only a buffer beyond kMaxBuffer, which no page's sweep reaches, is
// written in parts, so a sweep of any length needs bounded memory. text()
// sends every '\n' out as CR LF, bytes() sends its bytes as they are.
class LineWriter {
public:
    explicit LineWriter(int fd) : fd_(fd) {}
    bool bytes(const std::string& bytes) {
        buffer_ += bytes;
        return buffer_.size() < kMaxBuffer || flush();
    }
    bool text(const std::string& text) {
        const char* at = text.data();
        const char* const end = at + text.size();
        while (at < end) {
            const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
            const char* lineEnd = found ? static_cast<const char*>(found) : end;
            buffer_.append(at, lineEnd);
            if (!found) break;
            buffer_ += "\r\n";
            at = lineEnd + 1;
        }
        return buffer_.size() < kMaxBuffer || flush();
    }
    bool flush() {
        size_t done = 0;
        while (done < buffer_.size()) {
            ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // EAGAIN from a device that would block counts as a failure: the
            // window must not wait on it.
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        buffer_.clear();
        return true;
    }

private:
    static constexpr size_t kMaxBuffer = size_t{16} << 20;
    int fd_;
    std::string buffer_;
};

bool pathNameFits(const std::string& path) {
    if (path.size() >= PATH_MAX) return false;
    size_t at = 0;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        if (slash - at > NAME_MAX) return false;
        at = slash + 1;
    }
    // Some file systems allow less than NAME_MAX; the folder's says how much.
    errno = 0;
    long limit = ::pathconf(folderOf(path).c_str(), _PC_NAME_MAX);
    return !(limit > 0 && lastComponentOf(path).size() > static_cast<unsigned long>(limit));
}

SweepFile::~SweepFile() { discard(); }

void SweepFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
    kind_ = Kind::Temporary;
}

SweepWriteResult SweepFile::open(const std::string& path) {
    discard();
    if (path.empty() || !pathNameFits(path)) return SweepWriteResult::CannotOpen;

    // A link is written through, as opening it for writing would: the file it
    // names is the one written, and the link itself is never replaced.
    std::string target = path;
    struct stat linkInfo;
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        std::optional<std::string> destination = linkDestination(path);
        if (!destination || !pathNameFits(*destination)) return SweepWriteResult::CannotOpen;
        target = *destination;
    }

    mode_t mode = createdFileMode();
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISCHR(info.st_mode)) {
            // A device such as /dev/null takes the rows directly.
            if (::access(target.c_str(), W_OK) != 0) return SweepWriteResult::CannotOpen;
            int fd = openForWriting(target);
            if (fd < 0) return SweepWriteResult::CannotOpen;
            fd_ = fd;
            kind_ = Kind::Device;
            target_ = target;
            return SweepWriteResult::Written;
        }
        // A folder, a FIFO (whose writes would wait for a reader), a socket
        // or a block device is no place for a sweep.
        if (!S_ISREG(info.st_mode) || ::access(target.c_str(), W_OK) != 0) return SweepWriteResult::CannotOpen;

        ExistingTarget facts;
        facts.folderWritable = ::access(folderOf(target).c_str(), W_OK | X_OK) == 0;
        facts.links = static_cast<unsigned long>(info.st_nlink);
        facts.ownedByUser = info.st_uid == ::geteuid() && info.st_gid == ::getegid();
        if (chooseOverwrite(facts) == Overwrite::InPlace) {
            int fd = openForWriting(target);
            if (fd < 0) return SweepWriteResult::CannotOpen;
            // Still the file that was checked, and still a regular one.
            struct stat opened;
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != info.st_dev ||
                opened.st_ino != info.st_ino) {
                ::close(fd);
                return SweepWriteResult::CannotOpen;
            }
            fd_ = fd;
            kind_ = Kind::InPlace;
            target_ = target;
            return SweepWriteResult::Written;
        }
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return SweepWriteResult::CannotOpen;
    }

    std::string pattern = folderOf(target) + "/.quorvit-XXXXXX";
    int fd = ::mkstemp(&pattern[0]);
    if (fd < 0) return SweepWriteResult::CannotOpen;
    fd_ = fd;
    kind_ = Kind::Temporary;
    temporary_ = pattern;
    target_ = target;
    // An existing file keeps its mode; a new one gets what an ordinary
    // creation would give it.
    if (::fchmod(fd_, mode) != 0) {
        discard();
        return SweepWriteResult::CannotOpen;
    }
    return SweepWriteResult::Written;
}

SweepWriteResult SweepFile::write(const std::string& header, const Sweep& sweep, SweepRows rows,
                                  const std::function<std::string(double x)>& row) {
    return finish([&](LineWriter& out) {
        bool ok = out.text(header);
        if (ok) {
            forEachSweepFrequency(sweep, rows, [&](double x) {
                ok = out.text(row(x));
                return ok;
            });
        }
        return ok;
    });
}

SweepWriteResult SweepFile::writeBytes(const std::string& bytes) {
    return finish([&](LineWriter& out) { return out.bytes(bytes); });
}

SweepWriteResult SweepFile::finish(const std::function<bool(LineWriter& out)>& fill) {
    if (fd_ < 0) return SweepWriteResult::CannotWrite;
    // Written in place, the old content goes only now that every check passed.
    bool ok = kind_ != Kind::InPlace || ::ftruncate(fd_, 0) == 0;

    LineWriter out(fd_);
    ok = ok && fill(out);
    ok = ok && out.flush();
    // On disk before it replaces or becomes the file (a device has nothing to sync).
    ok = ok && (kind_ == Kind::Device || ::fsync(fd_) == 0);
    // Part of a sweep must not pass for a whole one.
    if (!ok && kind_ == Kind::InPlace && ::ftruncate(fd_, 0) != 0) {
        // Nothing more can be done about this file.
    }
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok && kind_ == Kind::Temporary) ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        discard();
        return SweepWriteResult::CannotWrite;
    }
    temporary_.clear();
    discard();
    return SweepWriteResult::Written;
}

SweepWriteResult writeSweepFile(const std::string& path, const std::string& header, const Sweep& sweep,
                                SweepRows rows, const std::function<std::string(double x)>& row) {
    SweepFile file;
    SweepWriteResult opened = file.open(path);
    if (opened != SweepWriteResult::Written) return opened;
    return file.write(header, sweep, rows, row);
}

SweepWriteResult writeWholeFile(const std::string& path, const std::string& bytes) {
    SweepFile file;
    SweepWriteResult opened = file.open(path);
    if (opened != SweepWriteResult::Written) return opened;
    return file.writeBytes(bytes);
}

}  // namespace qv
