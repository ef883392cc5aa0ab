/*
 * Checks the x values of a sweep and the way its rows, or the bytes of a whole file, reach the
 * disk. The stepping tests compare two row rules, one that counts N rows and one that stops past
 * the end, with lists worked out by hand. The file tests write into a temporary folder and then
 * look at content, mode, inode, links and leftover names. They pin two ways of overwriting: a
 * replacement, where a failed write leaves the old file, and a write in place, which keeps the
 * inode but leaves an empty file on failure.
 */
#include "core/sweep_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/text_format.h"
#include "support/test_files.h"

namespace {

using qv::testing::FileSizeLimit;
using qv::testing::readFile;
using qv::testing::TempFolder;
using qv::testing::writeFile;

// Follows links, so it describes the destination; tests that care about the link itself call
// lstat. A failure is reported, but the test goes on with a zeroed struct.
struct stat statOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// The second column is twice the first, so 1.25 gives "1.25\t2.5". The row ends in a bare line
// feed, which the writer turns into CR LF.
std::string rowOfX(double x) { return qv::format("%.6g\t%.6g\n", x, 2 * x); }

// Two points from 1 to 2 are the ends themselves, so the file holds the rows 1, 2 and 2, 4.
const qv::Sweep kTwoRows{1, 2, 2, false};
const char* const kTwoRowsText = "H\r\n1\t2\r\n2\t4\r\n";

qv::SweepWriteResult writeTwoRows(const std::string& path) {
    return qv::writeSweepFile(path, "H\n", kTwoRows, qv::SweepRows::ExactlyN, rowOfX);
}

// Equal within a relative 1e-12; zero only as zero.
void expectFrequencies(const std::vector<double>& xs, const std::vector<double>& expected) {
    // Keeps the loop within both vectors. A failure here leaves this helper only; the calling test
    // goes on with its next case.
    ASSERT_EQ(xs.size(), expected.size());
    // The comparison allows equality because for an expected 0 the bound is 0 as well, and "less
    // than" could not hold even for an exact match.
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_LE(std::fabs(xs[i] - expected[i]), 1e-12 * std::fabs(expected[i])) << i << ": " << xs[i];
}

// Stepping -------------------------------------------------------------------

struct RowsCase {
    const char* what;
    qv::Sweep sweep;
    qv::SweepRows rows;
    std::vector<double> expected;
};

// The linear step is (end - start) / (N - 1) and the logarithmic ratio (end / start)^(1 / (N -
// 1)): 1 to 2 with N 5 steps by 0.25, 1 to 1000 with N 4 multiplies by 10. The two rules differ
// where rounding carries the last x past the end: ExactlyN keeps that row, UntilPastEnd drops it.
// A start that is not a number, or an N below 1, gives no rows.
TEST(SweepFrequencies, FollowTheAccumulatedStep) {
    const double r2 = 1.4142135623730951;  // sqrt(2) as a double, rounded up
    const RowsCase cases[] = {
        // Every sum is exact in binary, so the end is reached and 2.25 stops the loop.
        {"linear 1..2, N 5", {1, 2, 5, false}, qv::SweepRows::UntilPastEnd, {1, 1.25, 1.5, 1.75, 2}},
        {"log 1..1000, N 4, counted", {1, 1000, 4, true}, qv::SweepRows::ExactlyN, {1, 10, 100, 1000}},
        {"log 1..1000, N 4, until past end", {1, 1000, 4, true}, qv::SweepRows::UntilPastEnd, {1, 10, 100, 1000}},
        // The ratio sqrt(2) is rounded up, so its square lands just above 2: the end row is lost.
        {"log 1..2, N 3, until past end", {1, 2, 3, true}, qv::SweepRows::UntilPastEnd, {1, r2}},
        {"log 1..2, N 3, counted", {1, 2, 3, true}, qv::SweepRows::ExactlyN, {1, r2, 2}},
        // Nine accumulated steps of 1/9 overshoot 1.
        {"linear 0..1, N 10, until past end", {0, 1, 10, false}, qv::SweepRows::UntilPastEnd,
         {0, 1. / 9, 2. / 9, 3. / 9, 4. / 9, 5. / 9, 6. / 9, 7. / 9, 8. / 9}},
        {"N 2", {3, 7, 2, false}, qv::SweepRows::UntilPastEnd, {3, 7}},
        // A large but finite ratio (1e300) is still accumulated.
        {"log 1e-150..1e150, N 3", {1e-150, 1e150, 3, true}, qv::SweepRows::ExactlyN, {1e-150, 1, 1e150}},
        {"one point", {4, 9, 1, false}, qv::SweepRows::ExactlyN, {4}},
        {"no points", {1, 2, 0, false}, qv::SweepRows::ExactlyN, {}},
        {"negative N", {1, 2, -7, false}, qv::SweepRows::UntilPastEnd, {}},
        {"start not a number", {std::nan(""), 2, 5, false}, qv::SweepRows::UntilPastEnd, {}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectFrequencies(qv::sweepFrequencies(c.sweep, c.rows), c.expected);
    }
}

// The start row is still given. The same rule ends a falling sweep after one row: from 9 to 4 the
// step is negative, so x does not advance, even when rows are counted.
TEST(SweepFrequencies, AStepThatDoesNotAdvanceEndsTheSweep) {
    // 1e-12 / 9999 is below half the spacing of doubles at 1 (1.1e-16), so
    // neither 1 + step nor 1 * ratio moves x: one row, not N copies of it.
    const RowsCase cases[] = {
        {"linear below the spacing", {1, 1.000000000001, 10000, false}, qv::SweepRows::UntilPastEnd, {1}},
        {"log below the spacing", {1, 1.000000000001, 10000, true}, qv::SweepRows::UntilPastEnd, {1}},
        {"linear below the spacing, counted", {1, 1.000000000001, 10000, false}, qv::SweepRows::ExactlyN, {1}},
        {"log below the spacing, counted", {1, 1.000000000001, 10000, true}, qv::SweepRows::ExactlyN, {1}},
        {"step 0", {5, 5, 10001, false}, qv::SweepRows::UntilPastEnd, {5}},
        {"ratio 1", {5, 5, 10001, true}, qv::SweepRows::ExactlyN, {5}},
        {"falling, counted", {9, 4, 3, false}, qv::SweepRows::ExactlyN, {9}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectFrequencies(qv::sweepFrequencies(c.sweep, c.rows), c.expected);
    }
}

TEST(SweepFrequencies, AnOverflowingRatioStepsInLogarithms) {
    // end / start = 1e600 is no double: the points are 1e-300, 1e-200, ... 1e300.
    const qv::Sweep sweep{1e-300, 1e300, 7, true};
    // The exponents run from -300 to 300 in six steps, 600 / 6 = 100 apart.
    std::vector<double> expected;
    for (int i = 0; i < 7; ++i) expected.push_back(std::pow(10.0, -300 + 100 * i));
    expectFrequencies(qv::sweepFrequencies(sweep, qv::SweepRows::ExactlyN), expected);

    // Until past the end: the same points, the last one kept unless rounding carries it past 1e300.
    std::vector<double> xs = qv::sweepFrequencies(sweep, qv::SweepRows::UntilPastEnd);
    ASSERT_GE(xs.size(), 6u);
    ASSERT_LE(xs.size(), 7u);
    // Six or seven points are both accepted; shortening the expected list to match still checks
    // those that are there.
    expected.resize(xs.size());
    expectFrequencies(xs, expected);
}

// The visitor's return value says whether to go on. It turns false at the second x, so 1.5 is not
// visited although five rows were asked for.
TEST(SweepFrequencies, TheVisitorCanStopTheLoop) {
    std::vector<double> seen;
    qv::forEachSweepFrequency({1, 2, 5, false}, qv::SweepRows::ExactlyN, [&seen](double x) {
        seen.push_back(x);
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<double>{1, 1.25}));
}

// Writing --------------------------------------------------------------------

TEST(SweepFile, WritesHeaderAndRowsWithCrLf) {
    // The folder is new for each test, so its list of names shows exactly what a write left
    // behind.
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    qv::SweepWriteResult result =
        qv::writeSweepFile(path, "Freq(Hz)\tY\n", {1, 2, 5, false}, qv::SweepRows::UntilPastEnd, rowOfX);
    EXPECT_EQ(result, qv::SweepWriteResult::Written);
    // The line feeds of the header and of the rows arrive as CR LF. The end row 2 is there because
    // steps of 0.25 add up without rounding.
    EXPECT_EQ(readFile(path), "Freq(Hz)\tY\r\n1\t2\r\n1.25\t2.5\r\n1.5\t3\r\n1.75\t3.5\r\n2\t4\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
}

TEST(WriteWholeFile, WritesTheBytesAsTheyAreAndReplacesSafely) {
    TempFolder folder;
    const std::string path = folder.file("picture.png");
    // The length is given because the bytes hold a zero in the middle, where a string built from
    // the bare literal would end. They also hold both CR LF and lone line feeds, so a text
    // conversion would show.
    const std::string bytes("\x89PNG\r\n\x1a\n\0line\nend", 17);
    EXPECT_EQ(qv::writeWholeFile(path, bytes), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), bytes);  // no line end turned into CR LF
    // The old content is longer than the new one, so a tail left over from it would be seen.
    writeFile(path, std::string(100, 'x'));
    EXPECT_EQ(qv::writeWholeFile(path, "short"), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), "short");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"picture.png"});
    // A folder that cannot take a file: refused, nothing made.
    EXPECT_EQ(qv::writeWholeFile("/proc/quorvit-picture.png", bytes), qv::SweepWriteResult::CannotOpen);
    // A missing parent folder is not created, and a folder is not accepted as the target.
    EXPECT_EQ(qv::writeWholeFile(folder.file("missing/picture.png"), bytes), qv::SweepWriteResult::CannotOpen);
    EXPECT_EQ(qv::writeWholeFile(folder.path(), bytes), qv::SweepWriteResult::CannotOpen);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"picture.png"});
}

