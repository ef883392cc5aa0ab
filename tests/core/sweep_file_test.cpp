#include "core/sweep_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text_format.h"
#include "support/test_files.h"

namespace {




using qv::testing::FileSizeLimit;
using qv::testing::readFile;
using qv::testing::TempFolder;
using qv::testing::writeFile;

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string rowOfX(double x) { return qv::format("%.6g\t%.6g\n", x, 2 * x); }

struct RowsCase {
    const char* what;
    qv::Sweep sweep;
    qv::SweepRows rows;
    std::vector<double> expected;
};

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
        // Degenerate sweeps end after N rows at the most.
        {"step 0", {5, 5, 3, false}, qv::SweepRows::UntilPastEnd, {5, 5, 5}},
        {"ratio 1", {5, 5, 3, true}, qv::SweepRows::UntilPastEnd, {5, 5, 5}},
        {"one point", {4, 9, 1, false}, qv::SweepRows::ExactlyN, {4}},
        {"no points", {1, 2, 0, false}, qv::SweepRows::ExactlyN, {}},
        {"negative N", {1, 2, -7, false}, qv::SweepRows::UntilPastEnd, {}},
        {"start not a number", {std::nan(""), 2, 5, false}, qv::SweepRows::UntilPastEnd, {}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> xs = qv::sweepFrequencies(c.sweep, c.rows);
        ASSERT_EQ(xs.size(), c.expected.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.expected[i], 1e-12 * (1 + c.expected[i])) << i;
    }
}

TEST(SweepFrequencies, HugeNWithStepZeroIsCappedAtN) {
    qv::Sweep sweep{1, 1, 100000, false};
    EXPECT_EQ(qv::sweepFrequencies(sweep, qv::SweepRows::UntilPastEnd).size(), 100000u);
}

TEST(SweepFile, WritesHeaderAndRowsWithCrLf) {
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    qv::SweepWriteResult result =
        qv::writeSweepFile(path, "Freq(Hz)\tY\n", {1, 2, 5, false}, qv::SweepRows::UntilPastEnd, rowOfX);
    EXPECT_EQ(result, qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path),
              "Freq(Hz)\tY\r\n1\t2\r\n1.25\t2.5\r\n1.5\t3\r\n1.75\t3.5\r\n2\t4\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
}

TEST(SweepFile, ReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder folder;
    std::string path = folder.file("old.txt");
    writeFile(path, "a much longer old content that must not survive\n");
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(qv::writeSweepFile(path, "H\n", {1, 2, 2, false}, qv::SweepRows::ExactlyN, rowOfX),
              qv::SweepWriteResult::Written);
    EXPECT_EQ(readFile(path), "H\r\n1\t2\r\n2\t4\r\n");
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
}

TEST(SweepFile, NewFileGetsTheModeOfAnOrdinaryCreation) {
    TempFolder folder;
    std::string path = folder.file("new.txt");
    mode_t old = ::umask(027);
    qv::SweepWriteResult result = qv::writeSweepFile(path, "H\n", {1, 2, 2, false}, qv::SweepRows::ExactlyN, rowOfX);
    ::umask(old);
    ASSERT_EQ(result, qv::SweepWriteResult::Written);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SweepFile, TargetThatCannotBeOpenedCreatesNothing) {
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0755), 0);
    const std::string targets[] = {folder.file("missing/Data.txt"), folder.file("sub"), ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        EXPECT_EQ(qv::writeSweepFile(target, "H\n", {1, 2, 5, false}, qv::SweepRows::UntilPastEnd, rowOfX),
                  qv::SweepWriteResult::CannotOpen);
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"sub"});
    EXPECT_FALSE(exists(folder.file("missing")));
}

TEST(SweepFile, WriteErrorLeavesTheOldTargetAndNoTemporaryFile) {
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    writeFile(path, "previous\r\n");
    qv::SweepWriteResult result;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        result = qv::writeSweepFile(path, "H\n", {1, 1000, 200, false}, qv::SweepRows::UntilPastEnd, rowOfX);
    }
    EXPECT_EQ(result, qv::SweepWriteResult::CannotWrite);
    EXPECT_EQ(readFile(path), "previous\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
}

TEST(SweepFile, OpenedButDiscardedLeavesTheTargetUntouched) {
    TempFolder folder;
    std::string path = folder.file("Data.txt");
    writeFile(path, "keep me");
    {
        qv::SweepFile file;
        ASSERT_EQ(file.open(path), qv::SweepWriteResult::Written);
        // A page refuses its inputs here and lets the file go.
    }
    EXPECT_EQ(readFile(path), "keep me");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});

    qv::SweepFile unopened;
    EXPECT_EQ(unopened.write("H\n", {1, 2, 2, false}, qv::SweepRows::ExactlyN, rowOfX),
              qv::SweepWriteResult::CannotWrite);
}

TEST(SweepFile, WritesThroughALink) {
    TempFolder folder;
    std::string real = folder.file("real.txt");
    std::string link = folder.file("link.txt");
    writeFile(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(qv::writeSweepFile(link, "H\n", {1, 2, 2, false}, qv::SweepRows::ExactlyN, rowOfX),
              qv::SweepWriteResult::Written);
    struct stat info;
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(readFile(real), "H\r\n1\t2\r\n2\t4\r\n");
}

TEST(SweepFile, WritesIntoAPipeWithoutReplacingIt) {
    TempFolder folder;
    std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(qv::writeSweepFile(pipe, "H\n", {1, 2, 2, false}, qv::SweepRows::ExactlyN, rowOfX),
              qv::SweepWriteResult::Written);
    char buffer[64] = {};
    ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "H\r\n1\t2\r\n2\t4\r\n");
    struct stat info;
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"pipe"});
}

}  // namespace
