// The player list on real files: names of any kind read back exactly, the
// reader keeps what it read before a bad key, the active index always names
// a live player, and players are added, renamed and deleted as the player
// dialogs do it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/shell/a0_players.h"
#include "tests/game/shell/save_folder.h"

namespace {

// Builds a player list in memory or from a file and compares names, file numbers and the active
// index with what the calls should leave. The list is one global, a0_player_list, so each test
// first gives it a known content through Live, or through Put and ReadList. Put and Saved handle
// the text of profile_list.lua, so the writer and the reader can be checked apart.
class Players : public testsupport::SaveFolderTest {
protected:
    // Live players with these names, files 0, 1, ... in order; the first active.
    static void Live(const std::vector<std::string>& names) {
        // This also reads back a saved list, so Live gives exactly these names only while the
        // folder holds no list file with players.
        a0_init_players();
        for (const std::string& n : names) a0_add_player(n.c_str());
        // Each added player becomes the active one; without this line Live({"ANNA", "Bob-2"})
        // would end with index 1 active.
        a0_player_list.active = names.empty() ? -1 : 0;
    }
    // The list file alone, into a list at its start values.
    static void ReadList() {
        a0_player_list = A0_PlayerList{};
        // Entries the reader does not reach keep these numbers: after a file with eight names,
        // slots 8 and 9 still hold 8 and 9.
        for (int i = 0; i < A0_PLAYERS; ++i) a0_player_list.slot[i] = i;
        a0_load_player_list();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        // Stops at the first entry that is not live, so a player behind a gap would be missing
        // from the result.
        for (int i = 0; i < A0_PLAYERS && a0_player_list.is_live[i]; ++i) out.push_back(a0_player_list.name[i]);
        return out;
    }
};

TEST_F(Players, TheListFileHoldsOneStatementALine) {
    Live({"ANNA", "Bob-2"});
    a0_player_list.active = 1;
    a0_save_player_list();
    EXPECT_EQ(Saved("profile_list.lua"),
              "active_num = 1;\n"
              "is_live = { 1,1,0,0,0,0,0,0,0,0 };\n"
              "name = { \"ANNA\",\"Bob-2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\" };\n"
              "slot = { 0,1,2,3,4,5,6,7,8,9 };\n");
}

TEST_F(Players, AnyNameReadsBackExactly) {
    // The quote, the backslash and the newline need escapes in a Lua string, so the written form
    // is longer than the 199 bytes a name can hold.
    const std::string long_name = std::string(150, 'x') + "\"\\\n" + std::string(46, 'y');  // 199 bytes
    // Ten names fill the list. Among the traps are a backslash right before the closing quote and
    // percent signs for a printf format. Byte 1 followed by 23 would read back as the single
    // character 123 if it were written as the short escape \1.
    const std::vector<std::string> names = {
        "Anna \"the\" Great", "back\\slash\\", "line\nbreak\r\n", "%s%n%%d", "\xCE\xA9\xCE\xBB \xC3\xB1 \xE6\x97\xA5",
        std::string("\x01") + "23\t\x7f" + "9", "]] --[[", long_name, "\\\"", "'",
    };
    ASSERT_EQ(long_name.size(), 199u);
    Live(names);
    a0_player_list.active = 7;
    const int slots[A0_PLAYERS] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    std::memcpy(a0_player_list.slot, slots, sizeof slots);
    a0_save_player_list();

    a0_init_players();
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(a0_player_list.active, 7);
    for (int i = 0; i < A0_PLAYERS; ++i) EXPECT_EQ(a0_player_list.slot[i], slots[i]);
}

TEST_F(Players, ALongerNameIsCutWholeCharactersFirst) {
    // 198 ASCII bytes and a two-byte letter: the letter does not fit whole.
    Put("profile_list.lua", "active_num = 0; is_live = { 1 }; name = { \"" + std::string(198, 'a') + "\xC3\xB1zz\" };");
    ReadList();
    // 198 + 2 bytes make 200, one over the limit of 199, so the letter goes. The zz after it must
    // not move up into the free byte.
    EXPECT_EQ(std::string(a0_player_list.name[0]), std::string(198, 'a'));
    Put("profile_list.lua", "active_num = 0; is_live = { 1 }; name = { \"" + std::string(300, 'b') + "\" };");
    ReadList();
    EXPECT_EQ(std::string(a0_player_list.name[0]), std::string(199, 'b'));
}

// An entry counts only when its name is there too: is_live holds ten ones, yet entries 8 and 9
// stay dead because name ends after eight.
TEST_F(Players, WithOnlyEightNamesTheFirstEightEntriesAreRead) {
    Put("profile_list.lua",
        "active_num = 9;\n"
        "is_live = { 1,1,1,1,1,1,1,1,1,1 };\n"
        "name = { \"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\" };\n"
        "slot = { 9,8,7,6,5,4,3,2,1,0 };\n");
    ReadList();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a0_player_list.slot[i], 9 - i);
    for (int i = 8; i < 10; ++i) {
        EXPECT_FALSE(a0_player_list.is_live[i]);
        EXPECT_STREQ(a0_player_list.name[i], "");
        EXPECT_EQ(a0_player_list.slot[i], i);
    }
    EXPECT_EQ(Saved("profile_list.lua.broken"), Saved("profile_list.lua")) << "the list is kept aside";
    EXPECT_EQ(a0_player_list.active, 0) << "the entry read as active has no player";
}

