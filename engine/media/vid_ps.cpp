// Particle systems (see vid_ps.h), over the platform's particle system.
#include "engine/media/vid_ps.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/cal.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "platform/hge/hge_objects.h"
#include "platform/hge/hge_particles.h"

namespace {

// Builds particle effects in three stages held in fixed tables: sprites, then source systems that
// use them, then originals that name sources, all read from the "ps" ini data by VID_InitPS.
// VID_CreatePS turns an original into an instance by cloning each named source, and the row number
// it returns is the id the other calls take. An instance stays idle until VID_StartPS fires it;
// after that VID_UpdatePS moves, ages and ends it, and VID_RenderPS draws it. Ending only sets
// flags, so a finished instance keeps its row until VID_DeletePS empties it.
const char* const kModule = "Q_VID_PS";

// A loaded template. Its system is never fired or drawn here; VID_CreatePS only clones it, so one
// source can serve many instances at once.
struct SourcePS {
    bool used = false;
    std::unique_ptr<HgeParticleSystem> system;
    char name[VID_PS_NAME_SIZE] = "";
    char file[VID_PS_NAME_SIZE] = "";
    char sprite_name[VID_PS_NAME_SIZE] = "";
    VID_SpriteId sprite = -1;
    int blend = HGE_BLEND_DEFAULT;
    int fps = 0;
};

// The recipe for an instance. Sources are kept by name and looked up in VID_CreatePS, so an
// original loads even when a source it names is absent, and the failure shows only on creation.
struct OriginalPS {
    bool used = false;
    char name[VID_PS_NAME_SIZE] = "";
    int x = 0, y = 0;
    int life_min = 0, life_max = 0;
    bool soft_stop = false;
    bool jitter_on = false;
    int jitter_mode = -1, jitter_dx = 0, jitter_dy = 0;
    int chance = 0;
    int count = 0;
    char sources[VID_PS_MAX_PER_ORIGINAL][VID_PS_NAME_SIZE] = {};
    int dx[VID_PS_MAX_PER_ORIGINAL] = {};
    int dy[VID_PS_MAX_PER_ORIGINAL] = {};
    int start_delay = 0;
};

// One emitter of an instance. It copies the sprite, fps and blend from its source, so updating and
// drawing do not go back to the source table.
struct InstanceSystem {
    int source = -1;
    float dx = 0, dy = 0;
    std::unique_ptr<HgeParticleSystem> system;
    VID_SpriteId sprite = -1;
    int fps = 0;
    int blend = HGE_BLEND_DEFAULT;
    float x = 0, y = 0;          // current, with jitter
    // Where the emitter would be without jitter: the instance base plus dx, dy. Each new jitter
    // offset is added to this and not to x, y, so offsets do not pile up.
    float nominal_x = 0, nominal_y = 0;
};

// A running copy of an original. Everything VID_UpdatePS needs is copied in, so the original is
// not consulted after creation.
struct Instance {
    bool used = false;
    int count = 0;
    InstanceSystem systems[VID_PS_MAX_PER_ORIGINAL];
    int original = -1;
    float base_x = 0, base_y = 0;
    // In milliseconds, as age grows by MAIN_FrameDelta. A life of 0 means no time limit.
    int life_min = 0, life_max = 0, life = 0, age = 0;
    bool soft_stop = false, jitter_on = false;
    // VID_StartPS sets live, and nothing but emptying the row clears it. The flag stopping means
    // waiting for the last particles, and done makes VID_IsLivePS answer false.
    bool live = false, stopping = false, done = false;
    bool auto_update = false;
    int jitter_mode = -1, jitter_dx = 0, jitter_dy = 0, chance = 0;
    int start_delay = 0;
};

// Runs parallel to g_sprite_names: entry i of both describes the same sprite, and only the first
// g_sprite_count entries are valid.
VID_SpriteId g_sprites[VID_PS_MAX_SPRITES];
char g_sprite_names[VID_PS_MAX_SPRITES][VID_PS_NAME_SIZE];
int g_sprite_count = 0;
SourcePS g_sources[VID_PS_MAX_SOURCES];
OriginalPS g_originals[VID_PS_MAX_ORIGINALS];
Instance g_instances[VID_PS_MAX_INSTANCES];
bool g_alive = false;

// The common id check: a bad or unused id is logged under the caller's name and gives null, which
// callers turn into no action or a zero or false answer.
Instance* Get(int id, const char* function) {
    if (id < 0 || id >= VID_PS_MAX_INSTANCES || !g_instances[id].used) {
        LOG_Message(LOG_ERROR, kModule, function, "wrong ps [%i]", id);
        return nullptr;
    }
    return &g_instances[id];
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.0001f; }

// The pointer is borrowed: VID_Sprites keeps ownership. An id out of range or an unused row gives
// null.
HgeSprite* SpriteObject(VID_SpriteId id) {
    return (id >= 0 && id < VID_MAX_SPRITES && VID_Sprites[id].used) ? VID_Sprites[id].object.get() : nullptr;
}

int FindSource(const char* name) {
    for (int i = 0; i < VID_PS_MAX_SOURCES; ++i)
        if (g_sources[i].used && std::strcmp(g_sources[i].name, name) == 0) return i;
    return -1;
}

// A lower bound below 1 gives 0, which VID_UpdatePS reads as unlimited life.
int DrawLife(int lo, int hi) { return lo < 1 ? 0 : CAL_Random(lo, hi); }

// Reads the SOURCE_PS keys in order into free rows. The first bad field, unknown sprite or
// unreadable file ends the whole loop, so later keys are not tried, while the sources already
// loaded stay.
void LoadSources() {
    char key[INI_KEY_SIZE];
    int loaded = 0;
    for (int k = 0;; ++k) {
        INI_NextKey(key, "ps", "SOURCE_PS", k);
        if (INI_Failed()) break;
        int row = -1;
        for (int i = 0; i < VID_PS_MAX_SOURCES && row < 0; ++i)
            if (!g_sources[i].used) row = i;
        if (row < 0) {
            LOG_Message(LOG_ERROR, kModule, "VID_InitPS", "source ps array is overfilled");
            break;
        }
        SourcePS& s = g_sources[row];
        char file[1000], sprite[INI_KEY_SIZE];
        INI_GetStr(file, "ps", "SOURCE_PS", key, 0, INI_NO_INDEX);
        if (INI_Failed()) break;
        INI_GetStr(sprite, "ps", "SOURCE_PS", key, 1, INI_NO_INDEX);
        if (INI_Failed()) break;
        int sprite_index = -1;
        for (int i = 0; i < g_sprite_count && sprite_index < 0; ++i)
            if (std::strcmp(g_sprite_names[i], sprite) == 0) sprite_index = i;
        // Only sprites that VID_InitPS has just loaded count, which is why it loads them before
        // calling this.
        if (sprite_index < 0) break;
        const int fps = INI_GetInt("ps", "SOURCE_PS", key, 2, INI_NO_INDEX);
        if (INI_Failed()) break;
        const int blend_code = INI_GetInt("ps", "SOURCE_PS", key, 3, INI_NO_INDEX);
        if (INI_Failed()) break;
        std::string error;
        auto system = HgeParticleSystem::Load(file, SpriteObject(g_sprites[sprite_index]), static_cast<float>(fps), &error);
        if (!system) {
            // A file that cannot be read ends source loading, as a bad field does, but says so.
            LOG_Message(LOG_ERROR, kModule, "VID_InitPS", "source ps \"%s\": %s", key, error.c_str());
            break;
        }
        // The row is touched only now, after every field and the particle file were read, so a
        // failure above leaves it free.
        s = SourcePS();
        s.used = true;
        s.system = std::move(system);
        MAIN_CopyText(s.name, sizeof s.name, key);
        MAIN_CopyText(s.file, sizeof s.file, file);
        MAIN_CopyText(s.sprite_name, sizeof s.sprite_name, sprite);
        s.sprite = g_sprites[sprite_index];
        // Code 1 gives blend value 0; every other code gives the default blend.
        s.blend = blend_code == 1 ? 0 : HGE_BLEND_DEFAULT;
        s.fps = fps;
        ++loaded;
        if (!MAIN_Params.release)
            LOG_Message(LOG_INFO, kModule, "VID_InitPS", "source ps \"%s\"[%i] has been created using sprite \"%s\"[%i]",
                        s.name, row, s.sprite_name, s.sprite);
    }
    LOG_Message(LOG_INFO, kModule, "VID_InitPS", "%i source ps has been loaded", loaded);
}

void MoveSystem(InstanceSystem& s, bool move_particles) {
    if (s.system) s.system->MoveTo(s.x, s.y, move_particles);
}

}  // namespace

