// Script access classes (see kvle_lua.h). Released slots become null light
// userdata markers, and markers on the top of the stack are popped, so
// handles may be released in any order.
#include "engine/core/kvle_lua.h"

#include <lua.hpp>

#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/lua_user.h"
#include "platform/os/os.h"

namespace {
// Starting size of the hold-count table, not a limit: TakeTop grows the table when the stack gets
// taller.
constexpr int kInitialSlots = 20;
}

KVLE_LuaState::KVLE_LuaState(KVLE_FileKind kind) : kind_(kind) { Open(); }

KVLE_LuaState::~KVLE_LuaState() { Close(); }

void KVLE_LuaState::Close() {
    if (!lua_) return;
    // kind_ never changes after construction, so each state is closed by the counterpart of the
    // call that created it in Open.
    if (kind_ == KVLE_USER_FILE)
        LUA_CloseUserState(lua_);
    else
        lua_close(lua_);
    lua_ = nullptr;
}

// Starts over with an empty stack. Handles taken before a reopen hold only a slot number, which
// would then refer to the new stack, so release them first.
void KVLE_LuaState::Open() {
    Close();
    lua_ = kind_ == KVLE_USER_FILE ? LUA_NewUserState() : luaL_newstate();
    if (!lua_) throw KVLE_LuaCreationError();
    counters_.assign(kInitialSlots, 0);
    if (kind_ == KVLE_DATA_FILE) luaL_openlibs(lua_);
}

int KVLE_LuaState::StackHeight() const { return lua_gettop(lua_); }

void KVLE_LuaState::DoFile(const char* path) {
    if (kind_ == KVLE_USER_FILE) {
        std::string why;
        if (!LUA_RunUserFile(lua_, os::NativePath(path), &why)) throw KVLE_LuaDoFileError(path, std::move(why));
        return;
    }
    const int top = lua_gettop(lua_);
    // Whichever of the two steps fails, it leaves one error message on the top; a failed load
    // skips the call.
    if (luaL_loadfile(lua_, os::NativePath(path).c_str()) != 0 || lua_pcall(lua_, 0, 0, 0) != 0) {
        const char* why = lua_tostring(lua_, -1);
        std::string detail = why ? why : "";
        lua_settop(lua_, top);  // the message must not stay where the handles' slots are counted
        throw KVLE_LuaDoFileError(path, std::move(detail));
    }
    lua_settop(lua_, top);
}

// Lua's push functions don't grow the stack themselves, so this has to come before the push.
void KVLE_LuaState::Reserve() {
    if (!lua_checkstack(lua_, 1)) throw KVLE_LuaError("lua stack overflow");
}

// The value's stack position becomes the handle's index, and its count sits one lower: at height
// 21 with 20 counters, the table grows to 21 and counters_[20] is set to 1.
KVLE_LuaValue KVLE_LuaState::TakeTop() {
    const int index = lua_gettop(lua_);
    if (static_cast<std::size_t>(index) > counters_.size()) counters_.resize(index, 0);
    counters_[index - 1] = 1;
    return KVLE_LuaValue(this, index);
}

// A name that isn't set yields a handle to nil, not an error; the exception comes when that handle
// is converted or indexed.
KVLE_LuaValue KVLE_LuaState::GetGlobal(const char* name) {
    Reserve();
    lua_pushstring(lua_, name);
    lua_rawget(lua_, LUA_GLOBALSINDEX);  // raw: a data file's metatable on _G cannot raise here
    return TakeTop();
}

KVLE_LuaValue::KVLE_LuaValue(KVLE_LuaValue&& other) noexcept : owner_(other.owner_), index_(other.index_) {
    // Without an owner, the source's destructor releases nothing, so the slot keeps a single
    // holder.
    other.owner_ = nullptr;
}

KVLE_LuaValue& KVLE_LuaValue::operator=(KVLE_LuaValue&& other) noexcept {
    if (this != &other) {
        Release();
        owner_ = other.owner_;
        index_ = other.index_;
        other.owner_ = nullptr;
    }
    return *this;
}

