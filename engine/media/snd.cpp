// Sound and music (see snd.h), over the platform's mixer.
#include "engine/media/snd.h"

#include <cstring>
#include <memory>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "platform/audio/audio.h"

namespace {

// Plays named sounds from a fixed table that SND_Init fills from the SOUNDS sections of two ini
// files. A row must be loaded into the mixer before it can play; SND_PlayMusic does that on
// demand, SND_Play only logs an error. What is heard combines a volume per class with the row's
// own volume, both in percent. The g_on flag gates loading, playing, stopping and volume changes,
// which return at once while it is false. The mixer's handles live in the rows, so table and mixer
// are reset together.
const char* const kModule = "Q_SND";
constexpr int kMaxVoices = 3;

// One row of the table. A music module uses the music handle; the other classes use sample, plus
// channel for the voice last started. The playing flag is set by SND_Play and cleared by SND_Stop,
// not when a sound ends by itself.
struct Sound {
    bool used = false;
    bool loaded = false;
    char name[SND_NAME_SIZE] = "";
    char file[SND_NAME_SIZE] = "";
    int sound_class = 0;
    int volume = 100;
    audio::Handle sample = 0;
    audio::Handle music = 0;
    bool loop = false;
    audio::Handle channel = 0;
    bool playing = false;
};

Sound g_sounds[SND_MAX_SOUNDS];
bool g_on = false;
// Indexed by sound class, 0..100. SND_SetVolumeAll keeps the two music classes equal.
int g_class_volume[3] = {100, 100, 100};
int g_class_pan[3] = {0, 0, 0};
std::unique_ptr<audio::Mixer> g_mixer;
audio::Device g_device;
bool g_use_device = true;

int Clamp100(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }
bool IsMusic(int c) { return c == SND_MUSIC_SAMPLE || c == SND_MUSIC_MODULE; }
// The two music classes count as one, so loading or setting the volume of either covers both.
bool SameClass(int a, int b) { return a == b || (IsMusic(a) && IsMusic(b)); }

Sound* Find(const char* name, const char* function) {
    const int row = SND_FindSound(name);
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, function, "sound [%s] has not been found", name ? name : "");
        return nullptr;
    }
    return &g_sounds[row];
}

// The channel a sound plays on now: the last voice of a sample, or the module.
audio::Handle ChannelOf(const Sound& s) { return s.sound_class == SND_MUSIC_MODULE ? s.music : s.channel; }

// The target of a fade-in: a class volume of 50 and a row volume of 80 give 50 * 80 / 100 = 40.
int Effective(const Sound& s) { return Clamp100(g_class_volume[s.sound_class] * s.volume / 100); }

// Reads one SOUNDS table into the next free rows; false on a broken row.
bool ReadTable(const char* file, int* rows) {
    char key[INI_KEY_SIZE];
    for (int k = 0;; ++k) {
        INI_NextKey(key, file, "SOUNDS", k);
        // Running out of keys is the normal end of the table, hence true.
        if (INI_Failed()) return true;
        if (*rows >= SND_MAX_SOUNDS) {
            LOG_Message(LOG_ERROR, kModule, "SND_Init", "sounds array is overfilled: [%s] and later ones left out", key);
            return true;
        }
        Sound& s = g_sounds[*rows];
        char path[1000];
        // The four values go into locals first, so a broken row leaves the table entry and the row
        // count untouched.
        INI_GetStr(path, file, "SOUNDS", key, 0, INI_NO_INDEX);
        if (INI_Failed()) return false;
        const int sound_class = INI_GetInt(file, "SOUNDS", key, 1, INI_NO_INDEX);
        if (INI_Failed()) return false;
        const bool loop = INI_GetBool(file, "SOUNDS", key, 2, INI_NO_INDEX);
        if (INI_Failed()) return false;
        const int volume = INI_GetInt(file, "SOUNDS", key, 3, INI_NO_INDEX);
        if (INI_Failed()) return false;
        s = Sound();
        MAIN_CopyText(s.name, sizeof s.name, key);
        MAIN_CopyText(s.file, sizeof s.file, path);
        // The class indexes the volume and pan arrays, so a value outside 0..2 must not get
        // through; it becomes 0.
        s.sound_class = sound_class < 0 || sound_class > 2 ? 0 : sound_class;
        s.loop = loop;
        s.volume = volume;
        s.used = true;
        // The count belongs to the caller, so the second file's rows follow those of the first.
        ++*rows;
    }
}

}  // namespace

