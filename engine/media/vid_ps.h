// Particle systems: particle sprites ("particle_%i"), source systems (one
// platform particle system each, from a particle file), and originals that
// compose up to 20 sources at offsets with a lifetime, a soft stop, emitter
// jitter and a start delay; up to 1000 running instances, each with private
// copies of its sources' systems.
#pragma once

constexpr int VID_PS_MAX_SPRITES = 100;
constexpr int VID_PS_MAX_SOURCES = 500;
constexpr int VID_PS_MAX_ORIGINALS = 500;
constexpr int VID_PS_MAX_INSTANCES = 1000;
constexpr int VID_PS_MAX_PER_ORIGINAL = 20;
constexpr int VID_PS_NAME_SIZE = 64;

int VID_InitPS();
int VID_LoadOriginalPS(const char* name);
int VID_CreatePS(const char* original, int x, int y);
void VID_StartPS(int id, int x, int y);
void VID_MovePS(int id, float x, float y, bool move_particles);
void VID_UpdatePS(int id);
void VID_AutoUpdateAllPS();
void VID_RenderPS(int id, float x, float y);
void VID_StopPS(int id, bool kill);
void VID_StopEmissionPS(int id);
void VID_AutoUpdatePS(int id, bool flag);
bool VID_IsLivePS(int id);
bool VID_IsLifeTimeOverPS(int id);
int VID_GetParticlesAlivePS(int id);
void VID_DeletePS(int id);
void VID_DeleteOriginalPS(int index);
void VID_DeleteSourcePS(int index);
void VID_DeleteAllPS();

// The original of that name, -1 when none is loaded.
int VID_FindOriginalPS(const char* name);
// Its start delay in ms (0 for a bad index).
int VID_GetOriginalDelayPS(int index);
// False before VID_InitPS and after VID_DeleteAllPS: objects that outlive the
// engine (module statics) must not touch its tables then.
bool VID_IsPSAlive();
// The current emitter position of one system of an instance (tests, jitter).
bool VID_GetSystemPosPS(int id, int system, float* x, float* y);
