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
    // The frequency after x.
    double next(double x) const;
};

enum class SweepRows {
    UntilPastEnd,  // rows while the accumulated x <= end: N rows, or N - 1 (LCR, RC pages)
    ExactlyN,      // N rows whatever the accumulated x reaches (RL page)
};

// The frequencies of the rows of a sweep, in order: at most N of them (none
// for N < 1), also when the step is 0 or not a number.
std::vector<double> sweepFrequencies(const Sweep& sweep, SweepRows rows);

enum class SweepWriteResult { Written, CannotOpen, CannotWrite };

// A sweep file in two steps, for pages that check their inputs between
// opening and writing: open() makes sure the target can be written and creates
// the temporary file beside it; write() fills it and puts it in place. The old
// target is replaced only by a complete file; a SweepFile that is destroyed or
// discarded before write() leaves the target as it was.
class SweepFile {
public:
    SweepFile() = default;
    ~SweepFile();
    SweepFile(const SweepFile&) = delete;
    SweepFile& operator=(const SweepFile&) = delete;

    // CannotOpen when the target is a folder, cannot be written, or no file
    // can be created in its folder. A target that exists and is no regular
    // file (a device, a pipe) is written directly, never replaced.
    SweepWriteResult open(const std::string& path);
    // Writes header and rows (see writeSweepFile), closes the file and renames
    // it over the target. CannotWrite on any write, close or rename error, and
    // when open() did not succeed; the temporary file is removed then.
    SweepWriteResult write(const std::string& header, const Sweep& sweep, SweepRows rows,
                           const std::function<std::string(double x)>& row);
    // Removes the temporary file; the target stays untouched.
    void discard();

private:
    int fd_ = -1;
    std::string target_;
    std::string temporary_;  // empty when fd_ writes the target itself (a device or pipe)
};

// Writes header and one line per frequency of the sweep, each line made by
// row(x) (x in the page's display unit). Lines end in CR LF: header and row
// texts end in '\n', which is written as "\r\n". The file is written to a
// temporary file beside the target and renamed over it only when every line
// was written and the file closed without error; on failure nothing is left
// behind and the target is untouched.
SweepWriteResult writeSweepFile(const std::string& path, const std::string& header, const Sweep& sweep,
                                SweepRows rows, const std::function<std::string(double x)>& row);

// The messages of the sweep file.
namespace sweep_messages {
inline const char* const kCannotOpen = "Can't open specified file";
inline const char* const kCannotWrite = "Can't write specified file";
inline const char* const kLcrRange =
    "Error: StartFreq or EndFreq <=0, StartFreq>=EndFreq or  NumFreqPnt<=2";
inline const char* const kInputParams = "Error in input params";
}  // namespace sweep_messages

}  // namespace qv