TEST(SweepFile, ReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder folder;
    std::string path = folder.file("old.txt");
    writeFile(path, "a much longer old content that must not survive\n");
    // The mode is an unusual one, so it can hardly come from the defaults for a new file; it has
    // to be carried over from the old one.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(writeTwoRows(path), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), kTwoRowsText);
    EXPECT_EQ(statOf(path).st_mode & 0777, 0604u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"old.txt"});
}

TEST(SweepFile, NewFileGetsTheModeOfAnOrdinaryCreation) {
    TempFolder folder;
    std::string path = folder.file("new.txt");
    // An ordinary creation asks for 0666, and the umask 027 leaves 0640. The umask belongs to the
    // whole process, so it is put back before the first ASSERT, which could otherwise leave the
    // test with the changed value.
    mode_t old = ::umask(027);
    qv::SweepWriteResult result = writeTwoRows(path);
    ::umask(old);
    ASSERT_EQ(result, qv::SweepWriteResult::Written);
    EXPECT_EQ(statOf(path).st_mode & 0777, 0640u);
}

TEST(SweepFile, WriteErrorLeavesTheOldTargetAndNoTemporaryFile) {
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    writeFile(path, "previous\r\n");
    qv::SweepWriteResult result;
    {
        // The block ends the life of the limit before the results are checked. Two hundred rows of
        // at least five bytes need 1000 bytes or more, so the write must hit the limit partway.
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        result = qv::writeSweepFile(path, "H\n", {1, 1000, 200, false}, qv::SweepRows::UntilPastEnd, rowOfX);
    }
    EXPECT_EQ(result, qv::SweepWriteResult::CannotWrite);
    // The failure comes after some rows were made, yet the old content is whole: the rows did not
    // go into the target itself.
    EXPECT_EQ(readFile(path), "previous\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
}

TEST(SweepFile, OpenedButDiscardedLeavesTheTargetUntouched) {
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    writeFile(path, "keep me");
    {
        qv::SweepFile file;
        // open reports success as Written, although no row exists yet. The target changes later,
        // on a completed write.
        ASSERT_EQ(file.open(path), qv::SweepWriteResult::Written);
        // A page refuses its inputs here and lets the file go.
    }
    EXPECT_EQ(readFile(path), "keep me");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});

    qv::SweepFile unopened;
    // Writing without a successful open is refused as CannotWrite, not as CannotOpen.
    EXPECT_EQ(unopened.write("H\n", kTwoRows, qv::SweepRows::ExactlyN, rowOfX), qv::SweepWriteResult::CannotWrite);
}