// Returns 0 when the device cannot be opened or started or a table row is broken. Sound disabled
// in the parameters still counts as success: 1 is returned with g_on false and no rows read.
int SND_Init() {
    for (int& v : g_class_volume) v = 100;
    for (int& p : g_class_pan) p = 0;
    for (Sound& s : g_sounds) s = Sound();
    // Set this early because SND_SetVolumeAll below does nothing while the flag is false.
    g_on = true;
    // Our mixer is always the right version; the count is what SDL reports.
    const int devices = audio::Device::CountDevices();
    g_mixer = std::make_unique<audio::Mixer>();
    if (!g_use_device) {
        // Mixed by hand: the device steps below are left out.
    } else if (!g_device.Open(g_mixer.get())) {
        g_on = false;
        LOG_Message(LOG_ERROR, kModule, "SND_Init", "BASS was not initialized, BASS errorcode is %i",
                    static_cast<int>(g_device.LastError()));
        return 0;
    }
    if (g_use_device && !g_device.Start()) {
        g_device.Close();
        LOG_Message(LOG_ERROR, kModule, "SND_Init", "BASS_Start failed");
        g_on = false;
        return 0;
    }
    for (int c = 0; c < 3; ++c) SND_SetVolumeAll(c, g_class_volume[c]);
    LOG_Message(LOG_INFO, kModule, "SND_Init",
                "sound system was successfully initialized - device 1 from %i devices, 44100Hz, stereo, 16 bits",
                devices);
    if (!MAIN_Params.sound) {
        LOG_Message(LOG_INFO, kModule, "SND_Init", "sound is disabled");
        g_on = false;
        return 1;
    }
    int rows = 0;
    if (!ReadTable("sounds", &rows) || !ReadTable("sounds_lang", &rows)) return 0;
    LOG_Message(LOG_INFO, kModule, "SND_Init", "%i sounds has been found", rows);
    return 1;
}

// The device was given the mixer's raw pointer, so it is closed before the mixer is destroyed.
// Clearing the rows drops handles that belonged to that mixer; after a new SND_Init the sounds
// have to be loaded again.
void SND_Shutdown() {
    g_device.Close();
    g_mixer.reset();
    g_on = false;
    for (Sound& s : g_sounds) s = Sound();
}

void SND_Pause() {
    if (g_mixer) g_mixer->Pause();
}

void SND_Resume() {
    if (g_mixer) g_mixer->Resume();
}

// The comparison is case-sensitive and the first match wins, so a row from "sounds" hides one of
// the same name from "sounds_lang". Works with sound off too; a null name gives -1.
int SND_FindSound(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < SND_MAX_SOUNDS; ++i)
        if (g_sounds[i].used && std::strcmp(g_sounds[i].name, name) == 0) return i;
    return -1;
}

// Returns 1 also for a sound that is already loaded, so repeated calls are harmless; 0 means sound
// is off, the name is unknown or a mixer step failed.
int SND_Load(const char* name) {
    if (!g_on) return 0;
    const int row = SND_FindSound(name);
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "SND_Load", "sound [%s] has not been found", name ? name : "");
        return 0;
    }
    Sound& s = g_sounds[row];
    if (s.loaded) return 1;
    if (s.sound_class == SND_MUSIC_MODULE) {
        s.music = g_mixer->MusicLoad(s.file, true);  // modules always loop
        if (!s.music) {
            LOG_Message(LOG_ERROR, kModule, "SND_Load",
                        "BASS_MusicLoad failed, BASS errorcode is %i. Sound [%s] has not been loaded",
                        static_cast<int>(g_mixer->LastError()), s.name);
            return 0;
        }
        s.loaded = true;
        SND_SetVolume(s.name, g_class_volume[s.sound_class]);
        LOG_Message(LOG_INFO, kModule, "SND_Load", "music [%s] has been loaded [%i] \"%s\"", s.name, row, s.file);
        return 1;
    }
    s.sample = g_mixer->SampleLoad(s.file, kMaxVoices, s.loop);
    if (!s.sample) {
        LOG_Message(LOG_ERROR, kModule, "SND_Load",
                    "BASS_SampleLoad failed, BASS errorcode is %i. Sound [%s] has not been loaded",
                    static_cast<int>(g_mixer->LastError()), s.name);
        return 0;
    }
    audio::SampleInfo info;
    if (!g_mixer->SampleGetInfo(s.sample, &info)) {
        LOG_Message(LOG_ERROR, kModule, "SND_Load",
                    "BASS_SampleGetInfo failed, BASS errorcode is %i. Sound [%s] has not been loaded",
                    static_cast<int>(g_mixer->LastError()), s.name);
        return 0;
    }
    // Only the pan changes: the other fields were just read from the sample and go back as they
    // were.
    info.pan = g_class_pan[s.sound_class];
    if (!g_mixer->SampleSetInfo(s.sample, info)) {
        LOG_Message(LOG_ERROR, kModule, "SND_Load",
                    "BASS_SampleSetInfo failed, BASS errorcode is %i. Sound [%s] has not been loaded",
                    static_cast<int>(g_mixer->LastError()), s.name);
        return 0;
    }
    // Must come before SND_SetVolume, which ignores a sound that is not loaded.
    s.loaded = true;
    SND_SetVolume(s.name, g_class_volume[s.sound_class]);
    if (!MAIN_Params.release)
        LOG_Message(LOG_INFO, kModule, "SND_Load", "sound [%s] has been loaded [%i] \"%s\" , freq=%i", s.name, row,
                    s.file, info.frequency);
    return 1;
}

