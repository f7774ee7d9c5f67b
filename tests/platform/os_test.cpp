// Operating-system services: the path helper, folder and file calls, the
// write probe, the clean-up of an interrupted run and the single-instance lock.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/os/os.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Runs the os:: calls against real temporary folders, a child process and changed environment
// variables, and checks what they leave on disk as well as what they return. The tests stand
// alone: each that touches files works in its own TempDir, and the one that switches the process
// to the fixed clock switches it back.
TEST(OsPaths, BackslashesBecomeSeparators) {
    EXPECT_EQ(os::NativePath("data\\config\\levels\\level_1.lua"), "data/config/levels/level_1.lua");
    TempDir tmp;
    ASSERT_TRUE(os::MakeDir(tmp.path() + "\\sub"));
    // Looks the folder up with a forward slash; a file system that allows backslashes in names
    // could otherwise hold one called "\sub".
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "sub"));
    EXPECT_FALSE(os::MakeDir(tmp / "sub"));  // it exists already: not created by this call
    std::FILE* f = os::FileOpen(tmp.path() + "\\sub\\a.txt", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(ReadFile(tmp / "sub/a.txt"), "x");
}

TEST(OsProbe, WritesOnlyItsOwnFile) {
    TempDir tmp;
    WriteFile(tmp / "1.dat", "user data");
    EXPECT_TRUE(os::ProbeWritable(tmp.path(), 0));
    EXPECT_EQ(ReadFile(tmp / "1.dat"), "user data");
    // One entry means that the probe has removed its own file again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
    EXPECT_FALSE(os::ProbeWritable(tmp / "missing", 0));
}

// The names in a folder.
std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) out.insert(e.path().filename());
    return out;
}

TEST(OsLeftovers, AnInterruptedRunsTemporaryAndProbeFilesGoOthersStay) {
    TempDir tmp;
    // A process that has ended, so its probe is nobody's any more.
    const pid_t gone = ::fork();
    // _exit ends the child at once, without running the test program's exit handlers or flushing
    // its copied buffers. The parent then has to wait for it, since a child not yet waited for
    // still holds its process id.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".probe-" + std::to_string(gone) + "-0-7";
    const std::string alive = ".probe-" + std::to_string(::getpid()) + "-0-7";
    for (const std::string& name : {std::string("options.lua.tmp"), std::string("profile_list.lua"), dead, alive})
        WriteFile(tmp / name, "");
    WriteFile(tmp / (".probe-" + std::to_string(gone) + "-1-7"), "not empty: not a probe");
    WriteFile(tmp / "notes.probe", "");
    testsupport::MakeDirs(tmp / "saves.tmp");

    os::RemoveLeftoverTemps(tmp.path());
    EXPECT_TRUE(os::ProbeWritable(tmp.path(), 0));
    // Only options.lua.tmp and the empty probe of the ended process are gone. The probe of a
    // running process, a probe with content, a name that merely resembles one and a folder ending
    // in .tmp all stay.
    EXPECT_EQ(Names(tmp.path()), (std::set<std::string>{"profile_list.lua", alive, ".probe-" + std::to_string(gone) +
                                                         "-1-7", "notes.probe", "saves.tmp"}));
}

TEST(OsCopy, ACopyReplacesItsTargetWhole) {
    TempDir tmp;
    // The length is given because a string built from the literal alone would end at the zero
    // byte, after 6 of the 12 bytes. The longer old target shows whether its tail is cut off.
    WriteFile(tmp / "a.lua", std::string("broken\0bytes", 12));
    WriteFile(tmp / "a.lua.broken", "an older copy, longer than the new one");
    EXPECT_TRUE(os::CopyFile(tmp / "a.lua", tmp / "a.lua.broken"));
    EXPECT_EQ(ReadFile(tmp / "a.lua.broken"), std::string("broken\0bytes", 12));
    EXPECT_FALSE(os::CopyFile(tmp / "missing.lua", tmp / "b.lua"));
    // The failed copy must not leave an empty b.lua behind.
    EXPECT_EQ(Names(tmp.path()), (std::set<std::string>{"a.lua", "a.lua.broken"}));
}

TEST(OsInstanceLock, SecondHolderIsRefusedUntilReleased) {
    TempDir runtime;
    testsupport::ScopedEnv env{{"XDG_RUNTIME_DIR", runtime.path().c_str()}};
    const std::string name = testsupport::UniqueAppName("lock");
    // Both locks live in one process, so the refusal has to work between holders and not only
    // between processes.
    os::InstanceLock first, second;
    ASSERT_TRUE(first.Acquire(name));
    EXPECT_FALSE(second.Acquire(name));
    EXPECT_TRUE(second.Acquire(name + "-other"));
    first.Release();
    EXPECT_TRUE(first.Acquire(name));
}

TEST(OsClock, FixedClockMovesOnlyWhenAdvanced) {
    os::UseFixedClock(true);
    const std::uint32_t t0 = os::TimeGetTime();
    os::SleepMs(5);
    EXPECT_EQ(os::TimeGetTime(), t0);
    os::AdvanceFixedClock(16);
    EXPECT_EQ(os::TimeGetTime(), t0 + 16);
    // The clock setting outlives this test, so it has to be put back for the ones that follow.
    os::UseFixedClock(false);
}

TEST(OsMessageBox, NeverBlocksWithoutADisplay) {
    testsupport::ScopedEnv env{{"SDL_VIDEODRIVER", "offscreen"}};
    EXPECT_FALSE(os::InteractiveDisplay());
    os::MessageBox("a message nobody clicks away", "Error");  // returns at once
}

TEST(OsText, Utf8ToUtf16) {
    struct Case {
        std::string in;
        bool ok;
        std::u16string out;
    } cases[] = {
        {"Oltravia", true, u"Oltravia"},
        {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", true, u"\u0391\u03B8\u03AE\u03BD\u03B1"},  // Greek
        {"caf\xC3\xA9", true, u"caf\u00E9"},
        {"\xF0\x9F\x8F\x9B", true, u"\xD83C\xDFDB"},  // above U+FFFF: a surrogate pair
        {"", true, u""},
        {"ab\x80", false, u""},               // a stray continuation byte
        {"\xC3", false, u""},                 // cut short
        {"\xC0\xAF", false, u""},            // overlong
        {"\xED\xA0\x80", false, u""},       // an encoded surrogate
        {"\xF4\x90\x80\x80", false, u""},  // past U+10FFFF
        {"\xFF", false, u""},
    };
    for (const Case& c : cases) {
        // Starts with old text to show that failing input empties the output and leaves no partial
        // result: "ab\x80" gives nothing, not "ab". For the pair above, U+1F3DB less 0x10000 is
        // 0xF3DB; its upper bits 0x3C make D83C and its lower ten, 0x3DB, make DFDB.
        std::u16string out = u"stale";
        EXPECT_EQ(os::Utf8ToUtf16(c.in, &out), c.ok) << c.in;
        EXPECT_EQ(out, c.out) << c.in;
    }
}

}  // namespace