TEST_F(Players, EveryPlayerGetsAProfileFileOfItsOwn) {
    Put("profile_list.lua",
        "active_num = 2147483647;\n"
        "is_live = { 1,1,1,1,0,0,0,0,0,0 };\n"
        "name = { \"a\",\"b\",\"c\",\"d\",\"\",\"\",\"\",\"\",\"\",\"\" };\n"
        "slot = { 2147483647,-1,3,3,0/0,5,6,7,8,9 };\n");
    ReadList();
    EXPECT_EQ(a0_player_list.active, -1);
    // 2147483647 and -1 are no file numbers, so entries 0 and 1 take 0 and 1. Entries 2 and 3 both
    // ask for 3: the first keeps it, and with 0, 1 and 3 taken the second gets 2. The 0/0 of entry
    // 4 is NaN in Lua and gives way to 4.
    const int expected[] = {0, 1, 3, 2};  // out of range: the entry's own; shared: the smallest free
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a0_player_list.slot[i], expected[i]) << i;
    EXPECT_EQ(a0_player_list.slot[4], 4);
    EXPECT_FALSE(testsupport::Exists(User("profile_list.lua.broken"))) << "values out of range are no broken file";
}

TEST_F(Players, AListThatCannotBeReadIsNotWrittenOverUntilThePlayersChange) {
    // The length is passed because the text starts with a zero byte; without it the string would
    // be empty.
    const std::string garbage("\x00\xff{{\x1b", 5);
    Put("profile_list.lua", garbage);
    ReadList();
    EXPECT_EQ(Names(), std::vector<std::string>{});
    a0_save_player_list();
    a0_save_player_list();
    EXPECT_EQ(Saved("profile_list.lua"), garbage);
    EXPECT_EQ(Saved("profile_list.lua.broken"), garbage);
    a0_add_player("Anna");
    a0_save_player_list();
    EXPECT_NE(Saved("profile_list.lua").find("\"Anna\""), std::string::npos);
    EXPECT_EQ(Saved("profile_list.lua.broken"), garbage);
}

