// Windows. (The start-up hook only so far.)
#pragma once

int WIN_Init();