// Returns 0 only when a particle sprite fails to load. Without a num_sprites value it returns 1 at
// once, with sources and originals left empty.
int VID_InitPS() {
    for (Instance& i : g_instances) i = Instance();
    for (OriginalPS& o : g_originals) o = OriginalPS();
    for (SourcePS& s : g_sources) s = SourcePS();
    g_sprite_count = 0;
    g_alive = true;

    const int n = INI_GetInt("ps", "COMMON", "num_sprites", INI_NO_INDEX, INI_NO_INDEX);
    if (INI_Failed()) {
        LOG_Message(LOG_INFO, kModule, "VID_InitPS", "%i ps sprites has been loaded", 0);
        return 1;
    }
    // A count above the table size is cut: 150 loads particle_0 to particle_99.
    for (int i = 0; i < n && i < VID_PS_MAX_SPRITES; ++i) {
        std::snprintf(g_sprite_names[i], VID_PS_NAME_SIZE, "particle_%i", i);
        g_sprites[i] = VID_LoadSprite(g_sprite_names[i]);
        if (g_sprites[i] < 0) {
            // A missing particle sprite ends the program and not just the particle setup: the main
            // loop is asked to quit.
            MAIN_ExitCode = 0;
            MAIN_QuitFlag = true;
            return 0;
        }
        VID_SetSpriteHotSpotCenter(g_sprites[i]);
        g_sprite_count = i + 1;
    }
    LOG_Message(LOG_INFO, kModule, "VID_InitPS", "%i ps sprites has been loaded", g_sprite_count);
    LoadSources();
    char key[INI_KEY_SIZE];
    int originals = 0;
    for (int k = 0;; ++k) {
        INI_NextKey(key, "ps", "ORIGINAL_PS", k);
        // The first original that fails to load ends the loop too; the ones before it stay usable.
        if (INI_Failed() || !VID_LoadOriginalPS(key)) break;
        ++originals;
    }
    LOG_Message(LOG_INFO, kModule, "VID_InitPS", "%i ps has been loaded", originals);
    return 1;
}

