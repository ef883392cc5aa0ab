#pragma once
// Frequency sweeps and the tab-separated sweep file of the circuit pages.
//
// A sweep goes from start to end in N points on a linear or logarithmic scale.
// The frequency is accumulated (x + step or x * ratio after each row), so it
// drifts from the exact grid by rounding, as users' stored files show.

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct Sweep {
    double start = 1;
    double end = 100;
    int points = 200;
    bool logarithmic = false;

    // Linear: (end - start) / (N - 1); logarithmic: (end / start)^(1 / (N - 1)).
    double step() const;
};

enum class SweepRows {
    UntilPastEnd,  // rows while the accumulated x <= end: N rows, or N - 1 (LCR, RC pages)
    ExactlyN,      // N rows whatever the accumulated x reaches (RL page)
};

// The one loop over the frequencies of a sweep: calls visit(x) for each row
// frequency, in order, until visit returns false. At most N rows (none for
// N < 1); UntilPastEnd also stops as soon as x exceeds the end or is not a
// number. Every rule stops when a step does not advance x (a step of 0, or
// one below the spacing of doubles at x), so a degenerate sweep ends at once.
// A logarithmic sweep whose ratio end / start overflows (start 1e-300, end
// 1e300) steps evenly in logarithms instead of accumulating the ratio.
void forEachSweepFrequency(const Sweep& sweep, SweepRows rows, const std::function<bool(double x)>& visit);

// The frequencies of the rows of a sweep, in order (see forEachSweepFrequency).
std::vector<double> sweepFrequencies(const Sweep& sweep, SweepRows rows);

enum class SweepWriteResult { Written, CannotOpen, CannotWrite };

// How an existing regular file is overwritten. Replacing it by a complete
// temporary file renamed over it keeps the old content until the new one is
// whole, but needs a folder the user may write to, makes a new file (a hard
// link keeps the old content under its other names) and gives it to the user.
enum class Overwrite { Replace, InPlace };

struct ExistingTarget {
    bool folderWritable = true;  // a file can be created and renamed in its folder
    unsigned long links = 1;     // st_nlink
    bool ownedByUser = true;     // owner and group are the writer's own
};

Overwrite chooseOverwrite(const ExistingTarget& target);

// False when a component of the path is longer than the file system allows
// (NAME_MAX, or less where the folder's file system says so) or the whole
// path is longer than PATH_MAX.
bool pathNameFits(const std::string& path);

// A sweep file in two steps, for pages that check their inputs between
// opening and writing: open() makes sure the target can be written and gets
// it ready; write() fills it. Nothing of the target changes before write(): a
// SweepFile destroyed or discarded before write() leaves it as it was.
class LineWriter;

class SweepFile {
public:
    SweepFile() = default;
    ~SweepFile();
    SweepFile(const SweepFile&) = delete;
    SweepFile& operator=(const SweepFile&) = delete;

    // CannotOpen, before any work, when the name is too long, the target is a
    // folder, a pipe, a socket or a block device, cannot be written, or no
    // file can be created in its folder. A character device (/dev/null) is
    // opened non-blocking and written directly. An existing regular file is
    // replaced through a temporary file beside it, or written in place when
    // chooseOverwrite() says so.
    SweepWriteResult open(const std::string& path);
    // Writes header and rows (see writeSweepFile) and closes the file; a
    // temporary file is renamed over the target, a file written in place is
    // truncated first. CannotWrite on any write, close or rename error, and
    // when open() did not succeed; a temporary file is removed then, and a
    // file written in place is left empty rather than holding part of a sweep.
    SweepWriteResult write(const std::string& header, const Sweep& sweep, SweepRows rows,
                           const std::function<std::string(double x)>& row);
    // As write(), with bytes as the whole content, written as they are.
    SweepWriteResult writeBytes(const std::string& bytes);
    // Lets the file go; the target stays untouched.
    void discard();

private:
    // Truncates a file written in place, lets fill write, then syncs,
    // closes and renames as write() says.
    SweepWriteResult finish(const std::function<bool(LineWriter& out)>& fill);

    enum class Kind { Temporary, InPlace, Device };
    int fd_ = -1;
    Kind kind_ = Kind::Temporary;
    std::string target_;
    std::string temporary_;  // set while fd_ writes a temporary file
};

// Writes header and one line per frequency of the sweep, each line made by
// row(x) (x in the page's display unit). Lines end in CR LF: header and row
// texts end in '\n', which is written as "\r\n". See SweepFile for how the
// target is opened and what a failure leaves.
SweepWriteResult writeSweepFile(const std::string& path, const std::string& header, const Sweep& sweep,
                                SweepRows rows, const std::function<std::string(double x)>& row);

// Any file (a picture, a table) by the same safe steps as a sweep file:
// CannotOpen or CannotWrite as SweepFile says, and nothing half-written left.
SweepWriteResult writeWholeFile(const std::string& path, const std::string& bytes);

// The messages of the sweep file.
namespace sweep_messages {
inline const char* const kCannotOpen = "Can't open specified file";
inline const char* const kCannotWrite = "Can't write specified file";
inline const char* const kLcrRange =
    "Error: StartFreq or EndFreq <=0, StartFreq>=EndFreq or  NumFreqPnt<=2";
inline const char* const kInputParams = "Error in input params";
}  // namespace sweep_messages

}  // namespace qv