void SND_LoadAll(int sound_class) {
    if (!g_on) return;
    bool all = true;
    // The load stands left of && so that it runs even after an earlier failure; the other way
    // round, the first failure would skip the remaining sounds.
    for (Sound& s : g_sounds)
        if (s.used && !s.loaded && SameClass(s.sound_class, sound_class)) all = SND_Load(s.name) == 1 && all;
    if (all)
        LOG_Message(LOG_INFO, kModule, "SND_LoadAll", "all sounds successfully loaded");
    else
        LOG_Message(LOG_ERROR, kModule, "SND_LoadAll", "some sounds was not loaded");
}

// Takes v on the class scale and applies the row's own percentage to it: v = 50 on a row of 80
// gives 40. The value is not remembered, so the next SND_SetVolumeAll for the class replaces it.
void SND_SetVolume(const char* name, int v) {
    if (!g_on) return;
    Sound* s = Find(name, "SND_SetVolume");
    if (!s || !s->loaded) return;
    const int e = Clamp100(Clamp100(v) * s->volume / 100);
    if (s->sound_class == SND_MUSIC_MODULE) {
        g_mixer->ChannelSetVolume(s->music, e);
        return;
    }
    audio::SampleInfo info;
    if (g_mixer->SampleGetInfo(s->sample, &info)) {
        info.volume = e;
        g_mixer->SampleSetInfo(s->sample, info);
    }
    // The mixer never lets a set cancel a fade-out that ends in a stop.
    if (s->sound_class == SND_MUSIC_SAMPLE && s->playing) g_mixer->ChannelSetVolume(s->channel, e);
}

void SND_SetVolumeAll(int sound_class, int v) {
    if (!g_on) return;
    if (sound_class < 0 || sound_class > 2) {
        LOG_Message(LOG_ERROR, kModule, "SND_SetVolumeAll", "illegal type [%i]", sound_class);
        return;
    }
    v = Clamp100(v);
    g_class_volume[sound_class] = v;
    // Both music entries get the same value whichever class was named, matching SameClass in the
    // loop below.
    if (IsMusic(sound_class)) g_class_volume[SND_MUSIC_SAMPLE] = g_class_volume[SND_MUSIC_MODULE] = v;
    // Passes the plain class volume, since SND_SetVolume multiplies by the row's own volume;
    // passing Effective would apply that twice. Sounds not loaded yet pick the value up in
    // SND_Load.
    for (Sound& s : g_sounds)
        if (s.used && s.loaded && SameClass(s.sound_class, sound_class)) SND_SetVolume(s.name, v);
}

void SND_Play(const char* name, int fade) {
    if (!g_on) return;
    Sound* s = Find(name, "SND_Play");
    if (!s) return;
    if (!s->loaded) {
        LOG_Message(LOG_ERROR, kModule, "SND_Play", "sound [%s] has not been loaded", s->name);
        return;
    }
    const int e = Effective(*s);
    // A negative fade means the configured default, 0 means none. Effects ignore the fade
    // altogether.
    if (fade < 0) fade = MAIN_Params.fade_in_ms;
    switch (s->sound_class) {
        case SND_EFFECT:
            // Each play asks the mixer for a channel and the row remembers just the latest, so
            // SND_IsPlay and SND_GetChannelVolume answer for that voice.
            s->channel = g_mixer->SampleGetChannel(s->sample);
            g_mixer->ChannelPlay(s->channel, false);
            break;
        case SND_MUSIC_SAMPLE:
            s->channel = g_mixer->SampleGetChannel(s->sample);
            if (fade < 1) {
                g_mixer->ChannelPlay(s->channel, true);
            } else {
                // Silenced before it starts, so that nothing is heard at full volume before the
                // slide begins.
                g_mixer->ChannelSetVolume(s->channel, 0);
                g_mixer->ChannelPlay(s->channel, true);
                g_mixer->ChannelSlideVolume(s->channel, e, fade);
            }
            break;
        case SND_MUSIC_MODULE:
            if (fade > 0) {
                g_mixer->ChannelSetVolume(s->music, 0);
                g_mixer->ChannelPlay(s->music, true);
                g_mixer->ChannelSlideVolume(s->music, e, fade);
            } else if (!g_mixer->ChannelPlay(s->music, true)) {
                LOG_Message(LOG_ERROR, kModule, "SND_Play", "BASS_ChannelPlay failed, BASS errorcode is %i. Sound [%s]",
                            static_cast<int>(g_mixer->LastError()), s->name);
            }
            break;
    }
    s->playing = true;
}

