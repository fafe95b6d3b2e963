// Files written on the writing thread: whole, in the order handed over, every one written before
// the writer goes, and a file that cannot be written reported while the old one stays.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/file_writer.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

std::string textOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::function<std::vector<uint8_t>()> bytes(std::string text) {
    return [text] { return std::vector<uint8_t>(text.begin(), text.end()); };
}

TEST(FileWriter, WritesInOrderIntoNewFoldersAndFinishesBeforeItGoes) {
    testing_support::TempDir dir;
    const fs::path a = dir.path() / "new" / "a", b = dir.path() / "b";
    {
        engine::FileWriter writer;
        writer.write({a, b}, bytes("first"));
        writer.write({a}, bytes("second"));
        writer.wait();
        EXPECT_EQ(textOf(a), "second");
        EXPECT_EQ(textOf(b), "first");
        for (int i = 0; i < 50; ++i)
            writer.write({b}, bytes("run " + std::to_string(i)));
    }
    EXPECT_EQ(textOf(b), "run 49");
    EXPECT_FALSE(fs::exists(dir.path() / "b.tmp"));
}

TEST(FileWriter, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    testing_support::TempDir dir;
    const fs::path kept = dir.path() / "kept";
    engine::FileWriter writer;
    writer.write({kept}, bytes("old"));
    writer.wait();
    fs::create_directory(dir.path() / "kept.tmp");  // the temporary file cannot be made
    writer.write({kept, dir.path() / "other"}, bytes("new"));
    writer.wait();
    std::vector<std::string> errors = writer.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot write"), std::string::npos) << errors[0];
    EXPECT_EQ(textOf(kept), "old");
    EXPECT_EQ(textOf(dir.path() / "other"), "new");
    EXPECT_TRUE(writer.takeErrors().empty());
}

}  // namespace
