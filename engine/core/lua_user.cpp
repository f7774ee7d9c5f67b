// User-file states (see lua_user.h). The state's allocator counts what it
// holds and refuses more than the cap while the file runs; a count hook ends
// the file once its instruction budget is spent, and stays armed so that a
// script catching the error cannot go on.
#include "engine/core/lua_user.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "platform/os/os.h"

namespace {

struct Memory {
    std::size_t used = 0;
    std::size_t limit = LUA_USER_MEMORY;
};

void* Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    Memory* m = static_cast<Memory*>(ud);
    if (nsize == 0) {
        std::free(ptr);
        m->used -= osize;
        return nullptr;
    }
    if (nsize > osize && m->used - osize + nsize > m->limit) return nullptr;  // Lua raises "not enough memory"
    void* out = std::realloc(ptr, nsize);
    if (out) m->used = m->used - osize + nsize;
    return out;
}

void BudgetSpent(lua_State* L, lua_Debug*) {
    // From now on every instruction fails, so no pcall can catch its way on.
    lua_sethook(L, BudgetSpent, LUA_MASKCOUNT, 1);
    luaL_error(L, "the file runs too long (more than %d instructions)", static_cast<int>(LUA_USER_INSTRUCTIONS));
}

// Base functions a data file may call. Loading other chunks, printing,
// proxies with finalizers (which run with hooks off) and coroutines (each
// with a budget of its own) are left out.
const char* const kRemoved[] = {"dofile", "loadfile", "load", "loadstring", "require", "module",
                                "print", "newproxy", "coroutine", "collectgarbage", "gcinfo",
                                "getfenv", "setfenv", "pcall", "xpcall"};

int OpenBase(lua_State* L) {
    lua_pushcfunction(L, luaopen_base);
    lua_call(L, 0, 0);
    for (const char* name : kRemoved) {
        lua_pushnil(L);
        lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    return 0;
}

// The file's text, or false with the reason.
bool ReadText(const std::string& path, std::string* text, std::string* why) {
    std::FILE* f = os::FileOpen(path, "rb");
    if (!f) {
        *why = "cannot open " + path;
        return false;
    }
    text->clear();
    char buf[16384];
    std::size_t n = 0;
    bool too_long = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text->append(buf, n);
        if (text->size() > static_cast<std::size_t>(LUA_USER_FILE_BYTES)) {
            too_long = true;
            break;
        }
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        *why = "cannot read " + path;
        return false;
    }
    if (too_long) {
        *why = "the file is longer than " + std::to_string(LUA_USER_FILE_BYTES) + " bytes";
        return false;
    }
    return true;
}

}  // namespace

lua_State* LUA_NewUserState() {
    Memory* memory = new Memory();
    lua_State* L = lua_newstate(Allocate, memory);
    if (!L) {
        delete memory;
        return nullptr;
    }
    if (lua_cpcall(L, OpenBase, nullptr) != 0) {
        LUA_CloseUserState(L);
        return nullptr;
    }
    lua_sethook(L, BudgetSpent, LUA_MASKCOUNT, static_cast<int>(LUA_USER_INSTRUCTIONS));
    return L;
}

void LUA_CloseUserState(lua_State* L) {
    if (!L) return;
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    lua_close(L);
    delete static_cast<Memory*>(ud);
}

int LUA_RunUserFile(lua_State* L, const std::string& path, std::string* why) {
    std::string reason;
    std::string text;
    const int top = lua_gettop(L);
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    Memory* memory = static_cast<Memory*>(ud);
    bool ok = ReadText(path, &text, &reason);
    if (ok && !text.empty() && text[0] == LUA_SIGNATURE[0]) {
        reason = path + ": a precompiled chunk, not text";
        ok = false;
    }
    if (ok) {
        memory->limit = LUA_USER_MEMORY;
        // Lua's messages name the file by its own name: the folder is in the warning already.
        const std::string chunk = "@" + path.substr(path.find_last_of("/\\") + 1);
        ok = luaL_loadbuffer(L, text.data(), text.size(), chunk.c_str()) == 0 && lua_pcall(L, 0, 0, 0) == 0;
        if (!ok) {
            const char* msg = lua_tostring(L, -1);
            reason = msg ? msg : "unknown error";
        }
        lua_settop(L, top);
        // The readers push a few values of their own outside any protected
        // call: leave them room, so a file that filled the cap cannot make
        // them fail.
        memory->limit = memory->used + 4 * 1024 * 1024;
    }
    if (!ok && why) *why = reason;
    return ok ? 1 : 0;
}

bool LUA_KeepBrokenFile(const char* module, const char* function, const std::string& path,
                        const std::string& reason) {
    if (!os::FileExists(path)) return false;
    const std::string copy = path + ".broken";
    // The reason goes last: a long path cuts the line there, not the file's name.
    if (os::CopyFile(path, copy))
        LOG_Message(LOG_WARNING, module, function, "%s can't be read, kept as .broken: %s", path.c_str(),
                    reason.c_str());
    else
        LOG_Message(LOG_WARNING, module, function, "%s can't be read (no copy could be kept): %s", path.c_str(),
                    reason.c_str());
    return true;
}