void SND_Stop(const char* name, int fade) {
    if (!g_on) return;
    Sound* s = Find(name, "SND_Stop");
    if (!s) return;
    if (fade < 0) fade = MAIN_Params.fade_out_ms;
    if (s->loaded) {
        const audio::Handle ch = ChannelOf(*s);
        // A channel that has already ended has nothing to fade, so it takes the direct stop.
        const bool sounding = g_mixer->ChannelIsActive(ch) != audio::kStopped;
        switch (s->sound_class) {
            case SND_EFFECT:
                // Stops through the sample, not the channel, because the row knows only its last
                // voice.
                g_mixer->SampleStop(s->sample);
                break;
            case SND_MUSIC_SAMPLE:
                if (fade > 0 && s->playing && sounding)
                    g_mixer->ChannelSlideVolume(ch, -2, fade);
                else
                    g_mixer->SampleStop(s->sample);
                break;
            case SND_MUSIC_MODULE:
                if (fade > 0 && s->playing && sounding)
                    g_mixer->ChannelSlideVolume(ch, -2, fade);
                else
                    g_mixer->ChannelStop(ch);
                break;
        }
    }
    // Cleared at once, even while a fade-out still sounds. A second stop during that fade
    // therefore finds the flag false and cuts the music off instead of fading again; SND_PlayMusic
    // does this to a track still fading when another one starts.
    s->playing = false;
}

bool SND_IsPlay(const char* name) {
    if (!g_on) return false;
    Sound* s = Find(name, "SND_IsPlay");
    if (!s) return false;
    if (!s->loaded) {
        LOG_Message(LOG_ERROR, kModule, "SND_IsPlay", "sound [%s] has not been loaded", s->name);
        return false;
    }
    // Asks the mixer and not the playing flag, so a sound that has run out gives false.
    return g_mixer->ChannelIsActive(ChannelOf(*s)) == audio::kPlaying;
}

// Switches to another music track: loads it if needed, stops the other music, then starts it.
// Negative fades pass through to SND_Stop and SND_Play, which put in the defaults.
void SND_PlayMusic(const char* name, int fade_out, int fade_in) {
    if (!g_on) return;
    Sound* s = Find(name, "SND_PlayMusic");
    if (!s) return;
    if (!s->loaded && SND_Load(s->name) != 1) {
        LOG_Message(LOG_ERROR, kModule, "SND_PlayMusic", "sound [%s] has not been loaded", s->name);
        return;
    }
    if (s->sound_class == SND_EFFECT) return;
    // For a track already flagged as playing the call changes nothing, unless music_restart is
    // set; then it is stopped and started again without fades.
    if (s->playing) {
        if (MAIN_Params.music_restart) {
            SND_Stop(s->name, 0);
            SND_Play(s->name, 0);
        }
        return;
    }
    // Every other music goes, not only the first one flagged: a flag can be
    // stale, and two tracks must never play at once.
    for (Sound& other : g_sounds)
        if (&other != s && other.used && other.loaded && IsMusic(other.sound_class) &&
            (other.playing || g_mixer->ChannelIsActive(ChannelOf(other)) != audio::kStopped))
            SND_Stop(other.name, fade_out);
    SND_Play(s->name, fade_in);
}

void SND_StopMusic(int fade_out) {
    if (!g_on) return;
    for (Sound& s : g_sounds)
        if (s.used && s.playing && IsMusic(s.sound_class)) {
            SND_Stop(s.name, fade_out);
            // One stop is enough for music started through SND_PlayMusic, which clears the flag of
            // the other tracks first.
            return;
        }
}

// Read by SND_Init, so call it before. Without a device the mixer still exists and is reached
// through SND_GetMixer.
void SND_UseDevice(bool use) { g_use_device = use; }
bool SND_IsOn() { return g_on; }
int SND_GetClassVolume(int c) { return c >= 0 && c <= 2 ? g_class_volume[c] : 0; }
// The module keeps ownership: the pointer is null before SND_Init and must not be used after
// SND_Shutdown or another SND_Init.
audio::Mixer* SND_GetMixer() { return g_mixer.get(); }

// Gives -1 without a mixer or for an unknown or unloaded sound, and logs nothing in those cases.
int SND_GetChannelVolume(const char* name) {
    const int row = SND_FindSound(name);
    if (!g_mixer || row < 0 || !g_sounds[row].loaded) return -1;
    return g_mixer->ChannelGetVolume(ChannelOf(g_sounds[row]));
}
