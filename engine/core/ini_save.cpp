// The save buffer: save files are written into it line by line and then
// stored in the user-data folder. A store writes a temporary file beside the
// old one, syncs it and renames it over only when every byte reached the
// disk, then syncs the folder: a power cut leaves the old file or the new,
// never an empty one.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main_param.h"
#include "platform/os/os.h"

char INI_SaveBuffer[INI_SAVE_BUFFER_SIZE] = "";
int INI_SaveLength = 0;

namespace {
std::string g_save_prefix;
}

void INI_SetUserPath() { g_save_prefix = std::string(MAIN_Params.user_dir) + "/"; }

void INI_SetStr(const char* line) {
    const std::size_t n = line ? std::strlen(line) : 0;
    if (INI_SaveLength + n + 1 >= static_cast<std::size_t>(INI_SAVE_BUFFER_SIZE)) {
        LOG_Message(LOG_ERROR, "LUA_INI", "INI_SetStr", "save buffer full. string %s discarded", line ? line : "");
        return;
    }
    std::memcpy(INI_SaveBuffer + INI_SaveLength, line, n);
    INI_SaveLength += static_cast<int>(n);
    INI_SaveBuffer[INI_SaveLength++] = '\n';
    INI_SaveBuffer[INI_SaveLength] = '\0';
}

int INI_WriteFile(const char* path, const void* data, int length) {
    if (!path || length < 0) return -1;
    const std::string target = os::NativePath(path);
    const std::string temp = target + ".tmp";
    std::FILE* f = os::FileOpen(temp, "wb");
    if (!f) return -1;
    const std::size_t written = length ? std::fwrite(data, 1, static_cast<std::size_t>(length), f) : 0;
    bool ok = written == static_cast<std::size_t>(length);
    ok = os::SyncFile(f) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || !os::RenameFile(temp, target)) {
        os::RemoveFile(temp);
        return -1;
    }
    os::SyncFolderOf(target);
    return static_cast<int>(written);
}

int INI_SaveFile(const char* name) {
    const std::string path = g_save_prefix + (name ? name : "");
    if (INI_WriteFile(path.c_str(), INI_SaveBuffer, INI_SaveLength) < 0)
        LOG_Message(LOG_WARNING, "LUA_INI", "INI_SaveFile", "saving file '%s' failed", path.c_str());
    INI_SaveLength = 0;
    INI_SaveBuffer[0] = '\0';
    return 0;
}