TEST_F(Players, AfterReadingTheActiveIndexNamesALivePlayer) {
    // An active number from 0 to 9 that names no live entry falls back to the first player, or to
    // -1 when there is none. A number outside that range is not taken, so 12 gives -1 although a
    // is live. With gaps, b, d and e move to 0, 1 and 2, so active 4, which is e, becomes 2.
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> live;
        int active;
    } cases[] = {
        {"active on a live entry", "active_num = 2; is_live = { 1,1,1 }; name = { 'a','b','c' };", {"a", "b", "c"}, 2},
        {"active past the players", "active_num = 5; is_live = { 1,1 }; name = { 'a','b' };", {"a", "b"}, 0},
        {"no player", "active_num = 3; is_live = { 0,0,0 }; name = { 'a','b','c' };", {}, -1},
        {"out of range", "active_num = 12; is_live = { 1 }; name = { 'a' };", {"a"}, -1},
        {"gaps close, the active player is followed", "active_num = 4; is_live = { 0,1,0,1,1 }; name = { 'a','b','c','d','e' };",
         {"b", "d", "e"}, 2},
        {"is_live as booleans", "active_num = 1; is_live = { true,true,false }; name = { 'a','b','c' };", {"a", "b"}, 1},
        {"not Lua", "active_num = 1 is_live", {}, -1},
    };
    for (const Case& c : cases) {
        // Lua compiles the whole file before it runs any of it, so in the last case even
        // active_num = 1 is not set.
        Put("profile_list.lua", std::string(c.file) + "\nslot = { 0,1,2,3,4,5,6,7,8,9 };\n");
        ReadList();
        EXPECT_EQ(Names(), c.live) << c.name;
        EXPECT_EQ(a0_player_list.active, c.active) << c.name;
        for (int i = static_cast<int>(c.live.size()); i < A0_PLAYERS; ++i) EXPECT_FALSE(a0_player_list.is_live[i]) << c.name;
    }
}

TEST_F(Players, DeletingMovesLaterPlayersDownAndTheActiveIndexFollows) {
    // Removing the active player makes entry 0 active, or gives -1 when nobody is left. Removing
    // one before it lowers the index by one, as 5 becomes 4 in the last case; removing one after
    // it changes nothing.
    struct Case {
        int players, active, remove;
        std::vector<std::string> left;
        int active_after;
    } cases[] = {
        {4, 2, 2, {"p0", "p1", "p3"}, 0},
        {4, 3, 1, {"p0", "p2", "p3"}, 2},
        {4, 1, 3, {"p0", "p1", "p2"}, 1},
        {1, 0, 0, {}, -1},
        {10, 9, 9, {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}, 0},
        {10, 5, 0, {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}, 4},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (int i = 0; i < c.players; ++i) names.push_back("p" + std::to_string(i));
        Live(names);
        a0_player_list.active = c.active;
        a0_delete_player(c.remove);
        EXPECT_EQ(Names(), c.left) << "remove " << c.remove << " of " << c.players;
        EXPECT_EQ(a0_player_list.active, c.active_after) << "remove " << c.remove << " of " << c.players;
        for (int i = 0; i < static_cast<int>(c.left.size()); ++i)
            EXPECT_EQ(a0_player_list.slot[i], std::stoi(c.left[i].substr(1))) << "a player keeps its file";
    }
    // The last entry is emptied but keeps its file number.
    EXPECT_FALSE(a0_player_list.is_live[9]);
    EXPECT_STREQ(a0_player_list.name[9], "");
    EXPECT_EQ(a0_player_list.slot[9], 9);
}

TEST_F(Players, ANewPlayerTakesTheSmallestFreeFileAndBecomesActive) {
    Live({"A", "B", "C"});
    // Frees file 1 and moves C to entry 1 with file 2, so D lands in entry 2 but reuses file 1.
    a0_delete_player(1);
    EXPECT_EQ(a0_add_player("D"), 2);
    EXPECT_EQ(a0_player_list.active, 2);
    EXPECT_EQ(a0_player_list.slot[2], 1);
    EXPECT_NE(Saved("profile_1.lua").find("lives_0 = 5;\n"), std::string::npos) << "its new profile is written";

    Live({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    a0_player_list.active = 4;
    EXPECT_EQ(a0_add_player("eleven"), -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(a0_player_list.active, 4);
}

TEST_F(Players, ANameIsRefusedWhenEmptyBlankOrTakenByAnother) {
    Live({"Anna", "Bob"});
    EXPECT_FALSE(a0_is_player_name_free(2, ""));
    EXPECT_FALSE(a0_is_player_name_free(2, "   "));
    EXPECT_FALSE(a0_is_player_name_free(2, "Bob"));
    EXPECT_TRUE(a0_is_player_name_free(2, "bob")) << "letter case counts";
    EXPECT_TRUE(a0_is_player_name_free(1, "Bob")) << "a player may keep its own name";
    EXPECT_TRUE(a0_is_player_name_free(2, " Bob"));
    a0_rename_player(0, "Anna \"A\"");
    EXPECT_STREQ(a0_player_list.name[0], "Anna \"A\"");
}

}  // namespace
