// The start screen (screen 13): logos, the loading bar, the play picture. (Only its opening so far.)
#pragma once

int a13_open();