// Fields 0 to 9 are fixed settings, followed by groups of three: source name, dx, dy. The row is
// written only at the end, so a bad fixed field returns 0 and changes nothing. Names are not
// checked for duplicates; VID_FindOriginalPS returns the lowest matching row.
int VID_LoadOriginalPS(const char* name) {
    int row = -1;
    for (int i = 0; i < VID_PS_MAX_ORIGINALS && row < 0; ++i)
        if (!g_originals[i].used) row = i;
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadOriginalPS", "original ps array is overfilled");
        return 0;
    }
    OriginalPS o;
    int f[10];
    for (int pos = 0; pos < 10; ++pos) {
        // Field 4 is the one boolean, so f[4] is never filled and must not be read.
        if (pos == 4) {
            o.soft_stop = INI_GetBool("ps", "ORIGINAL_PS", name, pos, INI_NO_INDEX);
        } else {
            f[pos] = INI_GetInt("ps", "ORIGINAL_PS", name, pos, INI_NO_INDEX);
        }
        if (INI_Failed()) return 0;
    }
    o.x = f[0];
    o.y = f[1];
    o.life_min = f[2];
    o.life_max = f[3];
    // Makes the range usable: 0 and 800 become 0 and 0, unlimited; 500 and 0 become 500 and 500, a
    // fixed life.
    if (o.life_min < 1) o.life_min = o.life_max = 0;
    else if (o.life_max < 1) o.life_max = o.life_min;
    o.jitter_mode = f[5];
    o.jitter_dx = f[6];
    o.jitter_dy = f[7];
    o.chance = f[8];
    o.start_delay = f[9];
    o.jitter_on = o.jitter_mode >= 0;
    for (int t = 0; t < VID_PS_MAX_PER_ORIGINAL; ++t) {
        // The third group, t = 2, takes fields 16, 17 and 18.
        const int pos = 10 + t * 3;
        char source[INI_KEY_SIZE];
        INI_GetStr(source, "ps", "ORIGINAL_PS", name, pos, INI_NO_INDEX);
        if (INI_Failed()) break;
        const int dx = INI_GetInt("ps", "ORIGINAL_PS", name, pos + 1, INI_NO_INDEX);
        if (INI_Failed()) break;
        const int dy = INI_GetInt("ps", "ORIGINAL_PS", name, pos + 2, INI_NO_INDEX);
        if (INI_Failed()) break;
        MAIN_CopyText(o.sources[t], VID_PS_NAME_SIZE, source);
        o.dx[t] = dx;
        o.dy[t] = dy;
        // Counted only once all three fields are read, so an incomplete last group is dropped and
        // the complete ones before it remain.
        o.count = t + 1;
    }
    MAIN_CopyText(o.name, sizeof o.name, name);
    o.used = true;
    g_originals[row] = o;
    if (!MAIN_Params.release)
        LOG_Message(LOG_INFO, kModule, "VID_LoadOriginalPS", "original ps \"%s\"[%i] has been created with %i source ps",
                    o.name, row, o.count);
    return 1;
}