lua_State* KVLE_LuaValue::L() const { return owner_->lua_; }

std::string KVLE_LuaValue::TypeName() const { return lua_typename(L(), lua_type(L(), index_)); }

// A second call does nothing, as the owner is already cleared. With slots 1 to 3 held, releasing 2
// leaves a marker there and the height at 3; releasing 3 then pops both, down to 1.
void KVLE_LuaValue::Release() {
    if (!owner_) return;
    KVLE_LuaState* owner = owner_;
    owner_ = nullptr;
    lua_State* L = owner->lua_;
    std::int32_t& counter = owner->counters_[index_ - 1];
    if (counter > 0) --counter;
    if (counter == 0) {
        lua_pushlightuserdata(L, nullptr);
        lua_replace(L, index_);
    }
    while (lua_gettop(L) > 0 && lua_islightuserdata(L, -1) && lua_touserdata(L, -1) == nullptr) lua_pop(L, 1);
}

KVLE_LuaValue KVLE_LuaValue::IndexByName(const char* key) const {
    if (!lua_istable(L(), index_)) throw KVLE_LuaIndexError(TypeName());
    owner_->Reserve();
    lua_pushstring(L(), key);
    lua_rawget(L(), index_);
    return owner_->TakeTop();
}

// n is Lua's own index, so the first array element is 1; nothing is added to it, unlike in the INI
// path readers.
KVLE_LuaValue KVLE_LuaValue::IndexByInt(int n) const {
    if (!lua_istable(L(), index_)) throw KVLE_LuaIndexError(TypeName());
    owner_->Reserve();
    lua_rawgeti(L(), index_, n);
    return owner_->TakeTop();
}

// Numeric text counts as a number: "12.9" gives 12, and 3e9 is clamped to 2147483647.
std::int32_t KVLE_LuaValue::ToInt() const {
    if (!lua_isnumber(L(), index_)) throw KVLE_LuaConvertError("int", TypeName());
    return LUA_NumberToInt(lua_tonumber(L(), index_));
}

float KVLE_LuaValue::ToFloat() const {
    if (!lua_isnumber(L(), index_)) throw KVLE_LuaConvertError("float", TypeName());
    return static_cast<float>(lua_tonumber(L(), index_));
}

double KVLE_LuaValue::ToNumber(const char* wanted) const {
    if (!lua_isnumber(L(), index_)) throw KVLE_LuaConvertError(wanted, TypeName());
    return lua_tonumber(L(), index_);
}

// Numbers are truncated before the test, so 0.5 is false; nil throws instead of reading as false.
bool KVLE_LuaValue::ToBool() const {
    if (lua_isboolean(L(), index_)) return lua_toboolean(L(), index_) != 0;
    if (!lua_isnumber(L(), index_)) throw KVLE_LuaConvertError("bool", TypeName());
    return LUA_NumberToInt(lua_tonumber(L(), index_)) != 0;
}

std::string KVLE_LuaValue::ToStdString() const {
    if (!lua_isstring(L(), index_)) throw KVLE_LuaConvertError("string", TypeName());
    owner_->Reserve();
    lua_pushvalue(L(), index_);  // convert a copy: a number in its slot stays a number
    std::size_t len = 0;
    const char* s = lua_tolstring(L(), -1, &len);
    // Copied before the pop, since Lua may free the text once it's off the stack.
    std::string out(s, len);
    lua_pop(L(), 1);
    return out;
}

void KVLE_LuaValue::ToString(char* buffer, std::size_t size) const {
    // Converted first, so a wrong type throws even when there is no buffer to fill.
    const std::string s = ToStdString();
    if (!buffer || size == 0) return;
    // One byte is kept for the terminator: "hello" into 4 bytes becomes "hel".
    const std::size_t n = s.size() < size - 1 ? s.size() : size - 1;
    std::memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
}
