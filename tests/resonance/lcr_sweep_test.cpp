// The "Create File" command the series and parallel LCR pages share, driven
// with a made-up point function whose values are easy to read in the file.

#include "resonance/lcr_sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sweep_file.h"
#include "support/fake_page_host.h"
#include "support/test_files.h"

namespace {

using qv::Sweep;
using qv::resonance::createLcrSweepFile;
using qv::resonance::LcrPointValues;
using qv::resonance::LcrSweepContent;
using qv::testing::FakePageHost;
using qv::testing::FileSizeLimit;
using qv::testing::readFile;
using qv::testing::TempFolder;
using qv::testing::writeFile;

const double kPi = 3.141592653589793;
const char* const kEarlier = "earlier results\r\n";
const std::string kRange = qv::sweep_messages::kLcrRange;
const std::string kCannotOpen = qv::sweep_messages::kCannotOpen;

// Content in kHz and kOhm: the point at x kHz has |Z| 2 kOhm, Im Z -1 kOhm,
// Re Z x kOhm, a phase of pi/4 and a ratio of 1/sqrt(2).
LcrSweepContent content(const Sweep& sweep, int unitF = 2, int unitR = 2, int phaseUnit = 1) {
    LcrSweepContent c;
    c.sweep = sweep;
    c.unitF = unitF;
    c.unitR = unitR;
    c.phaseUnit = phaseUnit;
    c.multF = 1e3;
    c.multR = 1e3;
    c.ratioColumn = "Uc/U0";
    c.point = [](double hertz) { return LcrPointValues{2000, -1000, hertz, kPi / 4, 0.70710678}; };
    return c;
}

const char* const kHeaderKhz = "Freq(kHz)\tModZ(kOm)\tImZ\tReZ\tPhase(Grad)\tUc/U0\r\n";

struct Case {
    const char* what;
    const char* answer;  // the name chosen in the save dialog; nullptr cancels it
    LcrSweepContent content;
    int maxPoints;
    std::vector<std::string> messages;
    int calculations;      // how often the page's calculation ran
    std::string expected;  // Data.txt afterwards (it holds kEarlier before)
};

TEST(CreateLcrSweepFile, StepsMessagesAndFile) {
    const Case cases[] = {
        {"rows in the labelled units", "Data.txt", content({1, 2, 3, false}), 10000, {}, 1,
         std::string(kHeaderKhz) + "1\t2\t-1\t1\t45\t0.707107\r\n1.5\t2\t-1\t1.5\t45\t0.707107\r\n" +
             "2\t2\t-1\t2\t45\t0.707107\r\n"},
        // The header follows every unit index; radians leave the phase as it is.
        {"mHz, mOm, radians", "Data.txt", content({1, 2, 3, false}, 0, 0, 0), 10000, {}, 1,
         "Freq(mHz)\tModZ(mOm)\tImZ\tReZ\tPhase(Rad)\tUc/U0\r\n1\t2\t-1\t1\t0.785398\t0.707107\r\n"
         "1.5\t2\t-1\t1.5\t0.785398\t0.707107\r\n2\t2\t-1\t2\t0.785398\t0.707107\r\n"},
        {"Hz, Om header", "Data.txt", content({1, 2, 3, false}, 1, 1, 1), 10000, {}, 1,
         "Freq(Hz)\tModZ(Om)\tImZ\tReZ\tPhase(Grad)\tUc/U0\r\n1\t2\t-1\t1\t45\t0.707107\r\n"
         "1.5\t2\t-1\t1.5\t45\t0.707107\r\n2\t2\t-1\t2\t45\t0.707107\r\n"},
        {"MHz, MOm header", "Data.txt", content({1, 2, 3, false}, 3, 3, 0), 10000, {}, 1,
         "Freq(MHz)\tModZ(MOm)\tImZ\tReZ\tPhase(Rad)\tUc/U0\r\n1\t2\t-1\t1\t0.785398\t0.707107\r\n"
         "1.5\t2\t-1\t1.5\t0.785398\t0.707107\r\n2\t2\t-1\t2\t0.785398\t0.707107\r\n"},
        // sqrt(2) as a double is rounded up: its square passes 2 and the end row is not written.
        {"N - 1 rows", "Data.txt", content({1, 2, 3, true}), 10000, {}, 1,
         std::string(kHeaderKhz) + "1\t2\t-1\t1\t45\t0.707107\r\n1.41421\t2\t-1\t1.41421\t45\t0.707107\r\n"},
        {"N at the cap", "Data.txt", content({1, 2, 5, false}), 5, {}, 1,
         std::string(kHeaderKhz) + "1\t2\t-1\t1\t45\t0.707107\r\n1.25\t2\t-1\t1.25\t45\t0.707107\r\n" +
             "1.5\t2\t-1\t1.5\t45\t0.707107\r\n1.75\t2\t-1\t1.75\t45\t0.707107\r\n2\t2\t-1\t2\t45\t0.707107\r\n"},
        // The page's field has refused the count with its own message.
        {"N above the cap", "Data.txt", content({1, 2, 10001, false}), 10000, {}, 1, kEarlier},
        {"N 2", "Data.txt", content({1, 2, 2, false}), 10000, {kRange}, 1, kEarlier},
        {"start 0", "Data.txt", content({0, 2, 5, false}), 10000, {kRange}, 1, kEarlier},
        {"end below 0", "Data.txt", content({1, -2, 5, false}), 10000, {kRange}, 1, kEarlier},
        {"start at the end", "Data.txt", content({2, 2, 5, false}), 10000, {kRange}, 1, kEarlier},
        {"start above the end", "Data.txt", content({3, 2, 5, false}), 10000, {kRange}, 1, kEarlier},
        {"cancelled", nullptr, content({1, 2, 3, false}), 10000, {}, 0, kEarlier},
        // The open failure comes before the page's calculation and its messages.
        {"folder missing", "missing/Data.txt", content({1, 2, 3, false}), 10000, {kCannotOpen}, 0, kEarlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeFile(folder.file("Data.txt"), kEarlier);
        FakePageHost host;
        if (c.answer) host.saveAnswer = folder.file(c.answer);
        int calculations = 0;
        createLcrSweepFile(
            host,
            [&] {
                ++calculations;
                return c.content;
            },
            c.maxPoints);
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(calculations, c.calculations);
        EXPECT_EQ(readFile(folder.file("Data.txt")), c.expected);
        ASSERT_EQ(host.saveRequests.size(), 1u);
        EXPECT_EQ(host.saveRequests[0].defaultName, "Data");
        EXPECT_EQ(host.saveRequests[0].defaultExtension, "txt");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
    }
}

TEST(CreateLcrSweepFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    TempFolder folder;
    writeFile(folder.file("Data.txt"), kEarlier);
    FakePageHost host;
    host.saveAnswer = folder.file("Data.txt");
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        createLcrSweepFile(host, [] { return content({1, 10000, 10000, false}); }, 10000);
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{qv::sweep_messages::kCannotWrite});
    EXPECT_EQ(readFile(folder.file("Data.txt")), kEarlier);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.txt"});
}

}  // namespace