int VID_FindOriginalPS(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < VID_PS_MAX_ORIGINALS; ++i)
        if (g_originals[i].used && std::strcmp(g_originals[i].name, name) == 0) return i;
    return -1;
}

int VID_GetOriginalDelayPS(int index) {
    return index >= 0 && index < VID_PS_MAX_ORIGINALS && g_originals[index].used ? g_originals[index].start_delay : 0;
}

// Returns the new id, or -1 when the original or a source is unknown or the table is full. The
// instance does not emit, update or draw until VID_StartPS.
int VID_CreatePS(const char* name, int x, int y) {
    const int o_index = VID_FindOriginalPS(name);
    if (o_index < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_CreatePS", "original ps \"%s\" not found", name ? name : "");
        return -1;
    }
    int id = -1;
    for (int i = 0; i < VID_PS_MAX_INSTANCES && id < 0; ++i)
        if (!g_instances[i].used) id = i;
    if (id < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_CreatePS", "ps array is overfilled");
        return -1;
    }
    const OriginalPS& o = g_originals[o_index];
    // Built aside and moved in only when whole: a failure frees the copies already made.
    auto inst = std::make_unique<Instance>();
    // Only -1000 in both coordinates selects the original's own position; -1000 with 50 is taken
    // as a real position.
    inst->base_x = static_cast<float>(x == -1000 && y == -1000 ? o.x : x);
    inst->base_y = static_cast<float>(x == -1000 && y == -1000 ? o.y : y);
    for (int l = 0; l < o.count; ++l) {
        const int src = FindSource(o.sources[l]);
        if (src < 0) {
            LOG_Message(LOG_ERROR, kModule, "VID_CreatePS", "source ps \"%s\" not found", o.sources[l]);
            return -1;
        }
        InstanceSystem& s = inst->systems[l];
        s.source = src;
        s.system = g_sources[src].system->Clone(static_cast<float>(g_sources[src].fps));
        s.sprite = g_sources[src].sprite;
        s.fps = g_sources[src].fps;
        s.blend = g_sources[src].blend;
        s.dx = static_cast<float>(o.dx[l]);
        s.dy = static_cast<float>(o.dy[l]);
        // No jitter yet, so both positions agree: a base of 100 with dx 5 puts the emitter at 105.
        s.nominal_x = s.x = inst->base_x + s.dx;
        s.nominal_y = s.y = inst->base_y + s.dy;
        MoveSystem(s, false);
    }
    inst->count = o.count;
    inst->original = o_index;
    inst->life_min = o.life_min;
    inst->life_max = o.life_max;
    inst->life = DrawLife(o.life_min, o.life_max);
    inst->soft_stop = o.soft_stop;
    inst->jitter_on = o.jitter_on;
    inst->jitter_mode = o.jitter_mode;
    inst->jitter_dx = o.jitter_dx;
    inst->jitter_dy = o.jitter_dy;
    inst->chance = o.chance;
    inst->start_delay = o.start_delay;
    // On by default, so VID_AutoUpdateAllPS steps it. A caller that runs VID_UpdatePS itself
    // should turn this off through VID_AutoUpdatePS, or the effect advances twice.
    inst->auto_update = true;
    inst->used = true;
    g_instances[id] = std::move(*inst);
    return id;
}

// Fires every system and restarts the life clock, so it also serves to run an instance again. Here
// -1000 in either coordinate keeps the current position, unlike in VID_CreatePS.
void VID_StartPS(int id, int x, int y) {
    Instance* in = Get(id, "VID_StartPS");
    if (!in) return;
    if (x != -1000 && y != -1000) VID_MovePS(id, static_cast<float>(x), static_cast<float>(y), false);
    for (int l = 0; l < in->count; ++l)
        if (in->systems[l].system) in->systems[l].system->FireAt(in->systems[l].x, in->systems[l].y);
    in->live = true;
    in->stopping = in->done = false;
    // Drawn afresh on each start, so repeated runs of one instance can last different times.
    in->life = DrawLife(in->life_min, in->life_max);
    in->age = 0;
}