TEST(SweepFile, WritesThroughALink) {
    TempFolder folder;
    std::string real = folder.file("real.txt");
    std::string link = folder.file("link.txt");
    writeFile(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(writeTwoRows(link), qv::SweepWriteResult::Written);
    struct stat info;
    // lstat looks at the link and not at its destination. Renaming a new file onto the link's name
    // would have left a regular file here and the old text in real.txt.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(readFile(real), kTwoRowsText);
}

// A link whose destination does not exist yet: the destination is created as
// a plain open would create it, or the target is refused; the link stays.
TEST(SweepFile, ADanglingLinkIsWrittenThroughAndKept) {
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0755), 0);
    const struct {
        const char* what;
        // Made in this order and stored as written. A relative destination counts from the folder
        // of its link: "../up-x.txt" in sub leads to up-x.txt beside sub, whatever the working
        // directory.
        std::vector<std::pair<std::string, std::string>> links;  // name, destination as stored
        std::string chosen;
        std::string written;  // empty: refused
    } cases[] = {
        {"relative, into an existing folder", {{"dl.txt", "sub/x.txt"}}, "dl.txt", "sub/x.txt"},
        {"absolute", {{"abs.txt", folder.file("sub/abs.txt")}}, "abs.txt", "sub/abs.txt"},
        {"relative to the link's own folder", {{"sub/up.txt", "../up-x.txt"}}, "sub/up.txt", "up-x.txt"},
        {"a chain of links", {{"c1.txt", "c2.txt"}, {"c2.txt", "sub/c3.txt"}}, "c1.txt", "sub/c3.txt"},
        {"into a missing folder", {{"nofolder.txt", "missing/y.txt"}}, "nofolder.txt", ""},
        {"a loop", {{"loop1.txt", "loop2.txt"}, {"loop2.txt", "loop1.txt"}}, "loop1.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, destination] : c.links)
            ASSERT_EQ(::symlink(destination.c_str(), folder.file(name).c_str()), 0);
        const qv::SweepWriteResult expected =
            c.written.empty() ? qv::SweepWriteResult::CannotOpen : qv::SweepWriteResult::Written;
        EXPECT_EQ(writeTwoRows(folder.file(c.chosen)), expected);
        // Each link of a chain has to survive, not just the chosen one, and so do those that led
        // to a refusal.
        for (const auto& link : c.links) {
            struct stat info;
            ASSERT_EQ(::lstat(folder.file(link.first).c_str(), &info), 0);
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << link.first;
        }
        if (!c.written.empty()) EXPECT_EQ(readFile(folder.file(c.written)), kTwoRowsText);
    }
    // Nothing but the links, the folder and the files written.
    std::vector<std::string> names = folder.names();
    // Sorted because the comparison depends on order. The names cover the top level; what lies in
    // sub was checked by its content above.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"abs.txt", "c1.txt", "c2.txt", "dl.txt", "loop1.txt", "loop2.txt",
                                               "nofolder.txt", "sub", "up-x.txt"}));
    // The refused case must not create the folder its link points into.
    EXPECT_EQ(::access(folder.file("missing").c_str(), F_OK), -1);
    for (const char* inSub : {"sub/x.txt", "sub/abs.txt", "sub/c3.txt", "sub/up.txt"})
        ::unlink(folder.file(inSub).c_str());
}

