// Script access for the game's data and save files: one Lua state per
// KVLE_LuaState, values on its stack through KVLE_LuaValue handles, and every
// problem thrown as a KVLE_LuaError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct lua_State;

class KVLE_LuaError {
public:
    explicit KVLE_LuaError(std::string message, std::string detail = std::string())
        : message_(std::move(message)), detail_(std::move(detail)) {}
    virtual ~KVLE_LuaError() = default;
    const std::string& Message() const { return message_; }
    // What Lua itself said, where it said something (a file's syntax error, say).
    const std::string& Detail() const { return detail_; }

private:
    std::string message_;
    std::string detail_;
};

class KVLE_LuaCreationError : public KVLE_LuaError {
public:
    KVLE_LuaCreationError() : KVLE_LuaError("cannot create new lua_State") {}
};

class KVLE_LuaDoFileError : public KVLE_LuaError {
public:
    KVLE_LuaDoFileError(const std::string& path, std::string detail)
        : KVLE_LuaError("error dofile: " + path, std::move(detail)) {}
};

class KVLE_LuaConvertError : public KVLE_LuaError {
public:
    KVLE_LuaConvertError(const std::string& wanted, const std::string& found)
        : KVLE_LuaError("convertion error wanted type: " + wanted + " , find type: " + found) {}
};

class KVLE_LuaIndexError : public KVLE_LuaError {
public:
    explicit KVLE_LuaIndexError(const std::string& found)
        : KVLE_LuaError("index error wanted type: table , find type: " + found) {}
};

class KVLE_LuaState;

// A handle to one value on a state's stack. It owns its slot: handles move but
// never copy, so a slot is released exactly once.
class KVLE_LuaValue {
public:
    KVLE_LuaValue(KVLE_LuaValue&& other) noexcept;
    KVLE_LuaValue& operator=(KVLE_LuaValue&& other) noexcept;
    KVLE_LuaValue(const KVLE_LuaValue&) = delete;
    KVLE_LuaValue& operator=(const KVLE_LuaValue&) = delete;
    ~KVLE_LuaValue() { Release(); }

    KVLE_LuaValue IndexByName(const char* key) const;
    KVLE_LuaValue IndexByInt(int n) const;
    std::int32_t ToInt() const;
    float ToFloat() const;
    // The number as Lua holds it (a numeric text counts), for range checks
    // before any conversion; else KVLE_LuaConvertError naming the type wanted.
    double ToNumber(const char* wanted = "float") const;
    bool ToBool() const;
    // Copies the text (or a number as text) into the buffer, cut to fit.
    void ToString(char* buffer, std::size_t size) const;
    template <std::size_t N>
    void ToString(char (&buffer)[N]) const {
        ToString(buffer, N);
    }
    std::string ToStdString() const;
    void Release();

    int Index() const { return index_; }

private:
    friend class KVLE_LuaState;
    KVLE_LuaValue(KVLE_LuaState* owner, int index) : owner_(owner), index_(index) {}
    lua_State* L() const;
    std::string TypeName() const;

    KVLE_LuaState* owner_;
    int index_;
};

// What a state runs: the game's own data files with every standard library,
// or one of the user's files, read as data only (see lua_user.h).
enum KVLE_FileKind { KVLE_DATA_FILE, KVLE_USER_FILE };

class KVLE_LuaState {
public:
    explicit KVLE_LuaState(KVLE_FileKind kind = KVLE_DATA_FILE);
    ~KVLE_LuaState();
    KVLE_LuaState(const KVLE_LuaState&) = delete;
    KVLE_LuaState& operator=(const KVLE_LuaState&) = delete;

    void Open();
    void DoFile(const char* path);
    KVLE_LuaValue GetGlobal(const char* name);

    lua_State* Lua() const { return lua_; }
    int StackHeight() const;

private:
    friend class KVLE_LuaValue;
    // Takes the value just pushed as a new handle's slot.
    KVLE_LuaValue TakeTop();
    // Makes room for one more value on the stack.
    void Reserve();

    void Close();

    KVLE_FileKind kind_;
    lua_State* lua_ = nullptr;
    std::vector<std::int32_t> counters_;  // hold count of each stack slot, grown with the stack
};