// Moves each emitter by the change in its nominal position. With nominal 100 and jittered x 103, a
// move to nominal 150 adds 50 and gives 153, still 3 off.
void VID_MovePS(int id, float x, float y, bool move_particles) {
    Instance* in = Get(id, "VID_MovePS");
    if (!in) return;
    in->base_x = x;
    in->base_y = y;
    for (int l = 0; l < in->count; ++l) {
        InstanceSystem& s = in->systems[l];
        const float nx = x + s.dx, ny = y + s.dy;
        s.x += nx - s.nominal_x;  // the jitter offset stays
        s.y += ny - s.nominal_y;
        s.nominal_x = nx;
        s.nominal_y = ny;
        MoveSystem(s, move_particles);
    }
}

// Does nothing before VID_StartPS. Each call jitters and steps the systems first, then checks the
// end: by age while running, by remaining particles while stopping.
void VID_UpdatePS(int id) {
    Instance* in = Get(id, "VID_UpdatePS");
    if (!in || !in->live) return;
    for (int l = 0; l < in->count; ++l) {
        InstanceSystem& s = in->systems[l];
        // Tested for each system separately, so the emitters of one effect shake independently.
        // When the test fails, the emitter keeps its last offset.
        if (in->jitter_on && CAL_RandomChance(in->chance, 0)) {
            float ox = 0, oy = 0;
            // Mode 0 uses the draw as it is; mode 1 centres it by taking off half the range, so
            // with jitter_dx 10 a draw of 7 becomes 2. Any higher mode leaves the offset at 0 and
            // returns the emitter to its nominal place.
            if (in->jitter_mode == 0 || in->jitter_mode == 1) {
                ox = static_cast<float>(CAL_Random(0, in->jitter_dx));
                oy = static_cast<float>(CAL_Random(0, in->jitter_dy));
                if (in->jitter_mode == 1) ox -= static_cast<float>(in->jitter_dx / 2), oy -= static_cast<float>(in->jitter_dy / 2);
            }
            s.x = s.nominal_x + ox;
            s.y = s.nominal_y + oy;
            MoveSystem(s, false);
        }
        // The frame's milliseconds as the time value: one fixed step of 1/fps per non-empty frame.
        if (s.system) s.system->Update(static_cast<float>(MAIN_FrameDelta));
    }
    if (!in->stopping) {
        // Unlimited life: age is not counted, and only an explicit stop leads to the end.
        if (in->life < 1) return;
        in->age += MAIN_FrameDelta;
        // Strictly greater: with a life of 1000 and frames of 20 ms, frame 50 reaches 1000 and
        // goes on, and frame 51 ends it.
        if (in->age > in->life) {
            if (in->soft_stop) {
                // A soft stop cuts new particles but lets those in flight finish; done follows in
                // a later update that finds none alive.
                VID_StopEmissionPS(id);
                in->stopping = true;
            } else {
                in->done = true;
            }
        }
    } else if (VID_GetParticlesAlivePS(id) == 0) {
        in->done = true;
    }
}

void VID_AutoUpdateAllPS() {
    for (int i = 0; i < VID_PS_MAX_INSTANCES; ++i)
        if (g_instances[i].used && g_instances[i].auto_update) VID_UpdatePS(i);
}

// Drawing can also move the effect: a position is applied first unless either coordinate is about
// -1000, which means draw where it is.
void VID_RenderPS(int id, float x, float y) {
    Instance* in = Get(id, "VID_RenderPS");
    if (!in || !in->live) return;
    if (!Near(x, -1000) && !Near(y, -1000)) VID_MovePS(id, x, y, false);
    for (int l = 0; l < in->count; ++l) {
        InstanceSystem& s = in->systems[l];
        // The sprite object is shared by every system that uses it, so the blend mode must be set
        // again before each one renders.
        VID_SetSpriteBlendingMode(s.sprite, s.blend);
        if (s.system) s.system->Render();
    }
}