// Opening --------------------------------------------------------------------

TEST(SweepFile, TargetsThatCannotBeOpenedAreRefusedBeforeAnyRow) {
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    // A socket node.
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string sockPath = folder.file("sock");
    // sun_path is a short fixed array. With a longer path snprintf would cut the name, and the
    // socket would be bound somewhere else.
    ASSERT_LT(sockPath.size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", sockPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A FIFO with a reader takes writes at once; it is refused all the same,
    // and without a reader a write would wait for ever.
    int reader = ::open(folder.file("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets the reader open the FIFO without waiting for a writer.
    ASSERT_GE(reader, 0);

    // The folder name leaves room for a temporary file beside the target but
    // not for the whole path: only a check made before opening catches it.
    std::string longFolder = folder.path();
    while (longFolder.size() < PATH_MAX - 200) longFolder += "/.";
    // One character more than a single path component may have.
    const std::string longName(NAME_MAX + 1, 'n');

    // In the last case each "/." lengthens the path without naming another folder. The folder part
    // has at least PATH_MAX - 200 characters, and the slash and the name add NAME_MAX - 4, which
    // is 251 on Linux, so the sum passes PATH_MAX while the name alone is short enough.
    const struct {
        const char* what;
        std::string target;
    } cases[] = {
        {"missing folder", folder.file("missing/Data.txt")},
        {"folder", folder.file("sub")},
        {"empty name", ""},
        {"FIFO", folder.file("fifo")},
        {"socket", sockPath},
        {"component over NAME_MAX", folder.file(longName)},
        {"path over PATH_MAX", longFolder + "/" + std::string(NAME_MAX - 5, 'p')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts the calls of the row function. Zero shows that the target was refused before any
        // value was computed, which matters when rows are slow to make.
        int rowsMade = 0;
        auto countingRow = [&rowsMade](double x) {
            ++rowsMade;
            return rowOfX(x);
        };
        EXPECT_EQ(qv::writeSweepFile(c.target, "H\n", {1, 2, 5, false}, qv::SweepRows::UntilPastEnd, countingRow),
                  qv::SweepWriteResult::CannotOpen);
        EXPECT_EQ(rowsMade, 0);
    }
    char buffer[16];
    // With nothing written the read returns 0 or -1; a positive count would mean that data went
    // into the FIFO.
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0);
    ::close(reader);
    ::close(sock);
    struct stat info;
    // The FIFO must still be one, and not a regular file put in its place.
    ASSERT_EQ(::lstat(folder.file("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fifo", "sock", "sub"}));
}

TEST(SweepFile, ACharacterDeviceIsWrittenDirectly) {
    // A device cannot be replaced by renaming a file onto it without losing the device, so the
    // rows go straight into it; the check after the write confirms that it is still a character
    // device.
    ASSERT_EQ(writeTwoRows("/dev/null"), qv::SweepWriteResult::Written);
    struct stat info = statOf("/dev/null");
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// PATH_MAX counts the terminating zero, so the longest path has PATH_MAX - 1 characters. The long
// cases consist of slashes alone and have no component that could exceed NAME_MAX, so the total
// length decides. The limit for a component also holds in the middle of a path.
TEST(PathNameFits, ComponentAndPathLimits) {
    const std::string component(NAME_MAX, 'c');
    const struct {
        const char* what;
        std::string path;
        bool fits;
    } cases[] = {
        {"short", "/tmp/Data.txt", true},
        {"relative", "Data.txt", true},
        {"last component of NAME_MAX", "/tmp/" + component, true},
        {"last component over NAME_MAX", "/tmp/" + component + "x", false},
        {"middle component over NAME_MAX", "/tmp/" + component + "x/Data.txt", false},
        {"PATH_MAX - 1 in all", "/" + std::string(PATH_MAX - 2, '/'), true},
        {"PATH_MAX in all", "/" + std::string(PATH_MAX - 1, '/'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qv::pathNameFits(c.path), c.fits);
    }
}

// Overwriting ----------------------------------------------------------------

TEST(ChooseOverwrite, RenameOnlyWhereItKeepsFolderLinksAndOwner) {
    const struct {
        const char* what;
        // The three values are, in order, whether the folder is writable, the number of hard
        // links, and whether the file is the user's own. Replace needs a writable folder, a single
        // link and the user's own file. A rename puts a new inode under the name, so another link
        // would keep the old content and the owner would change.
        qv::ExistingTarget target;
        qv::Overwrite expected;
    } cases[] = {
        {"own file, writable folder", {true, 1, true}, qv::Overwrite::Replace},
        {"folder not writable", {false, 1, true}, qv::Overwrite::InPlace},
        {"two links", {true, 2, true}, qv::Overwrite::InPlace},
        {"another owner", {true, 1, false}, qv::Overwrite::InPlace},
        {"everything against", {false, 3, false}, qv::Overwrite::InPlace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qv::chooseOverwrite(c.target), c.expected);
    }
}

TEST(SweepFile, AHardLinkedFileIsWrittenInPlace) {
    TempFolder folder;
    const std::string first = folder.file("first.txt"), second = folder.file("second.txt");
    writeFile(first, "an old content longer than the new one, which must not show through\n");
    ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
    // The inode number shows later whether this is still the same file or a new one under the old
    // name.
    const ino_t inode = statOf(first).st_ino;

    // Opened and let go: both names keep the old content.
    {
        // Opening must not shorten the file yet, even though this target will be written in place;
        // a sweep refused after this point would otherwise cost the old content.
        qv::SweepFile file;
        ASSERT_EQ(file.open(first), qv::SweepWriteResult::Written);
    }
    EXPECT_EQ(readFile(second), readFile(first));
    EXPECT_NE(readFile(first), kTwoRowsText);

    ASSERT_EQ(writeTwoRows(first), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(first), kTwoRowsText);
    // Both names show the new rows because they share one inode. A replacement would have left the
    // old text under the second name.
    EXPECT_EQ(readFile(second), kTwoRowsText);
    EXPECT_EQ(statOf(first).st_ino, inode);
    EXPECT_EQ(statOf(first).st_nlink, 2u);
    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"first.txt", "second.txt"}));
}

// In place there is no untouched copy to fall back on, so the old content is lost. The file is
// emptied rather than left with the first rows, which could pass for a complete, shorter sweep.
// Both names show this, being one file.
TEST(SweepFile, AFailedWriteInPlaceLeavesNoPartOfASweep) {
    TempFolder folder;
    const std::string first = folder.file("first.txt"), second = folder.file("second.txt");
    writeFile(first, "old\r\n");
    ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
    qv::SweepWriteResult result;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        result = qv::writeSweepFile(first, "H\n", {1, 1000, 200, false}, qv::SweepRows::UntilPastEnd, rowOfX);
    }
    EXPECT_EQ(result, qv::SweepWriteResult::CannotWrite);
    EXPECT_EQ(readFile(first), "");
    EXPECT_EQ(readFile(second), "");
}

TEST(SweepFile, AFileOfAnotherOwnerKeepsItsOwner) {
    // An ordinary user may not give a file away, so the test is skipped instead of failing.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    TempFolder folder;
    const std::string path = folder.file("theirs.txt");
    writeFile(path, "theirs");
    ASSERT_EQ(::chown(path.c_str(), 4242, 4243), 0);
    // Taken after the change of owner; the same number at the end shows that the file was
    // rewritten and not recreated. A file newly made by root would belong to root.
    const ino_t inode = statOf(path).st_ino;
    ASSERT_EQ(writeTwoRows(path), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), kTwoRowsText);
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_uid, 4242u);
    EXPECT_EQ(after.st_gid, 4243u);
    EXPECT_EQ(after.st_ino, inode);
}

