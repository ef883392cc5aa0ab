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

// Exercises the settings store on real files in a temporary folder reached through
// XDG_CONFIG_HOME. Each fixture test starts without a settings file; some then let the store write
// one, others lay down damaged content first and check what can still be read and saved. Byte
// blocks and groups of texts live in the same file, so several tests write one kind and check that
// the other survives. The store is constructed before the variable is set, so it has to find its
// path when called, not in its constructor.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    QString path(const char* relative) const { return dir_.path() + "/" + relative; }

    // Declared before the store, so the folder is removed only after the store is destroyed.
    QTemporaryDir dir_;
    qv::ui::QtSettingsStore store_;
};

// Bytes that a text file could easily spoil: a zero at both ends, a line break, an equals sign and
// values above 0x7F.
const std::vector<uint8_t> kBlock = {0, 1, 2, 0xFF, '\n', '=', 0x80, 0};

TEST_F(SettingsStoreTest, WrittenValueComesBackFromTheFile) {
    EXPECT_FALSE(store_.readBinary("Settings", "Data"));
    ASSERT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
    EXPECT_TRUE(QFileInfo(path("Varnex/Quorvit.conf")).isFile());
    // Holds only if the result has a value and all its bytes match, the final zero included.
    EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);
    EXPECT_FALSE(store_.readBinary("Settings", "Other"));
}

// Writes the settings file as a user's editor or a crash might have left it.
void writeFile(const QString& path, const QByteArray& content) {
    // The store has not necessarily written anything yet, so the parent folder may be missing. A
    // failed check in this helper leaves the helper, not the calling test.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks in three states: no file at all, a file with only another value, and the value present.
// Only the last may answer true.
TEST_F(SettingsStoreTest, NothingStoredYetIsToldApartFromWhatCannotBeRead) {
    EXPECT_FALSE(store_.holds("Settings", "Data"));
    ASSERT_TRUE(store_.writeBinary("Settings", "Other", kBlock));
    EXPECT_FALSE(store_.holds("Settings", "Data"));
    ASSERT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
    EXPECT_TRUE(store_.holds("Settings", "Data"));
}

TEST_F(SettingsStoreTest, ValidValueBesideAByteOrderMarkOrADamagedLineRestoresAndSaves) {
    // QSettings writes byte arrays in this notation, so the expected value is the three bytes a, b
    // and c.
    const QByteArray value = "[Settings]\nData=@ByteArray(abc)\n";
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"byte-order mark in front", QByteArray("\xEF\xBB\xBF") + value},
        {"damaged line in another group", value + "[Other]\nno equals sign here\n=\n[broken\n"},
        {"damaged line before it", "[Junk]\n=\n" + value},
    };
    const QString file = path("Varnex/Quorvit.conf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.content);
        EXPECT_EQ(store_.readBinary("Settings", "Data"), (std::vector<uint8_t>{'a', 'b', 'c'}));
        // The save that follows is written, and says so.
        EXPECT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
        EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);
        // Each round rewrites the file from scratch, so this group cannot be left over from the
        // case before.
        EXPECT_TRUE(store_.writeGroups({{"Tab", {{"1", "x"}}}}));
        EXPECT_EQ(store_.readGroup("Tab"), (qv::ui::SettingsGroup{{"1", "x"}}));
    }
}

TEST_F(SettingsStoreTest, OversizedFileIsDamagedAndTheNextSaveWritesACleanOne) {
    const QString file = path("Varnex/Quorvit.conf");
    // A valid state followed by a junk key that takes the file above the limit.
    QByteArray content = "[Settings]\nData=@ByteArray(abc)\n[Junk]\nkey=";
    // The filler alone is as long as the limit, so the lines around it push the file over,
    // whatever the limit is.
    content += QByteArray(static_cast<int>(qv::ui::kLargestSettingsFile), 'j');
    content += "\n";
    writeFile(file, content);
    EXPECT_FALSE(store_.readBinary("Settings", "Data"));
    // The value cannot be read, yet the store says one is there. A caller can so tell a damaged
    // state from a first start, where both answers are false.
    EXPECT_TRUE(store_.holds("Settings", "Data"));
    EXPECT_FALSE(store_.readGroup("Tab"));

    ASSERT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
    // The size shows that the filler was dropped and not copied into the new file.
    EXPECT_LT(QFileInfo(file).size(), 1000);
    EXPECT_FALSE(fileContent(file).contains("Junk"));
    EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);

    // The same for a tab's group written first.
    writeFile(file, content);
    // Commas, equals signs, semicolons and brackets have a meaning in the file's own syntax, so
    // these texts must come back exactly as given.
    ASSERT_TRUE(store_.writeGroups({{"Tab", {{"1001", "4,7"}, {"1002", "a = b; [c]"}}}}));
    EXPECT_LT(QFileInfo(file).size(), 1000);
    EXPECT_EQ(store_.readGroup("Tab"), (qv::ui::SettingsGroup{{"1001", "4,7"}, {"1002", "a = b; [c]"}}));
}

TEST_F(SettingsStoreTest, GroupsKeepTheirTextsAndLeaveOtherValuesAlone) {
    ASSERT_TRUE(store_.writeBinary("Settings", "Data", kBlock));
    ASSERT_TRUE(store_.writeGroups({{"A", {{"1", "Жук"}, {"2", ""}}}, {"B", {{"3", "x"}}}}));
    // Key 4 replaces keys 1 and 2 of the group; the write does not merge with what was there.
    ASSERT_TRUE(store_.writeGroups({{"A", {{"4", "y"}}}}));
    // A group is replaced as a whole; the others and the record stay.
    EXPECT_EQ(store_.readGroup("A"), (qv::ui::SettingsGroup{{"4", "y"}}));
    EXPECT_EQ(store_.readGroup("B"), (qv::ui::SettingsGroup{{"3", "x"}}));
    EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);
    store_.removeGroup("B");
    // A removed group reads as an empty group, not as a failed read, which is what the oversized
    // file gives.
    EXPECT_EQ(store_.readGroup("B"), qv::ui::SettingsGroup{});
    EXPECT_EQ(store_.readBinary("Settings", "Data"), kBlock);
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
             ASSERT_TRUE(QDir().mkpath(config + "/Varnex"));
             // Opening a FIFO for reading normally waits for a writer, so a store that opened it
             // could hang the test instead of failing it.
             ASSERT_EQ(mkfifo(QFile::encodeName(config + "/Varnex/Quorvit.conf").constData(), 0600), 0);
         }},
        {"a folder as the file", [](const QString& config) { ASSERT_TRUE(QDir().mkpath(config + "/Varnex/Quorvit.conf")); }},
        {"a regular file as the folder",
         [](const QString& config) {
             // Opening for writing creates an empty file under the folder's name, so the folder
             // can no longer be made there.
             QFile file(config + "/Varnex");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
    };
    // One store serves all the cases while the variable moves to a new folder each time, so
    // nothing it remembers from one case may decide the next.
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
        // Read again after the refused write: the block must not come back from the store's memory
        // when it never reached the disk.
        EXPECT_FALSE(store.readBinary("Settings", "Data"));
        // What was there is left as it was.
        const QFileInfo after(file);
        EXPECT_EQ(after.exists(), before.exists());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
}

}  // namespace
