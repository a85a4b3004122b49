#include "engine/files/StreamingFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

std::string Bytes(std::size_t count, std::size_t seed) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed) % 251);
    return bytes;
}

// Pieces as a download hands them over: small ones that fill many blocks and
// pass several writeback steps, empty ones, and single pieces larger than a
// block. The observer (a download's hash) sees exactly what the file holds.
TEST(StreamingFileTest, PiecesOfEverySizeReachTheFileAndTheObserverInOrder) {
    struct Case {
        const char* name;
        std::vector<std::size_t> pieces;
    };
    const std::vector<Case> cases = {
        {"small pieces past several writebacks", std::vector<std::size_t>(5000, 4096)},
        {"one piece larger than a block", {3 << 20}},
        {"mixed", {0, 1, 4095, (1 << 20) - 1, 2, (1 << 20) + 1, 0, 9 << 20, 7}},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        std::filesystem::path path = temp / "file.part";
        std::ofstream(path) << "stale";
        std::string expected;
        std::string observed;
        StreamingFile file;
        ASSERT_TRUE(file.Open(path, StreamingFile::Mode::Replace, [&observed](std::string_view written) {
            observed += written;
        })) << c.name;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            std::string piece = Bytes(c.pieces[i], i);
            expected += piece;
            ASSERT_TRUE(file.Write(piece)) << c.name;
        }
        ASSERT_TRUE(file.Close()) << c.name << ": " << file.Problem();
        EXPECT_TRUE(Files::ReadAll(path).value_or("") == expected) << c.name;
        EXPECT_TRUE(observed == expected) << c.name;
    }
}

TEST(StreamingFileTest, AppendKeepsWhatTheFileHeldAndDroppingTheWriterKeepsWhatCame) {
    TempFolder temp;
    std::filesystem::path path = temp / "file.part";
    std::ofstream(path) << "kept:";
    {
        StreamingFile file;
        ASSERT_TRUE(file.Open(path, StreamingFile::Mode::Append));
        ASSERT_TRUE(file.Write("more"));
    }  // a cut transfer: no Close
    EXPECT_EQ(Files::ReadAll(path).value_or(""), "kept:more");
}

TEST(StreamingFileTest, FileThatCannotBeWrittenSaysSo) {
    TempFolder temp;
    StreamingFile missingFolder;
    EXPECT_FALSE(missingFolder.Open(temp / "no/such/folder/file.part", StreamingFile::Mode::Replace));
    EXPECT_NE(missingFolder.Problem().find("file.part"), std::string::npos) << missingFolder.Problem();
    EXPECT_FALSE(missingFolder.Write("bytes"));

    // A full disk: the writes fail once the first block is written, and so does the close.
    StreamingFile full;
    ASSERT_TRUE(full.Open("/dev/full", StreamingFile::Mode::Append));
    bool wrote = true;
    for (int i = 0; i < 20000 && wrote; ++i)
        wrote = full.Write(std::string(4096, 'x'));
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(full.Close());
    EXPECT_NE(full.Problem().find("/dev/full"), std::string::npos) << full.Problem();
}

}  // namespace
}  // namespace engine