// Sets the immutable flag of a folder for its lifetime: no file can be
// created or renamed in it, not even by root, while its files stay writable.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        // The current flags are read first and kept, so that the destructor can put back exactly
        // these. If the folder cannot be opened or the flags cannot be read, nothing is changed
        // and set() stays false.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags_ = flags;
            flags |= FS_IMMUTABLE_FL;
            // The kernel may refuse: the flag needs a special privilege and a file system that
            // supports it. set_ records whether the folder is really locked.
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFolder() {
        // Restores the flags before the descriptor is closed, since the call goes through it, and
        // only if they were changed.
        if (set_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would restore the flags early and close the same descriptor a second time.
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool set() const { return set_; }

private:
    int fd_;
    int flags_ = 0;
    bool set_ = false;
};

TEST(SweepFile, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
    TempFolder folder;
    const std::string path = folder.file("Data.txt");
    writeFile(path, "earlier");
    // Declared after folder and therefore destroyed first, so the lock is gone when the TempFolder
    // goes. Data.txt has to exist before this line, because no file can be created after it.
    ImmutableFolder locked(folder.path());
    if (!locked.set()) GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    // No temporary file can be made beside the target here, so success is possible only by writing
    // into the existing file.
    EXPECT_EQ(writeTwoRows(path), qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), kTwoRowsText);
    // A new file still cannot be made there.
    EXPECT_EQ(writeTwoRows(folder.file("new.txt")), qv::SweepWriteResult::CannotOpen);
}

}  // namespace
