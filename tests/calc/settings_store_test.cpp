// The settings store that keeps the calculator's record: values come back as
// written, and a settings path that is not a regular file is never opened.

#include "ui/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Points the configuration folder at a temporary one for each test. store_ is constructed before
// SetUp sets the variable, so the store must look up its path when it is used, not in its
// constructor.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    QString path(const char* relative) const { return dir_.path() + "/" + relative; }

    QTemporaryDir dir_;
    qv::ui::QtSettingsStore store_;
};

// Bytes that a text settings file could easily spoil: zeros at both ends, a line break, the '='
// between key and value, and bytes above 0x7F.
const std::vector<uint8_t> kBlock = {0, 1, 2, 0xFF, '\n', '=', 0x80, 0};

TEST_F(SettingsStoreTest, WrittenValueComesBackFromTheFile) {
    // Shows the folder starts out empty, so the value read later can only come from the write.
    EXPECT_FALSE(store_.readBinary("Settings", "Data"));
    ASSERT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
    EXPECT_TRUE(QFileInfo(path("Varnex/Quorvit.conf")).isFile());
    EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);
    EXPECT_FALSE(store_.readBinary("Settings", "Other"));
}

TEST(SettingsStore, PathsThatAreNotRegularFilesAreRefused) {
    // Each case prepares a fresh configuration folder.
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
    };
    const Case cases[] = {
        {"a FIFO as the file",
         [](const QString& config) {
             // A failed ASSERT leaves only this lambda, and the loop still goes on to its checks.
             ASSERT_TRUE(QDir().mkpath(config + "/Varnex"));
             // Opening a FIFO for reading normally waits for a writer, so a store that opened it
             // could hang here.
             ASSERT_EQ(mkfifo(QFile::encodeName(config + "/Varnex/Quorvit.conf").constData(), 0600), 0);
         }},
        {"a folder as the file", [](const QString& config) { ASSERT_TRUE(QDir().mkpath(config + "/Varnex/Quorvit.conf")); }},
        {"a regular file as the folder",
         [](const QString& config) {
             QFile file(config + "/Varnex");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
    };
    // One store serves all the cases, so it has to follow the changed variable each time.
    qv::ui::QtSettingsStore store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        c.prepare(dir.path());
        const QString file = dir.path() + "/Varnex/Quorvit.conf";
        const QFileInfo before(file);
        EXPECT_FALSE(store.readBinary("Settings", "Data"));
        EXPECT_FALSE(store.writeBinary("Settings", "Data", kBlock));
        // Reads again to show that the refused value is not served from memory.
        EXPECT_FALSE(store.readBinary("Settings", "Data"));
        // What was there is left as it was.
        const QFileInfo after(file);
        EXPECT_EQ(after.exists(), before.exists());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
}

}  // namespace
