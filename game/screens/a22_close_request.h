// The close-request window (screen 22), shown when the player closes the program window.
#pragma once

int a22_open();