// Marks the instance as stopping, so later updates wait for its particles to run out before
// setting done. The kill flag is passed on to each system.
void VID_StopPS(int id, bool kill) {
    Instance* in = Get(id, "VID_StopPS");
    if (!in) return;
    for (int l = 0; l < in->count; ++l)
        if (in->systems[l].system) in->systems[l].system->Stop(kill);
    in->stopping = true;
}

// Leaves the stopping flag alone: called directly, it ends emission while the instance keeps
// ageing. VID_UpdatePS sets the flag itself after calling this.
void VID_StopEmissionPS(int id) {
    Instance* in = Get(id, "VID_StopEmissionPS");
    if (!in) return;
    for (int l = 0; l < in->count; ++l)
        if (in->systems[l].system) in->systems[l].system->SetEmission(0);
}

void VID_AutoUpdatePS(int id, bool flag) {
    if (Instance* in = Get(id, "VID_AutoUpdatePS")) in->auto_update = flag;
}

bool VID_IsLivePS(int id) {
    const Instance* in = Get(id, "VID_IsLivePS");
    return in && in->live && !in->done;
}

// Age stops growing once the instance is stopping, so one stopped early through VID_StopPS keeps
// answering false, as does one with unlimited life.
bool VID_IsLifeTimeOverPS(int id) {
    const Instance* in = Get(id, "VID_IsLifeTimeOverPS");
    return in && in->life > 0 && in->life < in->age;
}

int VID_GetParticlesAlivePS(int id) {
    const Instance* in = Get(id, "VID_GetParticlesAlivePS");
    if (!in) return 0;
    int n = 0;
    for (int l = 0; l < in->count; ++l)
        if (in->systems[l].system) n += in->systems[l].system->GetParticlesAlive();
    return n;
}

bool VID_GetSystemPosPS(int id, int system, float* x, float* y) {
    const Instance* in = Get(id, "VID_GetSystemPosPS");
    if (!in || system < 0 || system >= in->count) return false;
    *x = in->systems[system].x;
    *y = in->systems[system].y;
    return true;
}

// Assigning an empty instance frees its cloned systems and the row. VID_CreatePS takes the lowest
// free row, so an id kept after this may come to name a different effect.
void VID_DeletePS(int id) {
    if (Instance* in = Get(id, "VID_DeletePS")) *in = Instance();
}

// Instances already created carry their own copies of the settings and run on.
void VID_DeleteOriginalPS(int index) {
    if (index < 0 || index >= VID_PS_MAX_ORIGINALS || !g_originals[index].used) {
        LOG_Message(LOG_ERROR, kModule, "VID_DeleteOriginalPS", "wrong original ps [%i]", index);
        return;
    }
    if (!MAIN_Params.release)
        LOG_Message(LOG_INFO, kModule, "VID_DeleteOriginalPS", "original ps \"%s\"[%i] has been deleted",
                    g_originals[index].name, index);
    g_originals[index] = OriginalPS();
}

// Originals that name this source stay loaded, but VID_CreatePS fails for them unless a source of
// that name is in the table.
void VID_DeleteSourcePS(int index) {
    if (index < 0 || index >= VID_PS_MAX_SOURCES || !g_sources[index].used) {
        LOG_Message(LOG_ERROR, kModule, "VID_DeleteSourcePS", "wrong source ps [%i]", index);
        return;
    }
    const SourcePS& s = g_sources[index];
    if (!MAIN_Params.release)
        LOG_Message(LOG_INFO, kModule, "VID_DeleteSourcePS", "source ps \"%s\"[%i] using sprite \"%s\"[%i] has been deleted",
                    s.name, index, s.sprite_name, s.sprite);
    // Must come after the log call, as s refers to this same row and its names are wiped here.
    g_sources[index] = SourcePS();
}

// Goes from the dependent tables to the ones they were built from: instances, originals, sources.
// The used checks keep empty rows from being logged as wrong ids.
void VID_DeleteAllPS() {
    for (int i = 0; i < VID_PS_MAX_INSTANCES; ++i)
        if (g_instances[i].used) VID_DeletePS(i);
    for (int i = 0; i < VID_PS_MAX_ORIGINALS; ++i)
        if (g_originals[i].used) VID_DeleteOriginalPS(i);
    for (int i = 0; i < VID_PS_MAX_SOURCES; ++i)
        if (g_sources[i].used) VID_DeleteSourcePS(i);
    g_alive = false;
}

bool VID_IsPSAlive() { return g_alive; }
