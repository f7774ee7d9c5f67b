// Where the user's files live. In release mode: "My Games" under the
// documents folder, else the application-data folder, then Quellmoor and the
// application name; "userdata" in the current directory when neither can be
// written. Each folder is tested with a probe file of a fresh name, so no
// file of the user's is ever touched.
#include "engine/core/main.h"
#include "platform/os/os.h"

namespace {

constexpr int kProbeSettleMs = 50;

std::string Local(const std::string& current_dir) {
    const std::string dir = current_dir + "/userdata";
    os::MakeDir(dir);  // saves go here: the folder must exist
    return dir;
}

}  // namespace

std::string MAIN_ChooseUserDir(bool release, const std::string& current_dir, const std::string& app_name) {
    if (!release) return Local(current_dir);

    std::string base;
    const std::string docs = os::DocumentsFolder();
    if (!docs.empty()) {
        const std::string games = docs + "/My Games";
        if (os::ProbeWritable(games, kProbeSettleMs) || os::MakeDir(games)) base = games;
    }
    if (base.empty()) {
        base = os::AppDataFolder();
        if (base.empty()) return Local(current_dir);
    }
    const std::string company = base + "/Quellmoor";
    const std::string dir = company + "/" + app_name;
    if (os::ProbeWritable(dir, kProbeSettleMs)) return dir;
    os::MakeDir(company);
    if (os::MakeDir(dir)) return dir;
    return Local(current_dir);
}
